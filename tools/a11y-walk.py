#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the program's windows as a screen reader sees them, through AT-SPI.

Starts its own D-Bus session with the accessibility bus, its own Xvfb, and the program on it with the xcb platform
(the offscreen platform has no accessibility bridge), over a day of a few entries made by the diary driver. Then it
walks the main window, Add Food, Preferences, History and Foods Rich In, and fails on a window or control without a
name, on a table cell that reads empty or leaves out the figure it shows, and on a menu bar that does not show which
title holds the keyboard after Escape from a menu. Prints what it read.

    a11y-walk.py PROGRAM DIARY-DRIVER RESOURCES [--lang LANG] [--quiet]

Exits 77 (a skip for CTest) only when pyatspi or Xvfb is not installed.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

# The roles of what a user operates or reads one piece at a time: each needs a name.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry", "password text",
    "spin button", "slider", "table", "tree table", "list", "tree", "page tab", "menu item", "check menu item",
    "radio menu item", "menu", "date editor", "chart", "canvas", "image", "link", "list box",
}
WINDOW_ROLES = {"frame", "dialog", "window", "alert", "file chooser"}
# The most rows of a table that are read; the catalogue has thousands.
ROWS = 70


def fail_skip(message):
    print("SKIP: " + message)
    sys.exit(SKIP)


class Walk:
    def __init__(self, pyatspi, quiet):
        self.pyatspi = pyatspi
        self.quiet = quiet
        self.problems = []

    def say(self, depth, text):
        if not self.quiet:
            print("  " * depth + text)

    def problem(self, window, text):
        self.problems.append("%s: %s" % (window, text))
        print("PROBLEM: %s: %s" % (window, text))

    def role(self, acc):
        return acc.getRoleName()

    def showing(self, acc):
        states = acc.getState()
        return states.contains(self.pyatspi.STATE_SHOWING)

    def window(self, acc, title):
        name = (acc.name or "").strip()
        print("%s %r%s" % (self.role(acc), name, " — " + acc.description if acc.description else ""))
        if not name:
            self.problem(title, "the window has no name")
        if self.role(acc) not in WINDOW_ROLES:
            self.problem(title, "the window says it is a %s, not a window" % self.role(acc))
        self.node(acc, 1, title)

    def node(self, acc, depth, title):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None or not self.showing(child):
                continue
            role = self.role(child)
            name = (child.name or "").strip()
            description = (child.description or "").strip()
            if role in ("table", "tree table"):
                self.say(depth, "%s %r%s" % (role, name, " — " + description if description else ""))
                if not name:
                    self.problem(title, "a table has no name")
                self.table(child, depth + 1, title, name)
                continue
            if role in ("scroll bar", "separator", "filler", "panel", "label", "heading", "header", "column header",
                        "row header", "status bar", "tool bar", "split pane", "layered pane", "scroll pane",
                        "viewport", "unknown", "section", "grouping", "page tab list", "menu bar", "tool tip",
                        "static", "redundant object", "internal frame", "option pane", "root pane"):
                if name or role in ("label", "status bar", "menu bar"):
                    self.say(depth, "%s %r" % (role, name))
                self.node(child, depth + 1, title)
                continue
            self.say(depth, "%s %r%s" % (role, name, " — " + description if description else ""))
            if role in CONTROL_ROLES and not name:
                self.problem(title, "a %s without a name (description %r)" % (role, description))
            if role not in ("menu",) and role not in ("combo box",):
                self.node(child, depth + 1, title)

    def table(self, acc, depth, title, table_name):
        try:
            table = acc.queryTable()
        except NotImplementedError:
            self.node(acc, depth, title)
            return
        headers = []
        for c in range(table.nColumns):
            headers.append((table.getColumnDescription(c) or "").strip())
        self.say(depth, "columns: " + " | ".join(headers))
        for r in range(min(table.nRows, ROWS)):
            cells = []
            for c in range(table.nColumns):
                cell = table.getAccessibleAt(r, c)
                text = (cell.name or "").strip() if cell is not None else ""
                cells.append(text)
                # A dash stands for a figure that is not there: a screen reader says "dash", not why.
                if text in ("\u2013", "\u2014", "-"):
                    self.problem(title, "%s, row %d, column %r reads a dash" % (table_name, r + 1, headers[c]))
                elif headers[c] in self.figure_columns and not re.search(r"[0-9]", text):
                    self.problem(title, "%s, row %d, column %r leaves out its figure: %r"
                                 % (table_name, r + 1, headers[c], text))
            if r < 12 or not self.quiet:
                self.say(depth, "row %d: %s" % (r + 1, " | ".join(cells)))
        if table.nRows > ROWS:
            self.say(depth, "… %d rows" % table.nRows)

    figure_columns = set()


