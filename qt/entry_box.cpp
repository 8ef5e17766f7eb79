// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/entry_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringView>
#include <string_view>

#include "behaviour/form_definition.h"
#include "behaviour/single_line_paste.h"

namespace horlo {
namespace {

// The text's first line; the text itself, uncopied, when it has one line.
QString FirstLine(const QString& text)
{
    const QStringView view(text);
    const std::u16string_view whole(view.utf16(), static_cast<std::size_t>(view.size()));
    const std::u16string_view line = FirstLineOfPaste(whole);
    if (line.size() == whole.size())
        return text;
    return text.left(static_cast<qsizetype>(line.size()));
}

}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(true);
    setMaxLength(kEntryMaxLength);
}

void EntryBox::PasteFirstLine(QClipboard::Mode mode)
{
    // A clipboard without text pastes nothing, as on Windows.
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData(mode);
    if (isReadOnly() || !pasted || !pasted->hasText())
        return;
    insert(FirstLine(pasted->text()));
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteFirstLine(QClipboard::Clipboard);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}

// The middle button pastes the X selection where the press put the cursor.
void EntryBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        deselect();
        PasteFirstLine(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, with its Paste keeping the first line too.
void EntryBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Its Paste is the action connected to QLineEdit::paste, whatever its
    // words and language; Qt versions connect it in either form.
    for (QAction* action : menu->actions())
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste)
            || disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { PasteFirstLine(QClipboard::Clipboard); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A drop is handed on with its text cut to the first line; the rest of
// QLineEdit's handling (place, move or copy) stays its own.
void EntryBox::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(FirstLine(dropped->text()));
    QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(), event->modifiers(),
                   event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

}  // namespace horlo
