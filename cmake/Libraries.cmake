# The system libraries, all listed in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)

set(ENGINE_LIBRARIES Threads::Threads OpenSSL::Crypto unibreak)
foreach(name sdl2 SDL2_mixer glesv2 stb freetype2 fontconfig fmt pugixml libzip sqlite3 gmpxx zlib libcurl)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
  list(APPEND ENGINE_LIBRARIES PkgConfig::${name})
endforeach()

pkg_check_modules(qrencode REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(zbar REQUIRED IMPORTED_TARGET zbar)
