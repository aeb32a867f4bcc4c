#include "nodes/RenderTexture.h"

#include <memory>

#include "core/Diagnostics.h"
#include "director/Director.h"
#include "render/Renderer.h"

namespace eng {
namespace {

constexpr int kMaxSide = 16384;

Renderer* rendererFor(const char* what) {
    Renderer* r = Director::instance().getRenderer();
    if (!r) reportProblem(ProblemKind::Other, std::string("render texture: no renderer to ") + what);
    return r;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        reportProblem(ProblemKind::Other, "cannot make a render texture of " + std::to_string(width) + "x" +
                                              std::to_string(height) + " pixels");
        return nullptr;
    }
    return std::make_shared<RenderTexture>(width, height);
}

// texture_ must stay declared before sprite_: members are built in declaration order, and the
// sprite takes the texture.
RenderTexture::RenderTexture(int width, int height)
    : texture_(Texture::renderTarget(width, height)), sprite_(Sprite::createWithTexture(texture_)) {
    setContentSize(texture_->getContentSize());
    // Render targets hold premultiplied colour.
    sprite_->setBlendMode(BlendMode::Premultiplied);
    addChild(sprite_);
}

void RenderTexture::begin() {
    if (drawing_) return;
    Renderer* r = rendererFor("draw into");
    // A refused push leaves drawing_ false, so end() will not pop a target that was never pushed.
    drawing_ = r && r->pushTarget(*texture_);
}

void RenderTexture::visit(Node& node) {
    if (!drawing_) {
        reportProblem(ProblemKind::Other, "render texture: visit() outside begin() and end()");
        return;
    }
    Renderer* r = Director::instance().getRenderer();
    if (!r) return;
    Node* parent = node.getParent();
    // The parent's world state places the node under its ancestors; a node without a parent starts
    // from a default state.
    node.visit(*r, parent ? parent->worldDrawState() : DrawState{});
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (Renderer* r = Director::instance().getRenderer()) r->popTarget();
}

void RenderTexture::clear(Color4B color) {
    if (drawing_) {
        if (Renderer* r = Director::instance().getRenderer()) r->clear(color);
        return;
    }
    Renderer* r = rendererFor("clear with");
    if (r && r->pushTarget(*texture_)) {
        r->clear(color);
        r->popTarget();
    }
}

Image RenderTexture::read(const TexturePtr& texture) {
    Renderer* r = rendererFor("read pixels from");
    if (!r || !r->pushTarget(*texture)) return {};
    auto image = r->readPixels();
    r->popTarget();
    return image ? std::move(*image) : Image{};
}

Image RenderTexture::readPixels() {
    if (drawing_) {
        Renderer* r = Director::instance().getRenderer();
        auto image = r ? r->readPixels() : std::nullopt;
        return image ? std::move(*image) : Image{};
    }
    return read(texture_);
}

void RenderTexture::saveToFile(const std::filesystem::path& path, std::function<void(bool)> done) {
    Director::instance().runAfterNextDraw([texture = texture_, path, done = std::move(done)]() mutable {
        // The pixels are read here, on the thread that draws; the PNG is encoded and written on
        // another, as it takes longer than a frame.
        auto image = std::make_shared<Image>(read(texture));
        if (image->empty()) {
            if (done) done(false);
            return;
        }
        auto why = std::make_shared<std::string>();
        Director::instance().runInBackground([image, path, why] { return image->writePng(path, *why); },
                                             [why, done = std::move(done)](bool ok) {
                                                 if (!ok) reportProblem(ProblemKind::Other, *why);
                                                 if (done) done(ok);
                                             });
    });
}

}  // namespace eng
