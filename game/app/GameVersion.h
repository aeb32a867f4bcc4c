// The game library's version, as the build's project version sets it (MAJOR.MINOR.PATCH). Hosts
// show it in an About page or send it with a crash report; the JNI glue hands it to Java.
#pragma once

namespace velk {

// "1.2.3": the same text as VELK_VERSION in the generated VelkVersion.h.
const char* gameVersion();

}  // namespace velk
