# Run with -DREADELF=<readelf> -DLIBRARY=<libvelkgame.so>: fails unless every shared library the
# phone library needs (its NEEDED entries) is one a phone has or the app ships with the library.
# No desktop library may come in: SDL and its image and font libraries, FreeType, HarfBuzz, a
# windowing system. A new dependency of the phone library is added to this list on purpose.
set(allowed
    libpugixml # layouts
    libzip # a pack read as one archive
    libpng16 # pictures
    libmpg123 # sounds
    libEGL # the GL entry points of the host's context
    liblog # Android's log
    libstdc\\+\\+ libm libgcc_s libc libdl ld-linux-x86-64 ld-linux-aarch64)
list(JOIN allowed "|" allowed)
execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${LIBRARY}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
set(names "")
set(foreign "")
foreach(entry IN LISTS needed)
  string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" soname "${entry}")
  list(APPEND names ${soname})
  # Sanitizer runtimes come with their builds only and never ship.
  if(NOT soname MATCHES "^(${allowed})\\.so" AND NOT soname MATCHES "^lib(a|ub|l|t|hwa)san\\.")
    list(APPEND foreign ${soname})
  endif()
endforeach()
if(NOT names MATCHES "libc\\.so")
  message(FATAL_ERROR "no NEEDED entries read from ${LIBRARY} (readelf said: ${dynamic})")
endif()
if(foreign)
  message(FATAL_ERROR "${LIBRARY} links libraries a phone library must not: ${foreign}")
endif()
message(STATUS "${LIBRARY} links ${names}")
