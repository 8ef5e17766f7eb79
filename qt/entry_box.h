// SPDX-License-Identifier: MIT
#pragma once
// The entry box for the countdown length: Enter (main or keypad, whatever
// modifiers are held) is reported instead of edited, and so is a
// double-click.

#include <QLineEdit>

namespace horlo {

class EntryBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

signals:
    void enterPressed();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace horlo
