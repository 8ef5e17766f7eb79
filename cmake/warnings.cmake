# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# One set of warnings for every target of the project, tests and tools
# included: link horlo_warnings. The test command makes them errors.
option(HORLO_WARNINGS_AS_ERRORS "Turn every compiler warning into an error" OFF)
add_library(horlo_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(horlo_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    -Wold-style-cast -Wnull-dereference -Wdouble-promotion -Wcast-qual -Wformat=2 -Wundef -Wextra-semi
    $<$<BOOL:${HORLO_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
