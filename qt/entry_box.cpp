// SPDX-License-Identifier: MIT
#include "qt/entry_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace horlo {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(true);
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}

}  // namespace horlo
