#pragma once
// The user's own materials: the local database the material dialogs edit, and the copy of the
// account's materials on the application service that the cloud client keeps.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class WebCommon;

class CustomMaterials : public QObject
{
    Q_OBJECT
public:
    // The open project's own materials, in the project's record form.
    using ProjectMaterials = std::function<QJsonArray()>;

    explicit CustomMaterials(QObject* parent = nullptr);

    void setWebCommon(WebCommon* webCommon);
    void setProjectMaterials(ProjectMaterials provider);

    // {"data": [records]}: the user's records, then the open project's converted and marked
    // "isProject" (each id once).
    QJsonObject localDatabase();
    // The records of the file, kept in memory until save; a missing file is created empty.
    void load(const QString& path);
    bool save(const QString& path) const;
    // Stores a copy under a new id (a UUID without braces); always true.
    bool addCustomMaterial(const QJsonObject& record);
    // Replaces the record with the record's id; false without a list or an id, true otherwise
    // (also when no record has the id, which changes nothing).
    bool updateCustomMaterial(const QJsonObject& record);
    // The separate "material" list the material list slots edit.
    void listAdd(const QString& json);
    void listUpdate(const QString& json);
    void listDelete(const QString& id);
    QJsonObject list() const;
    // {"data": [records]} as the service gave them; empty while logged out.
    QJsonObject cloudMaterials() const;
    void setCloudMaterials(const QJsonObject& materials);
    // Removes the local record and, from the cloud, the records of its name and of the same id;
    // the success message comes once every cloud delete has succeeded (at once when there is none).
    void deleteCustomMaterial(const QString& id);

    // A cloud material id as the number the service uses: a JSON number or a text of digits;
    // 0 when the value is neither.
    static qint64 cloudMaterialId(const QJsonValue& id);
    // The id as text: numbers in decimal.
    static QString idText(const QJsonValue& id);

signals:
    void customMaterialRefresh();
    void showToast(const QString& text, int holdMs);

private:
    QJsonObject database;
    QJsonObject cloud;
    QJsonObject materialList;
    QPointer<WebCommon> webCommon;
    ProjectMaterials projectMaterials;
};
