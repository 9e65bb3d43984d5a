#!/usr/bin/env python3
"""The colour check finds each way of writing a colour out, and passes what the theme supplies."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import check_qml_colours  # noqa: E402


class QmlColourCheckTest(unittest.TestCase):
    def test_written_out_colours_are_found(self):
        cases = [
            ('color: "#2b2b2b"', ['"#2b2b2b"']),
            ("border.color: current ? '#3d8ee0' : Theme.outline", ["'#3d8ee0'"]),
            ('palette.button: done ? "green" : Theme.pendingButton', ['"green"']),
            ('icon.color: "transparent"', ['"transparent"']),
            ("Label { text: qsTr(\"Hot\"); color: \"red\" }", ['"red"']),
            ("property var shade: Qt.rgba(0, 0, 0, 0.5)", ["Qt.rgba("]),
            ('readonly property color tint: "#cc202020"', ['"#cc202020"']),
            ('property color tint: "red"', ['"red"']),
        ]
        for line, literals in cases:
            with self.subTest(line=line):
                self.assertEqual([literal for _, literal in check_qml_colours.faults_in(line)], literals)

    def test_a_named_colour_inside_a_multi_line_binding_is_found(self):
        text = "\n".join([
            "color: {",                               # 1
            "    if (failed)",                        # 2
            '        return "red"',                   # 3
            "    return Theme.text",                  # 4
            "}",                                      # 5
            "border.color: active",                   # 6
            "              ? Theme.accent",           # 7
            "              : 'orange'",               # 8
            "property color tint: warm ||",           # 9
            '    "gold"',                             # 10
            'state: "blue"',                          # 11
        ])
        self.assertEqual(check_qml_colours.faults_in(text), [(3, '"red"'), (8, '"orange"'), (10, '"gold"')])

    def test_theme_colours_and_other_strings_pass(self):
        text = "\n".join([
            "color: pressed ? Theme.stepButtonPressed : Theme.stepButton",
            'text: "#1 of 3"',
            'state: "red"',
            'objectName: "colorPicker"',
            'color: row.entry.Color',
            '// color: "#ffffff" was the old look',
            "color: {",
            "    return Theme.text",
            "}",
            'text: "blue"',
        ])
        self.assertEqual(check_qml_colours.faults_in(text), [])


if __name__ == "__main__":
    unittest.main()
