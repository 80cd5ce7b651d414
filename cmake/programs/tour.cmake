vigil_program(vigil-tour tools/tour playtest)

file(GLOB routes CONFIGURE_DEPENDS tests/tour/*.tour)
foreach(language en ko ja)
  add_test(NAME tour/${language} COMMAND vigil-tour --language ${language} ${routes})
  set_tests_properties(tour/${language} PROPERTIES TIMEOUT 1800)
endforeach()
