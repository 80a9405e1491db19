find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Bignum REQUIRED IMPORTED_TARGET gmp mpfr)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(SdlAlone REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

foreach(weight IN ITEMS Regular Bold)
  string(TOUPPER "MYRIAD_FONT_${weight}" variable)
  find_file(${variable} "NotoSansCJK-${weight}.ttc"
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk
    DOC "The ${weight} collection of Noto Sans CJK")
  if(NOT ${variable})
    message(FATAL_ERROR "The font Noto Sans CJK is missing: install fonts-noto-cjk, or set ${variable}.")
  endif()
endforeach()
