#pragma once
// The settings file's record codec: an ordered list of (key, value) pairs read from and written to
// a JSON object. A key that is absent at reading leaves its value untouched; a present value of the
// wrong JSON type reads as 0, false, the empty text or the empty list.
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// True when the value is a JSON number holding a whole value in the range of int.
bool jsonToInt(const QJsonValue& json, int& value);

// Conversions of one value, by the type of the value it lands in.
void readJsonField(const QJsonValue& json, int& value);
void readJsonField(const QJsonValue& json, double& value);
void readJsonField(const QJsonValue& json, float& value);
void readJsonField(const QJsonValue& json, bool& value);
void readJsonField(const QJsonValue& json, QString& value);
void readJsonField(const QJsonValue& json, QList<int>& value);
void readJsonField(const QJsonValue& json, QList<double>& value);
void readJsonField(const QJsonValue& json, QPointF& value);
void readJsonField(const QJsonValue& json, QSizeF& value);

QJsonValue writeJsonField(int value);
QJsonValue writeJsonField(double value);
QJsonValue writeJsonField(float value);
QJsonValue writeJsonField(bool value);
QJsonValue writeJsonField(const QString& value);
QJsonValue writeJsonField(const QList<int>& value);
QJsonValue writeJsonField(const QList<double>& value);
QJsonValue writeJsonField(const QPointF& value);
QJsonValue writeJsonField(const QSizeF& value);

class JsonFieldList
{
public:
    // A value stored directly in a member.
    template <typename T>
    JsonFieldList& add(const char* key, T& member)
    {
        m_fields.push_back({key, [&member](const QJsonValue& json) { readJsonField(json, member); },
                            [&member] { return writeJsonField(member); }});
        return *this;
    }

    // A value reached through a getter and a setter.
    template <typename T>
    JsonFieldList& add(const char* key, std::function<T()> get, std::function<void(T)> set)
    {
        m_fields.push_back({key,
                            [set](const QJsonValue& json) {
                                T value{};
                                readJsonField(json, value);
                                set(value);
                            },
                            [get] { return writeJsonField(get()); }});
        return *this;
    }

    // Applies the keys present in the object, in list order; keys named in `skipped` are left alone.
    void read(const QJsonObject& object, const QStringList& skipped = {}) const;
    // Inserts every key, replacing the object's own.
    void write(QJsonObject& object) const;
    QJsonObject toObject() const;

private:
    struct Field
    {
        const char* key;
        std::function<void(const QJsonValue&)> read;
        std::function<QJsonValue()> write;
    };
    std::vector<Field> m_fields;
};
