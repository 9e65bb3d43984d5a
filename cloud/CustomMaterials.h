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
    // The open project's own materials, already in the record form of the dialogs.
    using ProjectMaterials = std::function<QJsonArray()>;

    explicit CustomMaterials(QObject* parent = nullptr);

    void setWebCommon(WebCommon* webCommon);
    void setProjectMaterials(ProjectMaterials provider);

    // {"data": [records]}: the user's records, then the open project's marked "isProject".
    QJsonObject localDatabase();
    // Stores a copy under a new id (a UUID without braces); always true.
    bool addCustomMaterial(const QJsonObject& record);
    // {"data": [records]} as the service gave them; empty while logged out.
    QJsonObject cloudMaterials() const;
    void setCloudMaterials(const QJsonObject& materials);
    // Removes the local record and its cloud copies (same name, or the same id); the success
    // message comes once every cloud delete has succeeded.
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
    QPointer<WebCommon> webCommon;
    ProjectMaterials projectMaterials;
};
