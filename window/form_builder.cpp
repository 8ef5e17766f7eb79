#include "window/form_builder.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <fontconfig/fontconfig.h>
#include <map>

#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/rule_line.h"

#ifndef HORLO_TAHOMA_DIR
#define HORLO_TAHOMA_DIR "/usr/share/wine/fonts"
#endif

namespace horlo {
namespace {

// Debian ships a free Tahoma with Wine's fonts but outside fontconfig's
// paths. Handing the files to fontconfig itself, before Qt first lists the
// fonts, makes Tahoma an ordinary family for this program; Qt's own
// addApplicationFont would make Qt list every font on the system twice,
// and asking Qt first whether a Tahoma is installed costs as much again.
// Where one is installed, both answer to the same name.
void EnsureTahoma()
{
    static const bool done = [] {
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
            const QByteArray path = QByteArray(HORLO_TAHOMA_DIR "/") + file;
            if (QFile::exists(QString::fromLocal8Bit(path)))
                FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.constData()));
        }
        return true;
    }();
    (void)done;
}

QWidget* CreateControl(const ControlSpec& control, QWidget* form)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::ImageBox: {
        auto* label = new ClickLabel(form);
        label->setText(text);
        return label;
    }
    case ControlKind::Line:
        return new RuleLine(form);
    case ControlKind::TextBox: {
        auto* box = new EntryBox(form);
        box->setText(text);
        return box;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, form);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, form);
    }
    return nullptr;
}

}  // namespace

int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

QRect TwipsToPixels(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QFont ResolveFont(const FontSpec& wanted, const QFont& windowFont)
{
    if (!wanted.family)
        return windowFont;
    QFont font;
    if (qstrcmp(wanted.family, "System") == 0) {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    } else {
        EnsureTahoma();
        font.setFamily(QString::fromUtf8(wanted.family));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    return font;
}

QHash<QString, QWidget*> BuildControls(QWidget* form, std::span<const ControlSpec> controls)
{
    QHash<QString, QWidget*> byName;
    std::map<int, QWidget*> focusChain;
    for (const ControlSpec& control : controls) {
        QWidget* widget = CreateControl(control, form);
        widget->setObjectName(QString::fromUtf8(control.name));
        widget->setFont(ResolveFont(control.font, form->font()));
        if (control.kind == ControlKind::Line) {
            // A rule of set thickness centred on its line, running on past
            // the right edge, where the window cuts it off.
            const int y = TwipsToPixels(control.top) - kLineThicknessPixels / 2;
            widget->setGeometry(TwipsToPixels(control.left), y, TwipsToPixels(control.width), kLineThicknessPixels);
        } else {
            widget->setGeometry(TwipsToPixels(control.left, control.top, control.width, control.height));
        }
        if (control.kind == ControlKind::Label)
            widget->adjustSize();
        if (control.focusOrder >= 0 && widget->focusPolicy() != Qt::NoFocus)
            focusChain[control.focusOrder] = widget;
        else
            widget->setFocusPolicy(Qt::NoFocus);
        byName.insert(widget->objectName(), widget);
    }
    QWidget* previous = nullptr;
    for (const auto& [order, widget] : focusChain) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return byName;
}

}  // namespace horlo
