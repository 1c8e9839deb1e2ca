file(GLOB schemas ${CMAKE_SOURCE_DIR}/src/sdk/analytics/schemas/*.schema)
set(samples ${CMAKE_BINARY_DIR}/generated/AnalyticsSamples.cpp)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/samples.py ${samples}.new ${schemas}
                COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${samples}.new ${samples} ONLY_IF_DIFFERENT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/samples.py)
target_sources(sdk_tests PRIVATE ${samples})
