// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The horizontal rule across the window. Clicks pass through it to the
// window behind, as they would through a drawn line.

#include <QColor>
#include <QWidget>

namespace horlo {

class RuleLine final : public QWidget {
    Q_OBJECT
public:
    explicit RuleLine(QWidget* parent = nullptr);
    void SetColour(const QColor& colour);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{Qt::transparent};  // until the definition gives it one
};

}  // namespace horlo
