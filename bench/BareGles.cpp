#include "BareGles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "BenchDisplay.h"
#include "render/gles/GlContext.h"

namespace bench {
namespace {

// Positions arrive in pixels with y up and are scaled to clip space: x = 0 gives -1, 384 gives 0
// and 768 gives 1.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4(a_position.x / 384.0 - 1.0, a_position.y / 512.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }
)";

// Four vertices per quad make the last index 16383 * 4 + 3 = 65535, the largest a uint16_t holds.
constexpr size_t kChunkQuads = 16384;

static_assert(kWidth == 768 && kHeight == 1024, "the vertex shader's scale");

// Ends the process, so the constructor never goes on with a half-made context.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "velk_bench: bare GLES2 program: %s (%s)\n", what, SDL_GetError());
    std::exit(1);
}

// The bare program's own context, as the GL loader asks for it: only its entry points are used.
class BareContext : public eng::GlContext {
public:
    void makeCurrent() override {}
    void present() override {}
    eng::Size drawablePixels() const override { return {kWidth, kHeight}; }
    void* procAddress(const char* name) override { return SDL_GL_GetProcAddress(name); }
    bool setSwapInterval(int interval) override { return SDL_GL_SetSwapInterval(interval) == 0; }
};

}  // namespace

BareGles::BareGles(const eng::Image& background, const eng::Image& sprite, std::vector<Bunny> bunnies)
    : side_(static_cast<float>(sprite.width())), bunnies_(std::move(bunnies)) {
    display();  // SDL video and GL attributes are set up by the engine's display
    window_ = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window_) fail("no window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("no context");
    const char* missing = nullptr;
    BareContext loader;
    if (!gl_.load(loader, &missing)) fail(missing);
    SDL_GL_SetSwapInterval(0);

    auto compile = [&](GLenum kind, const char* source) {
        GLuint shader = gl_.CreateShader(kind);
        gl_.ShaderSource(shader, 1, &source, nullptr);
        gl_.CompileShader(shader);
        return shader;
    };
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, compile(GL_VERTEX_SHADER, kVertexShader));
    gl_.AttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    gl_.BindAttribLocation(program_, 0, "a_position");
    gl_.BindAttribLocation(program_, 1, "a_color");
    gl_.BindAttribLocation(program_, 2, "a_uv");
    gl_.LinkProgram(program_);
    GLint linked = 0;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) fail("shaders do not link");
    gl_.UseProgram(program_);

    const size_t quads = bunnies_.size() + 1;
    std::vector<uint16_t> indices;
    for (size_t q = 0; q < kChunkQuads; ++q)
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<uint16_t>(q * 4 + static_cast<size_t>(k)));
    gl_.GenBuffers(1, &indexBuffer_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                   GL_STATIC_DRAW);
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.EnableVertexAttribArray(0);
    gl_.EnableVertexAttribArray(1);
    gl_.EnableVertexAttribArray(2);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ActiveTexture(GL_TEXTURE0);
    background_ = upload(background);
    sprite_ = upload(sprite);
    gl_.Viewport(0, 0, kWidth, kHeight);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    vertices_.resize(quads * 4);
    const Vertex bg[4] = {{0, 0, {255, 255, 255, 255}, 0, 1},
                          {kWidth, 0, {255, 255, 255, 255}, 1, 1},
                          {kWidth, kHeight, {255, 255, 255, 255}, 1, 0},
                          {0, kHeight, {255, 255, 255, 255}, 0, 0}};
    std::copy(bg, bg + 4, vertices_.begin());
}

BareGles::~BareGles() {
    // GL deletions act on the current context, so it is selected first and destroyed only after
    // its objects.
    SDL_GL_MakeCurrent(window_, context_);
    GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
    gl_.DeleteBuffers(2, buffers);
    GLuint textures[2] = {background_, sprite_};
    gl_.DeleteTextures(2, textures);
    gl_.DeleteProgram(program_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

GLuint BareGles::upload(const eng::Image& image) {
    GLuint id = 0;
    gl_.GenTextures(1, &id);
    gl_.BindTexture(GL_TEXTURE_2D, id);
    // GLES2 samples a picture whose sides are not powers of two, such as one 768 wide, only with
    // clamped edges and no mipmap filter.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.data());
    return id;
}

void BareGles::frame() {
    SDL_GL_MakeCurrent(window_, context_);
    const float h = side_ / 2;
    // Each row is a corner's x and y sign, then its u and v, counter-clockwise from the bottom
    // left as the index pattern expects.
    static constexpr float kCorner[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    for (size_t i = 0; i < bunnies_.size(); ++i) {
        Bunny& b = bunnies_[i];
        // The turn is per call, not per elapsed time, so the number of frames alone decides the
        // picture.
        b.rotation += b.spin;
        const float rad = b.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        for (int k = 0; k < 4; ++k) {
            // A clockwise turn in y-up space, as the engine's nodes turn.
            const float lx = kCorner[k][0] * h, ly = kCorner[k][1] * h;
            vertices_[(i + 1) * 4 + static_cast<size_t>(k)] = {b.x + cs * lx + sn * ly,
                                                               b.y - sn * lx + cs * ly,
                                                               {b.tint.r, b.tint.g, b.tint.b, kBunnyAlpha},
                                                               kCorner[k][2],
                                                               kCorner[k][3]};
        }
    }
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    // The previous frame left blending on; the background needs none.
    gl_.Disable(GL_BLEND);
    gl_.BindTexture(GL_TEXTURE_2D, background_);
    drawQuads(0, 1);
    gl_.Enable(GL_BLEND);
    gl_.BindTexture(GL_TEXTURE_2D, sprite_);
    // 16-bit indices reach 16384 quads: more sprites take one draw per 16384.
    for (size_t first = 1; first <= bunnies_.size(); first += kChunkQuads)
        drawQuads(first, std::min(kChunkQuads, bunnies_.size() + 1 - first));
    gl_.Finish();
}

// Draws at most kChunkQuads quads starting at quad `first`. For 20,000 sprites frame() asks for
// (1, 16384) and then (16385, 3616).
void BareGles::drawQuads(size_t first, size_t count) {
    // The indices always start at 0, so a later chunk is reached by moving the attribute pointers
    // instead. With a buffer bound these are byte offsets into it: quad 1 starts at 4 * 20 = 80.
    const auto* base = static_cast<const char*>(nullptr) + first * 4 * sizeof(Vertex);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, x));
    // GL_TRUE scales the bytes to 0..1, so an alpha of 128 reaches the shader as about 0.5.
    gl_.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + offsetof(Vertex, rgba));
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + offsetof(Vertex, u));
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

eng::Image BareGles::readPixels() {
    SDL_GL_MakeCurrent(window_, context_);
    eng::Image image(kWidth, kHeight);
    // frame() never swaps buffers, so the last picture is still there to read. GL returns the
    // bottom row first, hence the copy below: row 0 comes from row 1023.
    gl_.ReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    eng::Image flipped(kWidth, kHeight);
    const size_t row = kWidth * 4;
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(image.data() + row * static_cast<size_t>(kHeight - 1 - y), row,
                    flipped.data() + row * static_cast<size_t>(y));
    return flipped;
}

}  // namespace bench
