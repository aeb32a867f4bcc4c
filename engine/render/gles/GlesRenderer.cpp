#include "render/gles/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "core/Diagnostics.h"

namespace eng {

// Our GPU copy of one texture (and, for a render target, the framebuffer that draws into it).
struct GlesRenderer::NativeTexture : GpuCopy {
    GLuint id = 0;
    // Stays 0 for an ordinary picture; makeCopy fills it for render targets only.
    GLuint framebuffer = 0;
};

namespace {

// Indices are 16 bits: a batch holds at most this many vertices, and the static index buffer
// covers that many quads.
constexpr int kMaxBatchVertices = 65536;
// 65536 / 4 = 16384 quads; the last one ends at vertex 65535, the highest number 16 bits can hold.
constexpr int kMaxQuads = kMaxBatchVertices / 4;
// Two triangles sharing the diagonal from corner 0 to corner 2, so a quad's corners must come in
// order around its edge.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// flush uploads the vertices byte for byte: 8 bytes of position, 4 of colour, 8 of texture
// coordinates, with no padding.
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, color) == 8 && offsetof(Vertex, uv) == 12,
              "the vertex buffer's layout");

// The position is scaled first and shifted afterwards; selectTarget computes u_transform for that
// order.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform vec4 u_transform;  // drawing coordinates to clip space: scale xy, offset zw
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";

// The texel is multiplied by the tint channel by channel. Colour is not multiplied by alpha here;
// that is left to the blend function.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

enum Attribute : GLuint { kPosition, kColor, kUv };

// Vertex colours are straight; a texture of premultiplied colour needs the tint premultiplied too.
Color4B premultiplied(Color4B c) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    auto times = [a = c.a](uint8_t v) { return static_cast<uint8_t>((v * a + 127) / 255); };
    return {times(c.r), times(c.g), times(c.b), c.a};
}

// Quads handed over as triangles (particles) index each group of four vertices the same way.
bool indexesQuads(const int* indices, int indexCount, int vertexCount) {
    // Four vertices take six indices, so 8 vertices must come with exactly 12.
    if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
    // Index 7 belongs to the second quad and must be 7 / 6 * 4 + 1 = 5. Quads indexed in another
    // order are still drawn correctly, only with indices of their own.
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] != i / 6 * 4 + kQuadIndices[i % 6]) return false;
    return true;
}

}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create(std::unique_ptr<GlContext> context, bool vsync,
                                                   std::string& why) {
    std::unique_ptr<GlesRenderer> r(new GlesRenderer(std::move(context)));
    if (!r->setUp(why)) return nullptr;
    r->vsync_ = vsync && r->context_->setSwapInterval(1);
    if (!vsync) r->context_->setSwapInterval(0);
    return r;
}

GlesRenderer::GlesRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {
    driverName_ = "opengles2";
}

bool GlesRenderer::setUp(std::string& why) {
    const char* missing = nullptr;
    context_->makeCurrent();
    if (!gl_.load(*context_, &missing)) {
        why = std::string("the GL driver lacks ") + missing;
        return false;
    }
    auto compile = [&](GLenum kind, const char* source) -> GLuint {
        GLuint shader = gl_.CreateShader(kind);
        gl_.ShaderSource(shader, 1, &source, nullptr);
        gl_.CompileShader(shader);
        GLint ok = 0;
        gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok) return shader;
        char log[512] = {};
        gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        why = std::string("shader does not compile: ") + log;
        gl_.DeleteShader(shader);
        return 0;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    if (!fs) {
        if (vs) gl_.DeleteShader(vs);
        return false;
    }
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, vs);
    gl_.AttachShader(program_, fs);
    gl_.BindAttribLocation(program_, kPosition, "a_position");
    gl_.BindAttribLocation(program_, kColor, "a_color");
    gl_.BindAttribLocation(program_, kUv, "a_uv");
    gl_.LinkProgram(program_);
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint linked = 0;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
        why = std::string("shaders do not link: ") + log;
        return false;
    }
    gl_.UseProgram(program_);
    transformUniform_ = gl_.GetUniformLocation(program_, "u_transform");
    gl_.Uniform1i(gl_.GetUniformLocation(program_, "u_texture"), 0);

    std::vector<uint16_t> quadIndices(static_cast<size_t>(kMaxQuads) * 6);
    for (size_t i = 0; i < quadIndices.size(); ++i)
        quadIndices[i] = static_cast<uint16_t>(i / 6 * 4 + kQuadIndices[i % 6]);
    gl_.GenBuffers(1, &quadIndexBuffer_);
    gl_.GenBuffers(1, &indexBuffer_);
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(uint16_t)),
                   quadIndices.data(), GL_STATIC_DRAW);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.EnableVertexAttribArray(kPosition);
    gl_.EnableVertexAttribArray(kColor);
    gl_.EnableVertexAttribArray(kUv);
    const auto* base = static_cast<const char*>(nullptr);
    gl_.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            base + offsetof(Vertex, position));
    gl_.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                            base + offsetof(Vertex, color));
    gl_.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, uv));

    // Plain-colour draws sample one white texel, so one shader serves both.
    const uint8_t white[4] = {255, 255, 255, 255};
    gl_.GenTextures(1, &white_);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.GetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer_);
    vertices_.reserve(4096);
    selectTarget();
    return true;
}

