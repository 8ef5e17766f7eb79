// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The sanitizers' options, built into every program, test and module of a
// sanitizer build (HORLO_SANITIZE), so that a test behaves the same however
// it is started. Options in the environment (ASAN_OPTIONS, ...) still come
// on top of these.
//
// Every finding ends the program with a non-zero status; leaks are looked
// for at every exit. No leak is suppressed: none is reported, Qt's and the
// other system libraries' included. Should a system library's own leak
// ever need it, __lsan_default_suppressions() would list that library
// alone, one line each with its reason, never Horlo's code.

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:check_initialization_order=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
