# Every NAME.script here is the test Script.NAME. Its screenshots go to build/<preset>/screenshots.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
foreach(script IN LISTS scripts)
  cmake_path(GET script STEM name)
  add_test(NAME Script.${name} COMMAND harness script ${script}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
  set_tests_properties(Script.${name} PROPERTIES TIMEOUT 600)
endforeach()

# The automatic player tries every level of the main map: none may get stuck or log an error. The
# optimised build, which `./check --soak` runs, tries twenty seeds a level on every map but "Tests",
# whose levels are each made for one scenario.
file(GLOB levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/levels/*.level)
foreach(level ${levels})
  string(REGEX REPLACE ".*/[0-9]+-(.*)\\.level" "\\1" name ${level})
  add_test(NAME EveryLevelCanBePlayed.${name} COMMAND harness level ${name})
  set_tests_properties(EveryLevelCanBePlayed.${name} PROPERTIES TIMEOUT 600)
endforeach()
if(QUILLMOOR_FLAVOUR STREQUAL "release")
  file(GLOB_RECURSE levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/levels/*.level)
  list(FILTER levels EXCLUDE REGEX "/content/levels/tests/")
  foreach(level ${levels})
    string(REGEX REPLACE ".*/[0-9]+-(.*)\\.level" "\\1" name ${level})
    add_test(NAME Soak.EveryLevel.${name} COMMAND harness level ${name} --seeds 1-20)
    set_tests_properties(Soak.EveryLevel.${name} PROPERTIES TIMEOUT 1200)
  endforeach()
endif()

# The seeded monkey: a couple of minutes of game time a seed in ./check, and ten hours in all in
# ./check --soak, eight of them in the optimised build and two under the sanitizers.
if(QUILLMOOR_FLAVOUR STREQUAL "sanitize")
  set(monkey_seeds 5 6)
  set(monkey_soak_hours 1)
else()
  # Among them the seeds whose runs once found a fault, so that the long form walks those roads.
  set(monkey_seeds 1 8 10 15)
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

# A level plays the same with its display drawn: the shortest in `./check`, and in the soak one of
# each kind of ending, clock and board.
add_test(NAME LevelPlaysTheSameDrawn.first-ripples COMMAND harness level first-ripples --again)
set_tests_properties(LevelPlaysTheSameDrawn.first-ripples PROPERTIES TIMEOUT 600)
if(QUILLMOOR_FLAVOUR STREQUAL "release")
  foreach(name sunny-meadow down-the-lane harvest-home skating-rink night-market sledding-hill
               troll-trail midwinter)
    add_test(NAME Soak.LevelPlaysTheSameDrawn.${name} COMMAND harness level ${name} --again)
    set_tests_properties(Soak.LevelPlaysTheSameDrawn.${name} PROPERTIES TIMEOUT 1800)
  endforeach()
endif()

# The long evening of docs/performance.md, a few rounds of it, so that its way round the village
# keeps working.
add_test(NAME MarathonGoesRoundTheVillage COMMAND harness marathon --levels 4 --note-every 2)
set_tests_properties(MarathonGoesRoundTheVillage PROPERTIES TIMEOUT 600)
# The same in the harness's own process, as a heap profiler runs it.
add_test(NAME MarathonPlaysInItsOwnProcess COMMAND harness marathon --levels 2 --note-every 1
                                                   --in-process)
set_tests_properties(MarathonPlaysInItsOwnProcess PROPERTIES TIMEOUT 600)
