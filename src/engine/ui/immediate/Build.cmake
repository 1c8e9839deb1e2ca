# The debug windows' library. Only its wrapper sees the library's headers, so that the flags of no
# other file change.
pkg_check_modules(imgui_package REQUIRED IMPORTED_TARGET imgui)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ImmediateUi.cpp PROPERTIES
                            INCLUDE_DIRECTORIES "${imgui_package_INCLUDE_DIRS}")
target_link_libraries(engine_layer PRIVATE ${imgui_package_LINK_LIBRARIES})
