// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/click_label.h"

#include <QMouseEvent>

namespace horlo {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ClickLabel::ShowText(const QString& text)
{
    setText(text);
    adjustSize();
}

void ClickLabel::ShowPicture(const QPixmap& picture)
{
    setPixmap(picture);
    adjustSize();
}

// Presses are taken here, so a press on a label never counts as one on the
// window behind it.
void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit released(rect().contains(event->position().toPoint()));
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doublePressed();
}

}  // namespace horlo
