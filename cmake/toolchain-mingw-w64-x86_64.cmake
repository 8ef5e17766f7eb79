# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Cross-building Horlo for 64-bit Windows with Debian's MinGW-w64:
#   cmake -S . -B build-windows --toolchain cmake/toolchain-mingw-w64-x86_64.cmake
# The -posix variant: its C++ library has std::thread, std::mutex and
# std::condition_variable (GCC 12's -win32 variant has none of them), and
# with -static the winpthreads it needs is linked into the program, so
# nothing but Windows' own DLLs is imported.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HORLO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HORLO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HORLO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${HORLO_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${HORLO_MINGW_PREFIX}-objdump CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${HORLO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_DLLTOOL ${HORLO_MINGW_PREFIX}-dlltool CACHE FILEPATH "")
