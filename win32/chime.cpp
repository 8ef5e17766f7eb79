// SPDX-License-Identifier: MIT
#include "win32/chime.h"

#include <windows.h>
#include <mmsystem.h>

#include "win32/resource_ids.h"

namespace horlo {

namespace {
constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);  // 1033
}  // namespace

Chime::Chime()
{
    // A loaded resource stays where it is for the process's life, so the
    // bytes outlive every playback, also one that runs on at Auto quit.
    if (HRSRC found = FindResourceExA(nullptr, "WAVE", MAKEINTRESOURCEA(HORLO_CHIME_RESOURCE), kUsEnglish))
        if (HGLOBAL loaded = LoadResource(nullptr, found))
            bytes_ = LockResource(loaded);
}

void Chime::Play() const
{
    if (bytes_)
        sndPlaySoundA(static_cast<LPCSTR>(bytes_), SND_MEMORY | SND_ASYNC);
}

}  // namespace horlo
