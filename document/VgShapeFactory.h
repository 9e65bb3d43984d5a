#pragma once
// Creation of shapes from their type strings, for the readers of shape JSON (groups and the
// project). Each shape class has one entry in the table of VgShapeFactory.cpp.
#include <QJsonValue>
#include <QString>

class QObject;
class VgShape;

class VgShapeFactory
{
public:
    // A new shape of the class the type string names, or none for any other string.
    static VgShape* create(const QString& type, QObject* parent);
    // Creates the shape named by element["shape"]["type"] and reads the whole element into it;
    // none when the type names no class.
    static VgShape* createFromJson(const QJsonValue& element, QObject* parent);
};
