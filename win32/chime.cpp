#include "win32/chime.h"

#include <windows.h>
#include <mmsystem.h>

namespace horlo {

namespace {
constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);  // 1033
constexpr int kChimeResource = 102;
}  // namespace

Chime::Chime()
{
    // A loaded resource stays where it is for the process's life, so the
    // bytes outlive every playback, also one that runs on at Auto quit.
    if (HRSRC found = FindResourceExA(nullptr, "WAVE", MAKEINTRESOURCEA(kChimeResource), kUsEnglish))
        if (HGLOBAL loaded = LoadResource(nullptr, found))
            bytes_ = LockResource(loaded);
}

void Chime::Prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    // From the system folder only, never from beside the program.
    if (HMODULE winmm = LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        sndPlaySoundA_ = reinterpret_cast<PlayFunction>(
            reinterpret_cast<void*>(GetProcAddress(winmm, "sndPlaySoundA")));
}

void Chime::Play()
{
    Prepare();
    if (bytes_ && sndPlaySoundA_)
        sndPlaySoundA_(static_cast<LPCSTR>(bytes_), SND_MEMORY | SND_ASYNC);
}

}  // namespace horlo
