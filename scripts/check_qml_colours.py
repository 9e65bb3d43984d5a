#!/usr/bin/env python3
"""Keeps the window's colours in its theme: fails on a colour written out in a QML document or
script of qml/ other than Theme.qml.

Usage: check_qml_colours.py [qml folder]   (default: qml/ beside this script's folder)
Exit status 0 when every colour comes from the theme, 1 with one line per literal otherwise.
"""
import os
import re
import sys

THEME = "Theme.qml"
SUFFIXES = (".qml", ".js")
HEX = re.compile(r"""["']#[0-9A-Fa-f]{3,8}["']""")
CONSTRUCTED = re.compile(r"\bQt\.(rgba|rgb|hsla|hsva)\s*\(")
# A named colour ("red", "transparent") can be any word: it counts where a colour property is bound.
COLOUR_BINDING = re.compile(r"(^|[\s;{])([\w.]*[cC]olor|palette\.\w+)\s*:(.*)$")
WORD = re.compile(r"""["']([a-z]+)["']""")


def faults_in(text):
    """(line number, literal) of each colour written out in text."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        literals = HEX.findall(code) + [m.group(0) for m in CONSTRUCTED.finditer(code)]
        binding = COLOUR_BINDING.search(code)
        if binding:
            literals += ['"%s"' % word for word in WORD.findall(binding.group(3))]
        found += [(number, literal) for literal in literals]
    return found


def check(folder):
    faults = []
    for here, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SUFFIXES) or name == THEME:
                continue
            path = os.path.join(here, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            rel = os.path.relpath(path, folder).replace(os.sep, "/")
            faults += [f"{rel}:{number}: colour {literal} written out; take it from Theme"
                       for number, literal in faults_in(text)]
    return faults


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qml")
    folder = sys.argv[1] if len(sys.argv) > 1 else default
    faults = check(folder)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
