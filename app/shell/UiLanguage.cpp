/*
 * Turns a system locale into a language index, and converts between index, language code and Qt
 * locale through one table. languageIndexFor writes its results as plain numbers, so they must
 * stay in step with the row order of that table; the other functions read the table directly.
 */
#include "app/shell/UiLanguage.h"

#include <QString>

namespace vg::util {

int languageIndexFor(const QLocale& locale)
{
    // The regional forms the program is translated for; others of the same language read English.
    switch (locale.language()) {
    case QLocale::English:
        return 0;
    case QLocale::Chinese:
        if (locale.country() == QLocale::China)
            return 1;
        // Chinese has two written forms here, so zh_TW gives 2, while zh_HK falls back to 0.
        return locale.country() == QLocale::Taiwan ? 2 : 0;
    case QLocale::German:
        return locale.country() == QLocale::Germany ? 3 : 0;
    case QLocale::Spanish:
        return locale.country() == QLocale::Spain ? 4 : 0;
    case QLocale::French:
        return locale.country() == QLocale::France ? 5 : 0;
    // Japanese, like Turkish below, is accepted whatever the country.
    case QLocale::Japanese:
        return 6;
    case QLocale::Italian:
        return locale.country() == QLocale::Italy ? 7 : 0;
    case QLocale::Turkish:
        return 8;
    default:
        return 0;
    }
}

namespace {

struct Language {
    const char* code;
    // Whose translations of Qt's own texts go with the code.
    const char* locale;
};
// In the settings' order.
constexpr Language languages[] = {{"en", "en_US"},    {"zh_CN", "zh_CN"}, {"zh_TW", "zh_TW"},
                                  {"de-de", "de_DE"}, {"es-es", "es_ES"}, {"fr-fr", "fr_FR"},
                                  {"ja-jp", "ja_JP"}, {"it-it", "it_IT"}, {"tur-tur", "tr_TR"}};
constexpr int languageCount = int(sizeof(languages) / sizeof(languages[0]));

} // namespace

QString languageCode(int index)
{
    return index >= 0 && index < languageCount ? QString::fromLatin1(languages[index].code) : QString();
}

int languageIndexOf(const QString& code)
{
    for (int index = 0; index < languageCount; ++index) {
        // The comparison is exact and case-sensitive: "de-de" gives 3, "de-DE" gives -1.
        if (code == QLatin1String(languages[index].code))
            return index;
    }
    return -1;
}

QLocale localeOfLanguage(const QString& code)
{
    const int index = languageIndexOf(code);
    // The codes are not all Qt locale names, hence the second column: "tur-tur" is row 8 and gives
    // tr_TR.
    return index < 0 ? QLocale::c() : QLocale(QString::fromLatin1(languages[index].locale));
}

} // namespace vg::util