GlesRenderer::~GlesRenderer() {
    if (!abandoned_) context_->makeCurrent();
    forgetTextures();
    if (program_ && !abandoned_) {
        GLuint buffers[3] = {vertexBuffer_, quadIndexBuffer_, indexBuffer_};
        gl_.DeleteBuffers(3, buffers);
        gl_.DeleteTextures(1, &white_);
        gl_.DeleteProgram(program_);
    }
}

void GlesRenderer::abandonContext() {
    abandoned_ = true;
    forgetTextures();
}

void GlesRenderer::forgetTextures() {
    vertices_.clear();
    indices_.clear();
    ownIndices_ = false;
    batchTexture_ = nullptr;
    targets_.resize(1);
    copies_.forgetAll();
    if (program_ && !abandoned_) selectTarget();
}

void GlesRenderer::freeCopy(NativeTexture& n) {
    // After a lost context the names mean nothing any more, or name another context's objects.
    if (!gl_.DeleteTextures || abandoned_) return;
    gl_.DeleteTextures(1, &n.id);
    if (n.framebuffer) gl_.DeleteFramebuffers(1, &n.framebuffer);
}

// Quads waiting in the batch were meant to show the old pixels, so they are drawn before the copy
// changes.
void GlesRenderer::beforeCopyChanges(const Texture& t) {
    if (batchTexture_ == &t) flush();
}

void GlesRenderer::refreshCopy(NativeTexture& n, const Image& pixels, PixelRect region) {
    gl_.BindTexture(GL_TEXTURE_2D, n.id);
    const uint8_t* rows = pixels.data() + (static_cast<size_t>(region.y) * n.width + region.x) * 4;
    if (region.width != n.width) {
        // GLES2 uploads only whole rows of the source, so a narrower rectangle is gathered first.
        uploadScratch_.resize(static_cast<size_t>(region.width) * region.height * 4);
        for (int y = 0; y < region.height; ++y)
            std::memcpy(uploadScratch_.data() + static_cast<size_t>(y) * region.width * 4,
                        rows + static_cast<size_t>(y) * n.width * 4, static_cast<size_t>(region.width) * 4);
        rows = uploadScratch_.data();
    }
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA,
                      GL_UNSIGNED_BYTE, rows);
}

GlesRenderer::NativeTexture* GlesRenderer::makeCopy(Texture& t) {
    if (t.width() <= 0 || t.height() <= 0) return nullptr;
    const Image* pixels = t.uploadPixels();
    // A picture whose file cannot be decoded any more was reported there; it draws as nothing.
    if (!pixels && !t.isRenderTarget()) return nullptr;
    if (!pixels) pixels = t.targetContent();
    flush();
    auto* n = new NativeTexture{{nullptr, &t, t.width(), t.height()}};
    gl_.GetError();  // start from a clean error state
    gl_.GenTextures(1, &n->id);
    gl_.BindTexture(GL_TEXTURE_2D, n->id);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n->width, n->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels ? pixels->data() : nullptr);
    bool ok = gl_.GetError() == GL_NO_ERROR;
    if (ok && t.isRenderTarget()) {
        gl_.GenFramebuffers(1, &n->framebuffer);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, n->framebuffer);
        gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, n->id, 0);
        ok = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (ok && !pixels) {
            // A new target holds whatever the GPU memory held; it must start transparent.
            gl_.Disable(GL_SCISSOR_TEST);
            gl_.ClearColor(0, 0, 0, 0);
            gl_.Clear(GL_COLOR_BUFFER_BIT);
        }
    }
    if (!ok) {
        reportProblem(ProblemKind::Other, "cannot make a GPU texture for " + textureLabel(t));
        freeCopy(*n);
        delete n;
        selectTarget();
        return nullptr;
    }
    if (t.isRenderTarget()) selectTarget();
    return n;
}

