#!/usr/bin/env python3
"""Takes a whole test in Quorbel by keys alone while the Orca screen reader reads it, and checks
what a blind student hears.

Everything runs in a world of its own: an X server (Xvfb), a window manager (openbox), a session
bus, the accessibility bus, speech-dispatcher speaking through espeak-ng into ALSA's null device,
Orca, and the program with a home folder of its own holding one test. The keys are typed with
xdotool; what Orca said is read from speech-dispatcher's log (its DATA lines), and each step's
words are checked against EXPECTED below. The checker only looks at the accessibility bus to
learn where the focus is and which answer is which, as a student learns it by ear.

Exit status: 0 when every check passes, 1 when one fails (the transcript is printed), 2 when the
run itself went wrong (the program or a key step never came), and 0 with "skipped: ..." only when
the X server or Orca cannot start at all.

    python3 tests/accessibility/orca_run.py build/test/quorbel tests/data/screenreader/ScreenReaderCapitals.csv
"""

import argparse
import csv
import ctypes
import html
import math
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# ---------------------------------------------------------------------------------------------
# What a student must hear, step by step. Each entry: (what it proves, a regular expression,
# how often: an exact count, or None for "at least once"). The fields in braces are filled in
# from the test and the step: {number}, {total}, {stationary}, {fluid}, {chosen}, {correct},
# {right}, {answered}, {score}; each is escaped, and a space in it matches any spacing.
# A step's words are those spoken from its first key until the speech has been quiet a while.
# ---------------------------------------------------------------------------------------------
EXPECTED = {
    # START: the first question, as the review reads a question.
    "start": [
        ("the first question is spoken with its number and its stationary part",
         r"Question {number} of {total}\W+{stationary}\W*{fluid}", None),
    ],
    # A key 1-4: the answer it chose.
    "choose": [
        ("the chosen answer is confirmed", r"{chosen}", None),
    ],
    # Enter on DONE: the marking, once, and the score; then the next question comes by itself.
    "mark right": [
        ("the marking is spoken once", r"\bCorrect\.", 1),
        ("the score is spoken", r"{right} of {answered} correct, score {score}", None),
    ],
    "mark wrong": [
        ("the marking is spoken once", r"\bWrong, the answer is {correct}\.", 1),
        ("the score is spoken", r"{right} of {answered} correct, score {score}", None),
    ],
    "next question": [
        ("the next question is spoken with its number and its stationary part",
         r"Question {number} of {total}\W+{stationary}\W*{fluid}", None),
    ],
    "last": [
        ("the end of the test is spoken", r"End of the test", None),
    ],
    # Help > About: a box in which nothing takes the focus, read as it opens, each text once.
    "about": [
        ("the About box's title is spoken", r"About the Author", None),
        ("the About box names the maker, once", r"Quorbel, by The Quorbel developers", 1),
        ("the About box's welcome is spoken, once", r"Welcome to Quorbel", 1),
        ("the About box's revision is spoken", r"Revision:?\s*D040810", None),
        ("the About box's address is spoken", r"Website:?\s*file:", None),
        ("the About box's thanks are spoken, once", r"Thank you in advance", 1),
    ],
}

# The questions answered wrongly on purpose (numbers from 1): the rest are answered rightly.
ANSWERED_WRONGLY = {4, 6}

STUDENT = "Ada"

# Seconds. Orca and the program are slow under Xvfb on a busy machine; every wait has a limit.
QUIET = 1.2            # the speech is over when the log has been quiet this long
AFTER_KEY = 1.5        # the least time to listen after a key
AFTER_MARK = 6.0       # the marking, and the next question that comes by itself after the delay
STEP_LIMIT = 25.0      # the most time one step may speak
SETUP_LIMIT = 60.0     # the most time for the bus, Orca or the program to come up
RUN_LIMIT = 180.0      # the whole run

PR_SET_CHILD_SUBREAPER = 36


class Skip(Exception):
    pass


class Broken(Exception):
    pass


def phrase(text):
    """A literal text as a pattern in which any spacing matches any spacing."""
    words = text.split()
    return r"\s*".join(re.escape(word) for word in words) if words else ""


def score_text(right, answered):
    """The score as the program writes it: a percentage cut (not rounded) to two decimals."""
    score = math.floor(10000 * right / answered) / 100
    return f"{score:.2f}".rstrip("0").rstrip(".") + " %"


