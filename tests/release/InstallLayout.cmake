# Run with -DBUILD=<build folder> -DPREFIX=<empty folder to make> -DABI=<Android ABI name>
# -DSOURCE=<source tree> -DPACK=<the build's pack folder> -DARCHIVE=<its assets.zip>
# -DWITH_LIBRARY=ON|OFF: installs the build into the fresh prefix and fails unless everything an
# app's build and a desktop user take from it is where they look for it, and the installed
# velkcat plays.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed (${status})")
endif()

set(expected bin/velkcat android/java/com/velk/catcare/VelkNative.java
    android/java/com/velk/catcare/VelkUtils.java android/java/com/velk/catcare/ADRewardVideoManager.java
    android/assets/1.csb android/assets/fonts/default.json android/assets/CREDITS.txt
    android/assets/licences/OFL-1.1.txt share/VelkCatCare/assets.zip share/doc/VelkCatCare/README.md
    share/doc/VelkCatCare/CHANGELOG.md share/doc/VelkCatCare/LICENSE share/doc/VelkCatCare/NOTICES
    share/doc/VelkCatCare/docs/runner.md)
if(WITH_LIBRARY)
  list(APPEND expected android/jniLibs/${ABI}/libvelkgame.so)
endif()
if(EXISTS ${SOURCE}/android/proguard-rules.pro)
  list(APPEND expected android/proguard-rules.pro)
endif()
set(missing "")
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed in ${PREFIX}: ${missing}")
endif()

# The app's assets are the pack's files, all of them and only them (not the generator's list).
file(STRINGS ${PACK}/.assetgen-files listed)
file(GLOB_RECURSE installed RELATIVE ${PREFIX}/android/assets ${PREFIX}/android/assets/*)
list(SORT listed)
list(SORT installed)
if(NOT listed STREQUAL installed)
  message(FATAL_ERROR "android/assets does not hold exactly the pack's files")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ARCHIVE} ${PREFIX}/share/VelkCatCare/assets.zip
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the installed assets.zip is not the build's")
endif()

# The installed runner plays from the prefix alone (its own pack, no environment pointing at one).
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELK_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                        ${PREFIX}/bin/velkcat --headless --frames 2 --data-dir ${PREFIX}/data
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "the installed velkcat failed (${status}): ${err}")
endif()
# ...and it is the installed pack it plays: spoilt, it is the archive the runner names.
file(WRITE ${PREFIX}/share/VelkCatCare/assets.zip "not a zip archive")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VELK_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                        ${PREFIX}/bin/velkcat --headless --frames 2 --data-dir ${PREFIX}/data
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT err MATCHES "share/VelkCatCare/assets.zip' cannot be opened")
  message(FATAL_ERROR "the installed velkcat does not play the installed pack: ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "cmake --install: every file in its place")
