#pragma once
// GRBL 1.1's answers that refuse a line ("error:N") or raise an alarm ("ALARM:N"), the maker's
// error lines, and what each number means.
#include <QString>
#include <optional>

namespace vg::device {

// The number of a GRBL refusal line ("error:N", lower case, as the stock firmware writes it);
// none for any other line, the maker's upper-case "ERROR:NN" included.
std::optional<int> grblErrorNumber(const QString& line);

// The number of the maker's upper-case error line ("ERROR:NN", also inside a message); none for
// any other line, the stock "error:N" and the record store's bare "ERROR" included.
std::optional<int> makerErrorNumber(const QString& line);

// The meaning of a GRBL 1.1 error number, translated; a general text for a number it lacks.
QString grblErrorText(int number);

// The number of an alarm line ("ALARM:N", also inside a message); none for any other line.
std::optional<int> grblAlarmNumber(const QString& line);

// The meaning of a GRBL 1.1 alarm number, translated; a text naming the number for one it lacks.
QString grblAlarmText(int number);

} // namespace vg::device
