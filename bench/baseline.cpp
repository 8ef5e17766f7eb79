// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The floor any Qt Widgets program of Horlo's shape pays: a fixed-size
// window with the same eleven kinds of controls and a label that a
// one-second timer updates. Written the plain way a naive timer would be,
// it also counts down naively with --naive-alarm: a coarse one-second timer
// decrements a counter, and a box titled "Baseline" opens at zero.

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool naiveAlarm = app.arguments().contains(QStringLiteral("--naive-alarm"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(212, 192);
    auto* clock = new QLabel(&window);
    clock->setGeometry(8, 8, 200, 25);
    auto* start = new QLabel(QStringLiteral("Start: "), &window);
    start->setGeometry(8, 40, 200, 25);
    auto* left = new QLabel(QStringLiteral("Left:"), &window);
    left->setGeometry(8, 72, 200, 41);
    auto* line = new QFrame(&window);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, 127, 216, 3);
    auto* image = new QLabel(&window);
    image->setGeometry(8, 136, 32, 32);
    auto* entry = new QLineEdit(QStringLiteral("0.001"), &window);
    entry->setGeometry(56, 138, 49, 23);
    auto* unit = new QLabel(QStringLiteral("Hour(s)"), &window);
    unit->setGeometry(104, 136, 63, 23);
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setGeometry(176, 136, 33, 25);
    auto* help = new QLabel(QStringLiteral("Help!"), &window);
    help->setGeometry(8, 168, 34, 16);
    auto* autoQuit = new QCheckBox(QStringLiteral("Auto quit"), &window);
    autoQuit->setGeometry(56, 168, 81, 17);
    auto* onTop = new QCheckBox(QStringLiteral("On top"), &window);
    onTop->setGeometry(136, 168, 73, 17);

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("'Now:  'HH:mm:ss")));
    });
    tick.start(1000);

    int remaining = 0;
    QTimer countdown;
    QObject::connect(&countdown, &QTimer::timeout, [&] {
        if (--remaining > 0) {
            left->setText(QString::number(remaining));
            return;
        }
        countdown.stop();
        QMessageBox::information(&window, QStringLiteral("Baseline"), QStringLiteral("Time Up!"));
    });
    QObject::connect(entry, &QLineEdit::returnPressed, [&] {
        if (!naiveAlarm)
            return;
        remaining = qRound(entry->text().toDouble() * 3600);
        countdown.start(1000);
    });

    window.show();
    return QApplication::exec();
}
