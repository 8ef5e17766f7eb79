// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The chime's sound output on the sound server (PulseAudio, or PipeWire's
// PulseAudio service), driven by a thread of its own.
//
// It uses libpulse's asynchronous API rather than libpulse-simple: a simple
// connection or write blocks until the server answers, for up to 30 s, and
// cannot be interrupted, so a stuck server held up whoever waited for that
// thread. Here the thread never blocks on the server: it sleeps in its main
// loop, which the window's thread wakes for a new playback or the exit, and
// every wait on the server is bounded by a timer.

#include <poll.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "behaviour/late_chime.h"
#include "behaviour/program_name.h"
#include "sound/chime_output.h"

namespace horlo {
namespace {

// Small enough that cutting a playback off is quick and the chime's end
// drains soon; large enough never to run dry.
constexpr std::uint32_t kBufferMs = 100;
// How long the server may take to accept the connection or a stream.
constexpr pa_usec_t kAnswerTimeout = 3 * PA_USEC_PER_SEC;
// A chime belongs to its alarm (behaviour/late_chime.h); so one whose
// output is suspended while it plays is dropped too.
constexpr pa_usec_t Usec(std::int64_t ms) { return static_cast<pa_usec_t>(ms) * PA_USEC_PER_MSEC; }
// Beyond the output's latency, before a chime played out loses its stream.
constexpr pa_usec_t kDrainedMarginUs = 100 * PA_USEC_PER_MSEC;
// The exit's bound; past it, the thread is left to end on its own.
constexpr auto kExitWait = std::chrono::milliseconds(80);

std::string Unreachable(pa_context* context)
{
    return std::string("cannot use the sound server: ") + pa_strerror(pa_context_errno(context));
}

// What the window's thread and the output's thread share. The thread holds
// it too, so it stays valid for a thread that the exit had to leave behind.
struct Requests final {
    std::mutex mutex;
    std::condition_variable ended;
    pa_mainloop* loop = nullptr;  // nullptr once the thread has freed it
    bool connect = false;
    bool play = false;
    pa_usec_t playAskedAt = 0;  // on pa_rtclock_now's clock
    bool finished = false;
    std::atomic<bool> quit{false};

    bool Pending()
    {
        std::lock_guard lock(mutex);
        return connect || play || quit;
    }
    // Called with mutex held.
    void Wake()
    {
        if (loop)
            pa_mainloop_wakeup(loop);
    }
};

// What the chime's deadline guards: that the sound system takes it in time,
// that it is heard out once taken, or, once the server has played all it
// was given, that the output's latency has let the end be heard.
enum class Deadline { Start, End, Drained };

// The server side of the output, owned by the output's thread.
class Session final {
public:
    Session(const WaveSamples& samples, std::shared_ptr<Requests> requests, pa_mainloop* loop)
        : samples_(samples), requests_(std::move(requests)), api_(pa_mainloop_get_api(loop))
    {
        format_.format = samples.format == SampleFormat::Unsigned8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        format_.channels = static_cast<std::uint8_t>(samples.channels);
        format_.rate = samples.rate;
        length_ = pa_bytes_to_usec(samples.size, &format_);
    }
    ~Session() { Disconnect(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Connect()
    {
        if (context_)
            return;
        context_ = pa_context_new(api_, kProgramName);
        if (!context_) {
            Fail("cannot create a sound server connection");
            return;
        }
        pa_context_set_state_callback(context_, &Session::OnContextState, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            Fail(Unreachable(context_));
            return;
        }
        StartTimer("the sound server did not answer within 3 s");
    }

    // askedAt: when the alarm asked for the chime, on pa_rtclock_now's clock.
    void Play(pa_usec_t askedAt)
    {
        DropStream();
        playWanted_ = true;
        Connect();
        if (!context_)
            return;  // it failed at once, and said so
        askedAt_ = askedAt;
        cutOffAt_ = askedAt + Usec(ChimeCutOffMs(LengthMs()));
        ArmChimeDeadline(askedAt + Usec(kLateChimeLimitMs), Deadline::Start);
        if (ready_)
            StartStream();
    }

    // Only what does not wait on the server: the socket is simply closed.
    void Disconnect()
    {
        DropStream();
        StopTimer();
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        ready_ = false;
    }

private:
    void StartStream()
    {
        playWanted_ = false;
        stream_ = pa_stream_new(context_, "Alarm chime", &format_, nullptr);
        if (!stream_) {
            Fail(Unreachable(context_));
            return;
        }
        written_ = 0;
        firstRequest_ = 0;
        started_ = false;
        heardReported_ = false;
        takenUs_ = 0;
        pa_stream_set_state_callback(stream_, &Session::OnStreamState, this);
        pa_stream_set_write_callback(stream_, &Session::OnWritable, this);
        pa_stream_set_started_callback(stream_, &Session::OnStarted, this);
        pa_stream_set_suspended_callback(stream_, &Session::OnSuspended, this);
        pa_stream_set_latency_update_callback(stream_, &Session::OnPlaybackReport, this);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(pa_usec_t{kBufferMs} * 1000, &format_));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        // The server's reports of what it has played (the library asks for
        // them often at first) move the cut-off on while the chime moves on.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
            Fail(Unreachable(context_));
            return;
        }
        StartTimer("the sound server did not open a stream within 3 s");
    }

