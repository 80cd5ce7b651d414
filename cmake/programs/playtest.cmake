# The driver needs only the engine, so that it can be tested on scenes of its own.
file(GLOB driver_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
list(FILTER driver_sources EXCLUDE REGEX "/(main|field_dump)\\.cpp$")
add_library(playtest_driver STATIC ${driver_sources})
target_include_directories(playtest_driver PUBLIC src tools)
target_link_libraries(playtest_driver PUBLIC engine fmt::fmt)
add_dependencies(playtest_driver assets)
set_source_files_properties(tools/playtest/saves.cpp
                            PROPERTIES COMPILE_DEFINITIONS VIGIL_SAVES="${PROJECT_SOURCE_DIR}/tests/saves")

# The driver with the real game.
add_library(playtest STATIC tools/playtest/field_dump.cpp)
target_link_libraries(playtest PUBLIC playtest_driver scenes)

add_executable(vigil-playtest tools/playtest/main.cpp)
target_link_libraries(vigil-playtest PRIVATE playtest)
