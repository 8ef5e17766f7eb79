#include "window/click_label.h"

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

// Presses are taken here, so a click on a label never counts as a click on
// the window behind it.
void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

// The second press of a double-click: its release is not another click.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace horlo
