#include "window/form1_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "countdown/local_clock.h"
#include "resources/embedded.h"
#include "sound/chime_player.h"
#include "window/accessible_roles.h"
#include "window/catch_up_ticker.h"
#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/message_box.h"
#include "window/native_window.h"
#include "window/rule_line.h"
#include "window/wall_second_ticker.h"

namespace horlo {
namespace {

constexpr int kFrameWaits = 20;
constexpr int kFrameWaitMs = 50;
constexpr Qt::WindowStates kStretchedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// Gives a widget its own colour in the given roles of its palette.
void SetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

QMessageBox::Icon ToQIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Exclamation: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Form1Window::Form1Window(QWidget* parent)
    : QWidget(parent),
      timeSource_(&LocalTimeOfDayNow),
      quit_([] { QCoreApplication::exit(0); }),
      native_(NativeWindow::ForThisPlatform()),
      chime_([] {
          // A view of the bytes in the executable itself, valid for the whole run.
          const QByteArray chime = EmbeddedChime();
          return std::make_unique<ChimePlayer>(chime.constData(), static_cast<std::size_t>(chime.size()));
      }())
{
    InstallAccessibleRoles();
    SetUpFrame();
    Controls = BuildControls(this);
    Controls.Text1->setAccessibleName(QStringLiteral("Countdown length in hours"));
    Controls.Image1->setAccessibleName(QString::fromUtf8(kWindowCaption));
    Controls.Label5->SetLink(true);
    Controls.Label5->setCursor(Qt::WhatsThisCursor);
    SetForeColour(ControlId::Label5, kLinkColourAtCreation);
    SetColour(Controls.Command1, {QPalette::Button}, Qt::white);

    CountdownTicker = new CatchUpTicker(kCountdownIntervalMs, this);
    ClockTicker = new WallSecondTicker(this);
    FlashTicker = new QTimer(this);
    FlashTicker->setTimerType(Qt::PreciseTimer);
    ClockTicker->Start();

    ForwardEvents();
    Behaviour.OnLoad();
}

Form1Window::~Form1Window() = default;

void Form1Window::SetUpFrame()
{
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    // A fixed border with minimise and close; without a maximise button
    // and with a fixed size, most window managers refuse to maximise (the
    // others are asked to undo it: changeEvent).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    // Naming the format spares probing every image plugin at start-up.
    QIcon icon;
    for (const char* path : {embedded::kIcon16, embedded::kIcon32, embedded::kIcon64})
        icon.addPixmap(QPixmap(QString::fromUtf8(path), "PNG"));
    setWindowIcon(icon);
}

QString Form1Window::MissingEffects() const { return native_->MissingEffects(); }

void Form1Window::showEvent(QShowEvent* event)
{
    if (!mapped_ && windowHandle())
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

// The first exposure comes once the window manager has mapped the window
// in its frame: from then on it takes state requests.
bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
    if (!mapped_ && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        mapped_ = true;
        windowHandle()->removeEventFilter(this);
        OnFirstMapped();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1Window::OnFirstMapped()
{
    if (native_->CanKeepAbove() && keptAbove_)
        native_->SetKeptAbove(winId(), true);
    CentreFrame(kFrameWaits);
}

// Before the window is mapped its frame is unknown, so it was placed by its
// client area; now the whole frame, title bar included, goes to the centre.
// The window manager's own account of its frame is read first; some
// (Fluxbox) give it a little after mapping, so it is looked for again for
// a while before Qt's own guess is taken.
void Form1Window::CentreFrame(int waitsLeft)
{
    const QScreen* where = screen();
    QWindow* window = windowHandle();
    if (!where || !window)
        return;
    QMargins extents = native_->FrameExtents(winId());
    if (extents.isNull() && waitsLeft > 0 && native_->StatesFrameExtents()) {
        QTimer::singleShot(kFrameWaitMs, this, [this, waitsLeft] { CentreFrame(waitsLeft - 1); });
        return;
    }
    if (extents.isNull())
        extents = window->frameMargins();
    QRect frame = geometry().marginsAdded(extents);
    frame.moveCenter(where->availableGeometry().center());
    const QPoint client = frame.topLeft() + QPoint(extents.left(), extents.top());
    if (client != geometry().topLeft())
        window->setPosition(client);
    placedAt_ = client;
}

// Window managers that maximise a window of fixed size anyway (Fluxbox), or
// let another program resize it (IceWM), are asked to put it back where it
// was, at its size.
void Form1Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & kStretchedStates))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~kStretchedStates);
            PutBack();
        });
}

void Form1Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mapped_ && size() != minimumSize() && !(windowState() & kStretchedStates))
        QTimer::singleShot(0, this, &Form1Window::PutBack);
}

// Where the window stands at its own size: the place to go back to.
void Form1Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (mapped_ && size() == minimumSize() && windowState() == Qt::WindowNoState)
        placedAt_ = geometry().topLeft();
}

void Form1Window::PutBack()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    if (placedAt_)
        window->setGeometry(QRect(*placedAt_, minimumSize()));
    else
        window->resize(minimumSize());
}