def read_test(path):
    """The title and the questions (stationary, fluid, answer) of a test file."""
    with open(path, encoding="cp1252", newline="") as file:
        rows = list(csv.reader(file))
    title = rows[0][1]
    questions = []
    for row in rows[1:]:
        if row[0] == "EOT":
            break
        questions.append({"stationary": row[1], "fluid": row[2], "answer": row[3]})
    return title, questions


class Run:
    def __init__(self, arguments):
        self.arguments = arguments
        self.started = []          # every process started here, newest last
        self.deadline = time.monotonic() + RUN_LIMIT
        self.folder = tempfile.mkdtemp(prefix="quorbel-orca-")
        self.log_folder = os.path.join(self.folder, "speech")
        self.read_upto = 0         # DATA lines already handed to a step
        self.results = []          # (step, what, passed, words heard)
        self.application = None
        self.log_offset = 0        # how much of speech-dispatcher's log has been read
        self.log_rest = ""         # its last record, not yet whole
        self.utterances = []

    # -- processes ----------------------------------------------------------------------------

    def start(self, name, command, **options):
        options.setdefault("stdout", open(os.path.join(self.folder, name + ".out"), "wb"))
        options.setdefault("stderr", subprocess.STDOUT)
        options.setdefault("env", self.environment)
        process = subprocess.Popen(command, start_new_session=True, **options)
        self.started.append((name, process))
        return process

    def stop_all(self):
        # Newest first, each by its own id (and its process group, which only it and its own
        # children are in); then whatever they left behind, which this process adopted.
        for name, process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for name, process in reversed(self.started):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
        self.stop_adopted()

    def stop_adopted(self):
        signalled = {}
        end = time.monotonic() + 8
        while time.monotonic() < end:
            self.reap()
            living = self.adopted()
            if not living:
                break
            for pid in living:
                since = signalled.setdefault(pid, time.monotonic())
                try:
                    os.kill(pid, signal.SIGTERM if time.monotonic() - since < 3 else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
        self.reap()

    @staticmethod
    def adopted():
        """Processes whose parent is this one: what daemons that forked left behind."""
        own = os.getpid()
        known = set()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as file:
                    fields = file.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == own and fields[0] != "Z":
                known.add(int(entry))
        return known

    @staticmethod
    def reap():
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    # -- the world ----------------------------------------------------------------------------

    def set_up(self):
        # Daemons that fork away from their starter come back to this process, to be ended.
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        config = os.path.join(home, ".config")
        for folder in (home, runtime, config, self.log_folder, os.path.join(home, "Test", "Tests")):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        shutil.copy(self.arguments.test, os.path.join(home, "Test", "Tests"))

        environment = {key: value for key, value in os.environ.items()
                       if not key.startswith(("DBUS_", "AT_SPI", "XDG_", "QT_", "DISPLAY", "WAYLAND", "LC_",
                                              "SPEECHD"))}
        environment.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            "LANGUAGE": "en",
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
        })
        self.environment = environment

        # speech-dispatcher: espeak-ng into ALSA's null device, every text logged.
        speechd = os.path.join(config, "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as file:
            file.write('AudioOutputMethod "alsa"\n'
                       'AudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n'
                       'LogLevel 5\n'
                       f'LogDir "{self.log_folder}"\n')

        # The X server, on the first free display it finds.
        for program in ("Xvfb", "dbus-daemon", "orca", "speech-dispatcher"):
            if not shutil.which(program):
                raise Skip(f"{program} is not installed")
        read_end, write_end = os.pipe()
        xvfb = self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24",
                                   "-dpi", "96", "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        display = self.read_pipe(read_end, 15)
        os.close(read_end)
        if not display or xvfb.poll() is not None:
            raise Skip("the X server did not start")
        environment["DISPLAY"] = ":" + display.strip()

        # A session bus of its own, which everything below shares.
        read_end, write_end = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                   pass_fds=(write_end,))
        os.close(write_end)
        address = self.read_pipe(read_end, 15)
        os.close(read_end)
        if not address:
            raise Skip("no session bus")
        environment["DBUS_SESSION_BUS_ADDRESS"] = address.strip()

        self.start("openbox", ["openbox", "--sm-disable"])
        self.start("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                         "--log-level", "5", "--log-dir", self.log_folder])
        time.sleep(1)

        # The checker looks at the same buses.
        os.environ.update({key: environment[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                                 "XDG_RUNTIME_DIR", "NO_AT_BRIDGE")})
        orca = self.start("orca", ["orca", "--replace", "-u", os.path.join(home, ".local", "share", "orca")])
        # Orca greets the user when it is ready to speak.
        if not self.wait_for_speech(r".", SETUP_LIMIT) or orca.poll() is not None:
            raise Skip("Orca did not start speaking")
        self.listen(AFTER_KEY)

        quorbel_environment = dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                                   QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1", QT_AUTO_SCREEN_SCALE_FACTOR="0")
        import pyatspi  # noqa: E402  (only now: it reads the buses from the environment)
        self.pyatspi = pyatspi
        # The library's list of applications can miss one that comes later: the program is
        # also found by the events of its windows.
        pyatspi.Registry.registerEventListener(self.note_application, "object:children-changed",
                                               "window:activate", "object:state-changed:focused")
        self.pump(0.5)

        process = self.start("quorbel", [self.arguments.program], env=quorbel_environment)
        self.quorbel = process
        end = time.monotonic() + SETUP_LIMIT
        while time.monotonic() < end and self.application is None:
            self.application = self.find_application(process.pid)
            if process.poll() is not None:
                raise Broken(f"the program stopped at once (status {process.returncode})")
            self.pump(0.3)
        if self.application is None:
            raise Broken("the program never appeared on the accessibility bus (it shows "
                         + ", ".join(self.applications()) + ")")
        if not self.wait_for(lambda: self.focused() is not None, SETUP_LIMIT):
            raise Broken("the program's window never took the focus")
        self.listen(AFTER_KEY)

    def read_pipe(self, fd, seconds):
        data = b""
        end = time.monotonic() + seconds
        while time.monotonic() < end and not data.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                break
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            data += chunk
        return data.decode(errors="replace")

    # -- what was said --------------------------------------------------------------------------

    def spoken(self):
        """Every text Orca has sent so far, in order, with "[cancel]" where a key cut it short.
        The log (level 5) is large: it is read on from where the last reading stopped."""
        path = os.path.join(self.log_folder, "speech-dispatcher.log")
        try:
            with open(path, "rb") as file:
                file.seek(self.log_offset)
                chunk = file.read()
        except OSError:
            return self.utterances
        self.log_offset += len(chunk)
        self.log_rest += chunk.decode("utf-8", errors="replace")
        # A record begins with its time stamp; the last may not be whole yet.
        records = re.split(r"\n(?=\[\w{3} \w{3} )", self.log_rest)
        self.log_rest = records.pop()
        for record in records:
            found = re.search(r"\d+:DATA:\|(.*)", record, re.DOTALL)
            if found is None:
                continue
            data = re.sub(r"\r?\n\| \(\d+\)\s*$", "", found.group(1)).replace("\r", "")
            if data.startswith("<speak>"):
                text = html.unescape(re.sub(r"<[^>]*>", "", data)).strip()
                if text:
                    self.utterances.append(text)
            elif data.strip().upper() in ("CANCEL SELF", "STOP SELF", "CANCEL ALL", "STOP ALL"):
                self.utterances.append("[cancel]")
        return self.utterances

    def listen(self, least, limit=STEP_LIMIT):
        """The words said from now on: listens at least `least` seconds, then until the speech
        has been quiet for QUIET seconds, at most `limit` seconds."""
        start = time.monotonic()
        if start >= self.deadline:
            raise Broken(f"out of time after {RUN_LIMIT:.0f} s")
        end = min(start + limit, self.deadline)
        count = len(self.spoken())
        changed = start
        while time.monotonic() < end:
            self.pump(0.2)
            now = len(self.spoken())
            if now != count:
                count = now
                changed = time.monotonic()
            elif time.monotonic() - start >= least and time.monotonic() - changed >= QUIET:
                break
        words = self.spoken()[self.read_upto:]
        self.read_upto += len(words)
        return words

    def wait_for_speech(self, pattern, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if any(re.search(pattern, line) for line in self.spoken()):
                return True
            self.pump(0.3)
        return False

    def wait_for(self, condition, seconds):
        end = min(time.monotonic() + seconds, self.deadline)
        while time.monotonic() < end:
            try:
                if condition():
                    return True
            except Exception:
                pass
            self.pump(0.3)
        return False

    # -- the accessibility bus: where the focus is, which answer is which -------------------------

    def pump(self, seconds):
        """Waits, handling what the accessibility bus tells meanwhile (the applications that
        come and go, which the library keeps a list of)."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def applications(self):
        names = []
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                application = desktop.getChildAtIndex(index)
                names.append(f"{application.name} ({application.get_process_id()})")
            except Exception as error:
                names.append(str(error))
        return names

    def note_application(self, event):
        if self.application is not None or not hasattr(self, "quorbel"):
            return
        try:
            application = event.source.getApplication()
            if application is not None and application.get_process_id() == self.quorbel.pid:
                self.application = application
        except Exception:
            pass

    def find_application(self, pid):
        if self.application is not None:
            return self.application
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                application = desktop.getChildAtIndex(index)
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:
                continue
        return None

    def descendants(self, node, depth=0):
        if node is None or depth > 30:
            return
        yield node
        try:
            count = node.childCount
        except Exception:
            return
        for index in range(count):
            try:
                child = node.getChildAtIndex(index)
            except Exception:
                continue
            yield from self.descendants(child, depth + 1)

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self):
        """The control with the focus. Qt marks a list's current item focused whether or not
        the list has the focus: such an item counts only in a focused list."""
        found = None
        for node in self.descendants(self.application):
            try:
                if not node.getState().contains(self.pyatspi.STATE_FOCUSED):
                    continue
                if node.getRole() in (self.pyatspi.ROLE_LIST_ITEM, self.pyatspi.ROLE_TABLE_CELL) and \
                        not node.parent.getState().contains(self.pyatspi.STATE_FOCUSED):
                    continue
            except Exception:
                continue
            found = node
        return found

    def answer_options(self):
        """The answers offered now, by key: {1: "Montgomery", ...}, from the radio buttons' names."""
        options = {}
        for node in self.descendants(self.application):
            try:
                if node.getRole() != self.pyatspi.ROLE_RADIO_BUTTON or not self.showing(node):
                    continue
                found = re.match(r"Answer (\d)\W+(.+)$", node.name or "")
            except Exception:
                continue
            if found:
                options[int(found.group(1))] = found.group(2).strip()
        return options

    # -- keys -----------------------------------------------------------------------------------

    def keys(self, *names):
        for name in names:
            subprocess.run(["xdotool", "key", "--delay", "100", name], env=self.environment, timeout=10,
                           check=True)
            self.pump(0.3)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "100", text], env=self.environment, timeout=30,
                       check=True)

    def menu(self, menu_letter, item_letter):
        # Alt held down while the letter is pressed, each a key event of its own, as a menu
        # accelerator needs under Xvfb.
        for action in (["keydown", "alt"], ["key", menu_letter], ["keyup", "alt"]):
            subprocess.run(["xdotool", *action], env=self.environment, timeout=10, check=True)
            self.pump(0.3)
        self.pump(1.0)
        self.keys(item_letter)

    def tab_to(self, matches, what, tabs=20):
        """Presses Tab until the focus is on what `matches` accepts, as a student tabs until hearing it."""
        for _ in range(tabs):
            node = self.focused()
            if node is not None and matches(node):
                return node
            self.keys("Tab")
            self.pump(0.4)
        raise Broken(f"Tab never reached {what} (the focus is on {self.describe(self.focused())})")

    def describe(self, node):
        if node is None:
            return "nothing"
        try:
            return f"{node.getRoleName()} \"{node.name}\""
        except Exception:
            return "a control that has gone"

    # -- checks ---------------------------------------------------------------------------------

    def check(self, step, kind, words, fields):
        text = "\n".join(words)
        escaped = {key: phrase(str(value)) for key, value in fields.items()}
        for what, pattern, times in EXPECTED[kind]:
            regex = pattern.format(**escaped)
            count = len(re.findall(regex, text))
            passed = count >= 1 if times is None else count == times
            if not passed and times is not None and count:
                what += f" (heard {count} times)"
            self.results.append((step, what, passed, words))

    # -- the test, by keys alone -----------------------------------------------------------------

    def take_test(self):
        _, questions = read_test(self.arguments.test)
        total = len(questions)

        # Step 1: the name; the focus is in the Name box when the program starts.
        self.type(STUDENT)
        self.listen(AFTER_KEY)

        # Step 2: File > Take Test, and the test picked from the list by its first letters.
        self.menu("f", "t")
        self.listen(AFTER_KEY)
        file_name = os.path.basename(self.arguments.test)
        self.tab_to(lambda node: node.getRole() in (self.pyatspi.ROLE_LIST, self.pyatspi.ROLE_LIST_ITEM)
                            and self.holds(node, file_name), "the list of tests")
        self.type(file_name[:6])
        self.pump(0.5)
        self.keys("Return")
        self.listen(AFTER_KEY)

        # Step 3: START, reached by Tab when the focus is not on it already.
        self.tab_to(lambda node: node.getRole() == self.pyatspi.ROLE_PUSH_BUTTON and node.name == "START",
                    "START")
        self.listen(0.5)
        self.keys("Return")
        words = self.listen(AFTER_KEY)
        fields = dict(questions[0], number=1, total=total)
        self.check("START", "start", words, fields)

        right = 0
        for number in range(1, total + 1):
            question = questions[number - 1]
            # The question comes by itself a few seconds after the last marking.
            self.wait_for(lambda: question["answer"] in self.answer_options().values(), 10)
            options = self.answer_options()
            if not options:
                raise Broken(f"question {number} offers no answers on the bus")
            correct_keys = [key for key, text in options.items() if text == question["answer"]]
            wrong_keys = [key for key, text in options.items() if text != question["answer"]]
            if not correct_keys or not wrong_keys:
                raise Broken(f"question {number} offers {options}, not one right and the others wrong")
            wrongly = number in ANSWERED_WRONGLY
            key = wrong_keys[0] if wrongly else correct_keys[0]
            right += 0 if wrongly else 1

            self.keys(str(key))
            words = self.listen(AFTER_KEY)
            self.check(f"question {number}, key {key}", "choose", words, {"chosen": options[key]})

            self.keys("Return")
            last = number == total
            words = self.listen(AFTER_KEY if last else AFTER_MARK)
            fields = dict(question, number=number + 1, total=total, correct=question["answer"], right=right,
                          answered=number, score=score_text(right, number))
            self.check(f"question {number}, Enter", "mark wrong" if wrongly else "mark right", words, fields)
            if last:
                self.check(f"question {number}, Enter", "last", words, fields)
            else:
                self.check(f"question {number}, Enter", "next question", words, dict(questions[number], **{
                    "number": number + 1, "total": total}))

        # Help > About.
        self.menu("h", "b")
        words = self.listen(AFTER_KEY)
        self.check("Help > About", "about", words, {})
        self.keys("Escape")
        self.listen(0.5)

    def holds(self, node, text):
        for child in self.descendants(node):
            try:
                if (child.name or "").strip() == text:
                    return True
            except Exception:
                continue
        return False

    def report(self):
        failed = [result for result in self.results if not result[2]]
        for step, what, passed, words in self.results:
            print(f"{'PASS' if passed else 'FAIL'}: {step}: {what}")
        if failed:
            print("\nWhat was said, step by step:")
            shown = set()
            for step, what, passed, words in self.results:
                if step in shown:
                    continue
                shown.add(step)
                print(f"-- {step}")
                for line in words:
                    print(f"   {line}")
        print(f"screen reader: {len(self.results) - len(failed)} of {len(self.results)} checks pass")
        return 1 if failed else 0

    def transcript(self):
        return [line for line in self.spoken()]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the quorbel program")
    parser.add_argument("test", help="a test of six questions to take")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder (logs) and print its path")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    run = Run(arguments)
    status = 2
    try:
        run.set_up()
        run.take_test()
        status = run.report()
    except Skip as reason:
        print(f"skipped: {reason}")
        status = 0
    except Exception as problem:
        print(f"screen reader run failed: {problem}", file=sys.stderr)
        for line in run.transcript():
            print(f"   {line}", file=sys.stderr)
        status = 2
    finally:
        run.stop_all()
        if arguments.keep:
            print(f"the run's files are in {run.folder}")
        else:
            shutil.rmtree(run.folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
