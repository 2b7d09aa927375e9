# Cross-builds Windows x86-64 programs with Debian's MinGW-w64 GCC (posix
# threads), linked statically so that an .exe needs nothing beside itself.
# Programs of the build (tests, test discovery) run under Wine through
# cmake/wine_run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RIZU_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RIZU_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RIZU_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RIZU_MINGW_TRIPLET}-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Libraries, headers and CMake packages of the target only; the build's own
# programs come from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/${RIZU_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh)
