# Builds for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX
# thread model, which std::thread and std::mutex need):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DDRIB_CORE_ONLY=ON
# (scripts/cross-windows.sh builds the whole editor this way.)
# Libraries are looked up in the MinGW tree only, never among the build
# machine's own, whose headers would shadow the Windows ones. Header-only
# packages of the build machine are used through copies: see
# scripts/cross-windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRIB_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRIB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRIB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DRIB_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DRIB_MINGW_TRIPLET})
# A Qt built for Windows (scripts/build-qt-windows.sh) is searched as part of
# that tree: -DDRIB_WINDOWS_QT=<its folder> -DCMAKE_PREFIX_PATH=<its folder>.
if(DRIB_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${DRIB_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program runs without the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# No interprocedural register allocation: with it GCC lets a caller keep
# values in registers its own copy of a called inline function leaves alone,
# but the linker keeps only one copy of such a function for the whole
# program, compiled elsewhere, which may use them. Qt's random generator
# crashed so when the program had its own copy of the Mersenne Twister.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")
