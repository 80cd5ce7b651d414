vigil_program(vigil-bench tools/bench playtest)

# Draw calls and textures are counted, not timed, so they can be a test.
add_test(NAME bench/frames COMMAND vigil-bench frames)
set_tests_properties(bench/frames PROPERTIES TIMEOUT 900)
