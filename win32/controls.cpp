// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/controls.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <commctrl.h>

#include "behaviour/caption_fit.h"
#include "win32/click_label.h"
#include "win32/control_fonts.h"
#include "win32/entry_box.h"
#include "win32/ok_button.h"
#include "win32/utf8.h"

namespace horlo {
namespace {

struct Kind {
    const wchar_t* windowClass;
    DWORD style;
};

Kind KindOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        // Lines break only at line feeds; a click is reported.
        return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY};
    case ControlKind::TextBox:
        return {L"EDIT", WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL};
    case ControlKind::PushButton:
        return {L"BUTTON", WS_TABSTOP | BS_OWNERDRAW};
    case ControlKind::CheckBox:
        return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX};
    case ControlKind::ImageBox:
        // The window draws its picture; its text is its name, never drawn.
        // Its clicks are its own, not the background's.
        return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY};
    case ControlKind::Line:
        break;
    }
    return {nullptr, 0};
}

}  // namespace

// The place of a control at a resolution: the image box takes its
// picture's size, nothing of the definition's size for it left.
RECT PlaceAt(const ControlRow& row, UINT dpi)
{
    const int resolution = static_cast<int>(dpi);
    PixelRect place = PlaceOf(row.id, resolution);
    if (row.kind == ControlKind::ImageBox)
        place.width = place.height = IconSide(resolution);
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

Controls::~Controls()
{
    if (measuring_)
        DeleteDC(measuring_);
    for (HFONT font : fonts_)
        if (font)
            DeleteObject(font);
}

void Controls::Create(HWND parent)
{
    // The Tab key follows the order of creation: the focus chain first,
    // then what takes no focus.
    std::vector<const ControlRow*> inCreationOrder;
    for (ControlId id : FocusChain())
        inCreationOrder.push_back(&RowOf(id));
    for (const ControlRow& row : kControls)
        if (std::find(inCreationOrder.begin(), inCreationOrder.end(), &row) == inCreationOrder.end())
            inCreationOrder.push_back(&row);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    for (const ControlRow* row : inCreationOrder) {
        const Kind kind = KindOf(row->kind);
        if (!kind.windowClass)
            continue;
        const int command = CommandOf(row->id);
        // Each control a group of its own: the dialog keys' arrows move the
        // focus only within a group, so they then leave it where it is.
        const DWORD group = TakesFocus(row->kind) && !kArrowKeysMoveFocus ? WS_GROUP : 0;
        const bool namedByText = row->kind != ControlKind::TextBox;
        if (row->accessibleName && !namedByText)
            names_[RowIndexOf(row->id)] = CreateWindowExW(0, L"STATIC", FromUtf8(row->accessibleName).c_str(),
                                                          WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, parent, nullptr,
                                                          instance, nullptr);
        const char* text = row->accessibleName && namedByText ? row->accessibleName : row->text;
        HWND child = CreateWindowExW(0, kind.windowClass, FromUtf8(text).c_str(),
                                     WS_CHILD | WS_VISIBLE | kind.style | group, 0, 0, 0, 0, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(command)), instance, nullptr);
        handles_[RowIndexOf(row->id)] = child;
        if (row->kind == ControlKind::TextBox)
            MakeEntryBox(child);
        else if (row->kind == ControlKind::PushButton)
            MakeOkButton(child);
        else if (TakesClicks(row->kind))
            MakeClickLabel(child);
    }
}

void Controls::Place(UINT dpi)
{
    dpi_ = dpi;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        HWND child = handles_[i];
        if (!child)
            continue;
        const ControlRow& row = kControls[i];
        HFONT old = fonts_[i];
        fonts_[i] = CreateControlFont(row, child, dpi);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[i]), FALSE);
        if (old)
            DeleteObject(old);
        const RECT place = PlaceAt(row, dpi);
        SetWindowPos(child, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Labels fit their text from the start; the definition's size is
        // only where they begin.
        if (row.kind == ControlKind::Label) {
            fitted_[i] = {place.right - place.left, place.bottom - place.top};
            FitLabel(row.id, Text(row.id), Shrink::Now);
        }
        InvalidateRect(child, nullptr, TRUE);
    }
    ShareCaptionSizes();
}

