# The game's own window on a virtual display: needs no display of the person who runs the tests.
if(TARGET quillmoor)
  add_test(NAME RealWindow.AwayAndBack
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/away-and-back $<TARGET_FILE:quillmoor>)
  # It is about the window: leaks are the other tests' concern, and the display's libraries are
  # not built with the checks.
  set_tests_properties(RealWindow.AwayAndBack PROPERTIES
                       SKIP_RETURN_CODE 77 TIMEOUT 240 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
