#!/usr/bin/env python3
"""Walks Quorbel's windows on the AT-SPI accessibility bus, as a screen reader sees them,
and lists every control that can be operated or focused but has no accessible name.

It starts the window helper (tests/helpers/accessibilitywindows.cpp) with a temporary
home folder, and at each scene the helper shows it walks the accessible tree of the
helper's application. It fails when a control has no name, and also when the
application never appears on the bus, a scene is missing, or a window shows fewer
controls than it should: a bus that does not work cannot pass.

Run it inside a session bus and an X server, e.g.
    dbus-run-session -- xvfb-run -a python3 tests/accessibility/walk.py build/dev/tests/quorbel_accessibilitywindows
"""

import argparse
import os
import select
import subprocess
import sys
import tempfile
import time

# The fewest controls each scene must show, counted over the windows it shows first: far below what
# the windows hold, far above what an empty or broken tree gives.
SCENES = {
    "main window": 30,
    "marked wrong": 0,
    "marked right": 0,
    "finished": 0,
    "chooser": 3,
    "test creator": 10,
    "combine tests": 6,
    "resume test": 2,
    "class results": 12,
    "class results answers": 1,
    "import tests": 2,
    "file dialog": 5,
    "export test": 4,
    "edit test": 10,
    "print test": 5,
    "about": 1,
    "read me": 1,
    "message": 1,
    "question": 2,
}

# What a screen reader must hear as the scene comes up: words that a notification of the
# program holds in its name (the score and the rest go with them).
WALKED_AGAIN = {"finished"}

ANNOUNCEMENTS = {
    "marked wrong": "Wrong, the answer is ",
    "marked right": "Correct.",
    "finished": "End of the test.",
    "class results": "attempts read from",
}


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("helper", help="the quorbel_accessibilitywindows program")
    parser.add_argument("--timeout", type=float, default=50, help="seconds for the whole walk")
    parser.add_argument("--list", action="store_true", help="list every control walked, named or not")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    # Before pyatspi is imported: it reads these when it connects to the bus.
    os.environ.setdefault("NO_AT_BRIDGE", "0")
    try:
        import pyatspi  # noqa: F401  (imported here so that --help works without it)
    except ImportError as error:
        print(f"accessibility walk: pyatspi is missing ({error}); install python3-pyatspi", file=sys.stderr)
        return 2
    return Walk(arguments).run()