Size GlesRenderer::drawablePixels() const {
    return context_->drawablePixels();
}

Rect GlesRenderer::windowPlace() const {
    if (placement_.size.width > 0 && placement_.size.height > 0) return placement_;
    return {{0, 0}, drawablePixels()};
}

// The span of the drawing coordinates: the target's laid-out size, else the logical size if set,
// else the window's pixels.
Size GlesRenderer::outputSize() const {
    if (drawingIntoTexture()) return targets_.back().texture->getContentSize();
    return hasLogicalSize() ? logicalSize_ : drawablePixels();
}

bool GlesRenderer::prepareTarget(Texture& target) {
    return copies_.ensure(target) != nullptr;
}

void GlesRenderer::selectTarget() {
    appliedBlend_.reset();  // None blends differently into a target than into the window
    const Texture* target = targets_.back().texture;
    if (target) {
        auto* n = static_cast<NativeTexture*>(target->nativeHandle);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, n->framebuffer);
        gl_.Viewport(0, 0, n->width, n->height);
        // A target's first row is its top (like every picture's), so y runs downwards there.
        gl_.Uniform4f(transformUniform_, 2.0f / static_cast<float>(n->width),
                      -2.0f / static_cast<float>(n->height), -1, 1);
    } else {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFramebuffer_));
        const Rect place = windowPlace();
        Size logical = outputSize();
        gl_.Viewport(static_cast<GLint>(place.minX()), static_cast<GLint>(place.minY()),
                     static_cast<GLsizei>(place.size.width), static_cast<GLsizei>(place.size.height));
        gl_.Uniform4f(transformUniform_, 2.0f / logical.width, 2.0f / logical.height, -1, -1);
    }
    applyClip();
}

