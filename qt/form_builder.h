// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Turns the window definition into Qt widgets on a form: each control with
// its text, place, font, colours, pointer and accessible name from its row,
// and the focus chained in the definition's order.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <initializer_list>

#include "behaviour/form_definition.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace horlo {

class ClickLabel;
class EntryBox;
class RuleLine;

// The window's controls, named as in its definition.
struct FormControls {
    ClickLabel* Label1;    // clock line
    ClickLabel* Label2;    // start line
    ClickLabel* Label3;    // time left, then stop line
    RuleLine* Line1;
    ClickLabel* Image1;
    EntryBox* Text1;
    ClickLabel* Label4;    // "Hour(s)"
    QPushButton* Command1;
    ClickLabel* Label5;    // "Help!"
    QCheckBox* Check2;     // "Auto quit"
    QCheckBox* Check1;     // "On top"

    // The control behind an id; nullptr for ids of another kind.
    QWidget* Widget(ControlId id) const;
    ClickLabel* Label(ControlId id) const;
    QCheckBox* Check(ControlId id) const;
};

// A rectangle of the definition in Qt's terms. The form is laid out in
// pixels of 96 dots per inch (kDesignDpi), which Qt scales to the screen's.
QRect ToQRect(const PixelRect& rect);

// A colour of the definition in Qt's terms; system colours from the
// widget's palette, which follows the desktop's theme.
QColor ToQColor(Colour colour, const QPalette& palette);
// Gives a widget its own colour in the given roles of its palette.
void SetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour);

// The font of a definition entry, in the family that draws it here
// (behaviour/font_stand_ins.h); Tahoma where installed or shipped with
// Debian's fonts for Wine.
QFont ResolveFont(const FontFace& wanted, const QFont& windowFont);

// Creates every control of the definition on the form, placed and sized,
// with its text, font, colours and pointer, and chains the keyboard focus
// in the definition's order.
FormControls BuildControls(QWidget* form);

}  // namespace horlo
