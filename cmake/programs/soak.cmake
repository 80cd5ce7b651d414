vigil_program(vigil-soak tools/soak playtest)

# Short forms of what `make soak` runs at length.
add_test(NAME soak/monkey COMMAND vigil-soak monkey --rounds 3 --minutes 8)
add_test(NAME soak/kills COMMAND vigil-soak kills --count 10 --seed 3)
set_tests_properties(soak/monkey soak/kills PROPERTIES TIMEOUT 900)
foreach(value -1 0 beyond 2147483647)
  add_test(NAME soak/keys/${value} COMMAND vigil-soak keys --value=${value})
  set_tests_properties(soak/keys/${value} PROPERTIES TIMEOUT 1800)
endforeach()
