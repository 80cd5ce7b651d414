vigil_program(vigil-sheets tools/sheets playtest_driver scenes)
