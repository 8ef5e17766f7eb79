#pragma once
// What the window tests share: a form whose clock and tickers the test
// controls, and a watcher that answers message boxes as a user would.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "window/form1_window.h"

namespace horlo::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::WindowModality modality;
    Qt::TextFormat format;
};

// While it lives, answers every modal message box that opens: records it,
// runs whileOpen (the box still open), keeps it open for holdMs of event
// processing, then presses its OK button.
class BoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit BoxWatcher(int holdMs = 0);
    std::vector<SeenBox> seen;
    std::function<void(QMessageBox*)> whileOpen;

private:
    void Poll();
    int holdMs_;
    QTimer poll_;
    std::vector<QPointer<QMessageBox>> answered_;
};

// A form with a fixed time of day, a clock the test moves by hand for the
// countdown ticker, and Auto quit that only counts.
struct TestForm {
    TestForm();
    void Advance(std::int64_t ms);  // moves the countdown's clock and catches up

    std::unique_ptr<Form1Window> form;
    std::int64_t clockMs = 1'000'000;
    TimeOfDay now{12, 34, 56};
    int quits = 0;
};

}  // namespace horlo::test
