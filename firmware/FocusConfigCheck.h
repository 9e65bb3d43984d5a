#pragma once
// Tests an offline auto-focus parameter file (YAML text) before it is trusted: every parameter
// must be present and lie strictly inside the range a calibrated engraver produces (the focus
// file's own reading and check, with the texts the factory station shows).
#include <QByteArray>
#include <QString>

class FocusConfigCheck
{
public:
    // True when every parameter is present and in range; else false with error set.
    static bool check(const QByteArray& bytes, QString& error);
    // The end-user tool's looser test: the text looks like YAML at all (a ':' or a '-').
    static bool looksLikeYaml(const QByteArray& bytes, QString& error);
};