void GlesRenderer::applyClip() {
    const auto& clips = targets_.back().clips;
    if (clips.empty()) {
        gl_.Disable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& c = clips.back();
    float sx = 1, sy = 1, height = 0, dx = 0, dy = 0;
    if (drawingIntoTexture()) {
        height = static_cast<float>(targets_.back().texture->height());
    } else {
        const Rect place = windowPlace();
        const Size logical = outputSize();
        sx = place.size.width / logical.width;
        sy = place.size.height / logical.height;
        dx = place.minX();
        dy = place.minY();
    }
    // A pixel is inside when its centre is: edges round to the nearest pixel boundary. The
    // scissor counts rows from the bottom of the framebuffer, which for a target is its top.
    const float bottom = drawingIntoTexture() ? height - c.maxY() : c.minY();
    const float top = drawingIntoTexture() ? height - c.minY() : c.maxY();
    const auto x0 = static_cast<GLint>(std::lround(dx + c.minX() * sx));
    const auto x1 = static_cast<GLint>(std::lround(dx + c.maxX() * sx));
    const auto y0 = static_cast<GLint>(std::lround(dy + bottom * sy));
    const auto y1 = static_cast<GLint>(std::lround(dy + top * sy));
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlesRenderer::beginFrame(Color4B clear) {
    startFrame(clear, nullptr);
}

void GlesRenderer::beginFrameWithin(Color4B clear, const Rect& area) {
    startFrame(clear, &area);
}

int GlesRenderer::backBufferAge() const {
    return presentOnEnd_ || abandoned_ || context_->hostSwapsEveryFrame() ? 0 : 1;
}

void GlesRenderer::startFrame(Color4B clear, const Rect* area) {
    // Another context (a second window, a measuring program) may have been made current since.
    context_->makeCurrent();
    if (targets_.size() > 1) {
        reportProblem(ProblemKind::Other, "a render texture was begun and never ended; drawing it stopped");
        while (targets_.size() > 1) popTarget();
    }
    flush();
    targets_[0].clips.clear();
    // Clips drawn within an area intersect with it; the clear keeps to it too.
    if (area) targets_[0].clips.push_back(*area);
    selectTarget();
    gl_.ClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    drawCalls_ = 0;
}

void GlesRenderer::endFrame() {
    flush();
    finishFrame(drawCalls_);
    if (presentOnEnd_) {
        context_->present();
        frameShown();
    } else {
        gl_.Flush();
    }
}

void GlesRenderer::popTarget() {
    if (drawingIntoTexture() && !abandoned_) {
        flush();
        Texture& target = *targets_.back().texture;
        Image content(target.width(), target.height());
        gl_.ReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, content.data());
        target.keepTargetContent(std::move(content));
    }
    WindowRenderer::popTarget();
}

// Blocks until the GPU has carried out everything sent so far, the waiting batch included.
void GlesRenderer::finish() {
    flush();
    gl_.Finish();
}

// Skips the GL calls when the mode is already set; selectTarget resets that memory, as None
// depends on the target.
void GlesRenderer::applyBlend(BlendMode blend) {
    if (appliedBlend_ == blend) return;
    appliedBlend_ = blend;
    if (blend == BlendMode::None && !drawingIntoTexture()) {
        gl_.Disable(GL_BLEND);
        return;
    }
    gl_.Enable(GL_BLEND);
    switch (blend) {
        case BlendMode::Alpha:
            // Straight source colour is multiplied by its alpha here, so a target that starts
            // transparent ends up holding premultiplied colour. Alpha uses a factor of one, or it
            // would be multiplied by itself.
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Adds light and leaves the destination's alpha as it was.
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::None:
            // Replacing pixels of a render target: colour is stored premultiplied there.
            gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ZERO, GL_ONE, GL_ZERO);
            break;
        case BlendMode::Premultiplied:
            // The source colour already contains its alpha, so it is added unscaled.
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// Makes the batch ready for vertexCount more vertices of this texture and blend mode; false means
// the caller must append nothing. It may flush, so callers read the size of vertices_ only
// afterwards.
bool GlesRenderer::prepareBatch(const Texture* texture, BlendMode blend, int vertexCount) {
    // The common case, a run of one picture: nothing to check that the batch's start did not.
    if (texture == batchTexture_ && blend == batchBlend_ && !vertices_.empty() &&
        vertices_.size() + static_cast<size_t>(vertexCount) <= static_cast<size_t>(kMaxBatchVertices) &&
        (!texture || !texture->pendingPixels()))
        return true;
    if (vertexCount > kMaxBatchVertices) {
        reportProblem(ProblemKind::Other, "triangles with more than 65536 vertices were not drawn");
        return false;
    }
    // Nothing can show through an empty clip. The short path above may skip this, because a change
    // of clip flushes and so empties the batch.
    const Rect* clip = targets_.back().clips.empty() ? nullptr : &targets_.back().clips.back();
    if (clip && (clip->size.width <= 0 || clip->size.height <= 0)) return false;
    GLuint glTexture = white_;
    if (texture) {
        // GL leaves sampling a texture that is being drawn into undefined. The whole stack is
        // searched, as outer targets are unfinished too.
        for (auto& target : targets_) {
            if (target.texture == texture) {
                reportProblem(ProblemKind::Other,
                              "a render texture cannot draw itself: " + textureLabel(*texture));
                return false;
            }
        }
        // Drawing does not change a texture's picture, only the backend's copy kept in it.
        NativeTexture* n = copies_.ensure(const_cast<Texture&>(*texture));
        if (!n) return false;
        glTexture = n->id;
    }
    // Tested after the copy is ensured, since making one may already have flushed.
    if (!vertices_.empty() &&
        (texture != batchTexture_ || blend != batchBlend_ ||
         vertices_.size() + static_cast<size_t>(vertexCount) > static_cast<size_t>(kMaxBatchVertices)))
        flush();
    batchTexture_ = texture;
    batchGlTexture_ = glTexture;
    batchBlend_ = blend;
    return true;
}

void GlesRenderer::drawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color4B color,
                            BlendMode blend) {
    const Texture* drawn = Texture::drawnFrom(texture);
    if (!prepareBatch(drawn, blend, 4)) return;
    countFill(corners);
    const size_t base = vertices_.size();
    vertices_.resize(base + 4);
    Vertex* out = vertices_.data() + base;
    if (blend == BlendMode::Premultiplied) color = premultiplied(color);
    for (int i = 0; i < 4; ++i)
        out[i] = {corners[i], color, drawn == texture ? uvs[i] : texture->atlasUv(uvs[i])};
    if (ownIndices_)
        for (int i : kQuadIndices) indices_.push_back(static_cast<uint16_t>(base + i));
}

void GlesRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount, BlendMode blend) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) {
            reportProblem(ProblemKind::Other, "triangles with a vertex index out of range were not drawn");
            return;
        }
    }
    const Texture* drawn = Texture::drawnFrom(texture);
    if (!prepareBatch(drawn, blend, vertexCount)) return;
    countFill(vertices, indices, indexCount);
    const auto base = static_cast<uint16_t>(vertices_.size());
    const bool quads = indexesQuads(indices, indexCount, vertexCount);
    if (!quads && !ownIndices_) {
        // The batch so far was quads only: spell out their indices before adding these.
        ownIndices_ = true;
        indices_.clear();
        for (size_t q = 0; q < vertices_.size() / 4; ++q)
            for (int i : kQuadIndices)
                indices_.push_back(static_cast<uint16_t>(q * 4 + static_cast<size_t>(i)));
    }
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (auto it = vertices_.end() - vertexCount; it != vertices_.end(); ++it) {
        if (blend == BlendMode::Premultiplied) it->color = premultiplied(it->color);
        if (drawn != texture) it->uv = texture->atlasUv(it->uv);
    }
    if (ownIndices_)
        for (int i = 0; i < indexCount; ++i) indices_.push_back(static_cast<uint16_t>(base + indices[i]));
}

