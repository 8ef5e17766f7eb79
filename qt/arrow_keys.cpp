// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/arrow_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace horlo {
namespace {

// Swallows arrow keys before the control sees them, so its own focus movement never runs; other
// events pass on.
class ArrowKeysStay final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Releases are taken too, so the control sees neither half of a keystroke.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The control, as parent, deletes the filter with itself.
void KeepFocusOnArrowKeys(QWidget* control) { control->installEventFilter(new ArrowKeysStay(control)); }

}  // namespace horlo
