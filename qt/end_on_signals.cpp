// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/end_on_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace horlo::end_on_signals {
namespace {

constexpr int kEndSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr unsigned kEndWithinSeconds = 1;

// Written by the handler, read on the application's thread: a signal
// handler may do next to nothing, and writing one byte is among it.
int wakeUp[2] = {-1, -1};
// Those of kEndSignals that are handled here (not ignored from the start).
volatile std::sig_atomic_t handled[std::size(kEndSignals)] = {};
// The request that came first, for the end that cannot wait any longer.
volatile std::sig_atomic_t requested = 0;

// A program whose event loop is held up (a call that never returns, in the
// toolkit or a library) would ignore the request for ever; this ends it
// as the request's default would have.
extern "C" void OnEndOverdue(int)
{
    std::raise(requested);
}

extern "C" void OnEndSignal(int signal)
{
    const int savedErrno = errno;
    requested = signal;
    alarm(kEndWithinSeconds);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
        if (handled[i])
            sigaction(kEndSignals[i], &byDefault, nullptr);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeUp[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void Arm()
{
    if (pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("horlo: signals keep their defaults");
        return;
    }
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit(0);
    });

    struct sigaction overdue {};
    overdue.sa_handler = OnEndOverdue;
    sigemptyset(&overdue.sa_mask);
    sigaction(SIGALRM, &overdue, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);

    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
        struct sigaction old {};
        if (sigaction(kEndSignals[i], nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        handled[i] = 1;
        sigaction(kEndSignals[i], &action, nullptr);
    }
}

}  // namespace horlo::end_on_signals
