// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/program_end.h"

#include "win32/chime.h"

namespace horlo {

void EndProgram(UINT status)
{
    if (SoundThreadStarted())
        TerminateProcess(GetCurrentProcess(), status);
    ExitProcess(status);
}

}  // namespace horlo
