#pragma once
// The user-interface languages: the settings keep an index, the translations are named by code.
#include <QLocale>
#include <QString>

namespace vg::util {

// The language index for a system locale: 0 English (also for any language not offered),
// 1 Simplified Chinese, 2 Traditional Chinese, 3 German, 4 Spanish, 5 French, 6 Japanese,
// 7 Italian, 8 Turkish.
int languageIndexFor(const QLocale& locale);
// "en", "zh_CN", "zh_TW", "de-de", "es-es", "fr-fr", "ja-jp", "it-it", "tur-tur"; empty beyond.
QString languageCode(int index);
// The index of a code in that list; -1 for a code not offered.
int languageIndexOf(const QString& code);
// The locale whose translations of Qt's own texts (standard buttons and the like) go with a code;
// the C locale for a code not offered.
QLocale localeOfLanguage(const QString& code);

} // namespace vg::util
