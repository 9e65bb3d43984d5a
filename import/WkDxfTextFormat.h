#pragma once
// What an MTEXT string says of its font and text.
#include <QString>

struct WkDxfTextFormat
{
    QString family;
    QString text;
    bool bold = false;
    bool italic = false;
};
