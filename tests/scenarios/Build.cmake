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
file(GLOB levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/levels/*.level)
foreach(level ${levels})
  string(REGEX REPLACE ".*/[0-9]+-(.*)\\.level" "\\1" name ${level})
  add_test(NAME EveryLevelCanBePlayed.${name} COMMAND harness level ${name})
  set_tests_properties(EveryLevelCanBePlayed.${name} PROPERTIES TIMEOUT 600)
endforeach()
