#!/usr/bin/env python3
# The UTF-8 bytes of the cells that differ between two screens, each as
# `tmux capture-pane -p -e -N` printed it: a cell differs where its character
# or its attributes (colours, bold, blink, reverse) do. Arguments: BEFORE
# AFTER; prints the byte count.
import re
import sys

ROWS, COLS = 25, 80


def cells(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    screen = []
    for line in text.split("\n")[:ROWS]:
        row = []
        attrs = {}
        for part in re.split(r"(\x1b\[[0-9;]*m)", line):
            if part.startswith("\x1b["):
                values = [int(v) if v else 0 for v in part[2:-1].split(";")]
                i = 0
                while i < len(values):
                    v = values[i]
                    if v == 0:
                        attrs = {}
                    elif v in (1, 5, 7):
                        attrs[v] = True
                    elif v in (22, 25, 27):
                        attrs.pop(v - 21 if v == 22 else v - 20, None)
                    elif 30 <= v <= 37 or 90 <= v <= 97:
                        attrs["fg"] = v
                    elif 40 <= v <= 47 or 100 <= v <= 107:
                        attrs["bg"] = v
                    elif v == 39:
                        attrs.pop("fg", None)
                    elif v == 49:
                        attrs.pop("bg", None)
                    elif v in (38, 48) and i + 2 < len(values) and values[i + 1] == 5:
                        attrs["fg" if v == 38 else "bg"] = (5, values[i + 2])
                        i += 2
                    i += 1
                continue
            for ch in part:
                row.append((ch, tuple(sorted(attrs.items(), key=str))))
        # capture-pane leaves out the blanks at a row's end.
        while len(row) < COLS:
            row.append((" ", tuple(sorted(attrs.items(), key=str))))
        screen.append(row[:COLS])
    while len(screen) < ROWS:
        screen.append([(" ", ())] * COLS)
    return screen


before, after = cells(sys.argv[1]), cells(sys.argv[2])
total = 0
for r in range(ROWS):
    for c in range(COLS):
        if before[r][c] != after[r][c]:
            total += len(after[r][c][0].encode("utf-8"))
print(total)
