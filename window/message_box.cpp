/*
 * Runs a modal plain-text box with an OK button, returning to the caller only once it closes.
 */
#include "window/message_box.h"

namespace horlo {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace horlo
