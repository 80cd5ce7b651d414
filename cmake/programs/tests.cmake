vigil_program(vigil-tests tests scenes cloud PkgConfig::sqlite PkgConfig::httplib GTest::gmock GTest::gtest_main)
target_include_directories(vigil-tests PRIVATE tests)
add_dependencies(vigil-tests vigil-cloud)
target_precompile_headers(vigil-tests PRIVATE ${VIGIL_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

include(GoogleTest)
gtest_discover_tests(vigil-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
