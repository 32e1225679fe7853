#!/usr/bin/env python3
"""Quorbel's figures, each beside an anchor run in the same way on the same machine.

Each pair is run alternately several times (the program, its anchor, the program,
...) and the median of each side is shown with their ratio, so that a figure reads
the same on a faster or a busier machine. Processor time (user + system) is used
rather than time by the clock, since the machine may be shared. A row whose
command is missing or fails says "not available".

Run through scripts/bench, which builds what this needs first.
"""

import argparse
import glob
import mmap
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOT_AVAILABLE = "not available"


class Failed(Exception):
    pass


def run(command, env=None):
    """Runs command as a whole process: its processor time in ms and its peak memory in
    KiB, read by os.wait4 for this one process, and the key=value pairs it printed."""
    if not os.path.exists(command[0]) and shutil.which(command[0]) is None:
        raise Failed(f"{command[0]} is missing")
    with tempfile.TemporaryFile() as out_file, tempfile.TemporaryFile() as err_file:
        try:
            process = subprocess.Popen(command, stdout=out_file, stderr=err_file, env=env)
        except OSError as error:
            raise Failed(str(error)) from error
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        out_file.seek(0)
        err_file.seek(0)
        out = out_file.read().decode(errors="replace")
        err = err_file.read().decode(errors="replace")
    if process.returncode != 0:
        raise Failed(f"{os.path.basename(command[0])} ended with {process.returncode}: {err.strip()[-300:]}")
    values = {}
    for token in out.split():
        key, sep, value = token.partition("=")
        if sep:
            values[key] = value
    return (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss, values


def knows(program, mode):
    """Whether program was built with the command-line mode; a quorbel_bench that
    does not know a mode runs its whole table instead, which takes minutes."""
    # Mapped, not read: a child starts with this process's memory as its peak, so this
    # process stays small.
    try:
        with open(program, "rb") as file, mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ) as data:
            return data.find(mode.encode() + b"\0") >= 0
    except (OSError, ValueError):
        return False


def figure(result, key):
    """A figure a run printed (key=...), or its processor time ("cpu") or peak memory ("rss")."""
    cpu, rss, values = result
    if key == "cpu":
        return cpu
    if key == "rss":
        return float(rss)
    if key not in values:
        raise Failed(f"no {key}= in the output")
    return float(values[key])


class Table:
    def __init__(self):
        self.rows = []

    def add(self, name, ours, anchor, ratio):
        self.rows.append((name, ours, anchor, ratio))

    def missing(self, name, why):
        self.rows.append((name, NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE))
        print(f"  {name}: {why}", file=sys.stderr)

    def print(self):
        print("| Figure | Quorbel | Anchor | Ratio |")
        print("|---|---|---|---|")
        for row in self.rows:
            print("| " + " | ".join(row) + " |")


def ms(value):
    return f"{value:.1f} ms" if value < 100 else f"{value:.0f} ms"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def ratio(ours, anchor):
    return f"{ours / anchor:.2f}×" if anchor > 0 else "—"


def alternate(runs, first, second):
    """Runs the two measurements alternately; the median of each."""
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(first())
        theirs.append(second())
    return ours, theirs


def median_of(results, key):
    return statistics.median(figure(result, key) for result in results)


