// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/form_window.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

#include "countdown/boot_clock.h"
#include "countdown/local_clock.h"
#include "resources/embedded.h"
#include "sound/chime_player.h"
#include "qt/accessible_roles.h"
#include "qt/caret_rest.h"
#include "qt/click_label.h"
#include "qt/desktop_notifier.h"
#include "qt/entry_box.h"
#include "qt/message_box.h"
#include "qt/native_window.h"
#include "qt/rule_line.h"

namespace horlo {
namespace {

constexpr int kFrameWaits = 20;
constexpr int kFrameWaitMs = 50;
constexpr Qt::WindowStates kStretchedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

QtFormWindow::QtFormWindow(QWidget* parent)
    : QWidget(parent),
      timeSource_(&LocalTimeOfDayNow),
      bootClock_(&BootClockMilliseconds),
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
    controls_ = BuildControls(this);
    controls_.Label5->SetLink(true);
    caretRest_ = std::make_unique<CaretRest>();
    // A precise timer: a coarse one may be 5 % off, 50 ms on a second.
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    ForwardEvents();
}

QtFormWindow::~QtFormWindow() = default;

void QtFormWindow::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    behaviour_.OnLoad();
    // Its thread made before the window shows, while the program has room
    // for it; at the alarm the chime's connection may have taken that.
    Notifier();
}

void QtFormWindow::SetUpFrame()
{
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    // Without a maximise button and with a fixed size, most window managers
    // refuse to maximise (the others are asked to undo it: changeEvent).
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, kFrame.minimiseButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, kFrame.maximiseButton);
    flags.setFlag(Qt::WindowCloseButtonHint, kFrame.closeButton);
    setWindowFlags(flags);
    static_assert(!kFrame.resizable, "the window is made of a fixed size");
    setFixedSize(ToQRect(ClientArea(kDesignDpi)).size());
    // An image for every size it is shown at: Qt would otherwise scale the
    // nearest, and a scaled icon looks soft. Read as PNG and nothing else:
    // a reader left to guess the format would load every image plugin (and
    // with them the SVG library and libjpeg) to ask each whether it knows
    // the file.
    QIcon icon;
    const QDir icons(QString::fromUtf8(embedded::kIcons));
    for (const QString& name : icons.entryList(QDir::Files)) {
        QImageReader reader(icons.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        // The images for file managers' large views are not the window's.
        if (reader.size().width() <= 2 * kIconPixelsAt96)
            icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
}

QString QtFormWindow::MissingEffects() const { return native_->MissingEffects(); }

void QtFormWindow::showEvent(QShowEvent* event)
{
    Load();
    if (windowHandle()) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

// The first exposure comes once the window manager has mapped the window
// in its frame: from then on it takes state requests. Every exposure or
// its end (minimised, hidden) is seen here before the window is drawn.
bool QtFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (!mapped_ && windowHandle()->isExposed()) {
            mapped_ = true;
            OnFirstMapped();
        }
        exposed_ = windowHandle()->isExposed();
        ReportVisibility();
    }
    return QWidget::eventFilter(watched, event);
}

void QtFormWindow::OnFirstMapped()
{
    if (native_->CanKeepAbove() && keptAbove_)
        native_->SetKeptAbove(winId(), true);
    CentreFrame(kFrameWaits);
    native_->WatchCovering(winId(), [this](bool covered) {
        covered_ = covered;
        ReportVisibility();
        // Drawn now, before the window system's request to draw what shows
        // again is answered from what was drawn before.
        if (!covered)
            repaint();
    });
}

void QtFormWindow::ReportVisibility() { behaviour_.OnVisibilityChange(exposed_ && !covered_); }

// Placed by its client area before mapping, the window is now centred by its
// whole frame. Some window managers (Fluxbox) tell their frame only after
// mapping, so it is looked for a while before Qt's guess is taken.
void QtFormWindow::CentreFrame(int waitsLeft)
{
    const QScreen* where = screen();
    QWindow* window = windowHandle();
    // Written once more, after the move: mutter as a Wayland compositor
    // reads it only once the window is mapped, and a window placed before
    // its frame was known was kept transparent until now.
    auto showOpacity = qScopeGuard([this] { native_->SetOpacity(winId(), opacity_); });
    if (!where || !window)
        return;
    QMargins extents = native_->FrameExtents(winId());
    if (extents.isNull() && waitsLeft > 0 && native_->StatesFrameExtents()) {
        showOpacity.dismiss();
        QTimer::singleShot(kFrameWaitMs, this, [this, waitsLeft] { CentreFrame(waitsLeft - 1); });
        return;
    }
    if (extents.isNull())
        extents = window->frameMargins() * window->devicePixelRatio();
    const QPoint client = CentredClientCorner(extents);
    if (!native_->MoveClientTo(winId(), client) && Scaled(client) != geometry().topLeft())
        window->setPosition(Scaled(client));
    placedAt_ = Scaled(client);
}

