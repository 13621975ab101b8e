#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ source differs from what .clang-format makes of it. Exits 77
# (skipped) when clang-format is not installed.
set -eu
source_dir=$1
clang_format=${2:-}

if [ -z "$clang_format" ] || [ ! -x "$clang_format" ]; then
  echo "clang-format is not installed: the formatting is not checked"
  exit 77
fi
cd "$source_dir"
# A source tree without git (an unpacked archive) is checked file by file as found.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run -Werror
else
  find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 "$clang_format" --dry-run -Werror
fi
