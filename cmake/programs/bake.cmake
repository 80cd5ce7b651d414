vigil_program(vigil-bake tools/bake PkgConfig::svg)
# Every build waits for the baker, so it runs at full speed in every preset.
target_compile_options(vigil-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(vigil-bake PRIVATE -fno-sanitize=all)

find_file(VIGIL_FONT Mplus2-Bold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(VIGIL_HANGUL_FONT NanumSquareRoundB.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
find_file(VIGIL_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

# Runs in every build: the baker itself finds out what has changed.
add_custom_target(assets ALL
  COMMAND vigil-bake ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/share/crystal-vigil ${CMAKE_BINARY_DIR}/bake
          ${VIGIL_SOUND_FONT} ${VIGIL_FONT} ${VIGIL_HANGUL_FONT}
  COMMENT "Baking the assets" VERBATIM)
add_dependencies(vigil assets)

install(TARGETS vigil vigil-cloud)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/crystal-vigil DESTINATION share)
