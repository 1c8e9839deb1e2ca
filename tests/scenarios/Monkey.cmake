# cmake -DHARNESS=PATH -DSEED=N -DHOURS=H [-DSOAK_HOURS=H] [-DREPEAT=ON] -P Monkey.cmake
# Lets the monkey play for HOURS of game time, or SOAK_HOURS when QUILLMOOR_SOAK is set. With
# REPEAT, plays twice, the second time with every frame drawn, and fails unless both runs took the
# same actions.
if(DEFINED ENV{QUILLMOOR_SOAK} AND DEFINED SOAK_HOURS)
  set(HOURS ${SOAK_HOURS})
endif()
set(monkey ${HARNESS} monkey --seed ${SEED} --hours ${HOURS})
if(NOT REPEAT)
  execute_process(COMMAND ${monkey} OUTPUT_VARIABLE run ECHO_OUTPUT_VARIABLE
                  COMMAND_ERROR_IS_FATAL ANY)
  # The run's last line sums it up: kept with the other soaks' lines, by the build it ran in.
  if(DEFINED ENV{QUILLMOOR_SOAK_REPORT})
    string(STRIP "${run}" run)
    string(REGEX MATCH "[^\n]*$" last "${run}")
    get_filename_component(build ${HARNESS} DIRECTORY)
    get_filename_component(build ${build} DIRECTORY)
    get_filename_component(build ${build} NAME)
    file(APPEND $ENV{QUILLMOOR_SOAK_REPORT} "Monkey ${SEED} (${build}), ${HOURS} h: ${last}\n")
  endif()
  return()
endif()
execute_process(COMMAND ${monkey} OUTPUT_VARIABLE first COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${monkey} --draw OUTPUT_VARIABLE second COMMAND_ERROR_IS_FATAL ANY)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "The same seed made two different runs, undrawn and drawn:\n${first}\n${second}")
endif()
