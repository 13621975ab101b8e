#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside a private session bus (orca_test.sh): starts Orca, then the program from
# QUILLMOOR_COLLECTION, presses each step's real keys with xdotool and checks that Orca
# says each of the step's phrases (in QUILLMOOR_SPOKEN, one utterance a line) before it goes
# on; the walk ends on the exit picture, whose Return ends the program with status 0.
import os
import subprocess
import sys
import time

WORK = os.environ["QUILLMOOR_WORK"]
SPOKEN = os.environ["QUILLMOOR_SPOKEN"]
PROGRAM = os.path.join(os.environ["QUILLMOOR_COLLECTION"], "quillmoor")
SAY_WITHIN = 8  # seconds Orca may take to say a step's phrases

# Each step: what it is, its keys, and the phrases Orca says after them.
STEPS = [
    ("the exit picture by Shift+Tab", ["shift+Tab"], ["退出"]),
    ("the list and its current row on entry", ["shift+Tab"], ["问题标题", "如何让窗体总在最前"]),
    ("the next row", ["Down"], ["Q2 第二个问题"]),
    ("the row after", ["Down"], ["Q3 第三个问题"]),
    ("the row before", ["Up"], ["Q2 第二个问题"]),
    ("the radio button", ["Return", "shift+Tab"], ["港台"]),
    ("the drop-down with its page", ["shift+Tab"], ["页面", "第1页"]),
    ("Down on the closed drop-down", ["Down"], ["第2页"]),
    ("Up", ["Up"], ["第1页"]),
    ("End", ["End"], ["第18页"]),
    ("Home", ["Home"], ["第1页"]),
    ("Page Down", ["Next"], ["第2页"]),
    ("Page Up", ["Prior"], ["第1页"]),
    ("the open list", ["alt+Down", "Down"], ["第2页"]),
    ("a choice in the open list", ["Down", "Return"], ["第3页"]),
    ("the category collection by its button", ["Tab", "Left"], ["大陆"]),
    ("the drop-down with its category", ["shift+Tab"], ["分类", "ActiveX技术"]),
    ("the list of the category", ["Tab", "Tab"], ["问题标题", "控件注册"]),
    ("the upper pane with the item shown", ["Return", "Tab", "Tab"], ["问题详情", "控件注册"]),
    ("the summary's next line", ["Down"], ["用 regsvr32 注册控件"]),
    ("select all", ["ctrl+a"], ["entire document selected"]),
    ("copy", ["ctrl+c"], ["Copied selection to clipboard"]),
    ("the lower pane", ["Tab"], ["专家解答", "第一行"]),
    ("the next line", ["Down"], ["第二行"]),
    ("the line before", ["Up"], ["第一行"]),
    # The pointer rests on a row while the focus is in the pane: the row it selects is the
    # one heard on coming back to the list.
    ("a row selected by the pointer", ["hover:1"], []),
    ("the list again, on its selected row", ["Tab", "Tab", "Tab"], ["问题标题", "控件卸载"]),
    ("on to the exit picture", ["hover:away", "Tab"], ["退出"]),
]
SUMMARY = ("控件注册", "用 regsvr32 注册控件")  # the item's title and body line


def fail(what):
    print(f"FAIL: {what}")
    sys.exit(1)


def spoken():
    with open(SPOKEN, encoding="utf-8", errors="replace") as f:
        return f.read()


def wait_to_say(mark, phrases, within=SAY_WITHIN):
    """What Orca said after mark, once it has said every phrase or the time is up."""
    end = time.monotonic() + within
    while True:
        said = spoken()[mark:]
        if all(p in said for p in phrases) or time.monotonic() > end:
            return said
        time.sleep(0.1)


def keys(*names):
    """Presses keys; "hover:ROW" rests the pointer on a row of the list, "hover:away" takes
    it off the controls."""
    for name in names:
        if name == "hover:away":  # to the banner
            x, y = window_position()
            subprocess.run(["xdotool", "mousemove", str(x + 400), str(y + 20)], check=True)
        elif name.startswith("hover:"):
            x, y = window_position()
            row = int(name.split(":")[1])
            subprocess.run(["xdotool", "mousemove", str(x + 100), str(y + 94 + row * 18)],
                           check=True)
            time.sleep(1.0)  # past the hover time
        else:
            subprocess.run(["xdotool", "key", "--delay", "150", name], check=True)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          check=True).stdout.decode()


def window_position():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "quillmoor",
                            "getwindowgeometry", "--shell"], capture_output=True, check=True)
    values = dict(line.split("=") for line in found.stdout.decode().split() if "=" in line)
    return int(values["X"]), int(values["Y"])


def main():
    orca = subprocess.Popen(["orca", "--replace", "--debug"], cwd=WORK,
                            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    program = None
    try:
        said = wait_to_say(0, ["Screen reader on"], 30)
        if "Screen reader on" not in said:
            fail(f"Orca never spoke; it said {said!r}")
        program = subprocess.Popen([PROGRAM])
        said = wait_to_say(0, ["问题详情"], 30)
        if "问题详情" not in said:
            fail(f"Orca never read the window; it said {said!r}")
        time.sleep(1.0)  # the rest of the start-up's speech
        for name, step_keys, phrases in STEPS:
            mark = len(spoken())
            keys(*step_keys)
            said = wait_to_say(mark, phrases)
            if name == "copy":
                copied = clipboard()
                if not (copied.startswith(SUMMARY[0]) and SUMMARY[1] in copied):
                    fail(f"the clipboard holds {copied!r}")
            missing = [p for p in phrases if p not in said]
            if missing:
                fail(f"{name} ({' '.join(step_keys)}): Orca said {said!r}, without {missing}")
            print(f"ok: {name}: {said.strip()!r}")
            time.sleep(0.3)  # speech that follows the phrases
        keys("Return")
        status = program.wait(timeout=10)
        if status != 0:
            fail(f"Return on the exit picture ended the program with status {status}")
        print("ok: Return on the exit picture ends the program")
    finally:
        if program and program.poll() is None:
            program.kill()
        orca.kill()
        orca.wait()


main()
