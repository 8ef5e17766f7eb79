#pragma once
// The entry box for the countdown length: Enter (main or keypad, whatever
// modifiers are held) asks for a start instead of editing, and a
// double-click empties it.

#include <QLineEdit>

namespace horlo {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace horlo
