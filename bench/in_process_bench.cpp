// Measurements taken inside the process, against a plain Qt way of doing
// the same, in the same run:
//   clock   how long after each real second boundary the clock line changes
//           (Horlo's ClockTicker against a plain one-second QTimer);
//   sound   from TimeUp to the chime's first sample at the sound server's
//           null sink monitor, and how much of it arrives (Horlo's
//           PlaySound against QSoundEffect playing the same file).
// Prints one line per series: NAME VALUE VALUE ...

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <vector>

#include "window/chime_player.h"
#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/form1.h"
#include "window/wall_second_ticker.h"

namespace {

constexpr double kChimeLeadInMs = 48.1;  // near silence at the head of the chime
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

void MeasureClockPhase(int seconds)
{
    horlo::Form1 form;
    form.show();
    std::vector<double> horloPhase, plainPhase;
    QString lastHorlo = form.Label1->text();
    QObject::connect(form.ClockTicker, &horlo::WallSecondTicker::tick, [&] {
        if (form.Label1->text() != lastHorlo) {
            lastHorlo = form.Label1->text();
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

// Listens to the null sink's monitor and notes when sound arrives.
class MonitorListener {
public:
    // parec hands over the monitor's samples as they come; Qt's own
    // device list leaves monitors out.
    bool Start()
    {
        const QString monitor = qEnvironmentVariable("HORLO_BENCH_MONITOR");
        if (monitor.isEmpty())
            return false;
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { Read(); });
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--raw"), QStringLiteral("--device=") + monitor,
                                              QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                                              QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
        return parec_.waitForStarted(3000);
    }
    ~MonitorListener() { parec_.kill(); parec_.waitForFinished(1000); }
    void Arm(double at)
    {
        armedAt_ = at;
        firstMs_ = -1;
        firstSample_ = lastSample_ = -1;
        samples_ = 0;
    }
    double LatencyMs() const { return firstMs_ < 0 ? -1 : firstMs_ - armedAt_ - kChimeLeadInMs; }
    double HeardSeconds() const { return firstSample_ < 0 ? 0 : (lastSample_ - firstSample_) / 22050.0; }

    QElapsedTimer clock;

private:
    void Read()
    {
        pending_ += parec_.readAllStandardOutput();
        const QByteArray data = pending_.left(pending_.size() & ~qsizetype{1});
        pending_.remove(0, data.size());
        const auto* s = reinterpret_cast<const qint16*>(data.constData());
        const double now = clock.nsecsElapsed() / 1e6;
        for (qsizetype i = 0; i < data.size() / 2; ++i, ++samples_) {
            if (armedAt_ < 0 || std::abs(int{s[i]}) <= kThreshold)
                continue;
            if (firstSample_ < 0) {
                firstSample_ = samples_;
                firstMs_ = now;
            }
            lastSample_ = samples_;
        }
    }

    QProcess parec_;
    QByteArray pending_;
    double armedAt_ = -1, firstMs_ = -1;
    qint64 firstSample_ = -1, lastSample_ = -1, samples_ = 0;
};

void MeasureSound(int runs)
{
    MonitorListener listener;
    listener.clock.start();
    if (!listener.Start()) {
        std::printf("sound_unavailable\n");
        return;
    }
    horlo::Form1 form;
    form.SetQuitAction([] {});
    form.Check2->setChecked(true);  // no box: TimeUp returns after PlaySound
    form.Text1->setText(QStringLiteral("1"));
    form.OkFlow();  // a countdown starts, and the sound output is set up
    Wait(500);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chime.wav"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(horlo::EmbeddedChime());
    file.close();
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(path));
    // The first sound after the null sink has idled reaches its monitor
    // most of a second late, whoever plays it; wake the sink first.
    effect.play();
    Wait(2500);

    std::vector<double> latency[2], heard[2];
    for (int run = 0; run < runs; ++run) {
        for (int who = 0; who < 2; ++who) {  // alternating: Horlo, plain
            listener.Arm(listener.clock.nsecsElapsed() / 1e6);
            if (who == 0)
                form.TimeUp();
            else
                effect.play();
            Wait(2500);
            latency[who].push_back(listener.LatencyMs());
            heard[who].push_back(listener.HeardSeconds());
        }
    }
    Print("sound_latency_horlo", latency[0]);
    Print("sound_latency_plain", latency[1]);
    Print("sound_heard_horlo", heard[0]);
    Print("sound_heard_plain", heard[1]);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int clockSeconds = args.size() > 1 ? args[1].toInt() : 60;
    const int soundRuns = args.size() > 2 ? args[2].toInt() : 7;
    if (clockSeconds > 0)
        MeasureClockPhase(clockSeconds);
    if (soundRuns > 0)
        MeasureSound(soundRuns);
    return 0;
}
