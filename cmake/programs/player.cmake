# The player that the game's pace is measured with.
file(GLOB player_sources CONFIGURE_DEPENDS tools/player/*.cpp)
list(FILTER player_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(player STATIC ${player_sources})
target_link_libraries(player PUBLIC playtest)

add_executable(vigil-player tools/player/main.cpp)
target_link_libraries(vigil-player PRIVATE player)
