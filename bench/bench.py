#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
"""Horlo's benchmarks, side by side with a baseline measured in the same run.

Run through bench/run, which builds what is needed and provides the desktop
(Xvfb, openbox, a PulseAudio null sink) and writes the tables into
bench/RESULTS.md. BENCH_ONLY=windows measures the Windows rows alone
(horlo.exe under Wine), BENCH_ONLY=alarms the Linux alarm rows alone.
Every figure is a median with its best and worst run over BENCH_RUNS runs
(default 7), and the ratio of each Horlo run to the baseline run beside
it.
"""

import contextlib
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

BIN = sys.argv[1]
RUNS = int(os.environ.get("BENCH_RUNS", "7"))
# Seconds each idle state is measured for; wake-ups are given per minute.
IDLE_SECONDS = int(os.environ.get("BENCH_IDLE_SECONDS", "15"))
CLOCK_SECONDS = int(os.environ.get("BENCH_CLOCK_SECONDS", "60"))
# The Windows build's programs (bench/run builds them); without it, no Windows rows.
WINDOWS_BIN = os.environ.get("BENCH_WINDOWS_BIN")
ALARM_LENGTH = "0.0025"  # hours: 9 s
ALARM_SECONDS = 9.0
# A caret blinks for ten seconds after the last key; the active rows are
# measured after that.
CARET_SETTLE_SECONDS = 12
HORLO = ([f"{BIN}/horlo"], "Horlo")
BASELINE = ([f"{BIN}/bench_baseline", "--naive-alarm"], "Baseline")
# Other desktop timers and clocks, measured where installed.
PEERS = [
    (["gnome-clocks"], "Clocks"),
    (["kteatime"], "KTeaTime"),
    (["xclock"], "xclock"),
]
# The physical references of the idle rows: a window showing seconds wakes
# at least 60 times a minute.
REFERENCES = [
    ([f"{BIN}/bench_xlib_clock"], "Xlib clock"),
    ([f"{BIN}/bench_fltk_clock"], "FLTK clock"),
    (["xclock", "-digital", "-update", "1", "-strftime", "%H:%M:%S"], "xclock"),
]
COVER = ([f"{BIN}/bench_xlib_clock", "--cover"], "Cover")
OTHER = ([f"{BIN}/bench_xlib_clock", "--other"], "Other")


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def map_watch(*args):
    out = subprocess.run([f"{BIN}/bench_map_watch", *args], capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        raise RuntimeError(out.stderr.strip())
    return out.stdout.split()


def start(program):
    command, title = program
    pid, ms = map_watch("start", title, "15000", "--", *command)
    return int(pid), float(ms)


def running(pid):
    """True while pid runs; an exited program nobody reaps counts as gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def stop(pid):
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(100):
            if not running(pid):
                return
            time.sleep(0.02)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def memory_kib(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            fields[key] = value.split()[0] if value.split() else "0"
    return int(fields["VmRSS"]), int(fields["VmHWM"])


def cpu_and_wakeups(pid):
    """CPU nanoseconds and voluntary context switches, all threads together."""
    cpu = wakeups = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                cpu += int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        wakeups += int(line.split()[1])
        except FileNotFoundError:
            pass
    return cpu, wakeups


def window_of(title):
    """The X window of a program's main window, found by its exact title."""
    for _ in range(100):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True)
        if out.stdout.split():
            return out.stdout.split()[0]
        time.sleep(0.05)
    raise RuntimeError(f"no window titled {title}")


def pid_of_window(window, otherwise=None):
    """The process behind a window (under Wine, the Windows program's own);
    otherwise where the window does not say (_NET_WM_PID)."""
    out = subprocess.run(["xdotool", "getwindowpid", window], capture_output=True, text=True)
    return int(out.stdout.strip()) if out.stdout.strip().isdigit() else otherwise


def xdo(*args):
    subprocess.run(["xdotool", *args], capture_output=True)


def type_length(window, text):
    xdo("mousemove", "0", "0")  # the key goes to the focused window, not one under the pointer
    xdo("windowactivate", "--sync", window)
    # Not ctrl+a, which a plain Win32 edit box does not take.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "End", "shift+Home", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "5", text], check=True)


def stats(values):
    return statistics.median(values), min(values), max(values)


