// The yardstick for start-up: a bare SDL program that does what a run must do to show its first
// frame and hand it out, and nothing more — SDL's offscreen video driver, a hidden window with a
// GLES2 context, one picture decoded from a PNG file and drawn over the whole window, the frame
// read back and written as a PNG file — then quits.
//
//   velk_bare_start PICTURE.png OUT.png
#include <SDL.h>
#include <SDL_opengles2.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 768, kHeight = 1024;

// The GL entry points the program uses, looked up through SDL as the engine does.
template <typename F>
F gl(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

bool readPicture(const char* path, png_image& image, std::vector<unsigned char>& pixels) {
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = gl<PFNGLCREATESHADERPROC>("glCreateShader")(kind);
    gl<PFNGLSHADERSOURCEPROC>("glShaderSource")(shader, 1, &source, nullptr);
    gl<PFNGLCOMPILESHADERPROC>("glCompileShader")(shader);
    return shader;
}

// Draws the bound texture over the whole viewport as one triangle strip.
void drawFullWindowPicture() {
    GLuint program = gl<PFNGLCREATEPROGRAMPROC>("glCreateProgram")();
    gl<PFNGLATTACHSHADERPROC>("glAttachShader")(
        program,
        compile(GL_VERTEX_SHADER,
                "attribute vec2 p; varying vec2 uv;"
                "void main() { uv = vec2(p.x + 1.0, 1.0 - p.y) * 0.5; gl_Position = vec4(p, 0.0, 1.0); }"));
    gl<PFNGLATTACHSHADERPROC>("glAttachShader")(
        program, compile(GL_FRAGMENT_SHADER,
                         "precision mediump float; varying vec2 uv; uniform sampler2D t;"
                         "void main() { gl_FragColor = texture2D(t, uv); }"));
    gl<PFNGLBINDATTRIBLOCATIONPROC>("glBindAttribLocation")(program, 0, "p");
    gl<PFNGLLINKPROGRAMPROC>("glLinkProgram")(program);
    gl<PFNGLUSEPROGRAMPROC>("glUseProgram")(program);
    static const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    gl<PFNGLVERTEXATTRIBPOINTERPROC>("glVertexAttribPointer")(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    gl<PFNGLENABLEVERTEXATTRIBARRAYPROC>("glEnableVertexAttribArray")(0);
    gl<PFNGLDRAWARRAYSPROC>("glDrawArrays")(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velk_bare_start PICTURE.png OUT.png\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare start: %s\n", SDL_GetError());
        return 1;
    }
    png_image picture{};
    std::vector<unsigned char> pixels;
    if (!readPicture(argv[1], picture, pixels)) {
        std::fprintf(stderr, "bare start: cannot read %s\n", argv[1]);
        return 1;
    }
    GLuint texture = 0;
    gl<PFNGLGENTEXTURESPROC>("glGenTextures")(1, &texture);
    gl<PFNGLBINDTEXTUREPROC>("glBindTexture")(GL_TEXTURE_2D, texture);
    gl<PFNGLTEXPARAMETERIPROC>("glTexParameteri")(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl<PFNGLTEXIMAGE2DPROC>("glTexImage2D")(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(picture.width),
                                            static_cast<GLsizei>(picture.height), 0, GL_RGBA,
                                            GL_UNSIGNED_BYTE, pixels.data());
    gl<PFNGLVIEWPORTPROC>("glViewport")(0, 0, kWidth, kHeight);
    gl<PFNGLCLEARCOLORPROC>("glClearColor")(0, 0, 0, 1);
    gl<PFNGLCLEARPROC>("glClear")(GL_COLOR_BUFFER_BIT);
    drawFullWindowPicture();

    std::vector<unsigned char> frame(static_cast<size_t>(kWidth) * kHeight * 4);
    gl<PFNGLREADPIXELSPROC>("glReadPixels")(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = kWidth;
    out.height = kHeight;
    out.format = PNG_FORMAT_RGBA;
    // Rows come bottom first from GL: a negative stride tells libpng so (the buffer still starts at
    // its lowest address).
    const bool written = png_image_write_to_file(&out, argv[2], 0, frame.data(), -kWidth * 4, nullptr) != 0;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return written ? 0 : 1;
}
