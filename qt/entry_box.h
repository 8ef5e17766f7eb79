// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The entry box for the countdown length: Enter (main or keypad, whatever
// modifiers are held) is reported instead of edited, and so is a
// double-click. It holds one line of at most kEntryMaxLength characters:
// a paste or a drop keeps its first line only (single_line_paste.h), by
// keys, menu or middle button alike.

#include <QClipboard>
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
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Inserts the first line of the clipboard's text in place of the
    // selection, as QLineEdit's own paste would insert all of it; nothing
    // when the clipboard holds no text.
    void PasteFirstLine(QClipboard::Mode mode);
};

}  // namespace horlo
