// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The arrow keys on the window's button and check boxes: Qt moves the focus
// to the next or previous control with them, where Windows leaves it on a
// separate button (kArrowKeysMoveFocus in behaviour/form_definition.h).

class QWidget;

namespace horlo {

// Makes the arrow keys leave the focus on this control, as on Windows; the
// control does nothing else with them either.
void KeepFocusOnArrowKeys(QWidget* control);

}  // namespace horlo
