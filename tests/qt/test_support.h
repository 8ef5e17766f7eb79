// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What the window tests share: a form whose clocks the test controls, its
// controls found by their names in the window's definition, and a watcher
// that answers message boxes as a user would.

#include <QMessageBox>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "behaviour/form_definition.h"
#include "qt/form_builder.h"
#include "qt/form_window.h"

Q_DECLARE_METATYPE(horlo::ControlId)

namespace horlo::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::WindowModality modality;
    Qt::TextFormat format;
};

// While it lives, answers every modal message box that opens: records it,
// runs whileOpen (the box open), leaves the box's own event loop running
// for holdMs, runs beforeClose (the box still open), then presses its OK
// button.
class BoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit BoxWatcher(int holdMs = 0);
    std::vector<SeenBox> seen;
    std::function<void(QMessageBox*)> whileOpen;
    std::function<void(QMessageBox*)> beforeClose;

private:
    void Poll();
    int holdMs_;
    QTimer poll_;
    std::vector<QPointer<QMessageBox>> answered_;
};

// The widget of a control, found by its name in the window's definition;
// fails the test program when there is none of that class.
QWidget* FindControl(const QWidget& form, ControlId id, const QMetaObject& type);
template <typename Widget>
Widget* ControlOf(const QWidget& form, ControlId id)
{
    return static_cast<Widget*>(FindControl(form, id, Widget::staticMetaObject));
}
// Every control of the form, found as above.
FormControls ControlsOf(const QWidget& form);

// Where the tickers' boot clock comes from: the test's hand (Advance), or
// the real clock, which lets the window's own wake-up timer drive them.
enum class BootClock { Test, Real };

// A loaded form with a fixed time of day and Auto quit that only counts.
struct TestForm {
    explicit TestForm(BootClock bootClock = BootClock::Test);
    // Moves the test's boot clock and hands the window the wake-up that
    // came meanwhile.
    void Advance(std::int64_t ms);
    bool IsOn(Ticker ticker) const { return form->Behaviour().Tickers().IsOn(ticker); }
    // Shows the window and waits until it is the active one; false if it
    // never became active.
    bool ShowActive();

    std::unique_ptr<QtFormWindow> form;
    FormControls controls{};
    std::int64_t clockMs = 1'000'000;
    TimeOfDay now{12, 34, 56};
    int quits = 0;
};

}  // namespace horlo::test
