# What `cmake --install` puts in a prefix, in the layout an app's build takes it from:
#   android/jniLibs/<ABI>/libvelkgame.so   the library, where Gradle's jniLibs folders expect it
#   android/java/...                       the Java host classes it calls and is called by
#   android/proguard-rules.pro             the keep rules for those classes (when written)
#   android/assets/...                     the asset pack, as an app's assets folder holds it
#   share/VelkCatCare/assets.zip           the pack as one archive, which the installed velkcat plays
#   bin/velkcat                            the desktop runner
#   share/doc/VelkCatCare/                 README, CHANGELOG, LICENSE, NOTICES and docs/
include(GNUInstallDirs)

# Android's ABI names for the processors the library is built for.
set(VELK_ANDROID_ABI ${CMAKE_SYSTEM_PROCESSOR})
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(VELK_ANDROID_ABI arm64-v8a)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^armv7")
  set(VELK_ANDROID_ABI armeabi-v7a)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^i.86$")
  set(VELK_ANDROID_ABI x86)
endif()

if(TARGET velkgame)
  install(TARGETS velkgame LIBRARY DESTINATION android/jniLibs/${VELK_ANDROID_ABI})
endif()
install(DIRECTORY android/java/ DESTINATION android/java FILES_MATCHING PATTERN "*.java")
install(FILES android/proguard-rules.pro DESTINATION android OPTIONAL)
# The pack folder, without the generator's own list of its files.
install(DIRECTORY ${VELK_ASSET_DIR}/ DESTINATION android/assets PATTERN .assetgen-files EXCLUDE)
install(FILES ${VELK_ASSET_ARCHIVE} DESTINATION ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
install(TARGETS velkcat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md CHANGELOG.md LICENSE NOTICES DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
