# Turns content/ into build/<preset>/content/. The script itself knows what is up to date.
add_custom_target(content ALL
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/content/build.py
          --source ${CMAKE_SOURCE_DIR}/content --output ${CMAKE_BINARY_DIR}/content
          --tools ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} --cache ${QUILLMOOR_CACHE_DIR}/content
  COMMENT "Building content" VERBATIM)
