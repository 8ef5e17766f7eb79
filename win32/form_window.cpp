// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/form_window.h"

#include <optional>
#include <string>
#include <utility>

#include "countdown/local_clock.h"
#include "win32/control_notifications.h"
#include "win32/dpi.h"
#include "win32/message_box.h"
#include "win32/ok_button.h"
#include "win32/program_end.h"
#include "win32/resource_ids.h"
#include "win32/utf8.h"

namespace horlo {
namespace {

// The definition's frame: a fixed single border (no WS_THICKFRAME); without
// WS_MAXIMIZEBOX, beside a minimise box, the maximise box shows greyed out.
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | (kFrame.closeButton ? WS_SYSMENU : 0)
                            | (kFrame.minimiseButton ? WS_MINIMIZEBOX : 0) | (kFrame.maximiseButton ? WS_MAXIMIZEBOX : 0)
                            | (kFrame.resizable ? WS_THICKFRAME : 0);
constexpr DWORD kFrameExStyle = 0;
// Posted once the window shows, when the command line gave a length.
constexpr UINT kStartWithLength = WM_APP + 1;
// The shell's word of a click on the alarm's notification or its icon.
constexpr UINT kNotificationClicked = WM_APP + 2;
// The tickers' wake-up while a modal loop runs (WakeTimer).
constexpr UINT_PTR kTickersTimer = 1;
// SetWindowPos's flags for a change of stacking alone.
constexpr UINT kStackingOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED;  // 0x23

// A colour of the definition as Windows draws it.
COLORREF Resolve(Colour colour)
{
    return IsSystemColour(colour) ? GetSysColor(static_cast<int>(SystemColourOf(colour))) : colour;
}

}  // namespace

Win32FormWindow::Win32FormWindow(HINSTANCE instance) : instance_(instance)
{
    bigIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(HORLO_ICON_RESOURCE), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(HORLO_ICON_RESOURCE), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    for (const ControlRow& row : kControls) {
        Colours& colours = ColoursOf(row.id);
        if (row.fore != kKindDefault) {
            colours.hasFore = true;
            colours.fore = Resolve(row.fore);
        }
        if (row.back != kKindDefault)
            SetBack(colours, row.back);
    }
    SetBack(windowColours_, kWindowBackAtCreation);
}

Win32FormWindow::~Win32FormWindow()
{
    wake_.reset();
    if (pictureIcon_)
        DestroyIcon(pictureIcon_);
    for (Colours& colours : colours_)
        if (colours.back)
            DeleteObject(colours.back);
    if (windowColours_.back)
        DeleteObject(windowColours_.back);
}

void Win32FormWindow::SetBack(Colours& colours, Colour colour)
{
    if (colours.back)
        DeleteObject(colours.back);
    colours.backColour = Resolve(colour);
    colours.back = CreateSolidBrush(colours.backColour);
}

int Win32FormWindow::Run(const std::optional<std::string>& startLength)
{
    startLength_ = startLength;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The second press of a double-click is no click of its own.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &Win32FormWindow::WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = bigIcon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    window_ = CreateWindowExW(kFrameExStyle, kWindowClass, FromUtf8(kWindowCaption).c_str(), kFrameStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              instance_, this);
    if (!window_)
        return 1;
    controls_.Create(window_);
    const UINT dpi = DpiOf(window_);
    controls_.Place(dpi);
    PlaceFrame(dpi, nullptr);
    wake_ = std::make_unique<WakeTimer>(window_, kTickersTimer);
    notification_ = std::make_unique<TrayNotification>(window_, kNotificationClicked, smallIcon_, bigIcon_);
    taskBarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");

    form_.OnLoad();

    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
    if (startLength_)
        PostMessageW(window_, kStartWithLength, 0, 0);

    // Sleeps until a message comes or the tickers' wake-up is due.
    for (;;) {
        // Here in this loop alone: in a box's, the window's repaint of what
        // they uncover would come before the box (Controls::FitLabel).
        controls_.FitShrunkLabels();
        HANDLE wake = wake_->Handle();
        const DWORD woke = MsgWaitForMultipleObjectsEx(wake ? 1 : 0, wake ? &wake : nullptr, INFINITE, QS_ALLINPUT,
                                                       MWMO_INPUTAVAILABLE);
        if (wake && woke == WAIT_OBJECT_0) {
            // A wait that returns at once sets the queue's wake mask now,
            // before the tick paints. Under Wine the next wait would set it
            // after sending the paint to the X server, while that server is
            // busy with it: one request more at that moment, and one sleep
            // more each tick. On Windows it is one quick call.
            MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            form_.OnWake();
            continue;
        }
        // One message per wake-up: the wait above returns at once while
        // more are queued, so emptying the queue needs no look that finds
        // it empty. Under Wine that look is one more request to the Wine
        // server for each message, and most wake-ups bring only one.
        MSG message{};
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            continue;
        if (message.message == WM_QUIT)
            return static_cast<int>(message.wParam);
        if (message.message == WM_KEYDOWN && message.wParam == VK_F1) {
            form_.OnHelpKey();
            continue;
        }
        // Tab between the controls, and Space and Enter on the focused one.
        if (IsDialogMessageW(window_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32FormWindow::PlaceFrame(UINT dpi, const RECT* suggested)
{
    const PixelRect area = ClientArea(static_cast<int>(dpi));
    const SIZE client{area.width, area.height};
    const SIZE frame = FrameSizeFor(client, kFrameStyle, kFrameExStyle, dpi);
    POINT corner{};
    if (suggested) {
        corner = {suggested->left, suggested->top};
    } else {
        // Centred on the work area of the screen the window opens on.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        corner = {CentredStart(work.left, work.right - work.left, frame.cx),
                  CentredStart(work.top, work.bottom - work.top, frame.cy)};
    }
    SetWindowPos(window_, nullptr, corner.x, corner.y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK Win32FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->OnMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam != kTickersTimer || !wake_)
            break;
        wake_->TimerMessageCame();
        form_.OnWake();
        return 0;
    case WM_ENTERIDLE:
        // A box of ours is on screen with nothing left to do. (Wine's
        // message box never says so.)
        if (wParam == MSGF_DIALOGBOX)
            form_.OnBoxShown();
        return 0;
    case kNotificationClicked:
        if (TrayNotification::Activates(lParam))
            form_.OnAnnouncementActivated();
        return 0;
    case WM_ENDSESSION:
        // Windows ends the program next: its icon must not stay behind,
        // so it is taken back now, waiting a moment for the task bar.
        if (wParam)
            notification_.reset();
        return 0;
    case kStartWithLength:
        if (startLength_)
            form_.StartWithLength(*std::exchange(startLength_, std::nullopt));
        return 0;
    // Loops of Windows' own, in which the tickers' wake-up comes as WM_TIMER.
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        if (wake_)
            wake_->EnterModalLoop();
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        if (wake_)
            wake_->LeaveModalLoop();
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                lastFocus_ = focus;
            return 0;
        }
        form_.OnActivate();
        if (!HIWORD(wParam))
            ::SetFocus(lastFocus_ ? lastFocus_ : controls_.Handle(FocusChain()[0]));
        return 0;
    case WM_COMMAND:
        if (lParam)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        OnBackgroundPointer(message, lParam);
        return 0;
    case WM_SETCURSOR:
        if (const auto control = controls_.FromHandle(reinterpret_cast<HWND>(wParam));
            control && RowOf(*control).pointer == Pointer::ArrowQuestion) {
            SetCursor(LoadCursorW(nullptr, IDC_HELP));
            return TRUE;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(ControlBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_BUTTON) {
            const auto control = controls_.FromHandle(item.hwndItem);
            const Colours& colours = control ? ColoursOf(*control) : windowColours_;
            DrawOkButton(item, colours.back ? colours.backColour : GetSysColor(COLOR_BTNFACE),
                         colours.hasFore ? colours.fore : GetSysColor(COLOR_BTNTEXT));
            return TRUE;
        }
        if (item.CtlType == ODT_STATIC) {
            DrawImageBox(item);
            return TRUE;
        }
        break;
    }
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        form_.OnSystemColoursChange();
        break;
    case WM_ERASEBKGND: {
        RECT area{};
        GetClientRect(window_, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, windowColours_.back);
        return 1;
    }
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        // Windows says nothing of a window that others cover; minimised is
        // what it tells. Restored, the clock line is set before any paint.
        if (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED)
            form_.OnVisibilityChange(wParam == SIZE_RESTORED);
        return 0;
    case WM_DPICHANGED:
        controls_.Place(HIWORD(wParam));
        PlaceFrame(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    if (message == taskBarCreated_ && taskBarCreated_ != 0 && notification_) {
        notification_->TaskBarRestarted();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Presses on the window's own background: held until the release, so the
// release is seen wherever it happens. The line, drawn on the background,
// lets them through; the image box, a control, takes its own.
void Win32FormWindow::OnBackgroundPointer(UINT message, LPARAM lParam)
{
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(window_);
        if (message == WM_LBUTTONDOWN)
            form_.OnPointerPress(ClickTarget::Background());
        else
            form_.OnPointerDoublePress(ClickTarget::Background());
        return;
    case WM_LBUTTONUP: {
        if (GetCapture() != window_)
            return;
        ReleaseCapture();
        RECT client{};
        GetClientRect(window_, &client);
        form_.OnPointerRelease(ClickTarget::Background(), PtInRect(&client, at) != FALSE);
        return;
    }
    }
}

void Win32FormWindow::OnCommand(int commandId, WORD notification)
{
    const std::optional<ControlId> found = controls_.FromCommand(commandId);
    if (!found)
        return;
    const ControlId control = *found;
    const ControlKind kind = RowOf(control).kind;
    if (TakesClicks(kind)) {
        if (notification == kPressed)
            form_.OnPointerPress(control);
        else if (notification == kReleasedOver || notification == kReleasedElsewhere)
            form_.OnPointerRelease(control, notification == kReleasedOver);
        else if (notification == kDoublePressed)
            form_.OnPointerDoublePress(control);
        return;
    }
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
        if (notification == BN_CLICKED)
            form_.OnClick(control);
        break;
    case ControlKind::TextBox:
        if (notification == kEnterPressed)
            form_.OnKeyDown(control, kEnterKeyCode);
        else if (notification == kDoublePressed)
            form_.OnPointerDoublePress(control);
        break;
    case ControlKind::Label:
    case ControlKind::Line:
    case ControlKind::ImageBox:
        break;
    }
}

HBRUSH Win32FormWindow::ControlBackground(HDC dc, HWND child)
{
    const std::optional<ControlId> control = controls_.FromHandle(child);
    const Colours& own = control ? ColoursOf(*control) : windowColours_;
    if (own.hasFore)
        SetTextColor(dc, own.fore);
    if (!control || RowOf(*control).kind == ControlKind::Label) {
        // Labels are transparent: the window's background shows through.
        SetBkMode(dc, TRANSPARENT);
        return windowColours_.back;
    }
    if (!own.back) {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return GetSysColorBrush(COLOR_BTNFACE);
    }
    SetBkColor(dc, own.backColour);
    return own.back;
}

void Win32FormWindow::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    const RECT line = controls_.LineRect();
    HBRUSH lineBrush = CreateSolidBrush(ColoursOf(ControlId::Line1).fore);
    FillRect(dc, &line, lineBrush);
    DeleteObject(lineBrush);
    EndPaint(window_, &paint);
}

// The window's icon at the image box's size, from the image of that size
// in the icon: loaded anew when the resolution changes the size.
void Win32FormWindow::DrawImageBox(const DRAWITEMSTRUCT& item)
{
    FillRect(item.hDC, &item.rcItem, windowColours_.back);
    if (!showsIcon_)
        return;
    const int side = item.rcItem.right - item.rcItem.left;
    if (!pictureIcon_ || pictureSide_ != side) {
        if (pictureIcon_)
            DestroyIcon(pictureIcon_);
        pictureIcon_ = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(HORLO_ICON_RESOURCE), IMAGE_ICON, side, side, 0));
        pictureSide_ = side;
    }
    if (pictureIcon_)
        DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top, pictureIcon_, side, side, 0, nullptr, DI_NORMAL);
}

