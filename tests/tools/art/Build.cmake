add_test(NAME ArtPipeline
         COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/test_atlas.py)
