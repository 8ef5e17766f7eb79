#pragma once
// A label as the window uses it: plain text only, a transparent background,
// always exactly as large as its text (it grows and shrinks from its
// top-left corner, breaking lines only at line feeds), and a click event.

#include <QLabel>

namespace horlo {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Sets the text and fits the label to it.
    void ShowText(const QString& text);
    void ShowPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace horlo
