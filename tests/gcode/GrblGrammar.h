#pragma once
// A check of programs against GRBL 1.1 itself: how the controller reads its byte stream
// (real-time bytes wherever they stand, comments, letter case, the 80-byte line buffer), its '$'
// commands and "$J=" jogging, and its G-code parser's rules (modal groups, words per command,
// feed rates, arcs, unused words) with the error numbers it answers. The controller starts idle
// at the origin after a reset. The dialect's own extras are the options below, and only those.
#include <QString>
#include <QStringList>

#include <optional>

struct GrblGrammarOptions
{
    // The dialect's extras over GRBL 1.1:
    // - device type 3 drives its rotary attachment as an A axis (plain GRBL answers error 20);
    bool allowAAxis = false;
    // - S stays within 0 to 1000 (plain GRBL takes any S and clamps it to its $30).
    double maxSpindle = 1000;
};

// The first line the controller would refuse: its number (1 for the program's first entry), the
// error number GRBL answers (0 where GRBL has none: a real-time byte, which acts instead of being
// read, or a dialect limit) and why.
struct GrblRefusal
{
    int line = 0;
    int error = 0;
    QString reason;
};

std::optional<GrblRefusal> grblRefusal(const QStringList& program, const GrblGrammarOptions& options = {});
// Empty when the controller takes every line; otherwise "line N: error E: reason".
QString grblGrammarError(const QStringList& program, const GrblGrammarOptions& options = {});