void Form1Window::ForwardEvents()
{
    const auto clickOf = [this](ControlId id) { return [this, id] { Behaviour.OnClick(id); }; };
    const auto doubleClickOf = [this](ControlId id) { return [this, id] { Behaviour.OnDoubleClick(id); }; };
    for (ControlId id : {ControlId::Label1, ControlId::Label2, ControlId::Label3, ControlId::Label4, ControlId::Label5}) {
        connect(Controls.Label(id), &ClickLabel::clicked, this, clickOf(id));
        connect(Controls.Label(id), &ClickLabel::doubleClicked, this, doubleClickOf(id));
    }
    connect(Controls.Command1, &QPushButton::clicked, this, clickOf(ControlId::Command1));
    connect(Controls.Text1, &EntryBox::enterPressed, this,
            [this] { Behaviour.OnKeyDown(ControlId::Text1, kEnterKeyCode); });
    connect(Controls.Text1, &EntryBox::doubleClicked, this, doubleClickOf(ControlId::Text1));
    // clicked, unlike toggled, comes from the user alone, by mouse or key.
    connect(Controls.Check1, &QCheckBox::clicked, this, clickOf(ControlId::Check1));
    connect(Controls.Check2, &QCheckBox::clicked, this, clickOf(ControlId::Check2));
    connect(CountdownTicker, &CatchUpTicker::tick, this, [this] { Behaviour.OnTick(Ticker::Countdown); });
    connect(ClockTicker, &WallSecondTicker::tick, this, [this] { Behaviour.OnTick(Ticker::Clock); });
    connect(FlashTicker, &QTimer::timeout, this, [this] { Behaviour.OnTick(Ticker::Flash); });
}

bool Form1Window::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Behaviour.OnActivate();
    return QWidget::event(event);
}

void Form1Window::mousePressEvent(QMouseEvent* event)
{
    backgroundPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Form1Window::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = backgroundPressed_ && event->button() == Qt::LeftButton
                    && rect().contains(event->position().toPoint());
    backgroundPressed_ = false;
    event->accept();
    if (click)
        Behaviour.OnClick(ControlId::Form);
}

// The second press of a double-click: its release is not another click.
void Form1Window::mouseDoubleClickEvent(QMouseEvent* event)
{
    backgroundPressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        Behaviour.OnDoubleClick(ControlId::Form);
}

void Form1Window::SetText(ControlId control, std::string_view text)
{
    if (control == ControlId::Text1)
        Controls.Text1->setText(Text(text));
    else if (ClickLabel* label = Controls.Label(control))
        label->ShowText(Text(text));
}

std::string Form1Window::EntryText() const { return Controls.Text1->text().toStdString(); }

void Form1Window::SetFocus(ControlId control)
{
    if (QWidget* widget = Controls.Widget(control))
        widget->setFocus();
}

bool Form1Window::IsTicked(ControlId check) const
{
    const QCheckBox* box = Controls.Check(check);
    return box && box->isChecked();
}

void Form1Window::SetTicked(ControlId check, bool ticked)
{
    if (QCheckBox* box = Controls.Check(check))
        box->setChecked(ticked);
}

void Form1Window::SetForeColour(ControlId control, Colour colour)
{
    if (control == ControlId::Line1)
        Controls.Line1->SetColour(ToQColor(colour));
    else if (QWidget* widget = Controls.Widget(control))
        SetColour(widget, {QPalette::WindowText}, ToQColor(colour));
}

void Form1Window::SetBackColour(ControlId control, Colour colour)
{
    QWidget* widget = control == ControlId::Form ? this : Controls.Widget(control);
    if (!widget)
        return;
    // A check box fills its background in the button role.
    SetColour(widget, {QPalette::Window, QPalette::Button}, ToQColor(colour));
    widget->setAutoFillBackground(true);
}

void Form1Window::ShowWindowIcon(ControlId image)
{
    if (ClickLabel* label = Controls.Label(image))
        label->ShowPicture(windowIcon().pixmap(QSize(32, 32)));
}

void Form1Window::SwitchTicker(Ticker ticker, bool on)
{
    switch (ticker) {
    case Ticker::Countdown:
        if (!on) {
            CountdownTicker->Stop();
            return;
        }
        CountdownTicker->Start();
        // Get the sound ready while the countdown runs, after the start
        // shows, so neither the window's start-up nor the alarm waits for it.
        QTimer::singleShot(0, this, [this] { chime_->Prepare(); });
        return;
    case Ticker::Clock:
        on ? ClockTicker->Start() : ClockTicker->Stop();
        return;
    case Ticker::Flash:
        on ? FlashTicker->start() : FlashTicker->stop();
        return;
    }
}

void Form1Window::SetTickerInterval(Ticker ticker, int milliseconds)
{
    // The countdown's second and the wall clock's are fixed by their clocks.
    if (ticker == Ticker::Flash)
        FlashTicker->setInterval(milliseconds);
}

void Form1Window::ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    horlo::ShowMessageBox(this, ToQIcon(icon), Text(title), Text(text));
}

void Form1Window::PlayChime() { chime_->Play(); }

void Form1Window::Quit() { quit_(); }

}  // namespace horlo
