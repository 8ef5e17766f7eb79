// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What the window's behaviour needs of a window toolkit. A front end (Qt on
// Linux, Win32 on Windows) implements it over its own controls, and the
// tickers' wake-up and clocks (TickerHost, ticker_set.h); the behaviour
// (form1.h) decides what is called, when and in which order. Every call is
// made on the window's thread and its result, where the window system has
// one, is ignored. Controls are created from the window's definition
// (form_definition.h) with everything the table gives them: texts, places,
// fonts (font_stand_ins.h, caption_fit.h), colours, pointers, names for
// assistive technology and the focus chain.
//
// The hooks with a body may be left as they are by a front end whose
// window system has nothing to do for them; each says what its default is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "behaviour/form_definition.h"
#include "behaviour/late_chime.h"
#include "countdown/status_texts.h"

namespace horlo {

// A window system's handle of a window; 0 stands for none.
using NativeHandle = std::uintptr_t;

enum class BoxIcon { None, Exclamation, Information };

class FormView {
public:
    virtual ~FormView() = default;

    // A label's text, the label then sized to fit it; or the entry box's text.
    virtual void SetText(ControlId control, std::string_view text) = 0;
    // The entry box's text as typed, in UTF-8.
    virtual std::string EntryText() const = 0;
    virtual void SetFocus(ControlId control) = 0;

    // A check box's value. Setting it raises no click event: the behaviour
    // raises one itself where the window expects it.
    virtual bool IsTicked(ControlId check) const = 0;
    virtual void SetTicked(ControlId check, bool ticked) = 0;

    // Text colour of a label, colour of the line; background of a control.
    // Colours are never system colours here.
    virtual void SetForeColour(ControlId control, Colour colour) = 0;
    virtual void SetBackColour(ControlId control, Colour colour) = 0;
    // The window's own background, which shows through the labels.
    virtual void SetWindowBackColour(Colour colour) = 0;
    // The colour the desktop's theme gives a system colour now (its window
    // text, its button text), never itself a system colour.
    virtual Colour SystemColourNow(SystemColour colour) const = 0;
    // The colour a control's background shows in where the toolkit's style
    // paints it in a colour of its own, not the one the window gives it (a
    // style that draws every button's face itself); none where it shows the
    // window's, as by default.
    virtual std::optional<Colour> BackgroundShownIn(ControlId /*control*/) const { return std::nullopt; }
    // The image box shows the window's icon at its natural size.
    virtual void ShowWindowIcon(ControlId image) = 0;

    // A message box with one OK button, modal to the application; returns
    // when it has been closed. Tickers keep ticking while it is open. Where
    // the window system lets a program ask, the box and the window come into
    // view on the workspace the user is on, also when the window was
    // minimised or left on another one. Once the box is on the screen, as
    // far as the window system tells, Form1::OnBoxShown is called from
    // within; a window system that never tells leaves it out.
    virtual void ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title) = 0;
    // The box above will probably be asked for within about a second: get
    // it ready now (built, laid out, its window created but not shown), so
    // that showing it at the deadline costs the least. Returns at once; the
    // work may follow once the event loop runs. The next ShowMessageBox
    // with the same text, icon and title shows the box held ready, and
    // lets it go when it closes. Only one box is held ready: preparing
    // another replaces it. By default nothing is held ready: a window
    // system that builds its box in the showing (Windows' MessageBox) has
    // nothing to prepare.
    virtual void PrepareMessageBox(std::string_view /*text*/, BoxIcon /*icon*/, std::string_view /*title*/) {}
    // The box held ready is no longer expected: its memory is given back.
    // Does nothing when none is held.
    virtual void DropPreparedMessageBox() {}

    // The alarm is shown: tells the desktop too (a notification, with the
    // program's icon and name), for a user who does not see the window.
    // Returns at once and never makes the window wait for the desktop;
    // where the desktop cannot be told, nothing else changes and the
    // program says so once at most. Where the user acts on it (a click on
    // the notification), Form1::OnAnnouncementActivated is called. By
    // default nothing is announced.
    virtual void Announce(std::string_view /*title*/, std::string_view /*text*/) {}
    // The user has seen the alarm: the announcement is taken back, also
    // when it is still on its way. Nothing when none was made.
    virtual void WithdrawAnnouncement() {}
    // The window and the box open over it come into view, above the other
    // windows, with the keyboard focus on the box. Nothing by default.
    virtual void BringBoxForward() {}

    // The whole window drawn at this opacity, 0 (invisible) to 255.
    virtual void SetOpacity(std::uint8_t alpha) = 0;
    // Above all ordinary windows, or back among them; place and size kept.
    virtual void SetTopmost(bool topmost) = 0;
    // Why no window can be kept on top here, in a few words for the user;
    // empty where one can. A window system that always can need not say.
    virtual std::string WhyNotOnTop() const { return {}; }
    // A control greyed out for good, WHY being what a screen reader or a
    // tooltip tells of it. Called only where WhyNotOnTop has a reason.
    virtual void DisableControl(ControlId /*control*/, std::string_view /*why*/) {}

    // The program's window that is active now, or 0.
    virtual NativeHandle ActiveWindow() = 0;
    // invert: turns the window's caption and task bar entry from the
    // active look to the attention-demanding one or back; otherwise back
    // to the normal look. A handle of 0 flashes nothing. A window system
    // whose desktops show attention from a state held (X11) holds it from
    // the first invert until the normal look is asked for.
    virtual void FlashWindow(NativeHandle window, bool invert) = 0;

    // A countdown has started and will end with PlayChime: gets the
    // chime's playback ready (its output loaded, the sound system reached)
    // without making the window wait for any of it. Returns at once.
    virtual void PrepareChime() = 0;
    // Starts one playback of the embedded chime and returns at once; a
    // playback still running is cut off. The chime keeps to the rule of
    // late_chime.h, counted from this call.
    virtual void PlayChime() = 0;
    // Ends the program at once.
    virtual void Quit() = 0;

    virtual TimeOfDay Now() = 0;
};

}  // namespace horlo
