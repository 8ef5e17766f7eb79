// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The exit while the sound output's thread is stuck in a call to the sound
// library: the player lets it go after its short wait, and the program
// still ends cleanly, with status 0 and nothing to report, under the
// sanitizers' leak check too. A program of its own: the exit is the test.
//
// The stuck call is made here: this program exports its own
// pa_context_disconnect, which the output module, loaded later, calls in
// place of the library's; told to, it holds the thread for seconds first.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pulse/context.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "sound/chime_player.h"
#include "tests/file_bytes.h"

namespace {

std::atomic<bool> disconnectHangs{false};

}  // namespace

extern "C" __attribute__((visibility("default"))) void pa_context_disconnect(pa_context* context)
{
    if (disconnectHangs)
        std::this_thread::sleep_for(std::chrono::seconds(5));
    using Disconnect = void (*)(pa_context*);
    void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (auto* real = library ? reinterpret_cast<Disconnect>(dlsym(library, "pa_context_disconnect")) : nullptr)
        real(context);
}

namespace {

// The chime the program embeds, read from the build tree; static, since
// the thread left behind may still refer to it.
const std::string& Chime()
{
    static const std::string chime = horlo::test::FileBytes(HORLO_CHIME_PATH);
    return chime;
}

// Connects, then the exit: the connection is still being made to a server
// that takes it and never answers, so the thread has one to close.
void ExitWithTheThreadStuck()
{
    char folder[] = "/tmp/horlo-left-XXXXXX";
    const std::string path = std::string(mkdtemp(folder)) + "/native";
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(server, 4) != 0)
        std::_Exit(3);
    setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);  // NOLINT(concurrency-mt-unsafe): no thread runs yet

    auto player = std::make_unique<horlo::ChimePlayer>(Chime().data(), Chime().size());
    player->Prepare();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    disconnectHangs = true;
    const auto start = std::chrono::steady_clock::now();
    player.reset();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1))
        std::_Exit(4);  // the exit waited for the thread
    std::filesystem::remove_all(folder);
    std::exit(0);  // NOLINT(concurrency-mt-unsafe): the exit itself is under test
}

TEST(SoundThreadLeftBehind, IsNoFaultAtTheExit)
{
    ASSERT_EQ(Chime().size(), 59436u);
    // The exit in a program of its own making, not a copy of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing said: no leak report, no sanitizer finding.
    EXPECT_EXIT(ExitWithTheThreadStuck(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
