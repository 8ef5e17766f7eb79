// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The program's end asked for from outside its window: the session ending
// (SIGHUP, SIGTERM), a task manager (SIGTERM) or Ctrl+C in a terminal
// (SIGINT). Each is taken as a quit: the event loops are left, so an open
// box returns, what the desktop was told is taken back and the program
// ends with status 0. Left to the signals' own default, the program would
// vanish with its never-expiring "Time Up!" notification still on screen.

namespace horlo::end_on_signals {

// From here on, each of those signals ends the application's event loops
// (all of them, nested ones too). Called once, on the application's
// thread, after the application object exists. A signal the program was
// started with ignored (nohup) stays ignored. Once one has come, the
// signals have their defaults again: a second one ends the program at
// once, whatever the first is still waiting for. A program not ended a
// second after the first is ended by that signal's default, whatever
// holds it up; SIGALRM is taken for that.
void Arm();

}  // namespace horlo::end_on_signals
