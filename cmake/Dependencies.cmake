# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(engine_packages REQUIRED IMPORTED_TARGET
                  glesv2 egl freetype2 harfbuzz icu-uc icu-i18n stb zlib)
# The display library is opened with the first window or sound device (engine/system/Library.h),
# so the programs take only its headers.
pkg_check_modules(sdl_package REQUIRED sdl2)
add_library(sdl_headers INTERFACE)
target_include_directories(sdl_headers INTERFACE ${sdl_package_INCLUDE_DIRS})
pkg_check_modules(platform_packages REQUIRED IMPORTED_TARGET libcrypto zlib)
# libcurl is opened when the game first speaks to the outside (platform/http/CurlTransport.cpp), so
# the programs take only its headers.
pkg_check_modules(curl_package REQUIRED libcurl)
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE ${curl_package_INCLUDE_DIRS})
pkg_check_modules(local_packages REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto)

set(ENGINE_LIBRARIES PkgConfig::engine_packages sdl_headers fmt Recast Detour ${CMAKE_DL_LIBS})
set(PLATFORM_LIBRARIES PkgConfig::platform_packages curl_headers ${CMAKE_DL_LIBS})
set(LOCAL_LIBRARIES PkgConfig::local_packages)
