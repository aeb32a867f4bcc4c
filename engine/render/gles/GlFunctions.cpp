#include "render/gles/GlFunctions.h"

namespace eng::gl {

bool Functions::load(GlContext& context, const char** missing) {
#define VELK_GL_LOAD(type, name)                                    \
    name = reinterpret_cast<type>(context.procAddress("gl" #name)); \
    if (!name) {                                                    \
        *missing = "gl" #name;                                      \
        return false;                                               \
    }
    VELK_GL_FUNCTIONS(VELK_GL_LOAD)
#undef VELK_GL_LOAD
    return true;
}

}  // namespace eng::gl
