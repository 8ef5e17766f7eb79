#include "window/rule_line.h"

#include <QPainter>
#include <QPalette>

namespace horlo {

RuleLine::RuleLine(QWidget* parent)
    : QWidget(parent), colour_(palette().color(QPalette::Active, QPalette::Mid))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RuleLine::SetColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void RuleLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colour_);
}

}  // namespace horlo
