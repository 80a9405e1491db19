set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside its own standard library.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(MYRIAD_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(MYRIAD_SANITIZERS)
  add_compile_options(-fsanitize=${MYRIAD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MYRIAD_SANITIZERS})
endif()

# What players run gets the hardening that Debian's `hardening-check` looks for in a program.
# The sanitizers' builds, which look for faults rather than guard against them, stay as they are.
#
# Control-flow protection (-fcf-protection) cannot be had on Debian 12. The linker marks a program as ready for it
# only when every object that goes into it is marked, and the C library's start files (Scrt1.o, crti.o, crtn.o)
# are not: their code has no landing pads for indirect branches. Forcing the mark (-z ibt, -z shstk) would claim
# what that code does not keep.
if(NOT MYRIAD_SANITIZERS)
  # The fortified functions need optimisation, so a build without it goes without them.
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fPIE
                      "$<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2>")
  add_link_options(-pie LINKER:-z,relro LINKER:-z,now)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
