#pragma once
// JSON forms of geometry values, fonts and pictures, and the reading rules of plain members.
// Every shape class writes and reads its JSON through these.
#include <QFont>
#include <QImage>
#include <QJsonValue>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

// x rounded to n decimals, halves going up (2.675 -> 2.68; 1.005 -> 1.0, its product is 100.4999...).
double roundTo(double x, int n);

QJsonValue rectToJson(const QRectF& rect);
QRectF rectFromJson(const QJsonValue& value);
QJsonValue transformToJson(const QTransform& transform);
QTransform transformFromJson(const QJsonValue& value);
QJsonValue pointToJson(const QPointF& point);
QPointF pointFromJson(const QJsonValue& value);
QJsonValue pathToJson(const QPainterPath& path);
QPainterPath pathFromJson(const QJsonValue& value);
QJsonValue fontToJson(const QFont& font);
QFont fontFromJson(const QJsonValue& value);
QString imageToBase64(const QImage& image);
QImage imageFromBase64(const QString& text);

// Reading rules: a whole JSON number gives the integer, anything else 0.
int jsonToInt(const QJsonValue& value);
// A JSON boolean gives its value, anything else false.
bool jsonToBool(const QJsonValue& value);
// A JSON string gives its text, anything else the empty string.
QString jsonToString(const QJsonValue& value);
// A JSON number gives its value, a string holding a decimal number that number, anything else 0.
double jsonToNumber(const QJsonValue& value);
