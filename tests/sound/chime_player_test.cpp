// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The chime's player: its output module loads, and no call waits on the
// sound server, whatever the server does.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "behaviour/late_chime.h"
#include "sound/chime_module.h"
#include "tests/file_bytes.h"
#include "sound/chime_output.h"
#include "sound/chime_player.h"

using namespace horlo;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// The longest a call, or the test's loop between ticks, may take: far from
// the 3 s and 30 s of a wait on the server, and room for a loaded machine.
constexpr milliseconds kNoWait{1000};

// The chime the program embeds, read from the build tree. Static: the
// player's bytes must outlive it, and a thread it leaves behind.
const std::string& Chime()
{
    static const std::string chime = test::FileBytes(HORLO_CHIME_PATH);
    return chime;
}

milliseconds TimeOf(const auto& call)
{
    const Clock::time_point start = Clock::now();
    call();
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// The sound server the players of the test use from now on. Set while no
// player of the test is running, so no other thread reads the environment.
void UseSoundServer(const std::string& address)
{
    setenv("PULSE_SERVER", address.c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
}

// pactl's exit status, run on the server the test uses.
int Pactl(const std::string& arguments)
{
    return std::system(("pactl " + arguments + " >/dev/null 2>&1").c_str());  // NOLINT(concurrency-mt-unsafe)
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A sound server that takes connections and never answers: its socket
// listens, so the connection is made, and nothing ever reads from it.
class SilentServer {
public:
    SilentServer()
    {
        char folder[] = "/tmp/horlo-silent-XXXXXX";
        folder_ = mkdtemp(folder);
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder_ + "/native";
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 16) != 0)
            ADD_FAILURE() << "cannot listen on " << path;
        UseSoundServer("unix:" + path);
    }
    ~SilentServer()
    {
        close(socket_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
    int socket_ = -1;
};

// A PulseAudio server of the test's own, with a null sink, that the test can
// stop and start again.
class PrivateServer {
public:
    PrivateServer()
    {
        char folder[] = "/tmp/horlo-pulse-XXXXXX";
        folder_ = mkdtemp(folder);
        const std::string socket = folder_ + "/native";
        pid_ = fork();
        if (pid_ == 0) {
            // NOLINTBEGIN(concurrency-mt-unsafe): the child, about to exec, has one thread.
            setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
            setenv("HOME", folder_.c_str(), 1);
            // Not on the desktop's message bus, where the desktop's own
            // server holds the name this one would take.
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
            unsetenv("DISPLAY");
            // NOLINTEND(concurrency-mt-unsafe)
            const std::string listen = "module-native-protocol-unix socket=" + socket + " auth-anonymous=1";
            execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--disable-shm=yes", ("--load=" + listen).c_str(), "--load=module-null-sink", "--log-target=stderr",
                   "--log-level=0", nullptr);
            _exit(127);
        }
        UseSoundServer("unix:" + socket);
        for (int i = 0; i < 100 && !running_; ++i) {
            usleep(50 * 1000);
            running_ = Pactl("info") == 0;
        }
    }
    ~PrivateServer()
    {
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::filesystem::remove_all(folder_);
    }
    bool Running() const { return running_; }
    // How many streams are playing.
    int Streams() const
    {
        FILE* pactl = popen("pactl list short sink-inputs 2>/dev/null", "r");
        int lines = 0;
        for (int c; pactl && (c = fgetc(pactl)) != EOF;)
            lines += c == '\n';
        if (pactl)
            pclose(pactl);
        return lines;
    }
    // Programs connected to it, pactl's own questions left out.
    int Clients() const
    {
        FILE* pactl = popen("pactl list short clients 2>/dev/null | grep -cv 'pactl$'", "r");
        int count = 0;
        if (pactl) {
            if (std::fscanf(pactl, "%d", &count) != 1)
                count = 0;
            pclose(pactl);
        }
        return count;
    }
    bool ClientsCome(int count, milliseconds within = milliseconds(5000)) const
    {
        const Clock::time_point deadline = Clock::now() + within;
        while (Clients() != count && Clock::now() < deadline)
            usleep(20 * 1000);
        return Clients() == count;
    }
    // Waits, on a loaded machine too, until as many streams play; whether
    // they came to that.
    bool StreamsCome(int count, milliseconds within = milliseconds(5000)) const
    {
        const Clock::time_point deadline = Clock::now() + within;
        while (Streams() != count && Clock::now() < deadline)
            usleep(20 * 1000);
        return Streams() == count;
    }
    void Stop() { kill(pid_, SIGSTOP); }
    void Resume() { kill(pid_, SIGCONT); }
    // Its one sink's output held back, as a suspended device or one taken
    // by another program holds it, or let go again.
    bool Suspend(bool suspended) const { return Pactl(std::string("suspend-sink null ") + (suspended ? "1" : "0")) == 0; }

private:
    std::string folder_;
    pid_t pid_ = -1;
    bool running_ = false;
};

TEST(ChimeModule, LoadsFromTheBuildTree)
{
    const ChimeModule module = LoadChimeModule();
    EXPECT_NE(module.create, nullptr) << module.error;
    EXPECT_EQ(module.error, "");
}

// What the program finds where its module should be, after a package
// upgrade or worse: only its own interface is used; anything else is
// refused with a reason, and none of its code beyond the version is called.
// A file cut short (a full disk, an interrupted copy) is refused before the
// loader maps it, where it would kill the program with SIGBUS.
struct FoundModule {
    const char* name;
    std::string file;
    std::string said;  // part of the reason
    // Where set, a copy of the file cut to that many bytes; below 0, that
    // many bytes short of the whole.
    std::optional<long long> cutTo = std::nullopt;
};
void PrintTo(const FoundModule& row, std::ostream* out) { *out << row.name; }

// A copy of a file's first bytes, under the module's own name, in a
// folder of its own for as long as it lives.
class CutCopy {
public:
    CutCopy(const std::string& file, long long cutTo)
    {
        char folder[] = "/tmp/horlo-cut-XXXXXX";
        folder_ = mkdtemp(folder);
        path_ = folder_ + "/" + kChimeModuleFile;
        std::string bytes = test::FileBytes(file);
        EXPECT_GT(bytes.size(), 0u) << file;
        bytes.resize(static_cast<std::size_t>(cutTo >= 0 ? cutTo : static_cast<long long>(bytes.size()) + cutTo));
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~CutCopy() { std::filesystem::remove_all(folder_); }
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

// Where a library the test program has loaded lies: a whole shared object
// of this machine, not Horlo's.
std::string PathOfLoaded(const char* name)
{
    void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    link_map* loaded = nullptr;
    if (library && dlinfo(library, RTLD_DI_LINKMAP, &loaded) != 0)
        loaded = nullptr;
    std::string path = loaded ? loaded->l_name : name;
    if (library)
        dlclose(library);
    return path;
}

class ModuleFound : public testing::TestWithParam<FoundModule> {};

TEST_P(ModuleFound, IsRefusedWithItsReason)
{
    std::optional<CutCopy> cut;
    if (GetParam().cutTo)
        cut.emplace(GetParam().file, *GetParam().cutTo);
    const ChimeModule module = LoadChimeModule(cut ? cut->Path() : GetParam().file);
    EXPECT_EQ(module.create, nullptr);
    EXPECT_NE(module.error.find(GetParam().said), std::string::npos) << module.error;
    EXPECT_EQ(module.error.find('\n'), std::string::npos) << "one line: " << module.error;
}

INSTANTIATE_TEST_SUITE_P(
    ChimeModule, ModuleFound,
    testing::Values(
        FoundModule{"AnotherInterface", HORLO_OTHER_INTERFACE_MODULE,
                    "is from another version of Horlo: its interface is " + std::to_string(kChimeOutputInterface + 1)
                        + ", this program's " + std::to_string(kChimeOutputInterface)},
        // As a module from before interfaces had numbers would be.
        FoundModule{"NoInterfaceNumber", PathOfLoaded("libm.so.6"), "is from another version of Horlo: it has no "},
        FoundModule{"NoFile", "/nonexistent/horlo/libhorlo-chime.so", "cannot open shared object file"},
        FoundModule{"Empty", HORLO_CHIME_MODULE, "is not an ELF object", 0},
        FoundModule{"HeaderAlone", HORLO_CHIME_MODULE, "is cut short: 64 bytes, where its program headers end", 64},
        FoundModule{"CutAt4096Bytes", HORLO_CHIME_MODULE, "is cut short: 4096 bytes, where a loadable segment ends",
                    4096},
        FoundModule{"CutAt20000Bytes", HORLO_CHIME_MODULE,
                    "is cut short: 20000 bytes, where a loadable segment ends", 20000},
        // Whole up to the section headers at its end, which the loader
        // never reads.
        FoundModule{"OneByteShort", HORLO_CHIME_MODULE, "where its section headers end", -1}));

TEST(ChimePlayer, NeverWaitsOnAServerThatDoesNotAnswer)
{
    ASSERT_EQ(Chime().size(), 59436u);
    SilentServer server;
    testing::internal::CaptureStderr();
    auto player = std::make_unique<ChimePlayer>(Chime().data(), Chime().size());

    // The test's own loop ticks every 5 ms; a call that blocked would show
    // as a gap between ticks. It runs past the connection's time limit.
    milliseconds longestGap{0};
    Clock::time_point lastTick = Clock::now();
    const Clock::time_point end = lastTick + milliseconds(4500);
    int ticks = 0;
    for (Clock::time_point now = lastTick; now < end; now = Clock::now()) {
        longestGap = std::max(longestGap, std::chrono::duration_cast<milliseconds>(now - lastTick));
        lastTick = now;
        if (ticks == 0) {
            EXPECT_LT(TimeOf([&] { player->Prepare(); }), kNoWait);
        }
        if (ticks == 20 || ticks == 40) {
            EXPECT_LT(TimeOf([&] { player->Play(); }), kNoWait);
        }
        ++ticks;
        usleep(5000);
    }
    EXPECT_LT(longestGap, kNoWait);
    EXPECT_LT(TimeOf([&] { player->Play(); }), kNoWait);  // tries again
    EXPECT_LT(TimeOf([&] { player.reset(); }), kNoWait);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOf(said, "horlo: no sound: "), 1) << said;
}

TEST(ChimePlayer, NeverWaitsOnAServerStoppedDuringTheChime)
{
    PrivateServer server;
    if (!server.Running())
        GTEST_SKIP() << "no PulseAudio server could be started";
    auto player = std::make_unique<ChimePlayer>(Chime().data(), Chime().size());
    player->Play();
    ASSERT_TRUE(server.StreamsCome(1));  // the chime is playing
    server.Stop();
    EXPECT_LT(TimeOf([&] { player->Play(); }), kNoWait);
    usleep(300 * 1000);
    EXPECT_LT(TimeOf([&] { player->Play(); }), kNoWait);
    usleep(300 * 1000);
    EXPECT_LT(TimeOf([&] { player.reset(); }), kNoWait);
    server.Resume();
    // Whatever the stopped server still held is gone with the player.
    EXPECT_TRUE(server.StreamsCome(0));
}

TEST(ChimePlayer, ANewPlaybackCutsTheOneRunningAndAPlaybackEndsByItself)
{
    PrivateServer server;
    if (!server.Running())
        GTEST_SKIP() << "no PulseAudio server could be started";
    ChimePlayer player(Chime().data(), Chime().size());
    player.Play();
    ASSERT_TRUE(server.StreamsCome(1));
    player.Play();
    usleep(100 * 1000);
    EXPECT_TRUE(server.StreamsCome(1)) << "the first playback was not cut off";
    // Played out and drained, the stream is closed: the null sink's own
    // latency makes that come a second or so after the chime's 1.35 s.
    EXPECT_TRUE(server.StreamsCome(0));
}

// A chime belongs to its alarm: held back by an output that does not play
// (suspended at the alarm, or in the middle of the chime), it is dropped,
// never heard out of the blue when the output plays again; the next alarm
// sounds as ever.
struct HeldBack {
    const char* name;
    int suspendAfterMs;  // after the alarm; 0: before it
    int droppedByMs;     // after the alarm, with room for a loaded machine
    const char* said;
};
void PrintTo(const HeldBack& row, std::ostream* out) { *out << row.name; }

class ChimeHeldBack : public testing::TestWithParam<HeldBack> {};

TEST_P(ChimeHeldBack, IsDroppedNotHeardLater)
{
    const HeldBack& row = GetParam();
    PrivateServer server;
    if (!server.Running())
        GTEST_SKIP() << "no PulseAudio server could be started";
    testing::internal::CaptureStderr();
    {
        ChimePlayer player(Chime().data(), Chime().size());
        player.Prepare();
        ASSERT_TRUE(server.ClientsCome(1));  // connected, as at an alarm
        if (row.suspendAfterMs == 0) {
            ASSERT_TRUE(server.Suspend(true));
        }
        const Clock::time_point alarm = Clock::now();
        player.Play();
        // On its way first, whether the output holds it back already or not
        // (a machine slow enough may drop it before it is seen at all).
        const bool seen = server.StreamsCome(1, milliseconds(row.droppedByMs));
        if (row.suspendAfterMs > 0) {
            ASSERT_TRUE(seen) << "no stream to suspend";
            std::this_thread::sleep_until(alarm + milliseconds(row.suspendAfterMs));
            ASSERT_TRUE(server.Suspend(true));
        }
        const auto left = std::chrono::duration_cast<milliseconds>(alarm + milliseconds(row.droppedByMs) - Clock::now());
        EXPECT_TRUE(server.StreamsCome(0, left)) << "still held back " << row.droppedByMs << " ms after the alarm";
        ASSERT_TRUE(server.Suspend(false));
        // Nothing comes back for as long as a chime would take to start.
        usleep(800 * 1000);
        EXPECT_EQ(server.Streams(), 0) << "played after the output came back";

        player.Play();
        EXPECT_TRUE(server.StreamsCome(1)) << "the next alarm is silent";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, std::string("horlo: no sound: ") + row.said + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    ChimePlayer, ChimeHeldBack,
    testing::Values(
        // Dropped 1 s after the alarm.
        HeldBack{"OutputSuspendedAtTheAlarm", 0, 2500, "the chime could not start within 1 s of its alarm"},
        // Dropped when the output is suspended.
        HeldBack{"OutputSuspendedDuringTheChime", 500, 2000, "the sound output was suspended during the chime"}));

// A sound server slow to play (an output with seconds of latency, as a
// Bluetooth headset or a busy sound graph has; here a recorder on the
// sink's monitor at 2 s, and the chime's stream asked for 2 s of latency,
// as such an output gives it) plays the chime later than it was asked
// for: the chime is heard whole, its stream kept past the cut-off of a
// chime nobody reported on until the server has played it out, and no
// stall is said of it.
TEST(ChimePlayer, OnAnOutputWithSecondsOfLatencyIsHeardWhole)
{
    PrivateServer server;
    if (!server.Running())
        GTEST_SKIP() << "no PulseAudio server could be started";
    const pid_t recorder = fork();
    if (recorder == 0) {
        execlp("parec", "parec", "--device=null.monitor", "--latency-msec=2000", "--file-format=wav", "/dev/null",
               nullptr);
        _exit(127);
    }
    ASSERT_GT(recorder, 0);
    setenv("PULSE_LATENCY_MSEC", "2000", 1);  // NOLINT(concurrency-mt-unsafe): no player runs yet
    testing::internal::CaptureStderr();
    {
        ChimePlayer player(Chime().data(), Chime().size());
        player.Prepare();
        ASSERT_TRUE(server.ClientsCome(2));  // the recorder and the player
        const Clock::time_point alarm = Clock::now();
        player.Play();
        EXPECT_TRUE(server.StreamsCome(1));
        std::this_thread::sleep_until(alarm + milliseconds(ChimeCutOffMs(1347) + 200));
        EXPECT_EQ(server.Streams(), 1) << "cut off before the server played it out";
        EXPECT_TRUE(server.StreamsCome(0, milliseconds(8000))) << "never ended";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("PULSE_LATENCY_MSEC");  // NOLINT(concurrency-mt-unsafe)
    kill(recorder, SIGTERM);
    waitpid(recorder, nullptr, 0);
    EXPECT_EQ(said, "");
}

TEST(ChimePlayer, WithoutAServerSaysSoOnceAndGoesOn)
{
    UseSoundServer("unix:/nonexistent/horlo/socket");
    testing::internal::CaptureStderr();
    {
        ChimePlayer player(Chime().data(), Chime().size());
        for (int round = 0; round < 3; ++round) {
            EXPECT_LT(TimeOf([&] { player.Play(); }), kNoWait);
            usleep(300 * 1000);  // the refusal comes back at once
        }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOf(said, "horlo: no sound: "), 1) << said;
    EXPECT_EQ(CountOf(said, "\n"), 1) << said;
}

TEST(ChimePlayer, AnUnreadableChimeSaysSoOnceAndPlaysNothing)
{
    static const char kBroken[] = "RIFF\x10\0\0\0WAVEjunk";
    testing::internal::CaptureStderr();
    {
        ChimePlayer player(kBroken, sizeof kBroken - 1);
        player.Prepare();
        player.Play();
        player.Play();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "horlo: no sound: the chime is not a WAVE file of 8- or 16-bit PCM\n");
}

}  // namespace
