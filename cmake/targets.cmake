# A target is every source file below its folder.

function(vigil_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "[[gnu::weak]] int main() {}\n")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${target} PRIVATE fmt::fmt Threads::Threads)
endfunction()

set(VIGIL_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
                         <span> <string> <unordered_map> <vector> <fmt/format.h>)

function(vigil_library target folder)
  add_library(${target} STATIC)
  vigil_sources(${target} ${folder})
  target_precompile_headers(${target} PRIVATE ${VIGIL_COMMON_HEADERS})
endfunction()

# Further arguments are the libraries to link.
function(vigil_program target folder)
  add_executable(${target})
  vigil_sources(${target} ${folder})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
