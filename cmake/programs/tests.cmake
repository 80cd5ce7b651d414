include(GoogleTest)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC playtest_driver cloud PkgConfig::sqlite PkgConfig::httplib GTest::gmock)
add_dependencies(test_support vigil-cloud)

function(vigil_tests target sources)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE test_support GTest::gtest_main ${ARGN})
  target_precompile_headers(${target} PRIVATE ${VIGIL_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# What lies below the game is tested in a program that links none of it.
file(GLOB_RECURSE engine_tests CONFIGURE_DEPENDS
     tests/bake/*.cpp tests/cloud/*.cpp tests/engine/*.cpp tests/platform/*.cpp tests/playtest/*.cpp)
file(GLOB_RECURSE game_tests CONFIGURE_DEPENDS tests/*.cpp)
list(REMOVE_ITEM game_tests ${engine_tests} ${support_sources})
vigil_tests(vigil-engine-tests "${engine_tests};tools/bake/layout.cpp" PkgConfig::svg)
# The tour's eyes also watch what is said in the game's tests.
vigil_tests(vigil-tests "${game_tests};tools/tour/inspection.cpp" player)
add_dependencies(vigil-tests vigil-playtest)

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/scripts/*.play)
foreach(script ${scripts})
  add_test(NAME ${script}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run_script.sh $<TARGET_FILE:vigil-playtest>
                   ${PROJECT_SOURCE_DIR}/tests/${script} ${CMAKE_BINARY_DIR}/${script})
  set_tests_properties(${script} PROPERTIES TIMEOUT 900)
endforeach()

add_test(NAME assets/names COMMAND ${PROJECT_SOURCE_DIR}/tests/assets/names_test.sh ${PROJECT_SOURCE_DIR})

add_test(NAME apps/command_line
         COMMAND ${PROJECT_SOURCE_DIR}/tests/apps/command_line_test.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_test(NAME apps/window
         COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24"
                 ${PROJECT_SOURCE_DIR}/tests/apps/window_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(apps/command_line apps/window PROPERTIES TIMEOUT 600)
