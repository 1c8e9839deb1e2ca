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

# The seeded monkey: a couple of minutes of game time a seed in ./check, and ten hours in all in
# ./check --soak, eight of them in the optimised build and two under the sanitizers.
if(QUILLMOOR_FLAVOUR STREQUAL "sanitize")
  set(monkey_seeds 5 6)
  set(monkey_soak_hours 1)
else()
  set(monkey_seeds 1 2 3 4)
  set(monkey_soak_hours 2)
endif()
foreach(seed IN LISTS monkey_seeds)
  add_test(NAME Soak.Monkey.${seed}
           COMMAND ${CMAKE_COMMAND} -DHARNESS=$<TARGET_FILE:harness> -DSEED=${seed} -DHOURS=0.03
                   -DSOAK_HOURS=${monkey_soak_hours} -P ${CMAKE_CURRENT_LIST_DIR}/Monkey.cmake
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
  set_tests_properties(Soak.Monkey.${seed} PROPERTIES TIMEOUT 3600)
endforeach()
add_test(NAME MonkeyRepeatsItsRun
         COMMAND ${CMAKE_COMMAND} -DHARNESS=$<TARGET_FILE:harness> -DSEED=7 -DHOURS=0.01
                 -DREPEAT=ON -P ${CMAKE_CURRENT_LIST_DIR}/Monkey.cmake
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