    void DropStream()
    {
        StopChimeDeadline();
        if (!stream_)
            return;
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_started_callback(stream_, nullptr, nullptr);
        pa_stream_set_suspended_callback(stream_, nullptr, nullptr);
        pa_stream_set_latency_update_callback(stream_, nullptr, nullptr);
        // Deleting the stream on the server cuts off what it still holds.
        if (pa_stream_get_state(stream_) == PA_STREAM_READY || pa_stream_get_state(stream_) == PA_STREAM_CREATING)
            pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
        if (ready_)
            StopTimer();  // the wait for the stream, if it was still running
    }

    // The server cannot be used: forget the connection, and say why once in
    // the run. The next playback tries again.
    void Fail(const std::string& why)
    {
        Disconnect();
        playWanted_ = false;
        Report(why);
    }

    void Report(const std::string& why)
    {
        if (!reported_) {
            reported_ = true;
            std::fprintf(stderr, "horlo: no sound: %s\n", why.c_str());
        }
    }

    // The chime's own deadline, apart from the server's time to answer:
    // made on the connection's clock, it outlives the connection.
    void ArmChimeDeadline(pa_usec_t at, Deadline kind)
    {
        StopChimeDeadline();
        deadline_ = kind;
        chimeDeadline_ = pa_context_rttime_new(context_, at, &Session::OnChimeLate, this);
    }

    void StopChimeDeadline()
    {
        if (chimeDeadline_)
            api_->time_free(chimeDeadline_);
        chimeDeadline_ = nullptr;
    }

    // On its way: the stream is open on an output that is not suspended,
    // though the output may not have started it yet.
    bool Taken() const
    {
        return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY && pa_stream_is_suspended(stream_) == 0;
    }

    // Playing: from now on only the cut-off can drop it.
    void MarkStarted()
    {
        if (started_)
            return;
        started_ = true;
        if (context_)
            ArmCutOff();
    }

    std::int64_t LengthMs() const { return static_cast<std::int64_t>(length_ / PA_USEC_PER_MSEC); }

    void ArmCutOff() { ArmChimeDeadline(cutOffAt_, Deadline::End); }

    // What the server reports of its playback: how much of the chime it has
    // taken, and how long its output's latency holds that back.
    static void OnPlaybackReport(pa_stream* stream, void* self)
    {
        auto* session = static_cast<Session*>(self);
        const pa_timing_info* info = pa_stream_get_timing_info(stream);
        if (!info || info->read_index_corrupt || !session->Taken())
            return;
        const auto takenUs = static_cast<std::int64_t>(
            pa_bytes_to_usec(info->read_index < 0 ? 0 : static_cast<std::uint64_t>(info->read_index), &session->format_));
        const bool whole = takenUs >= static_cast<std::int64_t>(session->length_);
        // Only a chime that moved on earns more time: a report of the same
        // place again is what a stall looks like. Once the server holds all
        // of it, each report of the latency still ahead counts: the output
        // may render far ahead, and the chime's end is then in its hands.
        if (session->heardReported_ && takenUs <= session->takenUs_ && !whole)
            return;
        session->heardReported_ = true;
        session->takenUs_ = takenUs;
        const std::int64_t heardUs = takenUs + static_cast<std::int64_t>(info->transport_usec)
                                     - static_cast<std::int64_t>(info->sink_usec);
        const auto now = static_cast<std::int64_t>(pa_rtclock_now());
        const pa_usec_t cutOff = Usec(ChimeCutOffAfterReport(session->LengthMs(), now / 1000, heardUs / 1000));
        if (cutOff <= session->cutOffAt_)
            return;
        session->cutOffAt_ = cutOff;
        if (session->chimeDeadline_ && session->deadline_ == Deadline::End)
            session->ArmCutOff();
    }


