// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Measurements taken inside the process, against a plain Qt way of doing
// the same, in the same run:
//   clock   how long after each real second boundary the clock line changes
//           (Horlo's clock line against a plain one-second QTimer);
//   sound   from TimeUp to the chime's first loud sample (48 ms into it) at
//           the sound server's null sink monitor, and how much of it
//           arrives (Horlo's PlaySound against QSoundEffect playing the
//           same file); -1 where nothing arrived;
//   paste   how long Ctrl+V of a megabyte on one line takes to come back,
//           in Horlo's entry box against a plain QLineEdit;
//   reading the local time of day as each tick reads it, the time zone
//           looked at afresh, in nanoseconds (Horlo's LocalTimeOfDayNow
//           against localtime_r alone, which reads the zone once).
// Prints one line per series: NAME VALUE VALUE ...

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <ctime>
#include <functional>
#include <cstdio>
#include <vector>

#include "countdown/local_clock.h"

#include "resources/embedded.h"
#include "sound/chime_player.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"
#include "qt/form_window.h"

namespace {

constexpr int kThreshold = 164;          // 0.5 % of full scale

double MsIntoSecond()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    return duration<double, std::milli>(now - floor<seconds>(now)).count();
}

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Print(const char* name, const std::vector<double>& values)
{
    std::printf("%s", name);
    for (double v : values)
        std::printf(" %.2f", v);
    std::printf("\n");
    std::fflush(stdout);
}

// Runs a callback as each paint of a widget begins.
class PaintWatch final : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> painted) : painted_(std::move(painted))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_();
        return false;
    }

private:
    std::function<void()> painted_;
};

void MeasureClockPhase(int seconds)
{
    horlo::QtFormWindow form;
    form.show();
    std::vector<double> horloPhase, plainPhase;
    auto* clockLine = form.findChild<horlo::ClickLabel*>(QStringLiteral("Label1"));
    QString lastHorlo = clockLine->text();
    // The moment the new second is painted, as the user sees it change.
    PaintWatch watch(clockLine, [&] {
        if (clockLine->text() != lastHorlo) {
            lastHorlo = clockLine->text();
            horloPhase.push_back(MsIntoSecond());
        }
    });
    QLabel plain;
    QTimer plainTicker;
    QObject::connect(&plainTicker, &QTimer::timeout, [&] {
        const QString text = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        if (text != plain.text()) {
            plain.setText(text);
            plainPhase.push_back(MsIntoSecond());
        }
    });
    plainTicker.start(1000);
    Wait(seconds * 1000);
    Print("clock_phase_horlo", horloPhase);
    Print("clock_phase_plain", plainPhase);
}

// Listens to the null sink's monitor. A sample's time is when the chunk
// holding it arrived, less the samples that follow it in that chunk: no
// earlier than it left the sound server, so latencies are upper bounds.
class MonitorListener final {
public:
    // parec hands over the monitor's samples as they come; Qt's own device
    // list leaves monitors out.
    bool Start()
    {
        const QString monitor = qEnvironmentVariable("HORLO_BENCH_MONITOR");
        if (monitor.isEmpty())
            return false;
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { Read(); });
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--device=") + monitor,
                                              QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                                              QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        return parec_.waitForStarted(3000);
    }
    ~MonitorListener() { parec_.kill(); parec_.waitForFinished(1000); }

    double NowMs() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    // Loud samples sounding within [from, to) ms, as (first, last) times.
    std::pair<double, double> LoudBetween(double from, double to) const
    {
        double first = -1, last = -1;
        for (const auto& [k, chunk] : loud_) {
            const double at = chunks_[chunk].arrival - static_cast<double>(chunks_[chunk].end - k) * 1000.0 / 22050;
            if (at < from || at >= to)
                continue;
            if (first < 0)
                first = at;
            last = at;
        }
        return {first, last};
    }

private:
    void Read()
    {
        pending_ += parec_.readAllStandardOutput();
        const QByteArray data = pending_.left(pending_.size() & ~qsizetype{1});
        pending_.remove(0, data.size());
        const auto* s = reinterpret_cast<const qint16*>(data.constData());
        for (qsizetype i = 0; i < data.size() / 2; ++i, ++samples_)
            if (std::abs(int{s[i]}) > kThreshold)
                loud_.emplace_back(samples_, chunks_.size());
        chunks_.push_back({samples_, NowMs()});
    }

    struct Chunk {
        qint64 end;      // stream position after it
        double arrival;  // ms
    };

    QElapsedTimer clock_ = [] { QElapsedTimer t; t.start(); return t; }();
    QProcess parec_;
    QByteArray pending_;
    std::vector<std::pair<qint64, std::size_t>> loud_;  // sample, chunk
    std::vector<Chunk> chunks_;
    qint64 samples_ = 0;
};