void Controls::ShareCaptionSizes()
{
    std::array<int, kControls.size()> fitted{};
    for (std::size_t i = 0; i < kControls.size(); ++i)
        fitted[i] = fonts_[i] ? LetterPixels(fonts_[i]) : 0;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (!handles_[i] || !fonts_[i] || !HasFixedCaption(kControls[i].id))
            continue;
        const int shared = SharedCaptionSize(kControls[i].id, [&](ControlId id) { return fitted[RowIndexOf(id)]; });
        if (shared <= 0 || shared == fitted[i])
            continue;
        HFONT old = std::exchange(fonts_[i], ResizedFont(fonts_[i], shared));
        SendMessageW(handles_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[i]), TRUE);
        DeleteObject(old);
    }
}

HWND Controls::Handle(ControlId id) const { return handles_[RowIndexOf(id)]; }

std::optional<ControlId> Controls::FromHandle(HWND child) const
{
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (child && handles_[i] == child)
            return kControls[i].id;
    return std::nullopt;
}

std::optional<ControlId> Controls::FromCommand(int commandId) const
{
    for (const ControlRow& row : kControls)
        if (CommandOf(row.id) == commandId && Handle(row.id))
            return row.id;
    return std::nullopt;
}

int Controls::CommandOf(ControlId id) const { return kFirstCommandId + static_cast<int>(id); }

void Controls::SetText(ControlId id, const std::wstring& text)
{
    HWND child = Handle(id);
    if (!child)
        return;
    // A label is fitted before it takes its text: the static control paints
    // a new text at once, so it is then painted once, at its new size,
    // rather than once before the move and again after it.
    if (RowOf(id).kind == ControlKind::Label)
        FitLabel(id, text, Shrink::Later);
    SetWindowTextW(child, text.c_str());
}

void Controls::FitShrunkLabels()
{
    for (const ControlRow& row : kControls)
        if (row.kind == ControlKind::Label)
            Resize(row.id, wanted_[RowIndexOf(row.id)]);
}

std::wstring Controls::Text(ControlId id) const
{
    HWND child = Handle(id);
    if (!child)
        return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Controls::FitLabel(ControlId id, const std::wstring& text, Shrink shrink)
{
    if (!measuring_)
        measuring_ = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(measuring_, fonts_[RowIndexOf(id)]);
    RECT fit{0, 0, 0, 0};
    // An empty label keeps the height of one line.
    DrawTextW(measuring_, text.empty() ? L" " : text.c_str(), -1, &fit,
              DT_CALCRECT | DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
    if (text.empty())
        fit.right = 0;
    SelectObject(measuring_, old);
    const SIZE wanted{fit.right, fit.bottom};
    wanted_[RowIndexOf(id)] = wanted;
    // A label that a text makes smaller may keep its size for now: it
    // paints all of its area with the new text in any case. What a smaller
    // label uncovers is the window's to repaint, and that repaint comes at
    // the next turn of whichever loop turns next. A box's loop shows the
    // box only once it finds nothing left to do, and the stop line shrinks
    // just before the "Time Up!" box: its repaint would come first.
    SIZE size = wanted;
    if (shrink == Shrink::Later) {
        const SIZE now = fitted_[RowIndexOf(id)];
        size = {std::max(wanted.cx, now.cx), std::max(wanted.cy, now.cy)};
    }
    Resize(id, size);
}

void Controls::Resize(ControlId id, SIZE size)
{
    // A new text of the same size (the clock line each second) leaves the
    // label where it is.
    SIZE& fitted = fitted_[RowIndexOf(id)];
    if (fitted.cx == size.cx && fitted.cy == size.cy)
        return;
    const SIZE before = std::exchange(fitted, size);
    // Grows or shrinks from the top-left corner. The label's own paint,
    // all of it, comes with its text (from Place, with the whole window's;
    // for a later shrink, it came with the text at the larger size), so its
    // old pixels are neither kept nor redrawn here; what a shrinking label
    // uncovers is the window's to paint, which leaves its children out.
    HWND label = Handle(id);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
    if (size.cx < before.cx || size.cy < before.cy) {
        RECT uncovered{0, 0, before.cx, before.cy};
        HWND parent = GetParent(label);
        MapWindowPoints(label, parent, reinterpret_cast<POINT*>(&uncovered), 2);
        InvalidateRect(parent, &uncovered, TRUE);
    }
}

RECT Controls::LineRect() const
{
    const PixelRect line = RuleRect(static_cast<int>(dpi_));
    return {line.left, line.top, line.left + line.width, line.top + line.height};
}

}  // namespace horlo
