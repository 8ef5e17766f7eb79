// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/check_box.h"

namespace horlo {

bool CheckBox::hitButton(const QPoint& at) const { return rect().contains(at); }

}  // namespace horlo
