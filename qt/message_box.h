// SPDX-License-Identifier: MIT
#pragma once
// The window's message boxes: modal to the whole application, one OK
// button, plain text. Returns when the box has been closed; tickers go on
// firing meanwhile.

#include <QMessageBox>
#include <QString>

namespace horlo {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace horlo
