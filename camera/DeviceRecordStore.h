#pragma once
// The record store of serial-link engravers: fixed 32-character values under two-digit keys,
// written with "WRITE<key>:<value>:END" and read with "READ<key>:". Keys "01" to "98" hold data,
// "99" a header. Every operation that takes a key by reference moves it on after its exchange,
// whether that succeeded or not; results are 0 for success and 1 for failure.
#include <QString>
#include <functional>
#include <opencv2/core/mat.hpp>

class DeviceRecordStore
{
public:
    // Sends a command as it is (no line end) and returns the reply lines joined by "<br>";
    // empty when nothing answered.
    using Sender = std::function<QString(const QString& command)>;

    explicit DeviceRecordStore(Sender sender);

    static QString nextDeviceKey(const QString& key);
    // Cut or filled with "0" on the right to width characters.
    static QString padDeviceValue(const QString& text, int width = 32);
    // Trailing "0"s removed; a text of only "0"s becomes "0".
    static QString unpadDeviceValue(const QString& text);
    // Six significant digits as a stream prints them, with "." appended after an integer or an
    // exponent.
    static QString formatDeviceNumber(double value);
    // The longest leading part that reads as a number; 0 when there is none.
    static double parseDeviceNumber(const QString& text);
    // Fixed notation with 16 decimals, "." ensured, cut or padded to 16 characters.
    static QString halfValueNumber(double value);
    static QString makeWriteCommand(const QString& key, const QString& value);

    int writeDeviceValue(const QString& value, const QString& key);
    int writeDeviceNumber(double value, QString& key);
    // Every element, row by row, each at the next key; stops at the first failure.
    int writeDeviceMatrix(const cv::Mat& matrix, QString& key);
    int writeDevicePair(double first, double second, QString& key);

    int readDeviceValue(QString& key, QString& text);
    int readDeviceNumber(QString& key, double& value);
    int readDevicePair(QString& key, double& first, double& second);
    int readDeviceOffsetRecord(QString& key, double values[5]);
    int readDeviceTimeRecord(QString& key, QString& time, double& number);

private:
    // The 32-character value of a key; false when the engraver refused or answered badly.
    bool readRaw(QString& key, QString& value);

    Sender send;
};
