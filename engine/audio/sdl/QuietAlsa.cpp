#include "audio/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace eng {
namespace {

// ALSA's snd_lib_error_handler_t; a null handler puts its default (print to stderr) back.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                              ...);
using SetHandler = int (*)(ErrorHandler);

void silent(const char*, int, const char*, int, const char*, ...) {}

void setHandler(void* library, ErrorHandler handler) {
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(handler);
}

}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    setHandler(library_, silent);
}

QuietAlsa::~QuietAlsa() {
    if (!library_) return;
    setHandler(library_, nullptr);
    dlclose(library_);
}

}  // namespace eng
