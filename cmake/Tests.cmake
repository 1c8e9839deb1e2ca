# One test program for each layer. CTest runs every case in a process of its own.

include(GoogleTest)

quillmoor_glob(support_sources tests/support)
add_library(support_layer OBJECT ${support_sources})
target_compile_options(support_layer PRIVATE ${QUILLMOOR_TEST_PCH})
target_include_directories(support_layer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(support_layer PUBLIC gmock gtest)

function(quillmoor_tests name)
  quillmoor_program(${name} TEST ${ARGN})
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE support_layer)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

quillmoor_tests(engine_tests SOURCES tests/engine USES engine NEEDS_CONTENT)
quillmoor_tests(platform_tests SOURCES tests/platform tests/local USES engine platform local)
quillmoor_tests(sdk_tests SOURCES tests/sdk USES engine platform local sdk NEEDS_CONTENT)
quillmoor_tests(game_tests SOURCES tests/game USES ${EVERY_LAYER} NEEDS_CONTENT)
quillmoor_tests(scenario_tests SOURCES tests/scenarios USES ${EVERY_LAYER} NEEDS_CONTENT)

quillmoor_program(benchmarks SOURCES tests/benchmarks USES engine platform sdk NEEDS_CONTENT)
if(TARGET benchmarks)
  target_link_libraries(benchmarks PRIVATE benchmark::benchmark_main)
endif()