void MeasureSound(int runs)
{
    MonitorListener listener;
    if (!listener.Start()) {
        std::printf("sound_unavailable\n");
        return;
    }
    horlo::QtFormWindow form;
    form.SetQuitAction([] {});
    form.Load();
    form.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);  // no box: TimeUp returns after PlaySound
    form.findChild<horlo::EntryBox*>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    form.Behaviour().OnClick(horlo::ControlId::Command1);  // a countdown starts, and the sound output is set up
    Wait(500);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chime.wav"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(horlo::EmbeddedChime());
    file.close();
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(path));
    // The monitor's first second is unsteady and the first sound after the
    // null sink has idled comes late, whoever plays it: wake both first.
    effect.play();
    Wait(4000);

    std::vector<double> startedAt[2];
    for (int run = 0; run < runs; ++run) {
        for (int who = 0; who < 2; ++who) {  // alternating: Horlo, plain
            startedAt[who].push_back(listener.NowMs());
            if (who == 0)
                form.Behaviour().TimeUp();
            else
                effect.play();
            Wait(3500);
        }
    }
    Wait(2000);  // let late deliveries arrive
    std::vector<double> latency[2], heard[2];
    for (int who = 0; who < 2; ++who)
        for (double at : startedAt[who]) {
            const auto [first, last] = listener.LoudBetween(at - 10, at + 2400);
            latency[who].push_back(first < 0 ? -1 : first - at);
            heard[who].push_back(first < 0 ? 0 : (last - first) / 1000);
        }
    Print("sound_latency_horlo", latency[0]);
    Print("sound_latency_plain", latency[1]);
    Print("sound_heard_horlo", heard[0]);
    Print("sound_heard_plain", heard[1]);
}

void MeasurePaste(int runs)
{
    horlo::QtFormWindow form;
    form.Load();
    auto* entry = form.findChild<horlo::EntryBox*>(QStringLiteral("Text1"));
    QLineEdit plain;
    QApplication::clipboard()->setText(QString(qsizetype{1024} * 1024, QLatin1Char('9')));
    std::vector<double> took[2];
    for (int run = 0; run < runs; ++run) {
        int who = 0;
        for (QLineEdit* box : {static_cast<QLineEdit*>(entry), &plain}) {
            box->clear();
            QElapsedTimer answered;
            answered.start();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            took[who++].push_back(static_cast<double>(answered.nsecsElapsed()) / 1e6);
        }
    }
    Print("paste_megabyte_horlo", took[0]);
    Print("paste_megabyte_plain", took[1]);
}

// Each run the mean of many readings, taken in turn with the plain ones.
void MeasureClockReading(int runs)
{
    constexpr int kReadings = 20000;
    std::vector<double> horloReading, plainReading;
    volatile int seconds = 0;  // kept, so that no reading is left out
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kReadings; ++i)
            seconds = seconds + horlo::LocalTimeOfDayNow().second;
        horloReading.push_back(static_cast<double>(t.nsecsElapsed()) / kReadings);
        t.restart();
        for (int i = 0; i < kReadings; ++i) {
            const std::time_t now = std::chrono::system_clock::to_time_t(
                std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
            std::tm local{};
            localtime_r(&now, &local);
            seconds = seconds + local.tm_sec;
        }
        plainReading.push_back(static_cast<double>(t.nsecsElapsed()) / kReadings);
    }
    Print("clock_reading_horlo", horloReading);
    Print("clock_reading_plain", plainReading);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int clockSeconds = args.size() > 1 ? args[1].toInt() : 60;
    const int soundRuns = args.size() > 2 ? args[2].toInt() : 7;
    const int readingRuns = args.size() > 3 ? args[3].toInt() : 7;
    if (readingRuns > 0)
        MeasureClockReading(readingRuns);
    if (clockSeconds > 0)
        MeasureClockPhase(clockSeconds);
    if (soundRuns > 0) {
        MeasurePaste(soundRuns);
        MeasureSound(soundRuns);
    }
    return 0;
}
