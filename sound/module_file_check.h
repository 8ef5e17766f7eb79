// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Whether a file is a whole shared object that this program can load. The
// loader maps a module's segments where its headers say they lie in the
// file, and the first touch of a page past the end of a file cut short (a
// full disk, an interrupted copy) kills the program with SIGBUS; so a file
// is looked at before the loader sees it.
//
// This guards against damage, not against a hostile file: a module is code
// that the program runs, and is trusted as the program itself is.

#include <string>

namespace horlo {

// Reads the open file `file` (its offset is left as it was) and says why it
// cannot be loaded, in words that follow the file's name ("is cut short:
// ..."); empty when it is a whole ELF shared object of this program's
// class, byte order and machine, with its program headers, every loadable
// segment and its section headers inside the file as it stands.
std::string CheckModuleFile(int file);

}  // namespace horlo
