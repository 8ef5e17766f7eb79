/*
 * Builds the window, connects its signals and carries a countdown from the typed length to the
 * alarm. The constructor does all the setup; after that the event loop drives the code. A click on
 * OK or Enter in the entry box starts the countdown, and each countdown tick then advances the
 * shared Countdown state, showing either the time left or handing over to TimeUp. A separate
 * ticker keeps the clock line current. Clicks on the bare background or on the first four labels
 * go to StepOpacity.
 */
#include "window/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "countdown/local_clock.h"
#include "resources/embedded.h"
#include "window/catch_up_ticker.h"
#include "sound/chime_player.h"
#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/form_builder.h"
#include "window/message_box.h"
#include "window/native_window.h"
#include "window/rule_line.h"
#include "window/wall_second_ticker.h"

#ifndef HORLO_WEB_ADDRESS
// Must be a quoted literal when a build sets it, because ShowHelpBox joins it to the neighbouring
// string literals.
#define HORLO_WEB_ADDRESS "https://horlo.example.org"
#endif

namespace horlo {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Yields null both for an unknown name and for a widget of another type, so the names passed in
// must match the window definition exactly.
template <typename Widget>
Widget* Control(const QHash<QString, QWidget*>& controls, const char* name)
{
    return qobject_cast<Widget*>(controls.value(QLatin1String(name)));
}

// Gives a widget its own colour in the given roles of its palette.
void SetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    // Starting from the widget's current palette keeps the roles not listed as they were.
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

// The order of the three steps matters: connecting needs the controls to exist, and LoadStep
// relies on the connections. A time source set by a test comes after all this, so the first clock
// line shows local time.
Form1::Form1(QWidget* parent)
    : QWidget(parent),
      timeSource_(&LocalTimeOfDayNow),
      quit_([] { QCoreApplication::exit(0); }),
      native_(NativeWindow::ForThisPlatform()),
      chime_([] {
          const QByteArray chime = EmbeddedChime();
          return std::make_unique<ChimePlayer>(chime.constData(), static_cast<std::size_t>(chime.size()));
      }())
{
    CreateControls();
    ConnectEvents();
    LoadStep();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
Form1::~Form1() = default;

void Form1::CreateControls()
{
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    // A fixed border with minimise and close; without a maximise button
    // and with a fixed size, window managers refuse to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Twips are divided by 15, so 3180 by 2880 becomes 212 by 192 logical pixels.
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    // Naming the format spares probing every image plugin at start-up.
    QIcon icon;
    for (const char* path : {embedded::kIcon16, embedded::kIcon32, embedded::kIcon64})
        icon.addPixmap(QPixmap(QString::fromUtf8(path), "PNG"));
    setWindowIcon(icon);

    const auto controls = BuildControls(this, kControls);
    Label1 = Control<ClickLabel>(controls, "Label1");
    Label2 = Control<ClickLabel>(controls, "Label2");
    Label3 = Control<ClickLabel>(controls, "Label3");
    Label4 = Control<ClickLabel>(controls, "Label4");
    Label5 = Control<ClickLabel>(controls, "Label5");
    Image1 = Control<ClickLabel>(controls, "Image1");
    Line1 = Control<RuleLine>(controls, "Line1");
    Text1 = Control<EntryBox>(controls, "Text1");
    Command1 = Control<QPushButton>(controls, "Command1");
    Check1 = Control<QCheckBox>(controls, "Check1");
    Check2 = Control<QCheckBox>(controls, "Check2");

    Text1->setAccessibleName(QStringLiteral("Countdown length in hours"));
    Image1->setAccessibleName(QString::fromUtf8(kWindowCaption));
    Label5->setCursor(Qt::WhatsThisCursor);
    SetColour(Label5, {QPalette::WindowText}, QColor(0, 0, 0xC0));
    SetColour(Command1, {QPalette::Button}, Qt::white);

    CountdownTicker = new CatchUpTicker(1000, this);
    ClockTicker = new WallSecondTicker(this);
    FlashTicker = new QTimer(this);
    // Qt's default coarse timers may be off by 5 percent, which is 25 ms on a 500 ms flash.
    FlashTicker->setTimerType(Qt::PreciseTimer);
    ClockTicker->Start();
}

void Form1::ConnectEvents()
{
    for (ClickLabel* label : {Label1, Label2, Label3, Label4})
        connect(label, &ClickLabel::clicked, this, &Form1::StepOpacity);
    connect(Label5, &ClickLabel::clicked, this, &Form1::ShowHelpBox);
    connect(Command1, &QPushButton::clicked, this, &Form1::OkFlow);
    connect(Text1, &EntryBox::enterPressed, this, &Form1::OkFlow);
    // toggled fires for a user's click and for a value set in code alike.
    connect(Check1, &QCheckBox::toggled, this, &Form1::ApplyStacking);
    connect(CountdownTicker, &CatchUpTicker::tick, this, &Form1::CountdownStep);
    connect(ClockTicker, &WallSecondTicker::tick, this, &Form1::ShowClockLine);
    connect(FlashTicker, &QTimer::timeout, this, &Form1::Flash);
}

void Form1::LoadStep()
{
    AlphaDu = 150;
    ApplyOpacity();
    // Reads back the icon set in CreateControls.
    Image1->ShowPicture(windowIcon().pixmap(QSize(32, 32)));
    CountdownTicker->Stop();
    FlashTicker->stop();
    FlashTicker->setInterval(500);
    ShowClockLine();
    Label2->ShowText(QString::fromUtf8(kStartLineAtLoad));

    SetColour(Label5, {QPalette::WindowText}, QColor(0, 0, 255));
    SetColour(this, {QPalette::Window}, Qt::white);
    setAutoFillBackground(true);
    for (QCheckBox* check : {Check1, Check2}) {
        // A check box fills its background in the button role.
        SetColour(check, {QPalette::Window, QPalette::Button}, Qt::white);
        check->setAutoFillBackground(true);
    }
    Line1->SetColour(QColor(150, 150, 150));
    // The box starts unchecked, so this emits toggled and thereby runs ApplyStacking.
    Check1->setChecked(true);
}

void Form1::OkFlow()
{
    // A refused entry leaves the ticker as it was, running or stopped.
    if (StartCountdown(Countdown, Text1->text().toStdString()) == StartResult::Accepted) {
        CountdownTicker->Start();
        Label2->ShowText(Text(StartLine(Now())));
        // Set up the sound output now, after the start shows and well
        // before the alarm, so the window's start-up never pays for it.
        QTimer::singleShot(0, this, [this] { chime_->Prepare(); });
        return;
    }
    ShowMessageBox(this, QMessageBox::Warning, QStringLiteral("Error!"),
                   QStringLiteral("The time you set was uncorrect!"));
    // Reached only after the box is closed, so the user can correct the entry right away.
    Text1->setFocus();
}

// Any result other than Remaining counts as the end.
void Form1::CountdownStep()
{
    if (StepCountdown(Countdown) == StepResult::Remaining)
        Label3->ShowText(Text(CountdownText(Countdown)));
    else
        TimeUp();
}

// LoadStep calls this too, otherwise the label would show its text from the definition until the
// first tick.
void Form1::ShowClockLine() { Label1->ShowText(Text(ClockLine(Now()))); }

void Form1::ShowHelpBox()
{
    const QString text = QStringLiteral("This is a small program that can help you to countdown.\n"
                                        "Set up the countdown hour,press enter,that's all!\n\n"
                                        "Visit " HORLO_WEB_ADDRESS " for more infomation!\n"
                                        "Thank you for using!");
    ShowMessageBox(this, QMessageBox::Information, QStringLiteral("Help info"), text);
}

bool Form1::event(QEvent* event)
{
    // Only the first activation counts: later ones come from switching
    // between applications or closing a box.
    if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        CaptureFlashTarget();
    }
    return QWidget::event(event);
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    // The latest press decides: a right press while the left button is held clears the flag, so no
    // click follows.
    backgroundPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the window still gets its release here, hence the bounds check: in a
    // width of 212, x = 211 counts and x = 212 does not.
    const bool click = backgroundPressed_ && event->button() == Qt::LeftButton
                    && rect().contains(event->position().toPoint());
    backgroundPressed_ = false;
    event->accept();
    if (click)
        StepOpacity();
}

}  // namespace horlo
