// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/form_builder.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <array>
#include <optional>

#include "behaviour/caption_fit.h"
#include "behaviour/font_stand_ins.h"
#include "qt/arrow_keys.h"
#include "qt/check_box.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"
#include "qt/rule_line.h"

#ifndef HORLO_TAHOMA_DIR
#define HORLO_TAHOMA_DIR "/usr/share/wine/fonts"
#endif

namespace horlo {
namespace {

// Debian ships a free Tahoma with Wine's fonts but outside fontconfig's
// paths. Handing the file to fontconfig itself, before Qt first lists the
// fonts, makes Tahoma an ordinary family for this program; Qt's own
// addApplicationFont would make Qt list every font on the system twice,
// and asking Qt first whether a Tahoma is installed costs as much again.
// Where one is installed, both answer to the same name. Only the regular
// face: the bold face beside it has the regular's strokes, only set wider,
// and looks regular; without it a bold caption is emboldened from the
// regular face, as for any family that has no bold.
void EnsureTahoma()
{
    static const bool done = [] {
        const QByteArray path = QByteArray(HORLO_TAHOMA_DIR "/tahoma.ttf");
        if (QFile::exists(QString::fromLocal8Bit(path)))
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.constData()));
        return true;
    }();
    (void)done;
}

QString Family(std::string_view family)
{
    return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

// Fonts by their exact family names: fontconfig's aliases (Arial for
// Liberation Sans or Nimbus Sans) would answer for families that are not
// there.
const FontKnowledge& QtFonts()
{
    static const FontKnowledge fonts{
        .has = [](std::string_view family) { return QFontDatabase::families().contains(Family(family)); },
        .scalable = [](std::string_view family) { return QFontDatabase::isScalable(Family(family)); },
        .realBold =
            [](std::string_view family) {
                const QString name = Family(family);
                const QStringList styles = QFontDatabase::styles(name);
                return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
                    return QFontDatabase::weight(name, style) >= QFont::DemiBold;
                });
            },
    };
    return fonts;
}

// The width a control's caption takes in a font, a check box's with its
// box, a button's with its margins, as the style draws them.
int CaptionWidth(QWidget* control, ControlKind kind, const QFont& font)
{
    control->setFont(font);
    if (kind == ControlKind::PushButton) {
        const auto* button = static_cast<const QPushButton*>(control);
        const QStyle* style = button->style();
        return button->fontMetrics().horizontalAdvance(button->text())
             + 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                    + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    }
    return control->sizeHint().width();
}

// A fixed caption that would run past its room in the face that stands in
// for the definition's is drawn smaller (behaviour/caption_fit.h). Qt lays
// the form out in pixels of 96 dots per inch and scales them to the screen.
void ShrinkToRoom(QWidget* control, ControlId id)
{
    const QFont font = control->font();
    const int size = QFontInfo(font).pixelSize();
    const ControlKind kind = RowOf(id).kind;
    const int fitted = FitCaption(id, size, kDesignDpi, [&](int pixels) {
        QFont smaller = font;
        smaller.setPixelSize(pixels);
        return CaptionWidth(control, kind, smaller);
    });
    QFont chosen = font;
    if (fitted != size)
        chosen.setPixelSize(fitted);
    control->setFont(chosen);
    if (kind == ControlKind::Label)
        control->adjustSize();
}

// Each widget class stands for the control kinds it can show.
template <typename Widget> constexpr bool Shows(ControlKind kind);
template <> constexpr bool Shows<ClickLabel>(ControlKind k) { return k == ControlKind::Label || k == ControlKind::ImageBox; }
template <> constexpr bool Shows<RuleLine>(ControlKind k) { return k == ControlKind::Line; }
template <> constexpr bool Shows<EntryBox>(ControlKind k) { return k == ControlKind::TextBox; }
template <> constexpr bool Shows<QPushButton>(ControlKind k) { return k == ControlKind::PushButton; }
template <> constexpr bool Shows<CheckBox>(ControlKind k) { return k == ControlKind::CheckBox; }

void SetInitialText(QLabel* label, const QString& text) { label->setText(text); }
void SetInitialText(QLineEdit* box, const QString& text) { box->setText(text); }
void SetInitialText(QAbstractButton* button, const QString& text) { button->setText(text); }
void SetInitialText(QWidget*, const QString&) {}

