// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A file's bytes, for tests that compare or cut what the build made.

#include <fstream>
#include <sstream>
#include <string>

namespace horlo::test {

// The whole file; empty where it cannot be read. Read through the stream
// buffer at once: GCC's optimiser takes a byte-by-byte iterator's end for
// a null pointer it may dereference, and says so.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace horlo::test