// FormView

void Win32FormWindow::SetText(ControlId control, std::string_view text) { controls_.SetText(control, FromUtf8(text)); }

std::string Win32FormWindow::EntryText() const { return ToUtf8(controls_.Text(ControlId::Text1)); }

void Win32FormWindow::SetFocus(ControlId control)
{
    HWND child = controls_.Handle(control);
    if (!child)
        return;
    // Also where the focus returns when the window is next activated: the
    // window may be activated again after this, when a box has just closed.
    lastFocus_ = child;
    ::SetFocus(child);
}

bool Win32FormWindow::IsTicked(ControlId check) const
{
    HWND box = controls_.Handle(check);
    return box && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32FormWindow::SetTicked(ControlId check, bool ticked)
{
    if (HWND box = controls_.Handle(check))
        SendMessageW(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32FormWindow::SetForeColour(ControlId control, Colour colour)
{
    ColoursOf(control).hasFore = true;
    ColoursOf(control).fore = Resolve(colour);
    if (HWND child = controls_.Handle(control))
        InvalidateRect(child, nullptr, TRUE);
    else
        InvalidateRect(window_, nullptr, TRUE);
}

Colour Win32FormWindow::SystemColourNow(SystemColour colour) const
{
    return GetSysColor(static_cast<int>(colour));
}

void Win32FormWindow::SetBackColour(ControlId control, Colour colour)
{
    SetBack(ColoursOf(control), colour);
    if (HWND child = controls_.Handle(control))
        InvalidateRect(child, nullptr, TRUE);
}

void Win32FormWindow::SetWindowBackColour(Colour colour)
{
    SetBack(windowColours_, colour);
    InvalidateRect(window_, nullptr, TRUE);
    // The labels show the window's background through.
    for (const ControlRow& row : kControls)
        if (HWND child = controls_.Handle(row.id))
            InvalidateRect(child, nullptr, TRUE);
}

void Win32FormWindow::ShowWindowIcon(ControlId image)
{
    showsIcon_ = true;
    if (HWND box = controls_.Handle(image))
        InvalidateRect(box, nullptr, TRUE);
}

void Win32FormWindow::ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    if (wake_)
        wake_->EnterModalLoop();
    horlo::ShowMessageBox(window_, text, icon, title);
    if (wake_)
        wake_->LeaveModalLoop();
}

void Win32FormWindow::Announce(std::string_view title, std::string_view text)
{
    if (!notification_)
        return;
    notification_->Show(FromUtf8(title), FromUtf8(text));
}

void Win32FormWindow::WithdrawAnnouncement()
{
    if (notification_)
        notification_->Withdraw();
}

void Win32FormWindow::BringBoxForward()
{
    // The box is asked for first: activating the window would make the
    // window its own last active popup. The window is restored and raised
    // with the box it owns, which takes the keyboard focus; Windows shows
    // the virtual desktop they are on.
    HWND box = GetLastActivePopup(window_);
    if (IsIconic(window_))
        ShowWindow(window_, SW_RESTORE);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetForegroundWindow(box ? box : window_);
}

void Win32FormWindow::SetOpacity(std::uint8_t alpha)
{
    const LONG style = GetWindowLongA(window_, GWL_EXSTYLE);
    SetWindowLongA(window_, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window_, 0, alpha, LWA_ALPHA);
}

void Win32FormWindow::SetTopmost(bool topmost)
{
    SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kStackingOnly);
}

NativeHandle Win32FormWindow::ActiveWindow() { return reinterpret_cast<NativeHandle>(GetActiveWindow()); }

void Win32FormWindow::FlashWindow(NativeHandle window, bool invert)
{
    ::FlashWindow(reinterpret_cast<HWND>(window), invert ? TRUE : FALSE);
}

void Win32FormWindow::PrepareChime() { chime_.Prepare(); }

void Win32FormWindow::PlayChime() { chime_.Play(); }

void Win32FormWindow::Quit() { EndProgram(0); }

TimeOfDay Win32FormWindow::Now() { return LocalTimeOfDayNow(); }

// TickerHost

void Win32FormWindow::WakeIn(std::int64_t milliseconds)
{
    if (wake_)
        wake_->WakeIn(milliseconds);
}

void Win32FormWindow::CancelWake()
{
    if (wake_)
        wake_->Cancel();
}

}  // namespace horlo
