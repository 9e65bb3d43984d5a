#pragma once
// Where the program's own files lie: beside the program in its build folder, or where the install
// put them (the data and helper-program folders, found from the program's folder).
#include <QString>

namespace vg::util {

// A read-only data file or folder of the program, e.g. "offline-data/materials.json".
QString installedDataPath(const QString& relative);

// A helper program the program runs, e.g. "svgcleaner-cli".
QString installedHelperPath(const QString& name);

} // namespace vg::util
