// Layers: a plain node the size of the window with its anchor at the bottom-left corner, and a
// colour layer that fills its rectangle with its colour and opacity.
#pragma once

#include "core/Node.h"

namespace eng {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    const char* typeName() const override { return "Layer"; }
};

class LayerColor : public Layer {
public:
    // Window-sized when width and height are not given.
    static std::shared_ptr<LayerColor> create(Color4B color);
    static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const DrawState& state) override;
};

using LayerPtr = std::shared_ptr<Layer>;
using LayerColorPtr = std::shared_ptr<LayerColor>;

}  // namespace eng
