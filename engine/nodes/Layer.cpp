/*
 * Sizes layers from the director's window size and paints the coloured ones as a single untextured
 * quad. The colour given to create() is split into node colour and node opacity, and draw() takes
 * both back from the DrawState rather than from the node.
 */
#include "nodes/Layer.h"

#include <cmath>

#include "director/Director.h"
#include "render/Renderer.h"

namespace eng {

std::shared_ptr<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    setContentSize(Director::instance().getWindowSize());
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
    Size window = Director::instance().getWindowSize();
    return create(color, window.width, window.height);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = std::make_shared<LayerColor>();
    // Replaces the window size that the Layer constructor has already set.
    layer->setContentSize({width, height});
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    const Size s = getContentSize();
    if (s.width <= 0 || s.height <= 0) return;
    // Opacity 0.5 gives 127.5, which rounds to 128; anything below about 0.002 rounds to 0 and
    // draws nothing.
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f));
    if (alpha == 0) return;
    const Vec2 corners[4] = {state.transform.apply({0, 0}), state.transform.apply({s.width, 0}),
                             state.transform.apply({s.width, s.height}),
                             state.transform.apply({0, s.height})};
    static constexpr Vec2 kNoUv[4] = {};
    renderer.drawQuad(nullptr, corners, kNoUv, {state.color.r, state.color.g, state.color.b, alpha},
                      BlendMode::Alpha);
}

}  // namespace eng
