#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that each room of the source uses only the rooms below it.

Reads the link graph the build writes (a line a library: name, folder, what it links) and
the sources' includes. A room may link and include its own libraries and those of the rooms
listed before it; the lowest rooms link no widgets, and only start-up talks to the X server
itself.
"""
import pathlib
import re
import sys

# Lowest first.
ROOMS = [
    "src/core",
    "src/jpeg",
    "src/textlayout",
    "src/rtf",
    "resources",
    "src/ui/style",
    "src/ui/widgets",
    "src/ui/pane",
    "src/ui/access",
    "src/ui/window",
    "src/app",
]
WITHOUT_WIDGETS = {"src/core", "src/jpeg", "src/textlayout", "src/rtf", "resources"}
WITHOUT_QT = {"src/core"}
ONLY_IN = {"PkgConfig::XCB": {"src/app"}}


def read_graph(path):
    libraries = {}
    for line in pathlib.Path(path).read_text().splitlines():
        name, folder, links = (line.split("\t") + [""])[:3]
        libraries[name] = (folder, links.split())
    return libraries


def everything_linked(name, libraries, seen=None):
    """What a library links, through its own libraries, naming outside ones as well."""
    seen = set() if seen is None else seen
    for link in libraries[name][1]:
        if link not in seen:
            seen.add(link)
            if link in libraries:
                everything_linked(link, libraries, seen)
    return seen


def link_faults(libraries):
    rank = {room: i for i, room in enumerate(ROOMS)}
    faults = []
    for name, (folder, links) in sorted(libraries.items()):
        if folder not in rank:
            faults.append(f"{name} is made in {folder}, which is no room")
            continue
        for link in links:
            if link in libraries and rank.get(libraries[link][0], len(ROOMS)) > rank[folder]:
                faults.append(f"{name} ({folder}) links {link} ({libraries[link][0]}), a room above")
        linked = everything_linked(name, libraries)
        if folder in WITHOUT_WIDGETS and "Qt6::Widgets" in linked:
            faults.append(f"{name} ({folder}) reaches Qt6::Widgets")
        if folder in WITHOUT_QT and any(l.startswith("Qt6::") for l in linked):
            faults.append(f"{name} ({folder}) reaches Qt")
        for outside, rooms in ONLY_IN.items():
            if outside in links and folder not in rooms:
                faults.append(f"{name} ({folder}) links {outside}")
    return faults


def include_faults(source):
    """Headers of our own included from a room below the header's."""
    rank = {room: i for i, room in enumerate(ROOMS)}
    room_of_header = {}
    for room in ROOMS:
        for header in (source / room).glob("*.h"):
            room_of_header[header.name] = room
    faults = []
    for room in ROOMS:
        for file in sorted((source / room).glob("*.[ch]*")):
            for header in re.findall(r'^#include "([^"]+)"', file.read_text(), re.M):
                owner = room_of_header.get(header)
                if owner and rank[owner] > rank[room]:
                    faults.append(f"{file.relative_to(source)} includes {header} of {owner}")
    return faults


def main():
    libraries = read_graph(sys.argv[1])
    faults = link_faults(libraries) + include_faults(pathlib.Path(sys.argv[2]))
    for fault in faults:
        print(f"FAIL: {fault}")
    if not faults:
        print(f"{len(libraries)} libraries in {len(ROOMS)} rooms, each using only its own "
              "room and those below")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