// The window manager states its frame in the window system's pixels; Qt's
// coordinates are those divided by the scale factor (1.75 at 168 dots per
// inch), so the sum is made in the former.
QPoint QtFormWindow::CentredClientCorner(const QMargins& extents) const
{
    const QScreen* where = screen();
    if (!where || !windowHandle())
        return geometry().topLeft();
    const qreal ratio = windowHandle()->devicePixelRatio();
    const auto device = [ratio](int length) { return qRound(length * ratio); };
    const QRect free = where->availableGeometry();
    const QRect area(device(free.left()), device(free.top()), device(free.width()), device(free.height()));
    const QSize frame = QSize(device(width()), device(height())).grownBy(extents);
    return QPoint(CentredStart(area.left(), area.width(), frame.width()) + extents.left(),
                  CentredStart(area.top(), area.height(), frame.height()) + extents.top());
}

QPoint QtFormWindow::Scaled(const QPoint& devicePixels) const
{
    const qreal ratio = windowHandle() ? windowHandle()->devicePixelRatio() : 1.0;
    return QPoint(qRound(devicePixels.x() / ratio), qRound(devicePixels.y() / ratio));
}

void QtFormWindow::PlaceBeforeShowing()
{
    const QMargins extents = native_->FrameExtentsBeforeMapping(winId());
    // Scaled by a fraction, Qt tells the window manager to size the window
    // in steps of 2 pixels (1.75 rounded) from a base of -2, and mutter
    // makes a client area of 371 pixels 372; from the fixed size itself,
    // the steps reach it.
    if (QWindow* handle = windowHandle())
        handle->setBaseSize(size());
    // Nothing of it is drawn until CentreFrame writes its opacity again.
    if (extents.isNull())
        native_->SetOpacity(winId(), 0);
    // By the client area's own place, which the window manager keeps.
    const QPoint client = Scaled(CentredClientCorner(extents));
    if (QWindow* handle = windowHandle())
        handle->setPosition(client);
    else
        move(client);
}

// Window managers that maximise a window of fixed size anyway (Fluxbox), or
// let another program resize it (IceWM), are asked to put it back where it
// was, at its size.
void QtFormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        behaviour_.OnSystemColoursChange();
    if (event->type() == QEvent::WindowStateChange && (windowState() & kStretchedStates))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~kStretchedStates);
            PutBack();
        });
}

void QtFormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mapped_ && size() != minimumSize() && !(windowState() & kStretchedStates))
        QTimer::singleShot(0, this, &QtFormWindow::PutBack);
}

// Where the window stands at its own size: the place to go back to.
void QtFormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (mapped_ && size() == minimumSize() && windowState() == Qt::WindowNoState)
        placedAt_ = geometry().topLeft();
}

void QtFormWindow::PutBack()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    if (placedAt_)
        window->setGeometry(QRect(*placedAt_, minimumSize()));
    else
        window->resize(minimumSize());
}

void QtFormWindow::ForwardEvents()
{
    for (const ControlRow& row : kControls) {
        if (!TakesClicks(row.kind))
            continue;
        const ControlId id = row.id;
        ClickLabel* label = controls_.Label(id);
        connect(label, &ClickLabel::pressed, this, [this, id] { behaviour_.OnPointerPress(id); });
        connect(label, &ClickLabel::released, this, [this, id](bool overIt) { behaviour_.OnPointerRelease(id, overIt); });
        connect(label, &ClickLabel::doublePressed, this, [this, id] { behaviour_.OnPointerDoublePress(id); });
        connect(label, &ClickLabel::activated, this, [this, id] { behaviour_.OnClick(id); });
    }
    connect(controls_.Command1, &QPushButton::clicked, this, [this] { behaviour_.OnClick(ControlId::Command1); });
    connect(controls_.Text1, &EntryBox::enterPressed, this,
            [this] { behaviour_.OnKeyDown(ControlId::Text1, kEnterKeyCode); });
    connect(controls_.Text1, &EntryBox::doubleClicked, this,
            [this] { behaviour_.OnPointerDoublePress(ControlId::Text1); });
    // clicked, unlike toggled, comes from the user alone, by mouse or key.
    connect(controls_.Check1, &QCheckBox::clicked, this, [this] { behaviour_.OnClick(ControlId::Check1); });
    connect(controls_.Check2, &QCheckBox::clicked, this, [this] { behaviour_.OnClick(ControlId::Check2); });
    connect(&wake_, &QTimer::timeout, this, [this] { behaviour_.OnWake(); });
}

