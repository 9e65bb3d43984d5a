/*
 * Wraps the reply's body in an in-memory device so that a text stream can decode it line by line.
 */
#include "net/ReplyText.h"

#include "net/ReplyLimits.h"

#include <QBuffer>
#include <QNetworkReply>
#include <QTextCodec>
#include <QTextStream>

QString readJoinedLines(QNetworkReply* reply, const QByteArray& codecName)
{
    QByteArray body = vg::util::replyBody(reply);
    QBuffer device(&body);
    device.open(QIODevice::ReadOnly);
    QTextStream stream(&device);
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    stream.setCodec(codec ? codec : QTextCodec::codecForName("UTF-8"));
    QString text;
    // readLine strips each line's ending, so "a\r\nb" becomes "ab".
    while (!stream.atEnd())
        text += stream.readLine();
    return text;
}
