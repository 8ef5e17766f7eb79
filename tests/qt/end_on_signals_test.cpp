// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A signal to end leaves every event loop, a box's nested one included, and
// gives the signals their defaults back, so that a second one ends the
// program at once; a signal the program was started with ignored stays so.
// One scenario for the whole process: the signals are armed once in it;
// a program held up where no event loop runs is ended all the same.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "qt/end_on_signals.h"

namespace {

using Handler = void (*)(int);

Handler Disposition(int signal)
{
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

}  // namespace

class EndOnSignalsTest : public QObject {
    Q_OBJECT
private slots:
    // Held up where no event loop runs (a call that never returns), the
    // program is ended by the request's own default a second later. In a
    // process of its own, which arms the signals for itself.
    void aProgramHeldUpEndsWithinASecond()
    {
        const auto asked = std::chrono::steady_clock::now();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            horlo::end_on_signals::Arm();
            std::raise(SIGTERM);
            // Held up, as in a call that never returns.
            for (int i = 0; i < 50; ++i)
                usleep(100 * 1000);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM, "not ended by SIGTERM's default");
        // A second, and room for a loaded machine; never the 5 s it would
        // otherwise be held up.
        QVERIFY2(took.count() >= 900 && took.count() < 2500, QByteArray::number(static_cast<qlonglong>(took.count())));
    }

    void aSignalEndsEveryLoopOnce()
    {
        std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
        horlo::end_on_signals::Arm();
        QVERIFY(Disposition(SIGHUP) == SIG_IGN);
        QVERIFY(Disposition(SIGINT) != SIG_DFL);
        QVERIFY(Disposition(SIGTERM) != SIG_DFL);

        int boxResult = -1;
        QTimer::singleShot(0, [&boxResult] {
            QEventLoop box;  // as "Time Up!" runs its own
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            boxResult = box.exec();
        });
        // Only against a hang: a signal that left no loop.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(boxResult, 0);

        QVERIFY(Disposition(SIGINT) == SIG_DFL);
        QVERIFY(Disposition(SIGTERM) == SIG_DFL);
        QVERIFY(Disposition(SIGHUP) == SIG_IGN);
    }
};

QTEST_GUILESS_MAIN(EndOnSignalsTest)
#include "end_on_signals_test.moc"
