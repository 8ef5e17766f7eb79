#include "win32/form_window.h"

#include <algorithm>
#include <string>

#include "countdown/local_clock.h"
#include "win32/control_notifications.h"
#include "win32/dpi.h"
#include "win32/message_box.h"
#include "win32/ok_button.h"
#include "win32/resource_ids.h"
#include "win32/utf8.h"

namespace horlo {
namespace {

constexpr wchar_t kWindowClass[] = L"HorloForm1";
// A fixed single border with a minimise box; without WS_MAXIMIZEBOX the
// maximise box shows greyed out.
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = 0;
// Posted by the tickers' thread when a tick may be due.
constexpr UINT kTickersWake = WM_APP + 1;
// The window's icon is drawn at its natural size.
constexpr int kIconSize = 32;

}  // namespace

FormWindow::FormWindow(HINSTANCE instance) : instance_(instance)
{
    bigIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(HORLO_ICON_RESOURCE), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(HORLO_ICON_RESOURCE), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    colours_[static_cast<std::size_t>(ControlId::Label5)] = {true, kLinkColourAtCreation, nullptr};
    colours_[static_cast<std::size_t>(ControlId::Line1)] = {true, GetSysColor(COLOR_ACTIVEBORDER), nullptr};
}

FormWindow::~FormWindow()
{
    tickers_.reset();
    for (ControlColours& colours : colours_)
        if (colours.back)
            DeleteObject(colours.back);
}

FormWindow::ControlColours& FormWindow::ColoursOf(ControlId control)
{
    return colours_[static_cast<std::size_t>(control)];
}

int FormWindow::Run()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The second press of a double-click is no click of its own.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &FormWindow::WindowProc;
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
    tickers_ = std::make_unique<Tickers>(window_, kTickersWake);