class Bench:
    def __init__(self, build, runs, work):
        self.build = build
        self.runs = runs
        self.work = work
        self.table = Table()
        self.env = dict(os.environ)
        self.env.setdefault("QT_QPA_PLATFORM", "offscreen")
        # The program's folder tree and data go into a home of its own, never the user's.
        home = os.path.join(work, "home")
        os.makedirs(home, exist_ok=True)
        self.env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

    def program(self, name):
        for path in (os.path.join(self.build, name), os.path.join(self.build, "bench", name),
                     os.path.join(self.build, "src", name)):
            if os.path.exists(path):
                return path
        return os.path.join(self.build, name)

    def require(self, mode):
        bench = self.program("quorbel_bench")
        if not knows(bench, mode):
            raise Failed(f"quorbel_bench has no {mode}")

    def anchor_script(self, name):
        return [sys.executable, os.path.join(SOURCE, "bench", "anchors", name)]

    def start(self):
        quorbel = [self.program("quorbel")]
        bare = [self.program("quorbel_bare_window")]
        texts = bare + ["--texts"]
        env = dict(self.env, QUORBEL_QUIT_AFTER_FIRST_PAINT="1")
        names = ("Start to first paint, processor time", "Start to first paint, peak memory")
        try:
            # The first start creates the folder tree and copies the samples; the rest start as usual.
            run(quorbel, env)
            run(bare, env)
            ours, theirs = alternate(max(self.runs * 3, 9), lambda: run(quorbel, env),
                                     lambda: run(bare, env))
        except Failed as why:
            for name in names:
                self.table.missing(name, why)
            return
        for name, key, show in ((names[0], "cpu", ms), (names[1], "rss", mib)):
            a, b = median_of(ours, key), median_of(theirs, key)
            note = f" (+{(a - b) / 1024:.1f} MiB)" if key == "rss" else ""
            self.table.add(name, show(a), show(b) + " (bare Qt window)", ratio(a, b) + note)
        # The same window with the opening texts and nothing else: how much of the start
        # is the content any program must draw, and how much is Quorbel's own.
        name = "Start to first paint, processor time, against a window of the same texts"
        try:
            ours, theirs = alternate(max(self.runs * 3, 9), lambda: run(quorbel, env),
                                     lambda: run(texts, env))
        except Failed as why:
            self.table.missing(name, why)
            return
        a, b = median_of(ours, "cpu"), median_of(theirs, "cpu")
        self.table.add(name, ms(a), ms(b) + " (bare window with the texts)", ratio(a, b))

    def start_instructions(self):
        """The start counted in instructions by callgrind, which a shared machine does not sway."""
        name = "Start to first paint, instructions (callgrind)"
        env = dict(self.env, QUORBEL_QUIT_AFTER_FIRST_PAINT="1")

        def count(program):
            command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.devnull] + program
            if shutil.which("valgrind") is None:
                raise Failed("valgrind is missing")
            done = subprocess.run(command, env=env, capture_output=True, text=True, check=False)
            for line in done.stderr.splitlines():
                if "Collected :" in line:
                    return float(line.split(":")[-1])
            raise Failed(f"callgrind counted nothing: {done.stderr.strip()[-300:]}")

        try:
            a = count([self.program("quorbel")])
            b = count([self.program("quorbel_bare_window")])
            c = count([self.program("quorbel_bare_window"), "--texts"])
        except Failed as why:
            self.table.missing(name, why)
            return
        self.table.add(name, f"{a / 1e6:.1f} million", f"{b / 1e6:.1f} million (bare Qt window)", ratio(a, b))
        self.table.add(name + ", against a window of the same texts", f"{a / 1e6:.1f} million",
                       f"{c / 1e6:.1f} million (bare window with the texts)", ratio(a, c))

    def make_tests(self):
        folder = os.path.join(self.work, "tests")
        try:
            self.require("--make-tests")
            run([self.program("quorbel_bench"), "--make-tests", folder], self.env)
        except Failed as why:
            print(f"  test fixtures: {why}", file=sys.stderr)
            return None
        return folder

    def reading(self, folder):
        kinds = (("short.csv", "short questions"), ("long.csv", "60-character fields"),
                 ("quotes.csv", "fields with doubled quotes"))
        bench = self.program("quorbel_bench")
        floor = self.program("quorbel_read_floor")
        question_floor = self.program("quorbel_question_floor")
        for file_name, kind in kinds:
            path = os.path.join(folder, file_name) if folder else ""
            size = f" {os.path.getsize(path) / 1e6:.1f} MB" if path and os.path.exists(path) else ""
            name = f"Read a{size} test of {kind}"
            anchors = ((self.anchor_script("csv_read.py"), "Python csv"), ([floor], "reading floor"),
                       ([question_floor], "reading floor with the question list"))
            for anchor, anchor_name in anchors:
                row = f"{name} (against the {anchor_name})"
                try:
                    if not path or not os.path.exists(path):
                        raise Failed(f"{file_name} was not made")
                    self.require("--read")
                    ours, theirs = alternate(self.runs, lambda: run([bench, "--read", path], self.env),
                                             lambda: run(anchor + [path], self.env))
                    a, b = median_of(ours, "cpu_ms"), median_of(theirs, "cpu_ms")
                except Failed as why:
                    self.table.missing(row, why)
                    continue
                self.table.add(row, ms(a), f"{ms(b)} ({anchor_name})", ratio(a, b))

    def check(self, folder):
        name = "Check a test with --check, per file"
        try:
            files = sorted(glob.glob(os.path.join(folder, "check", "*.csv"))) if folder else []
            if len(files) < 2:
                raise Failed("no check/*.csv fixtures")
            quorbel = [self.program("quorbel"), "--check"]
            python = self.anchor_script("csv_read.py")

            # The start of each process is the same whatever the count; what one more
            # file costs is the difference between all files and one, shared out.
            def per_file(command):
                many = run(command + files, self.env)
                one = run(command + files[:1], self.env)
                return (figure(many, "cpu") - figure(one, "cpu")) / (len(files) - 1)

            ours, theirs = [], []
            for _ in range(self.runs):
                ours.append(per_file(quorbel))
                theirs.append(per_file(python))
            a, b = statistics.median(ours), statistics.median(theirs)
        except Failed as why:
            self.table.missing(name, why)
            return
        self.table.add(f"{name} ({len(files)} files against 1)", f"{a:.2f} ms", f"{b:.2f} ms (Python csv)",
                       ratio(a, b))

    def big_window(self, folder):
        name = "Pick and load a 16 MiB test, peak memory"
        bench = self.program("quorbel_bench")
        try:
            path = os.path.join(folder, "big.csv") if folder else ""
            if not path or not os.path.exists(path):
                raise Failed("big.csv was not made")
            self.require("--window-with-test")
            self.require("--bare-window-peak")
            ours, theirs = alternate(self.runs, lambda: run([bench, "--window-with-test", path], self.env),
                                     lambda: run([bench, "--bare-window-peak"], self.env))
            a, b = median_of(ours, "peak_kib"), median_of(theirs, "peak_kib")
        except Failed as why:
            self.table.missing(name, why)
            return
        self.table.add(name, mib(a), mib(b) + " (bare window)", f"{ratio(a, b)} (+{(a - b) / 1024:.1f} MiB)")

    def class_results(self):
        names = ("Class results of 100,000 blocks × 30 questions, processor time",
                 "Class results of 100,000 blocks × 30 questions, peak memory")
        bench = self.program("quorbel_bench")
        folder = os.path.join(self.work, "class")
        try:
            self.require("--make-class")
            run([bench, "--make-class", folder, "100000", "30"], self.env)
            quorbel = [self.program("quorbel"), "--report", folder, "-o", os.devnull]
            python = self.anchor_script("class_results.py") + [folder]
            # Each run takes seconds: fewer alternations than the quick pairs.
            ours, theirs = alternate(max(1, min(self.runs, 3)), lambda: run(quorbel, self.env),
                                     lambda: run(python, self.env))
        except Failed as why:
            for name in names:
                self.table.missing(name, why)
        else:
            for name, key, show in ((names[0], "cpu", ms), (names[1], "rss", mib)):
                a, b = median_of(ours, key), median_of(theirs, key)
                self.table.add(name, show(a), show(b) + " (Python)", ratio(a, b))
        shutil.rmtree(folder, ignore_errors=True)

        name = "Class results of 10,000 blocks with every view, processor time"
        views = os.path.join(self.work, "class-views")
        try:
            self.require("--make-class")
            self.require("--class-views")
            run([bench, "--make-class", views, "10000", "30"], self.env)
            results = [run([bench, "--class-views", views], self.env) for _ in range(self.runs)]
            a = median_of(results, "cpu_ms")
        except Failed as why:
            self.table.missing(name, why)
        else:
            self.table.add(name, ms(a), "—", "—")
        shutil.rmtree(views, ignore_errors=True)

    def one_test_reports(self):
        """The report of 100,000 attempts at one test, each attempt in a file of its own,
        by 24 students (a class that retakes the test all year) and by 100,000 (a district
        that takes it once), as CSV and as JSON: its peak memory against the goal of 150 MiB."""
        bench = self.program("quorbel_bench")
        goal = 150 * 1024.0
        for students in (24, 100000):
            names = {kind: f"Report of 100,000 attempts at one test by {students:,} students, {kind.upper()}, "
                           "peak memory" for kind in ("csv", "json")}
            folder = os.path.join(self.work, f"one-test-{students}")
            try:
                self.require("--make-one-test")
                run([bench, "--make-one-test", folder, "100000", str(students), "30"], self.env)
            except Failed as why:
                for name in names.values():
                    self.table.missing(name, why)
                continue
            for kind, name in names.items():
                quorbel = [self.program("quorbel"), "--report", folder, "--format", kind, "-o", os.devnull]
                try:
                    # Each run takes seconds and the peak hardly varies: a few runs are enough.
                    results = [run(quorbel, self.env) for _ in range(max(1, min(self.runs, 3)))]
                except Failed as why:
                    self.table.missing(name, why)
                    continue
                rss, cpu = median_of(results, "rss"), median_of(results, "cpu")
                self.table.add(name, f"{mib(rss)} ({ms(cpu)} processor time)", f"{mib(goal)} (goal)",
                               ratio(rss, goal))
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--runs", type=int, default=5, help="alternations of each pair (default 5)")
    parser.add_argument("--no-class", action="store_true", help="skip the slow class-results pair")
    parser.add_argument("--only-start", action="store_true", help="only the start to first paint")
    parser.add_argument("--instructions", action="store_true",
                        help="also count the start's instructions with callgrind")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="quorbel-bench-") as work:
        bench = Bench(os.path.abspath(options.build), max(1, options.runs), work)
        print("Measuring the start...", file=sys.stderr)
        bench.start()
        if options.instructions:
            bench.start_instructions()
        if not options.only_start:
            print("Making the test fixtures...", file=sys.stderr)
            folder = bench.make_tests()
            print("Measuring reading and checking...", file=sys.stderr)
            bench.reading(folder)
            bench.check(folder)
            bench.big_window(folder)
            if not options.no_class:
                print("Measuring class results...", file=sys.stderr)
                bench.class_results()
                bench.one_test_reports()
        bench.table.print()


if __name__ == "__main__":
    main()
