// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A label as the window uses it: plain text only, a transparent background,
// always exactly as large as its text (it grows and shrinks from its
// top-left corner, breaking lines only at line feeds). It reports the
// pointer's primary button as it is pressed and released; what makes a
// click of those is the window's behaviour's (Form1::OnPointerPress).

#include <QLabel>

namespace horlo {

class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Sets the text and fits the label to it.
    void ShowText(const QString& text);
    void ShowPicture(const QPixmap& picture);

    // A label that stands for a link: assistive technology announces it as
    // one and can press it (accessible_roles.cpp), without it taking part
    // in the keyboard focus.
    void SetLink(bool link) { link_ = link; }
    bool IsLink() const { return link_; }

signals:
    void pressed();
    // overIt: the pointer is still over the label.
    void released(bool overIt);
    // The second press of a double-click.
    void doublePressed();
    // Pressed from assistive technology: a click without a pointer.
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool link_ = false;
};

}  // namespace horlo