    // What the server still holds of the chime goes with its stream; the
    // connection stays for the next alarm.
    void DropChime(const std::string& why)
    {
        DropStream();
        playWanted_ = false;
        Report(why);
    }

    static void OnChimeLate(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
    {
        auto* session = static_cast<Session*>(self);
        session->api_->time_free(session->chimeDeadline_);
        session->chimeDeadline_ = nullptr;
        if (session->deadline_ == Deadline::Drained)
            session->DropStream();
        else if (session->deadline_ == Deadline::End)
            session->DropChime("the sound output stalled during the chime");
        else if (session->Taken())
            session->ArmCutOff();
        else
            session->DropChime(LateChimeReason());
    }

    static void OnSuspended(pa_stream* stream, void* self)
    {
        if (pa_stream_is_suspended(stream) == 1)
            static_cast<Session*>(self)->DropChime("the sound output was suspended during the chime");
    }

    static void OnStarted(pa_stream*, void* self) { static_cast<Session*>(self)->MarkStarted(); }

    void StartTimer(const char* why)
    {
        StopTimer();
        timeoutReason_ = why;
        timer_ = pa_context_rttime_new(context_, pa_rtclock_now() + kAnswerTimeout, &Session::OnTimeout, this);
    }

    void StopTimer()
    {
        if (timer_)
            api_->time_free(timer_);
        timer_ = nullptr;
    }

    static void OnTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
    {
        auto* session = static_cast<Session*>(self);
        session->api_->time_free(session->timer_);
        session->timer_ = nullptr;
        session->Fail(session->timeoutReason_);
    }

    static void OnContextState(pa_context* context, void* self)
    {
        auto* session = static_cast<Session*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            session->StopTimer();
            session->ready_ = true;
            if (session->playWanted_)
                session->StartStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // A server that went away while nothing played is not worth a
            // word: the next playback connects again.
            if (session->ready_ && !session->stream_ && !session->playWanted_)
                session->Disconnect();
            else
                session->Fail(Unreachable(context));
            break;
        default:
            break;
        }
    }

    static void OnStreamState(pa_stream* stream, void* self)
    {
        auto* session = static_cast<Session*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            session->StopTimer();
            break;
        case PA_STREAM_FAILED:
            session->DropStream();
            break;
        default:
            break;
        }
    }

    static void OnWritable(pa_stream* stream, std::size_t room, void* self)
    {
        auto* session = static_cast<Session*>(self);
        if (session->requests_->quit)
            return;  // the samples may be gone with the player
        // The server asks for more than its first fill only as it plays: as
        // good a sign as the started notice, which not every server sends.
        if (session->firstRequest_ == 0)
            session->firstRequest_ = room;
        else if (room > 0)
            session->MarkStarted();
        const std::size_t left = session->samples_.size - session->written_;
        const std::size_t now = std::min(room, left);
        if (now > 0) {
            // Copied by the library: nothing refers to the samples later.
            pa_stream_write(stream, session->samples_.data + session->written_, now, nullptr, 0, PA_SEEK_RELATIVE);
            session->written_ += now;
        }
        if (session->written_ == session->samples_.size && now > 0) {
            // Heard to its end before the stream goes.
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            if (pa_operation* drain = pa_stream_drain(stream, &Session::OnDrained, self))
                pa_operation_unref(drain);
        }
    }

    // The server has played out what it was given, but its output may
    // still hold the end (a latency of seconds): the stream, whose going
    // takes that with it, stays until the latency last reported has passed.
    static void OnDrained(pa_stream* stream, int, void* self)
    {
        auto* session = static_cast<Session*>(self);
        if (session->stream_ != stream)
            return;
        const pa_timing_info* info = pa_stream_get_timing_info(stream);
        if (!info || !session->context_) {
            session->DropStream();
            return;
        }
        session->ArmChimeDeadline(pa_rtclock_now() + info->sink_usec + info->transport_usec + kDrainedMarginUs,
                                  Deadline::Drained);
    }

