// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A check box that takes a click anywhere in its box, as a Windows check
// box does: Qt's own takes only its indicator and caption, and hands a
// click right of the caption to the window behind, whose background steps
// the opacity.

#include <QCheckBox>

namespace horlo {

class CheckBox final : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& at) const override;
};

}  // namespace horlo
