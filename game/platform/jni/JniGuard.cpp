#include "platform/jni/JniGuard.h"

#include "core/Diagnostics.h"

namespace velk::jni {

void reportThrown(const char* entry, const char* what) noexcept {
    try {
        eng::reportProblem(eng::ProblemKind::Other, std::string(entry) + " failed" +
                                                        (what ? std::string(": ") + what : std::string()));
    } catch (...) {
        // Out of memory even for the report: the entry still answers as a failure.
    }
}

}  // namespace velk::jni