def find_app(pyatspi, pid, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def windows(app):
    """The application's top-level windows, whatever role each gives itself."""
    found = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None:
            found.append(child)
    return found


def new_window(app, before, seconds=10):
    deadline = time.time() + seconds
    known = {hash(w) for w in before}
    while time.time() < deadline:
        for w in windows(app):
            if hash(w) not in known and w.getState().contains(__import__("pyatspi").STATE_SHOWING):
                return w
        time.sleep(0.2)
    return None


def menu_bar(frame):
    stack = [frame]
    while stack:
        acc = stack.pop()
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "menu bar":
                return child
            if child is not None:
                stack.append(child)
    return None


def first_menu_letter(frame):
    """The letter that opens the first menu with Alt, as the menu bar's first title says it ("<Alt>d")."""
    bar = menu_bar(frame)
    try:
        binding = bar.getChildAtIndex(0).queryAction().getKeyBinding(0)
        found = re.search(r"([A-Za-z])$", binding.split(";")[0])
        if found:
            return found.group(1).lower()
    except Exception:
        pass
    return "f"


def focused_menu_title(pyatspi, frame):
    """The title of the menu bar that is focused or selected now, or None."""
    stack = [frame]
    while stack:
        acc = stack.pop()
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            if child.getRoleName() == "menu bar":
                for k in range(child.childCount):
                    item = child.getChildAtIndex(k)
                    states = item.getState()
                    if states.contains(pyatspi.STATE_FOCUSED) or states.contains(pyatspi.STATE_SELECTED):
                        return item.name
                return None
            stack.append(child)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("driver")
    parser.add_argument("resources")
    parser.add_argument("--lang", default="C.UTF-8")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    if os.environ.get("ND_A11Y_SESSION") != "1":
        # A private session bus of its own, ended with the walk: the accessibility bus is found through it.
        if not shutil.which("dbus-run-session"):
            fail_skip("dbus-run-session is missing (Debian package dbus)")
        env = dict(os.environ, ND_A11Y_SESSION="1")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                               env=env)

    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            fail_skip("%s is missing (Debian packages xvfb, xdotool)" % tool)
    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.path.exists(p)), None)
    if launcher is None:
        fail_skip("at-spi-bus-launcher is missing (Debian package at-spi2-core)")

    work = tempfile.mkdtemp(prefix="a11y-walk-")
    processes = []
    try:
        # Xvfb picks a free display and writes its number.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                                 "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = display

        bus = subprocess.Popen([launcher, "--launch-immediately"], stderr=subprocess.DEVNULL)
        processes.append(bus)
        try:
            import gi  # noqa: F401
            import pyatspi
        except ImportError as error:
            fail_skip("pyatspi cannot be imported (Debian package python3-pyatspi): %s" % error)
        time.sleep(0.5)

        home = os.path.join(work, "home")
        env = dict(os.environ)
        for name in list(env):
            if name.startswith("LC_") or name in ("LANG", "LANGUAGE"):
                del env[name]
        env.update({
            "HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"), "LANG": args.lang, "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        os.makedirs(os.path.join(home, "data", "nutrient-diary"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        # Today's log: a food in grams and one in a household measure.
        day = time.strftime("%Y-%m-%d")
        script = "day %s\nadd Bananas, raw\nunit 0 5\namount 0 1\nadd Cheese, cheddar\namount 1 30\nquit\n" % day
        subprocess.run([args.driver, os.path.join(home, "data", "nutrient-diary", "diary.sqlite3"), args.resources],
                       input=script.encode(), env=env, stdout=subprocess.DEVNULL, check=True)

        program = subprocess.Popen([args.program], env=env, stderr=subprocess.PIPE)
        processes.append(program)
        app = find_app(pyatspi, program.pid, 30)
        if app is None:
            print("FAIL: the program did not appear on the accessibility bus")
            return 1
        walk = Walk(pyatspi, args.quiet)
        # The figure of each of these columns is what its cell is there to say: the day's log and summary always
        # have one. Elsewhere a cell may say in words that there is none ("no daily value"), but not with a dash.
        walk.figure_columns = {"Amount", "kcal", "Menge", "Quantité", "Cantidad"}
        main_window = None
        deadline = time.time() + 20
        while main_window is None and time.time() < deadline:
            shown = [w for w in windows(app) if w.getState().contains(pyatspi.STATE_SHOWING)]
            main_window = shown[0] if shown else None
            time.sleep(0.2)
        if main_window is None:
            print("FAIL: no main window")
            return 1
        time.sleep(1.0)
        print("== Main window")
        walk.window(main_window, "Main window")

        # After Escape from a menu the menu bar keeps the keyboard, and says which title has it.
        subprocess.run(["xdotool", "key", "alt+" + first_menu_letter(main_window)], env=env)
        time.sleep(0.6)
        subprocess.run(["xdotool", "key", "Escape"], env=env)
        time.sleep(0.6)
        title = focused_menu_title(pyatspi, main_window)
        print("== After Escape from the first menu, the menu bar's focused title: %r" % title)
        if not title:
            walk.problem("Main window", "after Escape from a menu, no title of the menu bar holds the keyboard")
        subprocess.run(["xdotool", "key", "Escape"], env=env)
        time.sleep(0.4)

        # Without a window manager nothing gives the main window the keyboard back when a window closes.
        main_title = main_window.name

        def x_windows(title):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid), "--name",
                                    "^%s$" % re.escape(title)], env=env, capture_output=True, text=True)
            return found.stdout.split()

        def still_open(window, seconds=3):
            deadline = time.time() + seconds
            while time.time() < deadline:
                if not any(w == window and w.getState().contains(pyatspi.STATE_SHOWING) for w in windows(app)):
                    return False
                time.sleep(0.2)
            return True

        def focus_main():
            for window_id in x_windows(main_title)[:1]:
                subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=env)

        for keys, name in (("ctrl+n", "Add Food"), ("ctrl+comma", "Preferences"), ("ctrl+h", "History"),
                           ("ctrl+r", "Foods Rich In")):
            before = windows(app)
            focus_main()
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", keys], env=env)
            opened = new_window(app, before)
            if opened is None:
                shown = ["%s %r" % (w.getRoleName(), w.name) for w in windows(app)
                         if w.getState().contains(pyatspi.STATE_SHOWING)]
                walk.problem(name, "did not open with %s (showing: %s)" % (keys, ", ".join(shown)))
                continue
            time.sleep(1.5)
            print("== " + name)
            walk.window(opened, name)
            subprocess.run(["xdotool", "key", "Escape"], env=env)
            # History and Foods Rich In are windows of their own: Escape may leave them open, Ctrl+W closes them.
            if still_open(opened):
                for window_id in x_windows(opened.name)[:1]:
                    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=env)
                subprocess.run(["xdotool", "key", "ctrl+w"], env=env)
                if still_open(opened):
                    walk.problem(name, "does not close with Escape or Ctrl+W")

        if walk.problems:
            print("%d problems" % len(walk.problems))
            return 1
        print("every window and control has a name; every cell reads its figure")
        return 0
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
