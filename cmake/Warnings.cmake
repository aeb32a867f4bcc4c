# One set of warnings for every target of the project: velk_warnings(target) gives a target the
# project's flags (and -Werror with VELK_WERROR). The set is the stricter one well-kept C++
# libraries build with; a target opts out of nothing.
set(VELK_WARNING_FLAGS
    -Wall
    -Wextra
    -Wpedantic
    -Wnon-virtual-dtor
    -Woverloaded-virtual
    -Wcast-align
    -Wunused
    -Wformat=2
    -Wimplicit-fallthrough
    -Wmisleading-indentation)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VELK_WARNING_FLAGS -Wduplicated-cond -Wlogical-op)
  # GCC 12 at -O3 reports overlapping copies inside libstdc++'s operator+ of a string literal and
  # a temporary string (a false positive of its -Wrestrict, gone in GCC 13), which every
  # `"text" + std::string(...)` would hit; only that warning is off, and only for GCC 12.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND VELK_WARNING_FLAGS -Wno-restrict)
  endif()
endif()
if(VELK_WERROR)
  list(APPEND VELK_WARNING_FLAGS -Werror)
endif()

function(velk_warnings target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${VELK_WARNING_FLAGS}>)
endfunction()

# Every target made in `dir` and the folders below it, so that a new target cannot be left out.
function(velk_warnings_everywhere dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      velk_warnings(${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    velk_warnings_everywhere(${subdir})
  endforeach()
endfunction()
