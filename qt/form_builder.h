#pragma once
// Turns the window definition into Qt widgets on a form.

#include <QFont>
#include <QRect>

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

    // The control behind an id; nullptr for Form and for ids of another kind.
    QWidget* Widget(ControlId id) const;
    ClickLabel* Label(ControlId id) const;
    QCheckBox* Check(ControlId id) const;
};

// Twips to the form's logical pixels; Qt maps those to the screen's.
int TwipsToPixels(int twips);
QRect TwipsToPixels(int left, int top, int width, int height);

// The font of a definition entry; Tahoma where installed or shipped by the
// system's Wine fonts, and the system's sans serif for "System".
QFont ResolveFont(const FontFace& wanted, const QFont& windowFont);

// Creates every control of the definition on the form, placed and sized,
// with its text and font, and chains the keyboard focus in the
// definition's order.
FormControls BuildControls(QWidget* form);

}  // namespace horlo