bool QtFormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        behaviour_.OnActivate();
    return QWidget::event(event);
}

void QtFormWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        behaviour_.OnPointerPress(ClickTarget::Background());
}

void QtFormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        behaviour_.OnPointerRelease(ClickTarget::Background(), rect().contains(event->position().toPoint()));
}

// Keys the focused control leaves alone come here: F1 among them.
void QtFormWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    behaviour_.OnHelpKey();
}

void QtFormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        behaviour_.OnPointerDoublePress(ClickTarget::Background());
}

void QtFormWindow::SetText(ControlId control, std::string_view text)
{
    if (control == ControlId::Text1)
        controls_.Text1->setText(Text(text));
    else if (ClickLabel* label = controls_.Label(control))
        label->ShowText(Text(text));
}

std::string QtFormWindow::EntryText() const { return controls_.Text1->text().toStdString(); }

void QtFormWindow::SetFocus(ControlId control)
{
    if (QWidget* widget = controls_.Widget(control))
        widget->setFocus();
}

bool QtFormWindow::IsTicked(ControlId check) const
{
    const QCheckBox* box = controls_.Check(check);
    return box && box->isChecked();
}

void QtFormWindow::SetTicked(ControlId check, bool ticked)
{
    if (QCheckBox* box = controls_.Check(check))
        box->setChecked(ticked);
}

void QtFormWindow::DisableControl(ControlId control, std::string_view why)
{
    if (QWidget* widget = controls_.Widget(control)) {
        widget->setEnabled(false);
        widget->setAccessibleDescription(Text(why));
        widget->setToolTip(Text(why));
    }
}

void QtFormWindow::SetForeColour(ControlId control, Colour colour)
{
    if (control == ControlId::Line1) {
        controls_.Line1->SetColour(ToQColor(colour, palette()));
        return;
    }
    QWidget* widget = controls_.Widget(control);
    if (!widget)
        return;
    // Labels and check boxes draw their text in the window text role, a
    // button in its own, and some styles (adwaita-qt's) a check box's in the
    // text role; a greyed-out control keeps the theme's grey.
    QPalette colours = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            colours.setColor(group, role, ToQColor(colour, colours));
        if (RowOf(control).kind == ControlKind::CheckBox)
            colours.setColor(group, QPalette::Text, ToQColor(colour, colours));
    }
    widget->setPalette(colours);
}

std::optional<Colour> QtFormWindow::BackgroundShownIn(ControlId control) const
{
    // Styles draw a button's face from its palette or in colours of their
    // own: the face is what the button, drawn once aside, covers most of.
    // What it leaves uncovered shows the window's white, which is no news.
    QWidget* widget = controls_.Widget(control);
    if (!widget || RowOf(control).kind != ControlKind::PushButton)
        return std::nullopt;
    const QImage face = widget->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (const QRgb pixel = face.pixel(x, y); qAlpha(pixel) == 255)
                ++counts[pixel & RGB_MASK];
    if (counts.empty())
        return std::nullopt;
    const QRgb most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    return Rgb(static_cast<std::uint8_t>(qRed(most)), static_cast<std::uint8_t>(qGreen(most)),
               static_cast<std::uint8_t>(qBlue(most)));
}

Colour QtFormWindow::SystemColourNow(SystemColour colour) const
{
    // The application's palette is the theme's; the window's own has the
    // white the load step gave it.
    const QColor theme = ToQColor(ColourOf(colour), QApplication::palette());
    return Rgb(static_cast<std::uint8_t>(theme.red()), static_cast<std::uint8_t>(theme.green()),
               static_cast<std::uint8_t>(theme.blue()));
}

