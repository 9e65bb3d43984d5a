#pragma once
// A copy of a log as it stood when the copy began: lines written to it meanwhile stay out.
class QIODevice;
#include <QtGlobal>

// Copies the first size bytes of source to target in pieces of at most 1 MiB, so that a large
// log never needs one buffer of its size; stops early at the source's end. False when target
// refuses a write.
bool copyLogSnapshot(QIODevice& source, qint64 size, QIODevice& target);
