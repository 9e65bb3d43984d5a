#pragma once
// A small grammar check of GRBL 1.1: the words it accepts, a feed rate before the first feed
// move, S within 0 to 1000, finite numbers, one word per letter and one G per modal group.
#include <QString>
#include <QStringList>

struct GrblGrammarOptions
{
    // The rotary attachment of some models is driven as an A axis, beyond plain GRBL.
    bool allowAAxis = false;
};

// Empty when every line passes; otherwise "line N: reason" for the first line that does not.
QString grblGrammarError(const QStringList& program, const GrblGrammarOptions& options = {});
