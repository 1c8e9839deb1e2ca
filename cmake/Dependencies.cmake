# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(engine_packages REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 egl freetype2 harfbuzz icu-uc icu-i18n stb zlib)
pkg_check_modules(platform_packages REQUIRED IMPORTED_TARGET libcurl libcrypto zlib)
pkg_check_modules(local_packages REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto)

set(ENGINE_LIBRARIES PkgConfig::engine_packages fmt Recast Detour)
set(PLATFORM_LIBRARIES PkgConfig::platform_packages)
set(LOCAL_LIBRARIES PkgConfig::local_packages)
