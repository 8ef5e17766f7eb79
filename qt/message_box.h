// SPDX-License-Identifier: MIT
#pragma once
// The window's message boxes: modal to the whole application, one OK
// button, plain text. Returns when the box has been closed; tickers go on
// firing meanwhile.

#include <QMessageBox>
#include <QString>
#include <functional>

namespace horlo {

// shown, when given, runs once the box has been shown, with its window.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                    const std::function<void(QWidget& box)>& shown = {});

}  // namespace horlo
