// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The window's message boxes: modal to the whole application, one OK
// button, plain text. A box can be built ahead of its showing, so that
// showing it then costs little; running it returns when it has been
// closed, and tickers go on firing meanwhile.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

namespace horlo {

// Built, laid out and with its window created, but not shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text);
// Shows the box and returns when it has been closed; shown, when given,
// runs once the box has been shown, with its window; onScreen, when given,
// runs once the window system has put the box on the screen (its window's
// first exposure), which may be never, for a box on a workspace out of view.
void RunMessageBox(QMessageBox& box, const std::function<void(QWidget& box)>& shown = {},
                   const std::function<void()>& onScreen = {});

}  // namespace horlo
