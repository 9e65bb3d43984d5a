#pragma once
// What the cloud tests share: the fake cloud on loopback and a client wired to it the way the
// application wires its own (account, custom materials, a private application folder).
#include "cloud/CloudAddresses.h"
#include "cloud/CustomMaterials.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "tests/QtPrinters.h"
#include "tests/fakes/FakeCloudServer.h"
#include "tests/net/NetTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cloudtest {

using nettest::eventually;

inline QJsonObject jsonOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// Writes the file (folders included) and gives its path back.
inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class CloudFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("Scorvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.8.1"));
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(appDir.isValid());
        CloudAddresses addresses = CloudAddresses::fromBuild();
        addresses.apiBase = server.baseUrl();
        addresses.fileHost = QStringLiteral("localhost");
        client.setAddresses(addresses);
        client.setAppDir(appDir.path());
        client.setUser(&user);
        client.setMaterials(&materials);
        materials.setWebCommon(&client);
        user.setWebCommon(&client);
    }

    // Logs the account in as an embedded login page does.
    void logIn(const QString& session = QStringLiteral("S"))
    {
        user.setUserObjString(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"sessionId", session}, {"email", "a@b.c"}}).toJson(QJsonDocument::Compact)));
    }

    fakes::FakeCloudServer server;
    QTemporaryDir appDir;
    WebCommon client;
    VgUser user;
    CustomMaterials materials;
};

} // namespace cloudtest
