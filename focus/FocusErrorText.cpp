/*
 * Turns a numeric result code into a sentence for the user by looking it up in a fixed table and
 * translating the match. A code without an entry still gives a text, one that shows the number.
 */
#include "focus/FocusErrorText.h"

#include <QCoreApplication>
#include <QHash>

namespace vg::focus {

QString mcuErrorText(int code)
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the texts for the translation
    // tools and keeps them in English, so the translation happens at each lookup and follows the
    // language installed then.
    static const QHash<int, const char*> table{
        {1003301, QT_TRANSLATE_NOOP("FocusErrorText", "Timeout: the media service did not answer.")},
        {1003302, QT_TRANSLATE_NOOP("FocusErrorText", "Timeout: the configuration service did not answer.")},
        {1003303, QT_TRANSLATE_NOOP("FocusErrorText", "Timeout: the device management service did not answer.")},
        {1003304, QT_TRANSLATE_NOOP("FocusErrorText", "Timeout: the alarm service did not answer.")},
        {1003305, QT_TRANSLATE_NOOP("FocusErrorText", "The jog move did not reach its target position.")},
        {1003306, QT_TRANSLATE_NOOP("FocusErrorText", "The camera exposure could not be set.")},
        {1003307, QT_TRANSLATE_NOOP("FocusErrorText", "The focus indicator spot was not detected.")},
        {1003308, QT_TRANSLATE_NOOP("FocusErrorText", "The camera could not take a photo.")},
        {1003309, QT_TRANSLATE_NOOP("FocusErrorText", "Unknown error in the offline autofocus.")},
        {1003310, QT_TRANSLATE_NOOP("FocusErrorText", "Offline autofocus: the machine's lid is not closed.")},
        {1001601, QT_TRANSLATE_NOOP("FocusErrorText", "A hard limit was triggered. The machine may have lost its position "
                                                      "in the sudden stop; homing again is strongly recommended.")},
        {1001603, QT_TRANSLATE_NOOP("FocusErrorText", "Reset during a move. The machine may have lost its position in the "
                                                      "sudden stop; homing again is strongly recommended.")},
    };
    const auto it = table.constFind(code);
    // The context must stay the one used in the table, or no translation is found. For example
    // 1003310 gives the lid text, while 1001602 has no entry and gives "Unknown error code:
    // 1001602".
    return it != table.constEnd() ? QCoreApplication::translate("FocusErrorText", *it)
                                  : QCoreApplication::translate("FocusErrorText", "Unknown error code: %1").arg(code);
}

} // namespace vg::focus