class Table:
    def __init__(self):
        self.rows = []

    def add(self, what, unit, ours, base=None, target="", ratios=None):
        """ours and base are run by run; a run without a figure is None,
        left out of the statistics and of the ratios, which pair runs."""
        def cell(values, fmt):
            if not values:
                return "—"
            med, lo, hi = stats(values)
            return f"{fmt.format(med)} ({fmt.format(lo)}–{fmt.format(hi)})"
        fmt = "{:.0f}" if unit in ("KiB", "wake-ups/min", "count") else "{:.1f}"
        if ratios is None and base:
            ratios = [a / b for a, b in zip(ours, base) if a is not None and b]
        ours = [v for v in ours if v is not None]
        base = [v for v in base or [] if v is not None]
        worst = fmt.format(max(ours)) if ours else "—"
        self.rows.append((what, unit, cell(ours, fmt), worst, cell(base, fmt),
                          cell(ratios or [], "{:.2f}"), target))

    def markdown(self, against="baseline"):
        lines = [f"| measure | unit | Horlo: median (best–worst) | Horlo's worst run | {against} | ratio | target |",
                 "|---|---|---|---|---|---|---|"]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def libraries(pid):
    """Shared libraries mapped into the process."""
    with open(f"/proc/{pid}/maps") as maps:
        return len({line.split()[-1] for line in maps if ".so" in line.split()[-1]})


def measure_startups(programs, label):
    """Time to map and memory 2 s later, the programs taken in turn each run
    so that a slow spell of the machine falls on all of them alike."""
    results = {}
    for run in range(RUNS):
        for name, program in programs:
            child, ms = start(program)
            time.sleep(2)
            pid = pid_of_window(window_of(program[1]), child)
            rss, hwm = memory_kib(pid)
            libs = libraries(pid)
            stop(child)
            stop(pid)
            results.setdefault(name, []).append((ms, rss, hwm, libs))
            log(f"{label} {name} run {run + 1}: {ms:.1f} ms, RSS {rss} KiB, high-water {hwm} KiB, {libs} libraries")
    return results


def col(rows, i):
    return [r[i] for r in rows]


def startup_and_memory(table):
    programs = [("Horlo", HORLO), ("baseline", BASELINE)]
    programs += [(p[1], p) for p in PEERS if shutil.which(p[0][0])]
    results = measure_startups(programs, "start-up")
    h, b = results["Horlo"], results["baseline"]
    table.add("start-up: exec to map", "ms", col(h, 0), col(b, 0), "within 1.10x")
    table.add("resident memory 2 s after map", "KiB", col(h, 1), col(b, 1), "within 1.15x")
    table.add("memory high-water 2 s after map", "KiB", col(h, 2), col(b, 2), "within 1.15x")
    table.add("shared libraries mapped 2 s after map", "count", col(h, 3), col(b, 3))
    for name, rows in results.items():
        if name in ("Horlo", "baseline"):
            continue
        table.add(f"{name} start-up (peer)", "ms", col(rows, 0), col(b, 0))
        table.add(f"{name} resident memory (peer)", "KiB", col(rows, 1), col(b, 1))


def wakeups_over(pids, seconds):
    """Wake-ups a minute (voluntary context switches of all threads, the
    ones that end a sleep) and CPU ms a minute, per pid, over a wait."""
    before = {pid: cpu_and_wakeups(pid) for pid in pids}
    time.sleep(seconds)
    after = {pid: cpu_and_wakeups(pid) for pid in pids}
    per_minute = 60.0 / seconds
    return {pid: ((after[pid][1] - before[pid][1]) * per_minute,
                  (after[pid][0] - before[pid][0]) / 1e6 * per_minute) for pid in pids}


IDLE_STATES = ["active, caret in the box", "inactive", "covered", "minimised"]


