# Every NAME.script here is the test Script.NAME. Its screenshots go to build/<preset>/screenshots.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
foreach(script IN LISTS scripts)
  cmake_path(GET script STEM name)
  add_test(NAME Script.${name} COMMAND harness script ${script}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
  set_tests_properties(Script.${name} PROPERTIES TIMEOUT 600)
endforeach()

# The automatic player tries every level: none may get stuck or log an error.
add_test(NAME Levels.EveryLevelCanBePlayed COMMAND harness level all)
set_tests_properties(Levels.EveryLevelCanBePlayed PROPERTIES TIMEOUT 1800)
