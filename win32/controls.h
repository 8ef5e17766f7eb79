// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The window's controls made from the window definition: one child window
// per control (the line is drawn by the window itself, and so is the image
// box's picture), their fonts, names for assistive technology, and their
// places and sizes turned from twips into pixels at the window's
// resolution. Labels size themselves to their text.

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "behaviour/form_definition.h"

namespace horlo {

// A control's command identifier, which is also its child window's
// identifier: this plus its ControlId, clear of IDOK and IDCANCEL, which
// dialog keys send to the window.
inline constexpr int kFirstCommandId = 100;

class Controls final {
public:
    Controls() = default;
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    // Creates the child windows in focus order, which is also the order of
    // the Tab key; Place must follow.
    void Create(HWND parent);
    // Fonts, places and sizes at this resolution; also after a change of it.
    void Place(UINT dpi);

    HWND Handle(ControlId id) const;
    // The control of a child window or a command identifier, if any.
    std::optional<ControlId> FromHandle(HWND child) const;
    std::optional<ControlId> FromCommand(int commandId) const;
    int CommandOf(ControlId id) const;

    // A label's or the entry box's text; a label is fitted to it first,
    // but one that the text makes smaller keeps its size for now (see
    // FitLabel).
    void SetText(ControlId id, const std::wstring& text);
    // Brings the labels that kept their size down to their texts: to be
    // called at each turn of the program's own message loop, not a box's.
    // Nothing is done for a label that fits.
    void FitShrunkLabels();
    std::wstring Text(ControlId id) const;

    // Where the window draws the line, in pixels.
    RECT LineRect() const;

private:
    // Captions of like controls in one font drawn at one size
    // (behaviour/caption_fit.h).
    void ShareCaptionSizes();
    // Sizes a label to a text it shows or is about to show, or to no less
    // than it has now.
    enum class Shrink { Now, Later };
    void FitLabel(ControlId id, const std::wstring& text, Shrink shrink);
    // Sets a label's size, and has the window paint what it uncovers.
    void Resize(ControlId id, SIZE size);

    std::array<HWND, kControls.size()> handles_{};
    // Labels that are never shown, each naming the control after it for
    // assistive technology, which names an edit control by the static
    // control before it (the edit control's own text is what it holds).
    std::array<HWND, kControls.size()> names_{};
    std::array<HFONT, kControls.size()> fonts_{};
    std::array<SIZE, kControls.size()> fitted_{};  // labels' sizes as last set
    std::array<SIZE, kControls.size()> wanted_{};  // the sizes their texts ask for
    // Where label texts are measured: one memory device context for the
    // window's life, rather than a label's own for every new text.
    HDC measuring_ = nullptr;
    UINT dpi_ = 96;
};

}  // namespace horlo