def idle_states(programs, label):
    """Every program in each idle state, the same state for all of them:
    active one at a time (with its caret, after the caret's blinking time
    without a key), then inactive, fully covered and minimised all at once,
    placed apart on the screen. Returns {state: {name: [(wake-ups, cpu)]}}."""
    results = {state: {} for state in IDLE_STATES}
    for run in range(RUNS):
        started = [(name, program, *start(program)) for name, program in programs]
        other_child, _ = start(OTHER)
        windows = {}
        for i, (name, program, child, _) in enumerate(started):
            window = window_of(program[1])
            xdo("windowmove", "--sync", window, str(40 + 300 * (i % 4)), str(60 + 300 * (i // 4)))
            windows[name] = (window, pid_of_window(window, child), child)
        xdo("windowmove", "--sync", window_of("Other"), "40", "700")
        pids = {name: w[1] for name, w in windows.items()}

        def record(state, measured):
            for name, pid in pids.items():
                if pid in measured:
                    results[state].setdefault(name, []).append(measured[pid])
            log(f"{label} {state} run {run + 1}: "
                + ", ".join(f"{n} {measured[p][0]:.0f}" for n, p in pids.items() if p in measured))

        for name in ("Horlo", "baseline"):
            if name not in windows:
                continue
            xdo("mousemove", "0", "0")
            xdo("windowactivate", "--sync", windows[name][0])
            time.sleep(CARET_SETTLE_SECONDS)
            record(IDLE_STATES[0], wakeups_over([pids[name]], IDLE_SECONDS))
        xdo("windowactivate", "--sync", window_of("Other"))
        time.sleep(3)
        record(IDLE_STATES[1], wakeups_over(list(pids.values()), IDLE_SECONDS))
        cover_child, _ = start(COVER)
        time.sleep(3)
        record(IDLE_STATES[2], wakeups_over(list(pids.values()), IDLE_SECONDS))
        stop(cover_child)
        for window, _, _ in windows.values():
            xdo("windowminimize", "--sync", window)
        time.sleep(3)
        record(IDLE_STATES[3], wakeups_over(list(pids.values()), IDLE_SECONDS))
        for _, pid, child in windows.values():
            stop(child)
            stop(pid)
        stop(other_child)
    return results


LINUX_IDLE_TARGETS = {"active, caret in the box": "at most 90", "inactive": "at most 75",
                      "covered": "at most 75", "minimised": "near 60 or fewer"}


def idle_rows(table, results, targets=None):
    for state in IDLE_STATES:
        rows = results[state]
        h, b = rows.get("Horlo", []), rows.get("baseline", [])
        table.add(f"idle wake-ups, {state}", "wake-ups/min", col(h, 0), col(b, 0),
                  (targets or {}).get(state, "no more than baseline"))
        table.add(f"idle CPU time, {state}", "ms/min", col(h, 1), col(b, 1))
        for name, values in rows.items():
            if name not in ("Horlo", "baseline"):
                table.add(f"{name} (physical reference), {state}", "wake-ups/min", col(values, 0), col(b, 0))


def idle_cost(table):
    programs = [("Horlo", HORLO), ("baseline", BASELINE)]
    programs += [(r[1], r) for r in REFERENCES if shutil.which(r[0][0]) or os.path.exists(r[0][0])]
    idle_rows(table, idle_states(programs, "idle"), LINUX_IDLE_TARGETS)


@contextlib.contextmanager
def both_cores_busy(busy=True):
    """stress-ng keeping both cores busy for the while, where asked."""
    load = subprocess.Popen(["stress-ng", "--cpu", "2", "--quiet"]) if busy else None
    try:
        yield
    finally:
        if load:
            load.terminate()
            load.wait()


def alarm(program, stall=False, busy=False):
    """One countdown to its box: ms from the Enter key's exec to the box's
    map less the countdown (what the user waits), the harness's part (to
    the key reaching the window), Horlo's own (the deadline to the map),
    and memory afterwards."""
    child, _ = start(program)
    time.sleep(0.5)
    window = window_of(program[1])
    pid = pid_of_window(window, child)
    type_length(window, ALARM_LENGTH)
    time.sleep(0.3)
    stall_args = ["--stall", str(pid), "3000", "4000"] if stall else []
    with both_cores_busy(busy):
        ms, key = (float(v) for v in map_watch("trigger", program[1], "40000", *stall_args, "--keys", window,
                                               "--", "xdotool", "key", "Return"))
    if not (stall or busy):
        time.sleep(2)  # memory after the alarm has settled: the plain series' rows
    rss, hwm = memory_kib(pid)
    stop(child)
    stop(pid)
    # Ended with its box open, Horlo withdraws its "Time Up!" notification,
    # but one killed outright (stop() after its wait) leaves it behind, and
    # the notification service keeps busy while they are shown (fourteen:
    # 382 wake-ups a second, 13 % of a processor), through every row that
    # follows.
    if shutil.which("dunstctl"):
        subprocess.run(["dunstctl", "close-all"], stderr=subprocess.DEVNULL)
    late = ms - ALARM_SECONDS * 1000
    own = ms - key - ALARM_SECONDS * 1000 if key >= 0 else None
    return late, own, key if key >= 0 else None, rss, hwm


def alarm_series(programs, label, **how):
    series = {name: [] for name, _ in programs}
    for run in range(RUNS):
        for name, program in programs:
            series[name].append(alarm(program, **how))
            late, own, key, rss, _ = series[name][-1]
            log(f"{label} {name} run {run + 1}: {late:+.1f} ms, own {own}, harness {key}, RSS {rss} KiB")
    return series


def wm_maps(table, label, busy=False):
    with both_cores_busy(busy):
        if busy:
            time.sleep(1)  # the load running, as through a countdown
        maps = [float(v) for v in map_watch("wm-map", str(RUNS))]
    table.add(f"{label}window manager: a bare window's map request to its map", "ms", maps, None,
              "the window system's part, out of the program's reach")


def alarms(table):
    programs = [("Horlo", HORLO), ("baseline", BASELINE)]
    plain = alarm_series(programs, "alarm")
    h, b = plain["Horlo"], plain["baseline"]
    table.add(f"alarm: Enter to the box's map, less the {ALARM_SECONDS:.0f} s countdown", "ms",
              col(h, 0), col(b, 0), "0 to 20 ms, never early", ratios=[])
    table.add("alarm: harness's part, xdotool's exec to the key at the window", "ms",
              col(h, 2), col(b, 2), "", ratios=[])
    table.add("alarm: Horlo's own part, deadline to the box's map", "ms",
              col(h, 1), col(b, 1), "at most 12 ms in every run", ratios=[])
    wm_maps(table, "alarm: ")
    table.add("resident memory after one alarm", "KiB", col(h, 3), col(b, 3))
    table.add("memory high-water after one alarm", "KiB", col(h, 4), col(b, 4))
    busy = alarm_series(programs, "alarm, both cores busy", busy=True)
    h, b = busy["Horlo"], busy["baseline"]
    table.add("alarm, both cores busy (stress-ng --cpu 2): own part, deadline to map", "ms",
              col(h, 1), col(b, 1), "at most 20 ms in every run", ratios=[])
    wm_maps(table, "alarm, both cores busy: ", busy=True)
    stalled = alarm_series(programs, "alarm with stall", stall=True)
    h, b = stalled["Horlo"], stalled["baseline"]
    table.add(f"alarm after a 4 s stall: Enter to map, less the countdown", "ms",
              col(h, 0), col(b, 0), "0 to 50 ms", ratios=[])


def in_process(table):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    sink = subprocess.run(["pactl", "get-default-sink"], capture_output=True, text=True).stdout.strip()
    if sink:
        env["HORLO_BENCH_MONITOR"] = sink + ".monitor"
    out = subprocess.run([f"{BIN}/bench_in_process", str(CLOCK_SECONDS), str(RUNS), str(RUNS)],
                         capture_output=True, text=True, env=env, timeout=CLOCK_SECONDS + 60 * RUNS).stdout
    series = {}
    for line in out.splitlines():
        name, *values = line.split()
        series[name] = [float(v) for v in values]
    table.add("clock line change after second boundary", "ms", series.get("clock_phase_horlo", []),
              series.get("clock_phase_plain", []), "within 20 ms", ratios=[])
    table.add("paste of a megabyte on one line (Ctrl+V), back to the user", "ms",
              series.get("paste_megabyte_horlo", []), series.get("paste_megabyte_plain", []),
              "at most 100 ms in every run")
    table.add("clock line: a tick's reading of the local time, the zone looked at afresh (against localtime_r "
              "alone, which reads it once)", "ns", series.get("clock_reading_horlo", []),
              series.get("clock_reading_plain", []))
    if "sound_unavailable" in series or not series.get("sound_latency_horlo"):
        log("no sound server: sound rows left out")
        return
    heard = lambda v: [x for x in v if x >= 0]
    table.add("sound: TimeUp to the chime's first loud sample (48 ms into it)", "ms",
              heard(series["sound_latency_horlo"]), heard(series["sound_latency_plain"]),
              "first sample within 40 ms", ratios=[])
    table.add("sound: length heard, where anything was", "s", [x for x in series["sound_heard_horlo"] if x > 0],
              [x for x in series["sound_heard_plain"] if x > 0], "all of it (1.30 s above 0.5 %)", ratios=[])
    whole = lambda v: f"{sum(1 for x in v if x >= 1.27)} of {len(v)}"
    table.rows.append(("sound: alarms heard whole", "count", whole(series["sound_heard_horlo"]), "—",
                       whole(series["sound_heard_plain"]), "—", "every one"))


def windows_rows(table):
    """horlo.exe under Wine against a bare Win32 window of its shape."""
    build = os.path.dirname(WINDOWS_BIN)
    env = dict(os.environ, WINEPREFIX=os.path.join(build, "wine-prefix"), WINEDEBUG="-all")
    wineserver = shutil.which("wineserver", path="/usr/lib/wine:" + os.environ["PATH"])
    subprocess.run([os.path.join(build, "make-prefix")], check=True)
    # A Wine server kept running, as Windows itself is already running when
    # a program starts; one start of each beforehand fills the file cache.
    subprocess.run([wineserver, "-p"], env=env, check=True)
    wine_run = os.path.join(build, "wine-run")
    programs = {"Horlo": ([wine_run, f"{WINDOWS_BIN}/horlo.exe"], "Horlo"),
                "baseline": ([wine_run, f"{WINDOWS_BIN}/bench_win32_baseline.exe"], "Baseline")}
    # The baseline with Horlo's manifest, its box in the current look: in
    # the alarm series alone, where the look costs (RESULTS.md).
    current_look = ([wine_run, f"{WINDOWS_BIN}/bench_win32_baseline_current_look.exe"], "Baseline")
    try:
        for program in [*programs.values(), current_look]:
            child, _ = start(program)
            stop(pid_of_window(window_of(program[1]), child))
            stop(child)
        results = measure_startups(list(programs.items()), "Windows start-up")
        idle = idle_states(list(programs.items()), "Windows idle")
        alarm_runs = alarm_series([*programs.items(), ("baseline, current look", current_look)], "Windows alarm")
    finally:
        subprocess.run([wineserver, "-k"], env=env)
    h, b = results["Horlo"], results["baseline"]
    table.add("start-up, exec to map", "ms", col(h, 0), col(b, 0))
    table.add("resident memory 2 s after map", "KiB", col(h, 1), col(b, 1))
    sizes = [os.path.getsize(f"{WINDOWS_BIN}/horlo.exe")], [os.path.getsize(f"{WINDOWS_BIN}/bench_win32_baseline.exe")]
    table.add("size of the executable", "KiB", [sizes[0][0] / 1024], [sizes[1][0] / 1024])
    idle_rows(table, idle)
    h, b = alarm_runs["Horlo"], alarm_runs["baseline"]
    table.add(f"alarm: Enter to the box's map, less the {ALARM_SECONDS:.0f} s countdown", "ms",
              col(h, 0), col(b, 0), ratios=[])
    table.add("alarm: own part, deadline to the box's map", "ms", col(h, 1), col(b, 1),
              "the look's cost included (row after next)")
    looks = col(alarm_runs["baseline, current look"], 1)
    table.add("alarm: own part, against the baseline with Horlo's manifest (both in the current look)", "ms",
              col(h, 1), looks, "at most 1.2x, like for like")
    table.add("alarm: the current look alone, the baseline with Horlo's manifest against the bare one", "ms",
              looks, col(b, 1), "Wine's theming, which any program in that look pays")
    wm_maps(table, "alarm: ")


def main():
    linux, windows = Table(), Table()
    only = os.environ.get("BENCH_ONLY", "")
    if only == "alarms":
        alarms(linux)
    elif only != "windows":
        startup_and_memory(linux)
        in_process(linux)
        alarms(linux)
        idle_cost(linux)
    if WINDOWS_BIN and only != "alarms":
        windows_rows(windows)
    print(f"Runs: {RUNS}; each idle state over {IDLE_SECONDS} s; clock line over {CLOCK_SECONDS} s; "
          f"alarm after {ALARM_SECONDS:.0f} s; machine: {os.cpu_count()} cores.\n")
    if linux.rows:
        print("### Linux: Horlo on Qt against a plain Qt program of its shape\n")
        print(linux.markdown("plain Qt baseline"))
    if windows.rows:
        print("\n### Windows: horlo.exe under Wine against a bare Win32 program of its shape\n")
        print(windows.markdown("bare Win32 baseline"))


if __name__ == "__main__":
    main()
