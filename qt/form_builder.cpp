// SPDX-License-Identifier: MIT
#include "qt/form_builder.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <optional>

#include "behaviour/caption_room.h"
#include "qt/arrow_keys.h"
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

bool HasBoldFace(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(),
                       [&](const QString& style) { return QFontDatabase::weight(family, style) >= QFont::DemiBold; });
}

// The width a control's caption takes now, a check box's with its box.
int CaptionWidth(const QWidget* control, ControlKind kind)
{
    if (kind == ControlKind::PushButton) {
        const auto* button = static_cast<const QPushButton*>(control);
        const QStyle* style = button->style();
        return button->fontMetrics().horizontalAdvance(button->text())
             + 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                    + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    }
    return control->sizeHint().width();
}

// A fixed caption that would run past its room (behaviour/caption_room.h)
// in the face that stands in for the definition's is drawn smaller.
void FitCaption(QWidget* control, ControlId id)
{
    const std::optional<int> room = CaptionRoomTwips(id);
    if (!room)
        return;
    const ControlKind kind = RowOf(id).kind;
    const int roomPixels = TwipsToPixels(*room) - kCaptionGapPixels;
    QFont font = control->font();
    while (CaptionWidth(control, kind) > roomPixels && QFontInfo(font).pixelSize() > kSmallestCaptionPixels) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control->setFont(font);
    }
    if (kind == ControlKind::Label)
        control->adjustSize();
}

// Each widget class stands for the control kinds it can show.
template <typename Widget> constexpr bool Shows(ControlKind kind);
template <> constexpr bool Shows<ClickLabel>(ControlKind k) { return k == ControlKind::Label || k == ControlKind::ImageBox; }
template <> constexpr bool Shows<RuleLine>(ControlKind k) { return k == ControlKind::Line; }
template <> constexpr bool Shows<EntryBox>(ControlKind k) { return k == ControlKind::TextBox; }
template <> constexpr bool Shows<QPushButton>(ControlKind k) { return k == ControlKind::PushButton; }
template <> constexpr bool Shows<QCheckBox>(ControlKind k) { return k == ControlKind::CheckBox; }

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
    if (row.kind == ControlKind::Line) {
        // A rule of set thickness centred on its line, running on past
        // the right edge, where the window cuts it off.
        const int y = TwipsToPixels(row.top) - kLineThicknessPixels / 2;
        widget->setGeometry(TwipsToPixels(row.left), y, TwipsToPixels(row.width), kLineThicknessPixels);
    } else {
        widget->setGeometry(TwipsToPixels(row.left, row.top, row.width, row.height));
    }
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
    switch (id) {
    case ControlId::Line1: return Line1;
    case ControlId::Text1: return Text1;
    case ControlId::Command1: return Command1;
    case ControlId::Check1:
    case ControlId::Check2: return Check(id);
    default: return Label(id);
    }
}

ClickLabel* FormControls::Label(ControlId id) const
{
    switch (id) {
    case ControlId::Label1: return Label1;
    case ControlId::Label2: return Label2;
    case ControlId::Label3: return Label3;
    case ControlId::Label4: return Label4;
    case ControlId::Label5: return Label5;
    case ControlId::Image1: return Image1;
    default: return nullptr;
    }
}

QCheckBox* FormControls::Check(ControlId id) const
{
    return id == ControlId::Check1 ? Check1 : id == ControlId::Check2 ? Check2 : nullptr;
}

QColor ToQColor(Colour colour, const QPalette& palette)
{
    if (!IsSystemColour(colour))
        return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
    switch (SystemColourOf(colour)) {
    case SystemColour::ActiveBorder: return palette.color(QPalette::Active, QPalette::Mid);
    case SystemColour::ButtonFace: return palette.color(QPalette::Active, QPalette::Button);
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

int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

QRect TwipsToPixels(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QFont ResolveFont(const FontFace& wanted, const QFont& windowFont)
{
    if (!wanted.family)
        return windowFont;
    QFont font;
    const QString sansSerif = QStringLiteral("Sans Serif");
    if (qstrcmp(wanted.family, "System") == 0) {
        font.setFamily(sansSerif);
    } else {
        EnsureTahoma();
        const QString family = QString::fromUtf8(wanted.family);
        // A bold caption in a family without a bold face of its own would
        // show regular: the system's sans serif, which has one, draws it.
        font.setFamily(wanted.bold && QFontDatabase::hasFamily(family) && !HasBoldFace(family) ? sansSerif : family);
    }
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
        .Check2 = Build<QCheckBox>(form, ControlId::Check2),
        .Check1 = Build<QCheckBox>(form, ControlId::Check1),
    };
    // Neither the default nor the cancel button: Enter in the entry box is
    // the entry box's own. Enter on the focused button clicks it, as
    // keyboard users expect of every push button.
    controls.Command1->setDefault(false);
    controls.Command1->setAutoDefault(true);
    controls.Line1->SetColour(ToQColor(RowOf(ControlId::Line1).fore, controls.Line1->palette()));
    for (const ControlRow& row : kControls)
        if (HasFixedCaption(row.id))
            FitCaption(controls.Widget(row.id), row.id);
    ChainFocus(controls);
    return controls;
}

}  // namespace horlo
