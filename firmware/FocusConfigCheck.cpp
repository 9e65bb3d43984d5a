/*
 * Judges focus parameter text in two steps, reading it and then testing the ranges, and puts a
 * translated reason in error when a step fails. looksLikeYaml is a separate test that parses
 * nothing. error is written only on failure, so callers must go by the return value.
 */
#include "firmware/FocusConfigCheck.h"

#include "focus/OfflineFocusFile.h"

#include <QCoreApplication>
#include <QDebug>

bool FocusConfigCheck::check(const QByteArray& bytes, QString& error)
{
    const std::optional<vg::focus::OfflineFocusParams> params = vg::focus::parseOfflineFocus(QString::fromUtf8(bytes));
    if (!params) {
        error = QCoreApplication::translate("FirmwareFlasher", "The YAML file is malformed; not every required parameter could be read");
        return false;
    }
    if (vg::focus::isValidOfflineFocus(*params))
        return true;
    const vg::focus::OfflineFocusParams& p = *params;
    // Each arg call fills the lowest marker left, so the calls must keep the order of the numbers:
    // p.k goes to %1, p.offsetY to %14.
    error = QCoreApplication::translate("FirmwareFlasher", "Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, "
                                                           "scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], "
                                                           "offsetX=%13, offsetY=%14")
                .arg(p.k, 0, 'g')
                .arg(p.b, 0, 'g')
                .arg(p.initialX, 0, 'g')
                .arg(p.initialY, 0, 'g')
                .arg(p.scale, 0, 'g')
                .arg(p.dist, 0, 'g')
                .arg(p.initZ, 0, 'g')
                .arg(p.focusD, 0, 'g')
                .arg(p.RoI.x)
                .arg(p.RoI.y)
                .arg(p.RoI.width)
                .arg(p.RoI.height)
                .arg(p.offsetX, 0, 'g')
                .arg(p.offsetY, 0, 'g');
    qWarning().noquote() << error;
    return false;
}

bool FocusConfigCheck::looksLikeYaml(const QByteArray& bytes, QString& error)
{
    const QString text = QString::fromUtf8(bytes);
    // One such character anywhere is enough: "a-b" passes, while "abc" and an empty file fail.
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('-')))
        return true;
    error = QCoreApplication::translate("FirmwareFlasher", "The focus settings file has the wrong form");
    return false;
}