// Sends the batch as one draw call and empties it. With nothing waiting it costs nothing and is
// not counted.
void GlesRenderer::flush() {
    if (vertices_.empty()) return;
    applyBlend(batchBlend_);
    gl_.BindTexture(GL_TEXTURE_2D, batchGlTexture_);
    // Handing the whole buffer over each time lets the driver give us fresh memory instead of
    // waiting for the GPU to finish with the last batch.
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    if (ownIndices_) {
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)),
                       indices_.data(), GL_STREAM_DRAW);
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
        // The next batch of quads expects the static indices to be bound.
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    } else {
        // Uses as much of the static indices as the batch needs: 8 vertices draw 12 indices.
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                         nullptr);
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    ownIndices_ = false;
    batchTexture_ = nullptr;
}

// Fills the whole target regardless of the clip, which is lifted for the clear and applied again
// afterwards.
void GlesRenderer::clear(Color4B color) {
    flush();
    float a = color.a / 255.0f;
    // Render targets hold premultiplied colour.
    float k = drawingIntoTexture() ? a : 1.0f;
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.ClearColor(color.r / 255.0f * k, color.g / 255.0f * k, color.b / 255.0f * k, a);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    applyClip();
}

// Reads the current target, or the window, as straight colour with the top row first; nullopt for
// an empty size or a failed read.
std::optional<Image> GlesRenderer::readPixels() {
    flush();
    Size size = drawingIntoTexture() ? targets_.back().texture->getContentSize() : drawablePixels();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    if (w <= 0 || h <= 0) return std::nullopt;
    Image image(w, h);
    // Drops an error left by earlier calls, so the check below speaks only of this read.
    gl_.GetError();
    gl_.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    if (gl_.GetError() != GL_NO_ERROR) {
        reportProblem(ProblemKind::Other, "cannot read pixels back from the GPU");
        return std::nullopt;
    }
    if (drawingIntoTexture()) {
        // A target's first row is already its top one.
        unpremultiply(image);
        return image;
    }
    // The window's rows come bottom first.
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in; with an odd height the middle row stays in place.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = image.data() + row * static_cast<size_t>(y);
        uint8_t* b = image.data() + row * static_cast<size_t>(h - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    makeOpaque(image);
    return image;
}

}  // namespace eng
