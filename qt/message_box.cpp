// SPDX-License-Identifier: MIT
#include "qt/message_box.h"

#include <QLabel>
#include <QTimer>

namespace horlo {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                    const std::function<void(QWidget& box)>& shown)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The icon is a picture without a text; a screen reader gets its meaning.
    if (auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(icon == QMessageBox::Warning       ? QStringLiteral("Warning")
                                     : icon == QMessageBox::Information ? QStringLiteral("Information")
                                                                        : QString());
    // The first turn of the box's own event loop comes after its showing.
    if (shown)
        QTimer::singleShot(0, &box, [&box, &shown] { shown(box); });
    box.exec();
}

}  // namespace horlo
