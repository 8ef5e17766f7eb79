// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A signal to end leaves every event loop, a box's nested one included, and
// gives the signals their defaults back, so that a second one ends the
// program at once; a signal the program was started with ignored stays so.
// One scenario for the whole process: the signals are armed once in it.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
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
