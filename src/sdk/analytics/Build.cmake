# Generates the event records and builders from schemas/. It runs while configuring, so that the
# headers exist before anything is compiled.
file(GLOB analytics_schemas CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/schemas/*.schema)
set(analytics_generator ${CMAKE_SOURCE_DIR}/tools/analytics/generate.py)
set(generated ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${analytics_schemas}
             ${analytics_generator} ${CMAKE_SOURCE_DIR}/tools/analytics/schema.py)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${analytics_generator} ${generated} ${analytics_schemas}
                COMMAND_ERROR_IS_FATAL ANY)

target_sources(sdk_layer PRIVATE ${generated}/sdk/analytics/events/Records.cpp
                                 ${generated}/sdk/analytics/events/Builders.cpp)
target_sources(local_layer PRIVATE ${generated}/local/analytics/SchemaTexts.cpp)