    form_.OnLoad();

    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    UpdateWindow(window_);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab between the controls, and Space and Enter on the focused one.
        if (IsDialogMessageW(window_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void FormWindow::PlaceFrame(UINT dpi, const RECT* suggested)
{
    const SIZE client{PixelsFromTwips(kClientWidthTwips, dpi), PixelsFromTwips(kClientHeightTwips, dpi)};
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
        corner = {work.left + (work.right - work.left - frame.cx) / 2,
                  work.top + (work.bottom - work.top - frame.cy) / 2};
    }
    SetWindowPos(window_, nullptr, corner.x, corner.y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->OnMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kTickersWake:
        if (tickers_)
            tickers_->DeliverDue([this](Ticker ticker) { form_.OnTick(ticker); });
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window_, focus))
                lastFocus_ = focus;
            return 0;
        }
        form_.OnActivate();
        if (!HIWORD(wParam))
            ::SetFocus(lastFocus_ ? lastFocus_ : controls_.Handle(ControlId::Text1));
        return 0;
    case WM_COMMAND:
        if (lParam)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // The image box and the line have no events; the image box takes
        // its clicks, the line lets them through to the window.
        if (InImageBox(at))
            return 0;
        if (message == WM_LBUTTONDOWN)
            form_.OnClick(ControlId::Form);
        else
            form_.OnDoubleClick(ControlId::Form);
        return 0;
    }
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == controls_.Handle(ControlId::Label5)) {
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
            DrawOkButton(item, RGB(255, 255, 255));
            return TRUE;
        }
        break;
    }
    case WM_ERASEBKGND: {
        RECT area{};
        GetClientRect(window_, &area);
        const HBRUSH back = ColoursOf(ControlId::Form).back;
        FillRect(reinterpret_cast<HDC>(wParam), &area, back ? back : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_PAINT:
        Paint();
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
    return DefWindowProcW(window_, message, wParam, lParam);
}

void FormWindow::OnCommand(int commandId, WORD notification)
{
    const ControlId control = controls_.FromCommand(commandId);
    if (control == ControlId::Form)
        return;
    switch (RowOf(control).kind) {
    case ControlKind::Label:
        if (notification == STN_CLICKED)
            form_.OnClick(control);
        else if (notification == STN_DBLCLK)
            form_.OnDoubleClick(control);
        break;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
        if (notification == BN_CLICKED)
            form_.OnClick(control);
        break;
    case ControlKind::TextBox:
        if (notification == kEnterPressed)
            form_.OnKeyDown(control, kEnterKeyCode);
        else if (notification == kDoubleClicked)
            form_.OnDoubleClick(control);
        break;
    case ControlKind::Line:
    case ControlKind::ImageBox:
        break;
    }
}

HBRUSH FormWindow::ControlBackground(HDC dc, HWND child)
{
    const ControlId control = controls_.FromHandle(child);
    const ControlColours& own = ColoursOf(control);
    const HBRUSH formBack = ColoursOf(ControlId::Form).back;
    const HBRUSH windowBrush = formBack ? formBack : GetSysColorBrush(COLOR_BTNFACE);
    if (own.hasFore)
        SetTextColor(dc, own.fore);
    if (RowOf(control).kind == ControlKind::Label) {
        // Labels are transparent: the window's background shows through.
        SetBkMode(dc, TRANSPARENT);
        return windowBrush;
    }
    LOGBRUSH back{};
    GetObjectW(own.back ? own.back : GetSysColorBrush(COLOR_BTNFACE), sizeof back, &back);
    SetBkColor(dc, back.lbColor);
    return own.back ? own.back : GetSysColorBrush(COLOR_BTNFACE);
}

void FormWindow::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    const RECT line = controls_.LineRect();
    HBRUSH lineBrush = CreateSolidBrush(ColoursOf(ControlId::Line1).fore);
    FillRect(dc, &line, lineBrush);
    DeleteObject(lineBrush);
    if (showsIcon_ && bigIcon_) {
        const POINT corner = controls_.ImageBoxCorner();
        DrawIconEx(dc, corner.x, corner.y, bigIcon_, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    }
    EndPaint(window_, &paint);
}

bool FormWindow::InImageBox(POINT client) const
{
    if (!showsIcon_)
        return false;
    const POINT corner = controls_.ImageBoxCorner();
    return client.x >= corner.x && client.x < corner.x + kIconSize && client.y >= corner.y
        && client.y < corner.y + kIconSize;
}

// FormView

void FormWindow::SetText(ControlId control, std::string_view text) { controls_.SetText(control, FromUtf8(text)); }

std::string FormWindow::EntryText() const { return ToUtf8(controls_.Text(ControlId::Text1)); }

void FormWindow::SetFocus(ControlId control)
{
    HWND child = controls_.Handle(control);
    if (!child)
        return;
    // Also where the focus returns when the window is next activated: the
    // window may be activated again after this, when a box has just closed.
    lastFocus_ = child;
    ::SetFocus(child);
}

bool FormWindow::IsTicked(ControlId check) const
{
    HWND box = controls_.Handle(check);
    return box && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void FormWindow::SetTicked(ControlId check, bool ticked)
{
    if (HWND box = controls_.Handle(check))
        SendMessageW(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FormWindow::SetForeColour(ControlId control, Colour colour)
{
    ColoursOf(control) = {true, colour, ColoursOf(control).back};
    if (HWND child = controls_.Handle(control))
        InvalidateRect(child, nullptr, TRUE);
    else
        InvalidateRect(window_, nullptr, TRUE);
}

void FormWindow::SetBackColour(ControlId control, Colour colour)
{
    ControlColours& colours = ColoursOf(control);
    if (colours.back)
        DeleteObject(colours.back);
    colours.back = CreateSolidBrush(colour);
    InvalidateRect(window_, nullptr, TRUE);
    // The labels show the window's background through.
    for (const ControlRow& row : kControls)
        if (HWND child = controls_.Handle(row.id))
            InvalidateRect(child, nullptr, TRUE);
}

void FormWindow::ShowWindowIcon(ControlId)
{
    showsIcon_ = true;
    InvalidateRect(window_, nullptr, TRUE);
}

void FormWindow::SwitchTicker(Ticker ticker, bool on) { tickers_->Switch(ticker, on); }

void FormWindow::SetTickerInterval(Ticker ticker, int milliseconds) { tickers_->SetInterval(ticker, milliseconds); }

void FormWindow::ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    horlo::ShowMessageBox(window_, text, icon, title);
}

void FormWindow::SetOpacity(std::uint8_t alpha)
{
    const LONG style = GetWindowLongA(window_, GWL_EXSTYLE);
    SetWindowLongA(window_, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window_, 0, alpha, LWA_ALPHA);
}

void FormWindow::SetTopmost(bool topmost)
{
    // SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED: only the stacking changes.
    SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, 0x23);
}

NativeHandle FormWindow::ActiveWindow() { return reinterpret_cast<NativeHandle>(GetActiveWindow()); }

void FormWindow::FlashWindow(NativeHandle window, bool invert)
{
    ::FlashWindow(reinterpret_cast<HWND>(window), invert ? TRUE : FALSE);
}

void FormWindow::PlayChime() { chime_.Play(); }

void FormWindow::Quit() { ExitProcess(0); }

TimeOfDay FormWindow::Now() { return LocalTimeOfDayNow(); }

}  // namespace horlo
