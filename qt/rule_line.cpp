// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/rule_line.h"

#include <QPainter>

namespace horlo {

RuleLine::RuleLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RuleLine::SetColour(const QColor& colour)
{
    colour_ = colour;
    // Schedules paintEvent; otherwise the old colour could stay until another repaint.
    update();
}

void RuleLine::paintEvent(QPaintEvent*)
{
    // Until SetColour runs, the fill is transparent and changes nothing.
    QPainter(this).fillRect(rect(), colour_);
}

}  // namespace horlo
