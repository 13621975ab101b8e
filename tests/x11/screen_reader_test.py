#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside a private session bus (screen_reader_test.sh), in one of two orders: the
# accessibility bus turned on before the program starts ("reader-first"), or after its
# window is up ("program-first"), as when a screen reader is started later. Starts the
# program from QUILLMOOR_COLLECTION and checks what a screen reader hears of the tree;
# after a late start also of Tab, the arrows in the topic list, Return on a row, the
# drop-down's changes, the panes' copy and the caret; ends it by the exit button's action.
# Presses real keys with xdotool and reads the real clipboard.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

COLLECTION = os.environ["QUILLMOOR_COLLECTION"]
TITLES = ["如何让窗体总在最前", "Q2 第二个问题", "Q3 第三个问题", "Q4", "Q5"]
QUESTION_1 = "怎样让一个窗体总是显示在其他窗口上面？\n最好不用定时器。"
REPLY_1 = "把 FormStyle 设为 fsStayOnTop 即可。\n也可以调用 SetWindowPos。"
# The window's controls in its tab order (only the selected radio button is a stop), and
# what gains the focus on the way: the list's current row after the list.
TAB_ORDER = ["问题详情", "专家解答", "页面", "港台", "问题标题", "退出"]
TAB_FOCUS = TAB_ORDER[1:5] + TITLES[:1] + TAB_ORDER[5:] + TAB_ORDER[:1]
APPEAR = 60  # seconds a slow machine may take to bring the program onto the bus


def fail(what):
    print(f"FAIL: {what}")
    sys.exit(1)


def pump(seconds=0.4):
    """Lets the bus deliver what the program sent meanwhile."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)
    pump()


class Events:
    """What the program announces, as (kind, source name, detail) in order."""

    KINDS = ["object:state-changed:focused", "object:state-changed:selected",
             "object:text-changed:insert", "object:text-caret-moved"]

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.take, *self.KINDS)

    def take(self, event):
        try:
            name = event.source.name
        except Exception:
            name = None
        data = event.any_data if isinstance(event.any_data, str) else None
        self.seen.append((event.type, name, event.detail1, data))

    def clear(self):
        pump(0.2)
        self.seen = []

    def of(self, kind):
        return [(name, detail) for (k, name, detail, _) in self.seen if k == kind]

    def inserted(self, source):
        return [data for (k, name, _, data) in self.seen
                if k == "object:text-changed:insert" and name == source]


def application():
    """The program on the accessibility bus, waited for up to APPEAR seconds."""
    end = time.monotonic() + APPEAR
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "quillmoor" and app.childCount > 0:
                return app
        pump(0.1)
    on_bus = [(app.name, app.childCount) for app in pyatspi.Registry.getDesktop(0)
              if app is not None]
    fail(f"the program never showed up on the accessibility bus in {APPEAR} s; "
         f"the applications on it (name, windows): {on_bus}")


def by_name(node, role, name):
    for child in node:
        if child.getRoleName() == role and child.name == name:
            return child
    fail(f"no {role} named {name!r}")


def every_node(node):
    yield node
    for child in node:
        if child is not None:
            yield from every_node(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def check(name, problem):
    if problem:
        fail(f"{name}: {problem}")
    print(f"ok: {name}")


def tree_problem(window):
    expected = [("push button", "退出"), ("text", "问题详情"), ("text", "专家解答"),
                ("combo box", "页面"), ("radio button", "大陆"), ("radio button", "港台"),
                ("list", "问题标题")]
    got = [(c.getRoleName(), c.name) for c in window]
    if (window.getRoleName(), window.name) != ("frame", "Quillmoor"):
        return f"the window reads as {window.getRoleName()} {window.name!r}"
    if got != expected:
        return f"the window's controls read as {got}"
    rows = by_name(window, "list", "问题标题")
    items = [(c.getRoleName(), c.name) for c in rows]
    if items != [("list item", t) for t in TITLES]:
        return f"the topic list reads as {items}"
    combo = by_name(window, "combo box", "页面")
    if text_of(combo) != "第1页":
        return f"the drop-down reads {text_of(combo)!r}"
    for node in every_node(window):
        role = node.getRoleName()
        if node is not window and role == "frame":
            return f"{node.name!r} reads as a window"
        if role in ("table column header", "table row header") and node.name:
            return f"a hidden heading is named {node.name!r}"
    return None


def pairs_problem(events, holder, gained_names):
    """Focus moves from holder through gained_names, each gain after the loss before it."""
    focus = events.of("object:state-changed:focused")
    gained = [name for (name, detail) in focus if detail == 1]
    if gained != gained_names:
        return f"focus went to {gained}, not {gained_names}"
    for name, detail in focus:
        if detail == 1:
            if holder is not None:
                return f"{name!r} gained the focus while {holder!r} kept it: {focus}"
            holder = name
        elif name == holder:
            holder = None
    return None


def ask_desktop(*call):
    """Calls the desktop's accessibility launcher, starting it if need be, and waits."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", *call], check=True, stdout=subprocess.DEVNULL)


def switch_accessibility_on():
    """As a screen reader does when it starts."""
    ask_desktop("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                "string:IsEnabled", "variant:boolean:true")


def start_program():
    program = subprocess.Popen([os.path.join(COLLECTION, "quillmoor")])
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "quillmoor"],
                   check=True, capture_output=True, timeout=20)
    return program


