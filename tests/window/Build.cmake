# The game's own window on a virtual display: needs no display of the person who runs the tests.
# It is about the window, so the sanitizers' build, whose display libraries are not built with the
# checks, leaves it to the others.
if(TARGET quillmoor AND NOT QUILLMOOR_FLAVOUR MATCHES "sanitize|fuzz")
  add_test(NAME RealWindow.AwayAndBack
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/away-and-back $<TARGET_FILE:quillmoor>)
  set_tests_properties(RealWindow.AwayAndBack PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endif()
