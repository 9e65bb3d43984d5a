#pragma once
// A written program as it is handed on: to the file, the container, the preview, the cloud and
// the engraver. Every holder shares one read-only buffer of lines: handing it on copies a
// pointer, never the text, and nothing makes a string of each line. QML holds it as a value
// (the job generation's answer) and passes it to the engraver's job.
#include "gcode/GcodeLines.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>

#include <memory>
#include <string_view>

class QIODevice;

class GcodeProgram
{
    Q_GADGET
    Q_PROPERTY(int lineCount READ lineCount)
    Q_PROPERTY(bool isEmpty READ isEmpty)
public:
    GcodeProgram() = default;
    explicit GcodeProgram(GcodeLines lines);
    // A short program typed as lines: a framing pass, a re-cut, a test's job.
    static GcodeProgram fromLines(const QStringList& lines);

    int lineCount() const { return m_lines ? m_lines->size() : 0; }
    bool isEmpty() const { return lineCount() == 0; }
    // Empty for the empty program.
    const GcodeLines& lines() const;
    // The characters of the lines, without their ends.
    qint64 textSize() const;
    // The lines joined by '\n' without a final one, as a program file holds them, in the locale's
    // encoding; false when the device did not take it all.
    bool writeTo(QIODevice& device) const;
    // Program text in UTF-8 written as writeTo writes it.
    static bool writeText(QIODevice& device, std::string_view text);

    // The same buffer, not the same text.
    bool operator==(const GcodeProgram& other) const { return m_lines == other.m_lines; }
    bool operator!=(const GcodeProgram& other) const { return m_lines != other.m_lines; }

private:
    std::shared_ptr<const GcodeLines> m_lines;
};

Q_DECLARE_METATYPE(GcodeProgram)
