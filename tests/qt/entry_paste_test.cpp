// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Text put into the entry box whole, by every way Qt offers: the box keeps
// the first line of it, and no more than its limit, in place of the
// selection; the window answers at once whatever the paste's length, and
// Enter then reads what the box kept.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>

#include "tests/qt/test_support.h"
#include "qt/entry_box.h"

using namespace horlo;

namespace {

enum class Route { CtrlV, ShiftInsert, Menu, Drop };

// What this catches is a window that stalls for seconds, on a loaded
// machine and under the sanitizers too; how quickly a paste comes back is
// measured in bench/.
constexpr qint64 kAnswerMs = 2000;

QString Blanks(qsizetype count) { return QString(count, QLatin1Char(' ')); }

// Pastes as a user would by that route, with the text on the clipboard or
// being dropped.
void PutInto(EntryBox* entry, Route route, const QString& text)
{
    switch (route) {
    case Route::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::Menu: {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(4, 4), entry->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(entry, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // No translation is loaded: the menu's own English words.
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case Route::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        // Dropped at the box's right end, after whatever it holds. The drop
        // goes where the drag entered and was taken.
        const QPointF end(entry->width() - 2, entry->height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

}  // namespace

Q_DECLARE_METATYPE(Route)

class EntryPasteTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTheFirstLineUpToTheLimit_data()
    {
        QTest::addColumn<Route>("route");
        // All of it selected, as after Ctrl+A; a drop goes where it is
        // dropped, at the end.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("starts");
        const QString all = QStringLiteral("0.001");
        const qsizetype cap = kEntryMaxLength;
        // "e9" past the limit or the line break would make 300,000 hours.
        const QString fillsTheBox = QStringLiteral("0.0003") + Blanks(cap - 6);
        const QString pastTheLimit = fillsTheBox + QStringLiteral("e9");
        const QString megabyte = pastTheLimit + QString(qsizetype{1024} * 1024, QLatin1Char('9'));

        QTest::newRow("Ctrl+V, a line feed") << Route::CtrlV << all << QStringLiteral("1\n2") << QStringLiteral("1")
                                             << true;
        QTest::newRow("Ctrl+V, a leading line feed")
            << Route::CtrlV << all << QStringLiteral("\n3") << QString() << false;
        QTest::newRow("Ctrl+V, a second line out of range")
            << Route::CtrlV << all << QStringLiteral("0.0003\ne9") << QStringLiteral("0.0003") << true;
        QTest::newRow("Shift+Insert, a Windows line end")
            << Route::ShiftInsert << all << QStringLiteral("0.5\r\n2") << QStringLiteral("0.5") << true;
        QTest::newRow("menu, a line feed") << Route::Menu << all << QStringLiteral("4\n9") << QStringLiteral("4")
                                           << true;
        QTest::newRow("drop, a line feed") << Route::Drop << QString() << QStringLiteral("1\n00")
                                           << QStringLiteral("1") << true;
        // The line break ends what is pasted, not what the box held.
        QTest::newRow("drop after the text") << Route::Drop << QStringLiteral("0.") << QStringLiteral("2\n9")
                                             << QStringLiteral("0.2") << true;
        QTest::newRow("Ctrl+V, at the limit") << Route::CtrlV << all << QStringLiteral("5") + Blanks(cap - 2) + u'0'
                                              << QStringLiteral("5") + Blanks(cap - 2) + u'0' << false;
        QTest::newRow("Ctrl+V, one past the limit") << Route::CtrlV << all << pastTheLimit.left(cap + 1)
                                                    << fillsTheBox << true;
        QTest::newRow("Ctrl+V, a megabyte") << Route::CtrlV << all << megabyte << fillsTheBox << true;
        QTest::newRow("menu, a megabyte") << Route::Menu << all << megabyte << fillsTheBox << true;
        QTest::newRow("drop, a megabyte") << Route::Drop << QString() << megabyte << fillsTheBox << true;
        QTest::newRow("Ctrl+V, a line break past the limit")
            << Route::CtrlV << all << pastTheLimit + QStringLiteral("\n1") << fillsTheBox << true;
    }

    void keepsTheFirstLineUpToTheLimit()
    {
        QFETCH(Route, route);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(bool, starts);
        test::TestForm t;
        EntryBox* entry = t.controls.Text1;
        entry->setText(before);
        entry->selectAll();
        entry->setFocus();

        QElapsedTimer answered;
        answered.start();
        PutInto(entry, route, pasted);
        QVERIFY2(answered.elapsed() < kAnswerMs, qPrintable(QStringLiteral("%1 ms").arg(answered.elapsed())));
        QCOMPARE(entry->text().size(), kept.size());
        QCOMPARE(entry->text(), kept);

        test::BoxWatcher boxes;
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(t.IsOn(Ticker::Countdown), starts);
        QCOMPARE(boxes.seen.size(), size_t{starts ? 0u : 1u});
    }

    // Pasted into the middle, the first line goes where the cursor is and
    // the box's own text stays on both sides of it.
    void aPasteInTheMiddleKeepsTheTextAroundIt()
    {
        test::TestForm t;
        EntryBox* entry = t.controls.Text1;
        entry->setText(QStringLiteral("0.5"));
        entry->setCursorPosition(2);
        PutInto(entry, Route::CtrlV, QStringLiteral("2\n9"));
        QCOMPARE(entry->text(), QStringLiteral("0.25"));
    }

    // As on Windows: no text, no paste; the selection stays.
    void aClipboardWithoutTextPastesNothing()
    {
        test::TestForm t;
        EntryBox* entry = t.controls.Text1;
        entry->selectAll();
        auto* picture = new QMimeData;
        picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
        QGuiApplication::clipboard()->setMimeData(picture);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry->text(), QStringLiteral("0.001"));
        QCOMPARE(entry->selectedText(), QStringLiteral("0.001"));
    }

    // Typing stops at the limit as pasting does.
    void typingStopsAtTheLimit()
    {
        test::TestForm t;
        EntryBox* entry = t.controls.Text1;
        entry->setText(QString(kEntryMaxLength, QLatin1Char('1')));
        entry->end(false);
        QTest::keyClicks(entry, QStringLiteral("23"));
        QCOMPARE(entry->text(), QString(kEntryMaxLength, QLatin1Char('1')));
    }
};

QTEST_MAIN(EntryPasteTest)
#include "entry_paste_test.moc"