void QtFormWindow::SetBackColour(ControlId control, Colour colour)
{
    QWidget* widget = controls_.Widget(control);
    if (!widget)
        return;
    // A check box fills its background in the button role, and its box in
    // the base role: both on the window's own white, with the text on it.
    if (RowOf(control).kind == ControlKind::CheckBox)
        SetColour(widget, {QPalette::Window, QPalette::Button, QPalette::Base}, ToQColor(colour, palette()));
    else
        SetColour(widget, {QPalette::Window, QPalette::Button}, ToQColor(colour, palette()));
    widget->setAutoFillBackground(true);
}

void QtFormWindow::SetWindowBackColour(Colour colour)
{
    SetColour(this, {QPalette::Window, QPalette::Button}, ToQColor(colour, palette()));
    setAutoFillBackground(true);
}

void QtFormWindow::ShowWindowIcon(ControlId image)
{
    if (ClickLabel* label = controls_.Label(image))
        label->ShowPicture(windowIcon().pixmap(QSize(IconSide(kDesignDpi), IconSide(kDesignDpi))));
}

void QtFormWindow::ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    // The window first, so that its workspace is in view and it is restored
    // when its box shows; an active window is not asked again.
    if (mapped_ && (!isActiveWindow() || isMinimized()))
        native_->Activate(winId());
    std::unique_ptr<QMessageBox> box;
    if (readyBox_ && readyBox_->icon == ToQIcon(icon) && readyBox_->title == Text(title)
        && readyBox_->text == Text(text))
        box = std::move(readyBox_->box);
    readyBox_.reset();
    if (!box)
        box = BuildMessageBox(this, ToQIcon(icon), Text(title), Text(text));
    openBoxes_.push_back(box.get());
    RunMessageBox(
        *box, [this](QWidget& shown) { native_->Activate(shown.winId()); }, [this] { behaviour_.OnBoxShown(); });
    openBoxes_.pop_back();
}

void QtFormWindow::BringBoxForward()
{
    native_->Activate(winId());
    if (!openBoxes_.empty()) {
        QMessageBox* box = openBoxes_.back();
        box->raise();
        box->activateWindow();
        native_->Activate(box->winId());
    }
}

DesktopNotifier& QtFormWindow::Notifier()
{
    if (!notifier_)
        notifier_ = std::make_unique<DesktopNotifier>(
            QString::fromUtf8(kWindowCaption), QImage(QString::fromUtf8(embedded::kIcon64), "PNG"),
            QGuiApplication::desktopFileName(), [this] {
                // From the notifier's thread to the window's.
                QMetaObject::invokeMethod(this, [this] { behaviour_.OnAnnouncementActivated(); });
            });
    return *notifier_;
}

void QtFormWindow::Announce(std::string_view title, std::string_view text) { Notifier().Show(Text(title), Text(text)); }

void QtFormWindow::WithdrawAnnouncement()
{
    if (notifier_)
        notifier_->Withdraw();
}

void QtFormWindow::PrepareMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    readyBox_ = ReadyBox{ToQIcon(icon), Text(title), Text(text), nullptr};
    // Built once the event loop runs, after the tick that asked has drawn.
    QTimer::singleShot(0, this, [this] {
        if (readyBox_ && !readyBox_->box)
            readyBox_->box = BuildMessageBox(this, readyBox_->icon, readyBox_->title, readyBox_->text);
        // The announcement that comes with the alarm's box, made ready too.
        Notifier();
    });
}

void QtFormWindow::DropPreparedMessageBox() { readyBox_.reset(); }

void QtFormWindow::PrepareChime()
{
    // After the start line shows, so the start does not wait for loading.
    QTimer::singleShot(0, this, [this] { chime_->Prepare(); });
}

void QtFormWindow::PlayChime() { chime_->Play(); }

void QtFormWindow::Quit() { quit_(); }

void QtFormWindow::WakeIn(std::int64_t milliseconds)
{
    // Past a day of waiting (never, for these tickers) Qt's int would
    // overflow; waking early is harmless.
    constexpr std::int64_t kLongestWaitMs = std::int64_t{24} * 3600 * 1000;
    wake_.start(static_cast<int>(std::min(milliseconds, kLongestWaitMs)));
}

void QtFormWindow::CancelWake() { wake_.stop(); }

}  // namespace horlo
