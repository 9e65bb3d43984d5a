/*
 * Maps between system locales, the program's language numbers 0 to 8 and its language codes. The
 * switch and the two lists share one order, so a new language needs the same position in all
 * three.
 */
#include "app/UiLanguage.h"

#include <QStringList>

namespace vg::util {

int languageIndexFor(const QLocale& locale)
{
    // The regional forms the program is translated for; others of the same language read English.
    switch (locale.language()) {
    // Japanese and Turkish match in any country; the other translated languages depend on it.
    // German in Germany gives 3, German in Austria gives 0, which is English.
    case QLocale::English:
        return 0;
    case QLocale::Chinese:
        if (locale.country() == QLocale::China)
            return 1;
        return locale.country() == QLocale::Taiwan ? 2 : 0;
    case QLocale::German:
        return locale.country() == QLocale::Germany ? 3 : 0;
    case QLocale::Spanish:
        return locale.country() == QLocale::Spain ? 4 : 0;
    case QLocale::French:
        return locale.country() == QLocale::France ? 5 : 0;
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

QString languageCode(int index)
{
    static const QStringList codes{QStringLiteral("en"),    QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
                                   QStringLiteral("de-de"), QStringLiteral("es-es"), QStringLiteral("fr-fr"),
                                   QStringLiteral("ja-jp"), QStringLiteral("it-it"), QStringLiteral("tur-tur")};
    // An index outside 0 to 8 gives an empty string.
    return codes.value(index);
}

QLocale localeOfLanguage(const QString& code)
{
    static const QStringList locales{QStringLiteral("en_US"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
                                     QStringLiteral("de_DE"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
                                     QStringLiteral("ja_JP"), QStringLiteral("it_IT"), QStringLiteral("tr_TR")};
    // The code must match exactly: "de-de" is found at index 3 and gives de_DE, while "de_DE" is
    // not found and ends in the C locale.
    for (int index = 0; index < locales.size(); ++index) {
        if (languageCode(index) == code)
            return QLocale(locales.at(index));
    }
    return QLocale::c();
}

} // namespace vg::util
