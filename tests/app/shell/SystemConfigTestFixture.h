/*
 * Gives settings tests a data directory of their own. SetUp points XDG_DATA_HOME at the temporary
 * folder before it asks for the default path, then builds the objects through recreate, which a
 * test can call again to act out a program restart. The file helpers read and write the disk
 * directly, past the objects under test.
 */
#pragma once
// A settings object, a profile controller and their settings file in a temporary folder that
// stands in for the application data directory.
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/SystemConfigFile.h"
#include "device/DeviceCtl.h"
#include "device/DeviceProfilesSection.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SystemConfigFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        path = SystemConfigFile::defaultPath();
        // A path outside the temporary folder ends SetUp here, and the test body does not run
        // against the user's own settings.
        ASSERT_TRUE(path.startsWith(dir.path()));
        recreate();
    }
    void TearDown() override
    {
        SystemConfigFile::setInstance(nullptr);
        qputenv("XDG_DATA_HOME", savedDataHome);
    }
    // A fresh start: new objects, the current profile selected as the application object does.
    void recreate()
    {
        // Unregistered before it is destroyed, so that the instance pointer does not refer to a
        // dead object in between.
        SystemConfigFile::setInstance(nullptr);
        file.reset();
        settings = std::make_unique<SystemConfigCtl>();
        deviceCtl = std::make_unique<DeviceCtl>();
        deviceCtl->setSettings(settings.get());
        file = std::make_unique<SystemConfigFile>(settings.get(), deviceProfilesSection(deviceCtl.get()));
        SystemConfigFile::setInstance(file.get());
        deviceCtl->setCurrConfigIdx(0);
    }
    void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile in(path);
        // A missing file gives empty bytes, which fileObject turns into an empty object.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QJsonObject fileObject() const { return QJsonDocument::fromJson(fileBytes()).object(); }

    QTemporaryDir dir;
    QByteArray savedDataHome;
    QString path;
    std::unique_ptr<SystemConfigCtl> settings;
    std::unique_ptr<DeviceCtl> deviceCtl;
    // Declared last and so destroyed first, while the settings and controller it was built on
    // still exist.
    std::unique_ptr<SystemConfigFile> file;
};
