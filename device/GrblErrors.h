#pragma once
// GRBL 1.1's answers that refuse a line ("error:N") and what each number means.
#include <QString>
#include <optional>

namespace vg::device {

// The number of a GRBL refusal line ("error:N", lower case, as the stock firmware writes it);
// none for any other line, the maker's upper-case "ERROR:NN" included.
std::optional<int> grblErrorNumber(const QString& line);

// The meaning of a GRBL 1.1 error number, translated; a general text for a number it lacks.
QString grblErrorText(int number);

} // namespace vg::device