template <typename Widget>
Widget* Build(QWidget* form, ControlId id)
{
    const ControlRow& row = RowOf(id);
    Q_ASSERT(Shows<Widget>(row.kind));
    auto* widget = new Widget(form);
    widget->setObjectName(QString::fromUtf8(row.name));
    SetInitialText(widget, QString::fromUtf8(row.text));
    widget->setFont(ResolveFont(row.font, form->font()));
    widget->setGeometry(ToQRect(row.kind == ControlKind::Line ? RuleRect(kDesignDpi) : PlaceOf(id, kDesignDpi)));
    if (row.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.kind == ControlKind::Label)
        widget->adjustSize();
    if (!TakesFocus(row.kind))
        widget->setFocusPolicy(Qt::NoFocus);
    if (row.fore != kKindDefault && row.kind != ControlKind::Line)
        SetColour(widget, {QPalette::WindowText, QPalette::ButtonText}, ToQColor(row.fore, widget->palette()));
    // A push button's face is its button colour; other controls fill their
    // background in the window role.
    if (row.back != kKindDefault)
        SetColour(widget, {row.kind == ControlKind::PushButton ? QPalette::Button : QPalette::Window},
                  ToQColor(row.back, widget->palette()));
    if (row.pointer == Pointer::ArrowQuestion)
        widget->setCursor(Qt::WhatsThisCursor);
    return widget;
}

void ChainFocus(const FormControls& controls)
{
    QWidget* previous = nullptr;
    for (ControlId id : FocusChain()) {
        QWidget* widget = controls.Widget(id);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
        // The entry box's arrows move its cursor; a button's would move
        // the focus.
        if (!kArrowKeysMoveFocus && RowOf(id).kind != ControlKind::TextBox)
            KeepFocusOnArrowKeys(widget);
    }
}

}  // namespace

QWidget* FormControls::Widget(ControlId id) const
{
    // In the definition's order, as ControlId numbers the controls.
    const std::array<QWidget*, kControls.size()> all{Label1, Label2, Label3, Line1, Image1, Text1,
                                                     Label4, Command1, Label5, Check2, Check1};
    return all[RowIndexOf(id)];
}

ClickLabel* FormControls::Label(ControlId id) const { return qobject_cast<ClickLabel*>(Widget(id)); }

QCheckBox* FormControls::Check(ControlId id) const { return qobject_cast<QCheckBox*>(Widget(id)); }

QColor ToQColor(Colour colour, const QPalette& palette)
{
    if (!IsSystemColour(colour))
        return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
    switch (SystemColourOf(colour)) {
    case SystemColour::WindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColour::ActiveBorder: return palette.color(QPalette::Active, QPalette::Mid);
    case SystemColour::ButtonFace: return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonText: return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    return palette.color(QPalette::Window);
}

void SetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

QRect ToQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QFont ResolveFont(const FontFace& wanted, const QFont& windowFont)
{
    if (!wanted.family)
        return windowFont;
    EnsureTahoma();
    QFont font(Family(FamilyFor(wanted, kDesignDpi, QtFonts())));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    return font;
}

FormControls BuildControls(QWidget* form)
{
    const FormControls controls{
        .Label1 = Build<ClickLabel>(form, ControlId::Label1),
        .Label2 = Build<ClickLabel>(form, ControlId::Label2),
        .Label3 = Build<ClickLabel>(form, ControlId::Label3),
        .Line1 = Build<RuleLine>(form, ControlId::Line1),
        .Image1 = Build<ClickLabel>(form, ControlId::Image1),
        .Text1 = Build<EntryBox>(form, ControlId::Text1),
        .Label4 = Build<ClickLabel>(form, ControlId::Label4),
        .Command1 = Build<QPushButton>(form, ControlId::Command1),
        .Label5 = Build<ClickLabel>(form, ControlId::Label5),
        .Check2 = Build<CheckBox>(form, ControlId::Check2),
        .Check1 = Build<CheckBox>(form, ControlId::Check1),
    };
    // Neither the default nor the cancel button: Enter in the entry box is
    // the entry box's own. Enter on the focused button clicks it, as
    // keyboard users expect of every push button.
    controls.Command1->setDefault(false);
    controls.Command1->setAutoDefault(true);
    controls.Line1->SetColour(ToQColor(RowOf(ControlId::Line1).fore, controls.Line1->palette()));
    for (const ControlRow& row : kControls)
        if (HasFixedCaption(row.id))
            ShrinkToRoom(controls.Widget(row.id), row.id);
    std::array<int, kControls.size()> fitted{};
    for (const ControlRow& row : kControls)
        fitted[RowIndexOf(row.id)] = QFontInfo(controls.Widget(row.id)->font()).pixelSize();
    for (const ControlRow& row : kControls) {
        const int shared = SharedCaptionSize(row.id, [&](ControlId id) { return fitted[RowIndexOf(id)]; });
        if (shared == fitted[RowIndexOf(row.id)])
            continue;
        QWidget* control = controls.Widget(row.id);
        QFont smaller = control->font();
        smaller.setPixelSize(shared);
        control->setFont(smaller);
        if (row.kind == ControlKind::Label)
            control->adjustSize();
    }
    ChainFocus(controls);
    return controls;
}

}  // namespace horlo
