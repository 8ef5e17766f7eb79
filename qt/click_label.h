#pragma once
// A label as the window uses it: plain text only, a transparent background,
// always exactly as large as its text (it grows and shrinks from its
// top-left corner, breaking lines only at line feeds), and click events: a
// double-click is a click followed by a double-click, never two clicks.

#include <QLabel>

namespace horlo {

class ClickLabel : public QLabel {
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
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    bool link_ = false;
};

}  // namespace horlo
