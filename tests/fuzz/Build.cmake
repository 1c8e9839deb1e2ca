# The fuzz targets of the readers of outside data. The fuzz preset builds one libFuzzer program for
# each file of targets/; the other presets replay the corpora through the same code as a test.

# The level tutorials run on a level of the whole game, which the apps layer starts.
set(fuzz_layers engine platform local sdk game apps)

if(QUILLMOOR_FLAVOUR STREQUAL "fuzz")
  # The cipher's loops, and the thousand rounds that derive its key, would swamp the coverage with
  # comparisons that tell the fuzzer nothing about the readers, and they take most of a save's time.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/crypto/Rijndael.cpp
                              ${CMAKE_SOURCE_DIR}/src/platform/crypto/Crypto.cpp
                              PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=0)
  quillmoor_glob(fuzz_targets tests/fuzz/targets)
  quillmoor_glob(fuzz_support tests/fuzz/support)
  list(TRANSFORM fuzz_layers APPEND _layer)
  set(fuzz_programs "")
  foreach(source IN LISTS fuzz_targets)
    get_filename_component(name ${source} NAME_WE)
    add_executable(fuzz-${name} ${source} ${fuzz_support})
    target_compile_definitions(fuzz-${name} PRIVATE QUILLMOOR_FUZZ_PROGRAM)
    target_compile_options(fuzz-${name} PRIVATE ${QUILLMOOR_PCH})
    target_include_directories(fuzz-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(fuzz-${name} PRIVATE ${fuzz_layers})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz-${name} content)
    list(APPEND fuzz_programs fuzz-${name})
  endforeach()
  add_custom_target(fuzz-targets DEPENDS ${fuzz_programs})
else()
  quillmoor_tests(fuzz_tests SOURCES tests/fuzz USES ${fuzz_layers} NEEDS_CONTENT)
endif()
