#include "net/ReplyText.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextStream>

QString readJoinedLines(QIODevice* device, const QByteArray& codecName)
{
    QTextStream stream(device);
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    stream.setCodec(codec ? codec : QTextCodec::codecForName("UTF-8"));
    QString text;
    while (!stream.atEnd())
        text += stream.readLine();
    return text;
}
