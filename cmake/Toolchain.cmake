# Compiler, flags, the shared compiler cache and the precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Quillmoor needs clang 19 or later (g++ 12 miscompiles co_await). "
                      "Configure with: cmake --preset dev")
endif()

set(QUILLMOOR_FLAVOUR dev CACHE STRING "dev, release, sanitize or fuzz")

# -ffp-contract=off keeps a seeded run the same at every optimisation level.
set(QUILLMOOR_FLAGS -std=c++20 -pthread -fPIE -ffp-contract=off -DFMT_SHARED -DGLM_ENABLE_EXPERIMENTAL)
if(QUILLMOOR_FLAVOUR STREQUAL "release")
  list(APPEND QUILLMOOR_FLAGS -O2 -DNDEBUG)
elseif(QUILLMOOR_FLAVOUR STREQUAL "sanitize")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  list(APPEND QUILLMOOR_FLAGS -O0 -gline-tables-only ${sanitizers})
  add_link_options(${sanitizers})
elseif(QUILLMOOR_FLAVOUR STREQUAL "fuzz")
  # Every layer carries the coverage that guides the fuzzer; only the fuzz programs link its main.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  list(APPEND QUILLMOOR_FLAGS -O1 -gline-tables-only -fsanitize=fuzzer-no-link ${sanitizers})
  add_link_options(${sanitizers})
else()
  list(APPEND QUILLMOOR_FLAGS -O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS)
endif()

# Profiling builds keep the empty sample calls of ProfileHelper and time each start-up step.
option(PROFILE_HELPER_ENABLED "Keep the profiling sample calls" OFF)
if(PROFILE_HELPER_ENABLED)
  list(APPEND QUILLMOOR_FLAGS -DPROFILE_HELPER_ENABLED)
endif()

add_compile_options(${QUILLMOOR_FLAGS} -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                    -fdebug-compilation-dir=. -Wall -Wextra -Werror -Wno-unused-parameter
                    -Wno-missing-field-initializers -Wno-overloaded-virtual -Wno-sign-compare)
# libstdc++ 12 trips this warning inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)
# The C and C++ runtimes head the libraries that a program needs, so that the loader finds the
# symbols asked for most in the first libraries it searches rather than after some twenty others:
# a sixth less of its time at each start. Nothing the programs load means to stand in for them.
if(QUILLMOOR_FLAVOUR STREQUAL "release")
  add_link_options(-Wl,--push-state,--no-as-needed,-lstdc++,-lm,-lc,--pop-state)
endif()
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(QUILLMOOR_CACHE_DIR $ENV{XDG_CACHE_HOME}/quillmoor-build)
else()
  set(QUILLMOOR_CACHE_DIR $ENV{HOME}/.cache/quillmoor-build)
endif()

# Precompiles `header` to a path outside the tree, keyed by its text and the flags, and returns the
# options that use it. CMake's own per-tree precompiled header would defeat ccache between checkouts.
function(quillmoor_precompile result)
  set(text "")
  foreach(header IN LISTS ARGN)
    file(READ ${header} part)
    string(APPEND text "${part}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  endforeach()
  string(MD5 key "${text} ${QUILLMOOR_FLAGS} ${CMAKE_CXX_COMPILER_VERSION}")
  set(folder ${QUILLMOOR_CACHE_DIR}/pch/${key})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)

  # A package update changes the system headers and so invalidates the file.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${QUILLMOOR_FLAGS} -fsyntax-only -x c++ /dev/null
                          -include-pch ${folder}/all.h.pch -Xclang -fmodules-validate-system-headers
                  RESULT_VARIABLE stale OUTPUT_QUIET ERROR_QUIET)
  if(stale)
    file(WRITE ${folder}/all.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${QUILLMOOR_FLAGS} -Xclang -fno-pch-timestamp
                            -fpch-instantiate-templates -x c++-header ${folder}/all.h
                            -o ${folder}/all.h.pch
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${result} "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-include-pch ${folder}/all.h.pch"
      PARENT_SCOPE)
endfunction()

quillmoor_precompile(QUILLMOOR_PCH ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
quillmoor_precompile(QUILLMOOR_TEST_PCH ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h
                     ${CMAKE_CURRENT_LIST_DIR}/PrecompiledTests.h)
