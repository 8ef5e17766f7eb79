// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "tests/qt/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "qt/click_label.h"
#include "qt/entry_box.h"
#include "qt/rule_line.h"

namespace horlo::test {

// A BoxWatcher polls for modal message boxes, records what each one shows and presses its OK
// button, so that a test is not stuck in a box's event loop. TestForm loads a real window on a
// time, clock and quit counter that the test holds, and looks its controls up by name and type.
// Time then moves only through Advance or the test's own changes to those fields.
BoxWatcher::BoxWatcher(int holdMs) : holdMs_(holdMs)
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &BoxWatcher::Poll);
    poll_.start();
}

void BoxWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A held box stays the active modal widget over many 5 ms polls; without this check it would
    // be recorded and clicked again each time.
    if (!box || std::any_of(answered_.begin(), answered_.end(), [box](const auto& b) { return b == box; }))
        return;
    answered_.emplace_back(box);
    seen.push_back({box->windowTitle(), box->text(), box->icon(), box->windowModality(), box->textFormat()});
    // Answered from timers, never by spinning a loop here: while the box is
    // held, only its own event loop runs (the window's wake-ups must come
    // through it), and a box that opens on top of this one is answered too.
    QTimer::singleShot(0, box, [this, box] {
        if (whileOpen)
            whileOpen(box);
        // The hold is counted from the return of whileOpen. With box as context, the call is
        // dropped if the box is destroyed first.
        QTimer::singleShot(holdMs_, box, [this, box] {
            if (beforeClose)
                beforeClose(box);
            box->button(QMessageBox::Ok)->click();
        });
    });
}

QWidget* FindControl(const QWidget& form, ControlId id, const QMetaObject& type)
{
    const char* name = RowOf(id).name;
    auto* widget = form.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    // A missing or wrongly typed control ends the test program here, so callers never receive
    // null.
    if (!widget || !widget->metaObject()->inherits(&type))
        qFatal("the form has no %s named %s", type.className(), name);
    return widget;
}

FormControls ControlsOf(const QWidget& form)
{
    // Designated initialisers must keep the order in which FormControls declares its fields.
    return {
        .Label1 = ControlOf<ClickLabel>(form, ControlId::Label1),
        .Label2 = ControlOf<ClickLabel>(form, ControlId::Label2),
        .Label3 = ControlOf<ClickLabel>(form, ControlId::Label3),
        .Line1 = ControlOf<RuleLine>(form, ControlId::Line1),
        .Image1 = ControlOf<ClickLabel>(form, ControlId::Image1),
        .Text1 = ControlOf<EntryBox>(form, ControlId::Text1),
        .Label4 = ControlOf<ClickLabel>(form, ControlId::Label4),
        .Command1 = ControlOf<QPushButton>(form, ControlId::Command1),
        .Label5 = ControlOf<ClickLabel>(form, ControlId::Label5),
        .Check2 = ControlOf<QCheckBox>(form, ControlId::Check2),
        .Check1 = ControlOf<QCheckBox>(form, ControlId::Check1),
    };
}

TestForm::TestForm(BootClock bootClock) : form(std::make_unique<QtFormWindow>())
{
    QApplication::setApplicationName(QStringLiteral("Horlo"));
    // The hooks go in before Load, so the load step already sees the test's values. They capture
    // this, so the TestForm must stay at its address while the window lives.
    form->SetTimeSource([this] { return now; });
    if (bootClock == BootClock::Test)
        form->SetBootClock([this] { return clockMs; });
    form->SetQuitAction([this] { ++quits; });
    form->Load();
    controls = ControlsOf(*form);
}

bool TestForm::ShowActive()
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

void TestForm::Advance(std::int64_t ms)
{
    // The clock moves before the wake-up, and once: Advance(1500) gives a single OnWake 1500 ms
    // later, not several smaller steps.
    clockMs += ms;
    form->Behaviour().OnWake();
}

}  // namespace horlo::test
