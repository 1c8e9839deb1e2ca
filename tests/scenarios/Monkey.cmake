# cmake -DHARNESS=PATH -DSEED=N -DHOURS=H [-DSOAK_HOURS=H] [-DREPEAT=ON] -P Monkey.cmake
# Lets the monkey play for HOURS of game time, or SOAK_HOURS when QUILLMOOR_SOAK is set. With
# REPEAT, plays twice, the second time with every frame drawn, and fails unless both runs took the
# same actions.
if(DEFINED ENV{QUILLMOOR_SOAK} AND DEFINED SOAK_HOURS)
  set(HOURS ${SOAK_HOURS})
endif()
set(monkey ${HARNESS} monkey --seed ${SEED} --hours ${HOURS})
if(NOT REPEAT)
  execute_process(COMMAND ${monkey} COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()
execute_process(COMMAND ${monkey} OUTPUT_VARIABLE first COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${monkey} --draw OUTPUT_VARIABLE second COMMAND_ERROR_IS_FATAL ANY)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "The same seed made two different runs, undrawn and drawn:\n${first}\n${second}")
endif()
