find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 glesv2 freetype2 libutf8proc libunibreak stb openal pugixml libcurl libcrypto libsecret-1)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libssl libcrypto)

set(ENGINE_LIBRARIES PkgConfig::PLATFORM)
set(STANDIN_LIBRARIES PkgConfig::SERVER)
