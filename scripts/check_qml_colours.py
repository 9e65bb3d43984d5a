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
# A named colour ("red", "transparent") can be any word: it counts where a colour property is bound,
# by its name (color, border.color, palette.*) or by its type (property color tint).
COLOUR_BINDING = re.compile(r"(^|[\s;{])([\w.]*[cC]olor|palette\.\w+|property\s+color\s+\w+)\s*:(.*)$")
WORD = re.compile(r"""["']([a-z]+)["']""")
# A binding goes on to the next line while a bracket is open, its line ends in an operator or the
# next line starts with one.
OPEN_END = re.compile(r"([?:(\[{,+]|\|\||&&)\s*$")
OPERATOR_START = re.compile(r"^\s*([?:]|\|\||&&)")


def code_of(line):
    return line.split("//", 1)[0]


def depth_change(code):
    return sum(code.count(c) for c in "([{") - sum(code.count(c) for c in ")]}")


def binding_lines(lines, start, first):
    """(index, code) of the lines a colour binding spans, from its first line's bound part on."""
    spanned = [(start, first)]
    depth = depth_change(first)
    index = start
    while index + 1 < len(lines):
        code, following = spanned[-1][1], code_of(lines[index + 1])
        if depth <= 0 and not OPEN_END.search(code) and not OPERATOR_START.match(following):
            break
        index += 1
        spanned.append((index, following))
        depth += depth_change(following)
    return spanned


def faults_in(text):
    """(line number, literal) of each colour written out in text."""
    lines = text.splitlines()
    found = []
    named = {}
    for index, line in enumerate(lines):
        code = code_of(line)
        found += [(index + 1, literal) for literal in HEX.findall(code)]
        found += [(index + 1, m.group(0)) for m in CONSTRUCTED.finditer(code)]
        binding = COLOUR_BINDING.search(code)
        if binding:
            for spanned, part in binding_lines(lines, index, binding.group(3)):
                named.setdefault(spanned, set()).update(WORD.findall(part))
    for index, words in named.items():
        code = code_of(lines[index])
        found += [(index + 1, '"%s"' % word) for word in sorted(words, key=code.find)]
    return sorted(found, key=lambda fault: fault[0])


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
