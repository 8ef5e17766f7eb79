#pragma once
// Turns the window definition into widgets on a form.

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <span>

#include "behaviour/form_definition.h"

class QWidget;

namespace horlo {

// Twips to the form's logical pixels; Qt maps those to the screen's.
int TwipsToPixels(int twips);
QRect TwipsToPixels(int left, int top, int width, int height);

// The font of a definition entry; Tahoma where installed or shipped by the
// system's Wine fonts, and the system's sans serif for "System".
QFont ResolveFont(const FontSpec& wanted, const QFont& windowFont);

// Creates one widget per entry, placed and sized, with its text and font,
// and chains the keyboard focus in the definition's order. Returns the
// widgets by their names.
QHash<QString, QWidget*> BuildControls(QWidget* form, std::span<const ControlSpec> controls);

}  // namespace horlo