class Walk:
    def __init__(self, arguments):
        import pyatspi

        self.pyatspi = pyatspi
        self.arguments = arguments
        self.deadline = time.monotonic() + arguments.timeout
        self.unnamed = {}
        self.walked_windows = set()
        self.seconds = {}
        self.unheard = []
        self.heard = []
        self.counted = {}
        self.total = 0
        R = pyatspi
        # Controls a user operates, whether or not they take the focus now.
        self.operable_roles = {
            R.ROLE_PUSH_BUTTON, R.ROLE_TOGGLE_BUTTON, R.ROLE_CHECK_BOX, R.ROLE_RADIO_BUTTON,
            R.ROLE_COMBO_BOX, R.ROLE_ENTRY, R.ROLE_PASSWORD_TEXT, R.ROLE_SPIN_BUTTON, R.ROLE_SLIDER,
            R.ROLE_PAGE_TAB, R.ROLE_MENU_ITEM, R.ROLE_CHECK_MENU_ITEM, R.ROLE_RADIO_MENU_ITEM,
            R.ROLE_MENU, R.ROLE_LINK, R.ROLE_LIST, R.ROLE_LIST_BOX, R.ROLE_TABLE, R.ROLE_TREE,
            R.ROLE_TREE_TABLE, R.ROLE_TEXT, R.ROLE_PROGRESS_BAR,
        }
        # Their items are named by their own text; the control itself must have a name.
        self.leaf_roles = {R.ROLE_LIST, R.ROLE_LIST_BOX, R.ROLE_TABLE, R.ROLE_TREE, R.ROLE_TREE_TABLE}

    def run(self):
        home = tempfile.TemporaryDirectory(prefix="quorbel-a11y-")
        runtime = os.path.join(home.name, "runtime")
        os.mkdir(runtime, 0o700)
        environment = dict(os.environ)
        environment.update({
            "HOME": home.name,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home.name, ".config"),
            "XDG_DATA_HOME": os.path.join(home.name, ".local", "share"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
        })
        helper = subprocess.Popen([self.arguments.helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  env=environment, text=True, bufsize=1)
        seen = []
        failure = None
        try:
            while True:
                line = self.read_line(helper)
                if line is None:
                    failure = f"the window helper stopped (status {helper.poll()}) after {seen or 'no scene'}"
                    break
                if line == "DONE":
                    break
                if not line.startswith("SCENE "):
                    continue
                name = line[len("SCENE "):]
                seen.append(name)
                failure = self.walk_scene(name, helper.pid)
                if failure:
                    break
                unheard = self.check_announcement(name)
                if unheard:
                    self.unheard.append(unheard)
                if name == "main window":
                    self.listen()
                helper.stdin.write("next\n")
                helper.stdin.flush()
        finally:
            try:
                helper.stdin.close()
            except OSError:
                pass
            try:
                helper.wait(timeout=10)
            except subprocess.TimeoutExpired:
                helper.kill()
                helper.wait()
            home.cleanup()

        missing = [name for name in SCENES if name not in seen]
        if not failure and missing:
            failure = "scenes never shown: " + ", ".join(missing)
        for name, least in SCENES.items():
            if not failure and name in self.counted and self.counted[name] < least:
                failure = (f"the scene \"{name}\" showed {self.counted[name]} controls, fewer than {least}: "
                           "is the accessibility bus working?")

        for path, role in self.unnamed.items():
            print(f"NO NAME: {role}: {path}")
        print(f"accessibility walk: {self.total} controls in {len(seen)} scenes, {len(self.unnamed)} without a name")
        for name in seen:
            print(f"  {name}: {self.counted.get(name, 0)} controls, walked in {self.seconds.get(name, 0):.1f} s")
        for unheard in self.unheard:
            print(f"NOT HEARD: {unheard}")
        if failure:
            print(f"accessibility walk failed: {failure}", file=sys.stderr)
            return 1
        if self.unheard:
            print("accessibility walk failed: announcements not heard", file=sys.stderr)
            return 1
        if self.unnamed:
            print("accessibility walk failed: controls without a name", file=sys.stderr)
            return 1
        return 0

    def read_line(self, helper):
        while True:
            left = self.deadline - time.monotonic()
            if left <= 0:
                raise SystemExit("accessibility walk failed: out of time")
            ready, _, _ = select.select([helper.stdout], [], [], left)
            if not ready:
                continue
            line = helper.stdout.readline()
            if not line:
                return None
            return line.rstrip("\n")

    EVENTS = ("object:property-change:accessible-name",)

    def heard_event(self, event):
        # Nothing is asked of the program here: each question makes many events.
        self.heard.append(event.source)

    def listen(self):
        """Listens for what a screen reader hears of the program from now on."""
        self.pyatspi.Registry.registerEventListener(self.heard_event, *self.EVENTS)
        # The program learns of the listener from the registry, in its own time.
        self.pump(0.5)

    def pump(self, seconds):
        from gi.repository import GLib

        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def check_announcement(self, scene):
        words = ANNOUNCEMENTS.get(scene)
        if words is None:
            return None
        # A notification changed its name in this scene, and the name it has now holds the words.
        end = time.monotonic() + 3
        while time.monotonic() < end:
            self.pump(0.1)
            for source in {source for source in self.heard}:
                if source.getRole() == self.pyatspi.ROLE_NOTIFICATION and words in (source.name or ""):
                    print(f"  {scene}: heard \"{source.name}\"")
                    self.heard.clear()
                    return None
        self.heard.clear()
        return f"no notification saying \"{words}\" was heard in the scene \"{scene}\""

    def find_application(self, pid):
        desktop = self.pyatspi.Registry.getDesktop(0)
        while time.monotonic() < self.deadline:
            for index in range(desktop.childCount):
                application = desktop.getChildAtIndex(index)
                try:
                    if application is not None and application.get_process_id() == pid:
                        return application
                except Exception:
                    continue
            time.sleep(0.2)
        return None

    def walk_scene(self, scene, pid):
        started = time.monotonic()
        application = self.find_application(pid)
        if application is None:
            return "the program never appeared on the accessibility bus"
        count = 0
        for index in range(application.childCount):
            window = application.getChildAtIndex(index)
            if window is None or not window.getState().contains(self.pyatspi.STATE_SHOWING):
                continue
            # A window is walked when it first shows, and the main window again at the end of
            # the test, when its review buttons have come.
            key = (window.getRole(), window.name)
            if key in self.walked_windows and scene not in WALKED_AGAIN:
                continue
            walked = self.walk(window, [], 0)
            if key not in self.walked_windows:
                self.walked_windows.add(key)
                count += walked
        self.counted[scene] = count
        self.total += count
        self.seconds[scene] = time.monotonic() - started
        return None

    @staticmethod
    def path_of(trail, node, index):
        steps = []
        for ancestor, index in trail + [(node, index)]:
            step = ancestor.getRoleName()
            if index is not None:
                step += f"[{index}]"
            if ancestor.name:
                step += f" \"{ancestor.name}\""
            steps.append(step)
        return " > ".join(steps)

    def walk(self, node, trail, depth, index=None):
        if depth > 40:
            return 0
        count = 0
        role = node.getRole()
        states = node.getState()
        focusable = states.contains(self.pyatspi.STATE_FOCUSABLE)
        operable = role in self.operable_roles or focusable
        # A text that can be neither focused nor edited is a label, named by its text.
        if role == self.pyatspi.ROLE_TEXT and not (focusable or states.contains(self.pyatspi.STATE_EDITABLE)):
            operable = False
        if operable and depth > 0:
            count += 1
            name = (node.name or "").strip()
            if self.arguments.list:
                print(f"  {node.getRoleName()}: \"{name}\" - {node.description or ''}: {self.path_of(trail, node, index)}")
            # The list a combo box drops down is presented with the combo box's name (Qt's
            # file dialog leaves its combo boxes' lists without one of their own).
            if not name and role == self.pyatspi.ROLE_LIST and trail:
                parent = trail[-1][0]
                if parent.getRole() == self.pyatspi.ROLE_COMBO_BOX and (parent.name or "").strip():
                    name = parent.name
            if not name:
                self.unnamed[self.path_of(trail, node, index)] = node.getRoleName()
        if role in self.leaf_roles:
            return count
        for child_index in range(node.childCount):
            child = node.getChildAtIndex(child_index)
            if child is not None:
                count += self.walk(child, trail + [(node, index)], depth + 1, child_index)
        return count

if __name__ == "__main__":
    sys.exit(main())
