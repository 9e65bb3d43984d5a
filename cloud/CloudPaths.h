#pragma once
// Where the image library and the account's own files lie under the application folder, and how
// names that come from the service become file and folder names there.
#include <QString>

namespace vg::util {

// The text as one plain file or folder name: folder separators, NUL and control characters
// become "_", and "", "." and ".." become "_"; anything else (plus signs, capitals) stays.
QString plainName(const QString& text);
// "<appDir>/offline-data/personal data/<e-mail as a plain name>".
QString personalFolder(const QString& appDir, const QString& email);
// The text after the last "." of the file name in the address's fully decoded path; "" without.
QString urlFileSuffix(const QString& url);
// The cached copy of one of the account's own images: "<image name>.<suffix of its address>",
// as a plain name.
QString myImageFileName(const QString& imageName, const QString& imageUrl);
// "<appDir>/offline-data/svgimage", the library's drawings.
QString svgLibraryFolder(const QString& appDir);
// Only these addresses are fetched for the library and the account's images.
bool isWebAddress(const QString& url);

} // namespace vg::util
