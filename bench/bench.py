#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Horlo's benchmarks, side by side with a baseline measured in the same run.

Run through bench/run, which builds what is needed and provides the desktop
(Xvfb, openbox, a PulseAudio null sink). Prints a Markdown table.
BENCH_ONLY=windows measures the Windows rows alone (horlo.exe under Wine).
Every figure is a median with its minimum and maximum over BENCH_RUNS runs
(default 7), Horlo and the baseline alternating, and the ratio of each
Horlo run to the baseline run beside it.
"""

import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

BIN = sys.argv[1]
RUNS = int(os.environ.get("BENCH_RUNS", "7"))
IDLE_SECONDS = int(os.environ.get("BENCH_IDLE_SECONDS", "60"))
CLOCK_SECONDS = int(os.environ.get("BENCH_CLOCK_SECONDS", "60"))
# The Windows build's programs (bench/run builds them); without it, no Windows rows.
WINDOWS_BIN = os.environ.get("BENCH_WINDOWS_BIN")
ALARM_LENGTH = "0.005"  # hours: 18 s
ALARM_SECONDS = 18.0

HORLO = ([f"{BIN}/horlo"], "Horlo")
BASELINE = ([f"{BIN}/bench_baseline", "--naive-alarm"], "Baseline")
# Other desktop timers and clocks, measured where installed.
PEERS = [
    (["gnome-clocks"], "Clocks"),
    (["kteatime"], "KTeaTime"),
    (["xclock"], "xclock"),
]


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


def window_of(pid):
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "."],
                         capture_output=True, text=True)
    return out.stdout.split()[0]


def type_length(pid, text):
    window = window_of(pid)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "5", text], check=True)


def stats(values):
    return statistics.median(values), min(values), max(values)


class Table:
    def __init__(self):
        self.rows = []

    def add(self, what, unit, ours, base=None, target="", ratios=None):
        def cell(values, fmt):
            if not values:
                return "—"
            med, lo, hi = stats(values)
            return f"{fmt.format(med)} ({fmt.format(lo)}–{fmt.format(hi)})"
        fmt = "{:.0f}" if unit in ("KiB", "wake-ups/min") else "{:.1f}"
        if ratios is None and base:
            ratios = [a / b for a, b in zip(ours, base) if b]
        self.rows.append((what, unit, cell(ours, fmt), cell(base or [], fmt),
                          cell(ratios or [], "{:.2f}"), target))

    def markdown(self):
        lines = ["| measure | unit | Horlo | baseline | ratio | target |",
                 "|---|---|---|---|---|---|"]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def measure_startups(programs, label):
    """Time to map and memory 2 s later, the programs taken in turn each run
    so that a slow spell of the machine falls on all of them alike."""
    results = {}
    for run in range(RUNS):
        for name, program in programs:
            pid, ms = start(program)
            time.sleep(2)
            rss, hwm = memory_kib(pid)
            stop(pid)
            results.setdefault(name, []).append((ms, rss, hwm))
            log(f"{label} {name} run {run + 1}: {ms:.1f} ms, RSS {rss} KiB, high-water {hwm} KiB")
    return results


def startup_and_memory(table):
    programs = [("Horlo", HORLO), ("baseline", BASELINE)]
    programs += [(p[1], p) for p in PEERS if shutil.which(p[0][0])]
    results = measure_startups(programs, "start-up")
    h, b = results["Horlo"], results["baseline"]
    col = lambda rows, i: [r[i] for r in rows]
    table.add("start-up: exec to map", "ms", col(h, 0), col(b, 0), "within 1.10x")
    table.add("resident memory 2 s after map", "KiB", col(h, 1), col(b, 1), "within 1.15x")
    table.add("memory high-water 2 s after map", "KiB", col(h, 2), col(b, 2), "within 1.15x")
    for name, rows in results.items():
        if name in ("Horlo", "baseline"):
            continue
        table.add(f"{name} start-up (peer)", "ms", col(rows, 0), col(b, 0))
        table.add(f"{name} resident memory (peer)", "KiB", col(rows, 1), col(b, 1))


def idle_cost(table):
    cpu = {"Horlo": [], "baseline": []}
    wake = {"Horlo": [], "baseline": []}
    for run in range(RUNS):
        pids = {"Horlo": start(HORLO)[0], "baseline": start(BASELINE)[0]}
        time.sleep(3)
        before = {name: cpu_and_wakeups(pid) for name, pid in pids.items()}
        time.sleep(IDLE_SECONDS)
        after = {name: cpu_and_wakeups(pid) for name, pid in pids.items()}
        for name, pid in pids.items():
            per_minute = 60.0 / IDLE_SECONDS
            cpu[name].append((after[name][0] - before[name][0]) / 1e6 * per_minute)
            wake[name].append((after[name][1] - before[name][1]) * per_minute)
            stop(pid)
        log(f"idle run {run + 1}: CPU ms/min {cpu['Horlo'][-1]:.1f} vs {cpu['baseline'][-1]:.1f}, "
            f"wake-ups/min {wake['Horlo'][-1]:.0f} vs {wake['baseline'][-1]:.0f}")
    table.add("idle CPU time", "ms/min", cpu["Horlo"], cpu["baseline"], "no more than baseline")
    table.add("idle wake-ups", "wake-ups/min", wake["Horlo"], wake["baseline"], "no more than baseline")


def alarm(program, stall):
    pid, _ = start(program)
    time.sleep(0.5)
    type_length(pid, ALARM_LENGTH)
    stall_args = ["--stall", str(pid), "6000", "5000"] if stall else []
    (ms,) = map_watch("trigger", program[1], "40000", *stall_args, "--", "xdotool", "key", "Return")
    time.sleep(2)
    rss, hwm = memory_kib(pid)
    stop(pid)
    return float(ms) - ALARM_SECONDS * 1000, rss, hwm


def alarms(table):
    for stall in (False, True):
        late = {"Horlo": [], "baseline": []}
        mem = {"Horlo": [], "baseline": []}
        for run in range(RUNS):
            for name, program in (("Horlo", HORLO), ("baseline", BASELINE)):
                lateness, rss, hwm = alarm(program, stall)
                late[name].append(lateness)
                mem[name].append((rss, hwm))
                log(f"alarm{' with stall' if stall else ''} {name} run {run + 1}: {lateness:+.1f} ms, RSS {rss} KiB")
        what = "alarm lateness, 18 s countdown" + (", 5 s stall" if stall else "")
        target = "0 to 50 ms" if stall else "0 to 20 ms, never early"
        table.add(what, "ms", late["Horlo"], late["baseline"], target, ratios=[])
        if not stall:
            table.add("resident memory after one alarm", "KiB", [m[0] for m in mem["Horlo"]],
                      [m[0] for m in mem["baseline"]])
            table.add("memory high-water after one alarm", "KiB", [m[1] for m in mem["Horlo"]],
                      [m[1] for m in mem["baseline"]])


def in_process(table):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    sink = subprocess.run(["pactl", "get-default-sink"], capture_output=True, text=True).stdout.strip()
    if sink:
        env["HORLO_BENCH_MONITOR"] = sink + ".monitor"
    out = subprocess.run([f"{BIN}/bench_in_process", str(CLOCK_SECONDS), str(RUNS)],
                         capture_output=True, text=True, env=env, timeout=CLOCK_SECONDS + 60 * RUNS).stdout
    series = {}
    for line in out.splitlines():
        name, *values = line.split()
        series[name] = [float(v) for v in values]
    table.add("clock line change after second boundary", "ms", series.get("clock_phase_horlo", []),
              series.get("clock_phase_plain", []), "within 20 ms", ratios=[])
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
    table.rows.append(("sound: alarms heard whole", "count", whole(series["sound_heard_horlo"]),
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
    try:
        for program in programs.values():
            pid, _ = start(program)
            stop(pid)
        results = measure_startups(list(programs.items()), "Windows start-up")
    finally:
        subprocess.run([wineserver, "-k"], env=env)
    h, b = results["Horlo"], results["baseline"]
    col = lambda rows, i: [r[i] for r in rows]
    table.add("Windows, under Wine: start-up, exec to map", "ms", col(h, 0), col(b, 0))
    table.add("Windows, under Wine: resident memory 2 s after map", "KiB", col(h, 1), col(b, 1))
    sizes = [os.path.getsize(f"{WINDOWS_BIN}/horlo.exe")], [os.path.getsize(f"{WINDOWS_BIN}/bench_win32_baseline.exe")]
    table.add("Windows: size of the executable", "KiB", [sizes[0][0] / 1024], [sizes[1][0] / 1024])


def main():
    table = Table()
    if os.environ.get("BENCH_ONLY") != "windows":
        startup_and_memory(table)
        in_process(table)
        alarms(table)
        idle_cost(table)
    if WINDOWS_BIN:
        windows_rows(table)
    print(f"Runs: {RUNS}; idle minute: {IDLE_SECONDS} s; clock line over {CLOCK_SECONDS} s; "
          f"machine: {os.cpu_count()} cores.\n")
    print(table.markdown())


if __name__ == "__main__":
    main()
