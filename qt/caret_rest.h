// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A caret that rests, as GTK's does (its cursor-blink timeout): after a
// while without a key or a click the caret stops blinking and stays shown,
// and the next key or click starts it blinking again. A blinking caret
// wakes the program twice a second; one nobody is using need not. Where
// the desktop has blinking off, it stays off.

#include <QObject>
#include <QTimer>
#include <chrono>

namespace horlo {

// How long the caret blinks after the last key or click: GTK's default.
inline constexpr std::chrono::milliseconds kCaretBlinksFor{10'000};

class CaretRest final : public QObject {
    Q_OBJECT
public:
    // Watches the keys and clicks of the whole application; the caret
    // blinks at first, as after a key.
    explicit CaretRest(std::chrono::milliseconds blinksFor = kCaretBlinksFor, QObject* parent = nullptr);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    bool IsResting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rest();
    void Wake();
    void SetFlashTime(int ms);

    QTimer rest_;
    int desktopFlashMs_;  // the desktop's own setting; 0: no blinking
    bool resting_ = false;
    bool settingIt_ = false;
};

}  // namespace horlo