    WaveSamples samples_;
    std::shared_ptr<Requests> requests_;
    pa_mainloop_api* api_;
    pa_sample_spec format_{};
    pa_context* context_ = nullptr;
    bool ready_ = false;
    bool playWanted_ = false;
    bool reported_ = false;
    pa_stream* stream_ = nullptr;
    std::size_t written_ = 0;
    std::size_t firstRequest_ = 0;
    bool started_ = false;
    pa_usec_t length_ = 0;   // of the chime
    pa_usec_t askedAt_ = 0;  // when the alarm asked for the chime playing now
    pa_usec_t cutOffAt_ = 0;  // of the chime playing now
    bool heardReported_ = false;
    std::int64_t takenUs_ = 0;  // the furthest into the chime a report put the server
    pa_time_event* timer_ = nullptr;
    std::string timeoutReason_;
    pa_time_event* chimeDeadline_ = nullptr;
    Deadline deadline_ = Deadline::Start;
};

// The main loop's wait: a request that came after the loop cleared its
// wake-up signal, and before this wait, must not sleep until the next event.
int PollUnlessAsked(pollfd* fds, unsigned long count, int timeout, void* requests)
{
    if (static_cast<Requests*>(requests)->Pending())
        timeout = 0;
    return poll(fds, count, timeout);
}

// The thread keeps its own share of the requests (std::thread holds a copy
// of its arguments), so they outlive an output that had to leave it behind.
void Run(WaveSamples samples, const std::shared_ptr<Requests>& requests)
{
    pa_mainloop* loop = requests->loop;
    pa_mainloop_set_poll_func(loop, &PollUnlessAsked, requests.get());
    {
        Session session(samples, requests, loop);
        for (;;) {
            bool connect = false;
            bool play = false;
            pa_usec_t playAskedAt = 0;
            {
                std::lock_guard lock(requests->mutex);
                std::swap(connect, requests->connect);
                std::swap(play, requests->play);
                playAskedAt = requests->playAskedAt;
            }
            if (requests->quit)
                break;
            if (play)
                session.Play(playAskedAt);
            else if (connect)
                session.Connect();
            if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
                break;
        }
    }
    std::lock_guard lock(requests->mutex);
    pa_mainloop_free(loop);
    requests->loop = nullptr;
    requests->finished = true;
    requests->ended.notify_all();
}

class PulseChimeOutput final : public ChimeOutput {
public:
    PulseChimeOutput(const WaveSamples& samples, pa_mainloop* loop) : requests_(std::make_shared<Requests>())
    {
        requests_->loop = loop;
        thread_ = std::thread(&Run, samples, requests_);
    }

    ~PulseChimeOutput() override
    {
        std::unique_lock lock(requests_->mutex);
        requests_->quit = true;
        requests_->Wake();
        if (requests_->ended.wait_for(lock, kExitWait, [this] { return requests_->finished; })) {
            lock.unlock();
            thread_.join();
        } else {
            // Stuck in a call that cannot be interrupted: it ends on its own,
            // with what it uses kept alive by its share.
            thread_.detach();
        }
    }

    void Connect() override
    {
        std::lock_guard lock(requests_->mutex);
        requests_->connect = true;
        requests_->Wake();
    }

    void Play() override
    {
        std::lock_guard lock(requests_->mutex);
        requests_->play = true;
        requests_->playAskedAt = pa_rtclock_now();
        requests_->Wake();
    }

private:

    std::shared_ptr<Requests> requests_;
    std::thread thread_;
};

}  // namespace
}  // namespace horlo

// A test builds the module as another release would, with another number.
#ifndef HORLO_CHIME_OUTPUT_INTERFACE
#define HORLO_CHIME_OUTPUT_INTERFACE (horlo::kChimeOutputInterface)
#endif

extern "C" __attribute__((visibility("default"))) int horlo_chime_output_interface()
{
    return HORLO_CHIME_OUTPUT_INTERFACE;
}

extern "C" __attribute__((visibility("default"))) horlo::ChimeOutput* horlo_create_chime_output(
    const horlo::WaveSamples& samples)
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return nullptr;
    // Nothing may leave a C entry point; a process with no room for
    // another thread gets no sound, and the alarm all the same.
    try {
        return new horlo::PulseChimeOutput(samples, loop);
    } catch (const std::system_error& error) {
        pa_mainloop_free(loop);
        errno = error.code().value();
    } catch (const std::bad_alloc&) {
        pa_mainloop_free(loop);
        errno = ENOMEM;
    }
    return nullptr;
}
