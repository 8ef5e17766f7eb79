// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/caret_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace horlo {

// Text boxes follow the application's flash time as it changes: 0 stops
// their blinking with the caret shown, and the desktop's value starts it.
CaretRest::CaretRest(std::chrono::milliseconds blinksFor, QObject* parent)
    : QObject(parent), desktopFlashMs_(QGuiApplication::styleHints()->cursorFlashTime())
{
    rest_.setSingleShot(true);
    rest_.setTimerType(Qt::CoarseTimer);
    rest_.setInterval(blinksFor);
    connect(&rest_, &QTimer::timeout, this, &CaretRest::Rest);
    // A change made on the desktop while we run is the user's new setting.
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this](int ms) {
        if (settingIt_)
            return;
        desktopFlashMs_ = ms;
        resting_ = false;
        Wake();
    });
    QCoreApplication::instance()->installEventFilter(this);
    Wake();
}

CaretRest::~CaretRest()
{
    if (resting_)
        SetFlashTime(desktopFlashMs_);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        Wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::Rest()
{
    if (resting_ || desktopFlashMs_ <= 0)
        return;
    resting_ = true;
    SetFlashTime(0);
}

void CaretRest::Wake()
{
    if (desktopFlashMs_ <= 0)
        return;  // the desktop has blinking off: nothing to rest
    if (resting_) {
        resting_ = false;
        SetFlashTime(desktopFlashMs_);
    }
    rest_.start();
}

void CaretRest::SetFlashTime(int ms)
{
    settingIt_ = true;
    QGuiApplication::styleHints()->setCursorFlashTime(ms);
    settingIt_ = false;
}

}  // namespace horlo
