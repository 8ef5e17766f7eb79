// SPDX-License-Identifier: MIT
#include "qt/message_box.h"

#include <QLabel>

namespace horlo {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The icon is a picture without a text; a screen reader gets its meaning.
    if (auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(icon == QMessageBox::Warning       ? QStringLiteral("Warning")
                                     : icon == QMessageBox::Information ? QStringLiteral("Information")
                                                                        : QString());
    box.exec();
}

}  // namespace horlo
