# The asset folder is generated from assets/manifest.tsv and the drawings in
# assets/drawings/ by the host tool assetgen, again only when one of them or
# the tool changes.
set(ASSETGEN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TENDRO_ASSET_MANIFEST ${CMAKE_SOURCE_DIR}/assets/manifest.tsv)
file(GLOB TENDRO_ASSET_DRAWINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/drawings/*.tsv)
# The drawing kit and its parts, one file a family of things.
file(GLOB ASSETGEN_ART CONFIGURE_DEPENDS ${ASSETGEN_DIR}/art/*.cpp ${ASSETGEN_DIR}/art/parts/*.cpp)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(ASSETGEN_SOUND REQUIRED IMPORTED_TARGET sndfile samplerate)

add_executable(assetgen
  ${ASSETGEN_DIR}/main.cpp
  ${ASSETGEN_DIR}/Picture.cpp
  ${ASSETGEN_DIR}/Plist.cpp
  ${ASSETGEN_DIR}/sound/Sound.cpp
  ${ASSETGEN_DIR}/sound/Speech.cpp
  ${ASSETGEN_DIR}/sound/Voices.cpp
  ${ASSETGEN_ART})
target_include_directories(assetgen PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(assetgen PRIVATE ${TENDRO_WARNINGS})
target_link_libraries(assetgen PRIVATE PkgConfig::CAIRO PkgConfig::ASSETGEN_SOUND PkgConfig::TINYXML2 ZLIB::ZLIB Threads::Threads)

# The stamp lives in the asset folder, so removing the folder regenerates it.
# Names never reach the command line: the tool reads them from the manifest.
# Under the sanitizers, leak reports from cairo and fontconfig must not fail the build.
set(ASSETGEN_STAMP ${TENDRO_ASSET_DIR}/.assetgen-stamp)
add_custom_command(
  OUTPUT ${ASSETGEN_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:assetgen> ${TENDRO_ASSET_MANIFEST} ${TENDRO_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSETGEN_STAMP}
  DEPENDS ${TENDRO_ASSET_MANIFEST} ${TENDRO_ASSET_DRAWINGS} assetgen
  COMMENT "Generating the asset folder from assets/manifest.tsv"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${ASSETGEN_STAMP})
