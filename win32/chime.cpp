// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/chime.h"

#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "behaviour/late_chime.h"
#include "countdown/boot_clock.h"
#include "sound/wave_reader.h"
#include "win32/resource_ids.h"
#include "win32/system_library.h"

namespace horlo {

namespace {

constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);  // 1033
constexpr std::int64_t kNoRequest = -1;

std::atomic<bool> soundThreadStarted{false};

// How long the chime plays; a second and a half where it cannot be read.
std::int64_t PlayingMs(const void* wave, DWORD size)
{
    const std::optional<WaveSamples> samples = ReadWave(wave, size);
    return samples ? PlayingMilliseconds(*samples) : 1500;
}

}  // namespace

struct Chime::Shared {
    const void* bytes = nullptr;
    std::int64_t playingMs = 0;
    HANDLE asked = nullptr;  // auto-reset: a request or the end is waiting
    std::atomic<std::int64_t> askedAtMs{kNoRequest};
    std::atomic<bool> ending{false};
    std::atomic<bool> started{false};

    ~Shared()
    {
        if (asked)
            CloseHandle(asked);
    }
};

Chime::Chime() : shared_(std::make_shared<Shared>())
{
    // A loaded resource stays where it is for the process's life, so the
    // bytes outlive every playback, also one that runs on at Auto quit.
    if (HRSRC found = FindResourceExA(nullptr, "WAVE", MAKEINTRESOURCEA(HORLO_CHIME_RESOURCE), kUsEnglish))
        if (HGLOBAL loaded = LoadResource(nullptr, found)) {
            shared_->bytes = LockResource(loaded);
            shared_->playingMs = PlayingMs(shared_->bytes, SizeofResource(nullptr, found));
        }
    shared_->asked = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

Chime::~Chime()
{
    shared_->ending = true;
    if (shared_->asked)
        SetEvent(shared_->asked);
}

void Chime::Prepare()
{
    if (!shared_->bytes || !shared_->asked || shared_->started.exchange(true))
        return;
    soundThreadStarted = true;
    // Detached: the thread holds its share of the state, and the process's
    // end (program_end.h) does not wait for it.
    std::thread(&Chime::Run, shared_).detach();
}

void Chime::Play()
{
    Prepare();
    if (!shared_->started)
        return;
    shared_->askedAtMs = BootClockMilliseconds();
    SetEvent(shared_->asked);
}

bool SoundThreadStarted() { return soundThreadStarted; }

void Chime::Run(const std::shared_ptr<Shared>& shared)
{
    using PlayFunction = BOOL(WINAPI*)(LPCSTR, UINT);
    using CountFunction = UINT(WINAPI*)(void);
    const HMODULE winmm = LoadSystemLibrary(L"winmm.dll");
    const auto sndPlaySound = FindFunction<PlayFunction>(winmm, "sndPlaySoundA");
    // Asking for the outputs loads the sound driver and reaches the sound
    // server now, at the countdown's start, rather than at the alarm, where
    // that work would hold back the "Time Up!" box. A server that does not
    // answer holds only this thread, as any call of it may.
    if (const auto countOutputs = FindFunction<CountFunction>(winmm, "waveOutGetNumDevs"))
        countOutputs();
    // When what still plays of the chime is cut off.
    std::int64_t overAtMs = kNoRequest;
    for (;;) {
        DWORD timeout = INFINITE;
        if (overAtMs != kNoRequest) {
            const std::int64_t left = overAtMs - BootClockMilliseconds();
            timeout = left > 0 ? static_cast<DWORD>(left) : 0;
        }
        const DWORD woke = WaitForSingleObject(shared->asked, timeout);
        if (shared->ending)
            return;
        if (!sndPlaySound)
            continue;
        if (woke == WAIT_TIMEOUT) {
            overAtMs = kNoRequest;
            sndPlaySound(nullptr, 0);  // stops what still plays
            continue;
        }
        const std::int64_t askedAt = shared->askedAtMs.exchange(kNoRequest);
        // A request this thread could not take in time (the sound system
        // held it in an earlier call) is dropped.
        if (askedAt == kNoRequest || !ChimeMayStart(askedAt, BootClockMilliseconds()))
            continue;
        sndPlaySound(static_cast<LPCSTR>(shared->bytes), SND_MEMORY | SND_ASYNC);
        overAtMs = askedAt + ChimeCutOffMs(shared->playingMs);
    }
}

}  // namespace horlo
