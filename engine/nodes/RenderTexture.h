// A picture drawn at run time: a render-target texture that nodes are drawn into, shown by a
// sprite of its own (a child, centred on this node's origin by default). Drawing into it goes
// through whatever renderer the director has; with none, each call reports once and does
// nothing. What it holds can be read back or written to a PNG file at the next drawn frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/Node.h"
#include "nodes/Sprite.h"
#include "render/Image.h"
#include "render/Texture.h"

namespace eng {

class RenderTexture : public Node {
public:
    // Null, with a report, for a size that is not 1 to 16384 pixels a side.
    static std::shared_ptr<RenderTexture> create(int width, int height);
    RenderTexture(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }

    // Starts drawing into the texture, keeping what it holds; end() stops. Calls to visit()
    // in between draw into it.
    void begin();
    // Draws `node` and its subtree where it is on screen: its world transform and the opacity
    // and colour it inherits. Only between begin() and end().
    void visit(Node& node);
    using Node::visit;
    void end();
    bool isDrawing() const { return drawing_; }
    // Sets every pixel to `color` (transparent black: empty again), inside or outside begin/end.
    void clear(Color4B color);

    // What the texture holds, rows top first; an empty image when it cannot be read.
    Image readPixels();
    // Writes the texture as a PNG with alpha: its pixels are read once the next frame is drawn,
    // then encoded and written away from the frames (Director::runInBackground), and `done(success)`
    // is called on the frames' thread when that is over. The texture is kept alive until its pixels
    // are read even if this node goes away.
    void saveToFile(const std::filesystem::path& path, std::function<void(bool)> done = {});

    const SpritePtr& getSprite() const { return sprite_; }
    const TexturePtr& getTexture() const { return texture_; }

private:
    static Image read(const TexturePtr& texture);
    TexturePtr texture_;
    SpritePtr sprite_;
    bool drawing_ = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace eng