def main(order):
    # The accessibility bus is there, switched off, as a desktop session starts it.
    ask_desktop("org.a11y.Bus.GetAddress")
    if order == "reader-first":
        switch_accessibility_on()
        program = start_program()
    else:
        # The screen reader starts after the window has come up and taken the focus.
        program = start_program()
        time.sleep(1.0)
        switch_accessibility_on()
    events = Events()
    try:
        window = application()[0]
        pump(1.0)
        if order == "reader-first":
            check("tree", tree_problem(window))
        else:
            run(window, events)
        # The exit button's own action ends the program as a click does.
        exit_button = by_name(window, "push button", "退出").queryAction()
        names = [exit_button.getName(i) for i in range(exit_button.nActions)]
        exit_button.doAction(names.index("Press"))
        status = program.wait(timeout=10)
        check("exit by its action", None if status == 0 else f"status {status}")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def run(window, events):
    check("tree", tree_problem(window))
    upper = by_name(window, "text", "问题详情")
    lower = by_name(window, "text", "专家解答")
    rows = by_name(window, "list", "问题标题")
    combo = by_name(window, "combo box", "页面")

    # Round the window from the upper pane, where the focus starts, back to it.
    events.clear()
    keys(*["Tab"] * len(TAB_ORDER))
    check("tab order", pairs_problem(events, TAB_ORDER[0], TAB_FOCUS))

    # Into the list backwards, where its first row is current and heard: each Down focuses
    # and selects the next row, and the row left is told as deselected.
    events.clear()
    keys("shift+Tab", "shift+Tab", "Down", "Down", "Down")
    check("rows by the arrows",
          pairs_problem(events, TAB_ORDER[0], ["退出", "问题标题"] + TITLES[:4]))
    changes = events.of("object:state-changed:selected")
    selected = [name for (name, d) in changes if d == 1]
    deselected = [name for (name, d) in changes if d == 0]
    table = rows.queryTable().getSelectedRows()
    check("rows selected", None if selected == TITLES[1:4] and table == [3]
          else f"selected {selected}, the table's rows {table}")
    check("rows left deselected",
          None if deselected == TITLES[1:3] else f"deselected {deselected}")
    check("arrows show nothing", None if text_of(lower) == "" else "a pane changed")

    # A row's press shows it as a click does.
    rows[1].queryAction().doAction(0)
    pump()
    shown = text_of(upper)
    check("a row's press shows it", None if "第2个问题的正文" in shown and
          rows.queryTable().getSelectedRows() == [1] else f"the upper pane reads {shown!r}")

    keys("Up", "Up", "Up", "Return")
    shown = (text_of(upper), text_of(lower))
    check("return shows the row",
          None if shown == (QUESTION_1, REPLY_1) else f"the panes read {shown}")

    # The drop-down: a page chosen with the keys, then each source by its button; a screen
    # reader hears the new entry's text come in, once.
    x, y = window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    changes = []
    for what, act, entry in [
            ("page", lambda: keys("shift+Tab", "shift+Tab", "Down"), "第2页"),
            ("categories", lambda: click(x + 140, y + 64), "ActiveX技术"),
            ("category", lambda: keys("shift+Tab", "Down"), "DBGrid"),
            ("forum", lambda: click(x + 212, y + 64), "第1页")]:
        events.clear()
        act()
        pump()
        heard = events.inserted(combo.name)
        if heard != [entry] or text_of(combo) != entry:
            changes.append(f"{what}: heard {heard}, reads {text_of(combo)!r}")
    check("one text change per choice", "; ".join(changes))
    names = combo.name
    check("drop-down named by its source", None if names == "页面" else f"named {names!r}")

    # Copy from the upper pane with its own keys.
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"untouched", check=True)
    pane = upper.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    click(pane.x + 20, pane.y + 20)
    keys("ctrl+a", "ctrl+c")
    copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            check=True).stdout.decode()
    check("copy", None if copied == text_of(upper).rstrip("\n") == QUESTION_1
          else f"copied {copied!r}")

    # The caret, which a screen reader follows to read the text line by line.
    events.clear()
    keys("ctrl+Home", "End")
    moved = events.of("object:text-caret-moved")
    caret = upper.queryText().caretOffset
    check("caret moves", None if caret > 0 and moved and moved[-1] == ("问题详情", caret)
          else f"caret events {moved}, the caret at {caret}")

    # The pointer rests on a row while the focus stays in the pane: the row it selects is
    # told as selected, and the focus goes nowhere.
    events.clear()
    subprocess.run(["xdotool", "mousemove", str(x + 100), str(y + 94 + 2 * 18)], check=True)
    pump(1.2)
    selected = [n for (n, d) in events.of("object:state-changed:selected") if d == 1]
    gained = [n for (n, d) in events.of("object:state-changed:focused") if d == 1]
    check("hover selection told", None if selected == TITLES[2:3] and not gained
          else f"selected {selected}, focus gained by {gained}")
    subprocess.run(["xdotool", "mousemove", str(x + 400), str(y + 20)], check=True)

    # Back in the list, its selected row is the one that gains the focus, told as selected.
    events.clear()
    keys("Tab", "Tab", "Tab", "Tab")
    gained = [n for (n, d) in events.of("object:state-changed:focused") if d == 1]
    state = rows[2].getState()
    check("the selected row on re-entering",
          None if gained[-1:] == TITLES[2:3] and state.contains(pyatspi.STATE_SELECTED)
          and state.contains(pyatspi.STATE_FOCUSED) else f"focus gained by {gained}")


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    pump()


main(sys.argv[1])
