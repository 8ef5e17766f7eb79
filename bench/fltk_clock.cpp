// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A physical reference for the idle rows: a clock of Horlo's shape on
// FLTK, a small toolkit, updating a label just past each wall-clock second
// from a one-shot timeout. Title "FLTK clock".

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <ctime>

namespace {

double SecondsToNextSecond()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto into = duration_cast<milliseconds>(now - floor<seconds>(now)).count();
    return static_cast<double>(1000 - into + 3) / 1000.0;
}

void Tick(void* data)
{
    static char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(text, sizeof text, "Now:  %H:%M:%S", &local);
    static_cast<Fl_Box*>(data)->label(text);
    Fl::add_timeout(SecondsToNextSecond(), Tick, data);
}

}  // namespace

int main(int argc, char** argv)
{
    Fl_Window window(212, 192, "FLTK clock");
    Fl_Box clock(8, 8, 200, 25, "");
    clock.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    window.end();
    window.show(argc, argv);
    Tick(&clock);
    return Fl::run();
}
