#pragma once
// The engraver side of the window as the program loads it, in a window of its own, driven
// offscreen by clicks on its real items against the fake engravers: the serial one on a
// pseudo-terminal and the networked one on loopback. Any QML warning of a test fails it.
#include "tests/fakes/serial/FakeSerialEngraver.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "app/shell/ItemAnnouncer.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/UiLanguage.h"
#include "app/VgApplication.h"
#include "camera/CameraManager.h"
#include "canvas/VgCanvas.h"
#include "cloud/CloudAddresses.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "firmware/OTAOnlineMatch.h"
#include "firmware/TaskOtaUpdate.h"
#include "device/HttpDevice.h"
#include "device/serial/SerialPortEnumerator.h"
#include "device/discovery/UsbWatcherPlatform.h"
#include "device/controller/DeviceController.h"
#include "document/Custom.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "firmware/UserFirmwareFlasher.h"
#include "gcode/WkGCode.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"
#include "tests/QtPrinters.h"
#include "tests/QuickItems.h"
#include "tests/TextFit.h"
#include "tests/fakes/FakeCloudServer.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPainterPath>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace engraverPanelTest {

// Long enough for a loaded machine; a passing test never waits this long.
constexpr int waitMs = 15000;

inline bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, waitMs);
}

inline VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

// Pseudo-terminals stand in for USB ports with the serial engravers' USB ids.
class TestSerialPorts : public vg::device::SerialPortEnumerator
{
public:
    QList<vg::device::SerialPortEntry> ports() const override
    {
        QMutexLocker lock(&mutex);
        return entries;
    }
    // A serial engraver's USB ids unless others are given.
    void add(const QString& name, quint16 vendor = 0x303A, quint16 product = 0x4001, const QString& serial = QString())
    {
        QMutexLocker lock(&mutex);
        entries.append({name, vendor, product, serial, QStringLiteral("Maker")});
    }

private:
    mutable QMutex mutex;
    QList<vg::device::SerialPortEntry> entries;
};

class EngraverPanel : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sharedHttpManager(QCoreApplication::instance())->start(); }

    void SetUp() override
    {
        qmlWarnings::collected().clear();
        settings.discovery.ports = ports;
        settings.discovery.usbNetworkAddress = QStringLiteral("127.0.0.1");
        settings.discovery.udpListenAddress = QHostAddress(QStringLiteral("127.0.0.1"));
        settings.discovery.udpPort = freeUdpPort();
        settings.discovery.scanIntervalMs = 50;
        settings.discovery.ipManualTimeoutMs = 1500;
        settings.historyPath = dir.filePath(QStringLiteral("NetConnectHistory.json"));
        settings.usbPlatform = std::make_shared<vg::device::UsbWatcherPlatform>();
        app()->clearProject();
        app()->setIsCutSelected(false);
        // Jobs and frames are placed in absolute machine coordinates (the canvas follows the settings).
        app()->systemConfig()->setStartFrom(1);
        // Another machine than the one a test chooses, so that choosing it connects.
        app()->deviceCtl()->setCurrConfigIdx(0);
    }

    void TearDown() override
    {
        if (panel)
            delete panel;
        window.reset();
        if (manager)
            manager->shutDown();
        app()->deviceCtl()->setCurrDevice(nullptr);
        app()->deviceCtl()->setDeviceManager(app()->deviceManager());
        controller.reset();
        manager.reset();
        app()->clearProject();
        EXPECT_TRUE(qmlWarnings::collected().isEmpty()) << qmlWarnings::collected().join(QLatin1Char('\n')).toStdString();
    }

    static quint16 freeUdpPort()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        return probe.localPort();
    }

    // The panel in a window of its own, its engraver commands going to a manager with the test's
    // settings (the fakes' ports, the test's port list).
    void showPanel()
    {
        manager = std::make_unique<vg::device::DeviceManager>(settings);
        // The application's profile controller works with this manager, as with its own.
        manager->setProfileController(app()->deviceCtl());
        manager->setFirmwareTools({[] { return new TaskOtaUpdate; }, [] { return new OTAOnlineMatch; }});
        app()->deviceCtl()->setDeviceManager(manager.get());
        // The user's firmware tool a dialog makes works on the test's engravers too (after the
        // application has handed it its own manager).
        QObject::connect(&ItemAnnouncer::instance(), &ItemAnnouncer::announced, manager.get(), [this](QObject* item) {
            if (auto* tool = qobject_cast<UserFirmwareFlasher*>(item))
                tool->setPeers(nullptr, manager.get());
        });
        controller = std::make_unique<vg::device::DeviceController>(manager.get());
        QQmlEngine* engine = app()->engine();
        auto* context = new QQmlContext(engine->rootContext(), engine);
        context->setContextProperty(QStringLiteral("deviceManager"), manager.get());
        context->setContextProperty(QStringLiteral("deviceController"), controller.get());
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/EngraverPanel.qml")));
        panel = qobject_cast<QQuickItem*>(component.create(context));
        ASSERT_NE(panel, nullptr) << component.errorString().toStdString();
        context->setParent(panel);
        window = std::make_unique<QQuickWindow>();
        // As wide as the main window's right column at every size it allows, 1280 px up.
        window->resize(columnWidth, 1500);
        panel->setParentItem(window->contentItem());
        panel->setSize(QSizeF(columnWidth, 1500));
        panel->setProperty("canvas", QVariant::fromValue<QObject*>(app()->getCanvas()));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    static QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
    {
        return quickItems::findWhere(root, match);
    }
    QQuickItem* item(const QString& objectName) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* i) { return i->objectName() == objectName && i->isVisible(); });
    }
    QString text(const QString& objectName) const
    {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }
    bool enabled(const QString& objectName) const
    {
        QQuickItem* found = item(objectName);
        return found && found->isEnabled();
    }
    // Whether the panel's popup of that name is open; a question is made when first asked.
    bool opened(const QString& objectName) const
    {
        const QObject* popup = panel->findChild<QObject*>(objectName);
        return popup && popup->property("opened").toBool();
    }
    bool shown(const QString& objectName) const
    {
        const QObject* popup = panel->findChild<QObject*>(objectName);
        return popup && popup->property("visible").toBool();
    }
    // The visible controls of the panel that reach out of its column: past the scroll view's
    // viewport or under its vertical scroll bar, where they are cut or covered, or past the panel's
    // sides below the scroll view. Checked at a height the main window gives the panel too, where
    // the scroll bar shows.
    QStringList outsideTheColumn()
    {
        QStringList names;
        for (const qreal height : {qreal(1500), qreal(420)}) {
            panel->setHeight(height);
            settle();
            auto* flickable = findItem(panel, [](QQuickItem* i) { return i->inherits("QQuickFlickable") && i->isVisible(); });
            auto* bar = findItem(panel, [](QQuickItem* i) { return i->inherits("QQuickScrollBar") && i->property("orientation").toInt() == Qt::Vertical; });
            if (!flickable || !bar) {
                names.append(QStringLiteral("<no scroll view>"));
                break;
            }
            const QRectF viewport = flickable->mapRectToScene(QRectF(0, 0, flickable->width(), flickable->height()));
            const QRectF column = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
            const bool barShown = bar->isVisible() && bar->property("size").toDouble() < 1.0;
            const qreal barLeft = barShown ? bar->mapToScene(QPointF(0, 0)).x() : viewport.right();
            findItem(panel, [&](QQuickItem* i) {
                if (!i->isVisible() || !i->inherits("QQuickControl") || i->inherits("QQuickScrollBar") || i == panel)
                    return false;
                const bool scrolled = flickable->isAncestorOf(i);
                const qreal left = scrolled ? viewport.left() : column.left();
                const qreal right = scrolled ? barLeft : column.right();
                const QRectF place = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
                if (place.left() < left - 0.5 || place.right() > right + 0.5)
                    names.append(QStringLiteral("%1@%2").arg(i->objectName().isEmpty() ? QString::fromLatin1(i->metaObject()->className()) : i->objectName()).arg(height));
                return false;
            });
        }
        panel->setHeight(window->height());
        settle();
        return names;
    }
    // Layouts place their items when the next frame is drawn.
    void settle()
    {
        QSignalSpy frame(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        frame.wait(1000);
    }
    void clickItem(QQuickItem* target)
    {
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    }
    void click(const QString& objectName)
    {
        QQuickItem* target = item(objectName);
        ASSERT_NE(target, nullptr) << objectName.toStdString();
        ASSERT_TRUE(target->isEnabled()) << objectName.toStdString();
        clickItem(target);
    }
    // Opens the combo box and clicks the entry with that text in its list.
    void choose(const QString& comboName, const QString& entry)
    {
        click(comboName);
        QQuickItem* delegate = nullptr;
        ASSERT_TRUE(eventually([&] {
            delegate = findItem(window->contentItem(), [&](QQuickItem* i) {
                return i->isVisible() && i->inherits("QQuickItemDelegate") && i->property("text").toString() == entry;
            });
            return delegate != nullptr;
        })) << entry.toStdString();
        clickItem(delegate);
    }
    // Picks a material of the library in the panel and uses it on the current layer.
    void useLibraryMaterial(const QString& category, const QString& material)
    {
        choose(QStringLiteral("materialCategory"), category);
        choose(QStringLiteral("materialName"), material);
        click(QStringLiteral("applyMaterial"));
    }
    // The first visible item that matches, once it stopped moving (a dialog that opens lays itself out).
    QQuickItem* settled(const std::function<bool(QQuickItem*)>& match)
    {
        QQuickItem* found = nullptr;
        QRectF last;
        const bool still = eventually([&] {
            found = findItem(window->contentItem(), [&](QQuickItem* i) { return i->isVisible() && match(i); });
            if (!found)
                return false;
            const QRectF at = found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
            const bool same = at == last && !at.isEmpty();
            last = at;
            QTest::qWait(20);
            return same;
        });
        return still ? found : nullptr;
    }
    // Clicks the named item or the button with that text in an opening dialog.
    void clickSettled(const QString& objectName)
    {
        QQuickItem* target = settled([&](QQuickItem* i) { return i->objectName() == objectName; });
        ASSERT_NE(target, nullptr) << objectName.toStdString();
        clickItem(target);
    }
    void clickButton(const QString& buttonText)
    {
        QQuickItem* button = settled([&](QQuickItem* i) {
            return i->inherits("QQuickAbstractButton") && i->property("text").toString() == buttonText;
        });
        ASSERT_NE(button, nullptr) << buttonText.toStdString();
        clickItem(button);
    }
    // The device settings dialog, opened from its button and standing still, and closed again.
    void openDeviceSettings()
    {
        click(QStringLiteral("deviceSettingsButton"));
        ASSERT_NE(settled([](QQuickItem* i) { return i->objectName() == QLatin1String("workAreaWidth"); }), nullptr);
    }
    void closeDeviceSettings()
    {
        clickButton(QStringLiteral("Close"));
        ASSERT_TRUE(eventually([&] { return item(QStringLiteral("workAreaWidth")) == nullptr; }));
    }
    void type(const QString& objectName, const QString& value)
    {
        click(objectName);
        QTest::keySequence(window.get(), QKeySequence::SelectAll);
        for (const QChar c : value)
            QTest::keyClick(window.get(), c.toLatin1());
    }

    Device* device() const { return app()->deviceCtl()->currDevice(); }
    int status() const { return device() ? device()->status() : Device::DISCONNECT; }

    // A square on a new layer of the mode inside the work area.
    void addSquare(VgLayer::Mode mode = VgLayer::Line)
    {
        VgLayer* layer = app()->project()->newLayer();
        layer->setMode(mode);
        layer->setSpeed(3000);
        layer->setPower(20);
        layer->setWorkNum(1);
        app()->project()->layerList().append(layer);
        QPainterPath path;
        path.addRect(QRectF(20, 20, 40, 30));
        auto* shape = new Custom;
        shape->setLayer(layer);
        shape->setPath(path);
        app()->project()->addShape(shape);
    }

    // The networked fake connected through the manager as the networked model.
    void connectNetworked(fakes::FakeNetEngraver& fake)
    {
        vg::device::DeviceInfo info;
        info.type = vg::device::VektanQ7Pro;
        info.connectionKind = vg::device::HttpConnection;
        info.networkAddress = vg::device::engraverNetworkAddress(fake.address().toString(), QString::number(fake.httpPort()),
                                                                 QString(), fake.webSocketPort());
        manager->connectDevice(info);
        ASSERT_TRUE(eventually([&] { return status() == Device::READY && fake.channelConnections() > 0; }));
    }

    // The serial fake, chosen in the machine chooser.
    void connectSerialByMachine() { connectSerialByMachine(serialFake); }
    void connectSerialByMachine(fakes::FakeSerialEngraver& fake, const QString& machine = QStringLiteral("Brimlode Vektan Q7"))
    {
        ASSERT_TRUE(fake.start());
        ports->add(QString::fromStdString(fake.portPath()));
        choose(QStringLiteral("machineChooser"), machine);
        ASSERT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QLatin1String("Ready"); }));
    }

    int requests(const fakes::FakeNetEngraver& fake, const QByteArray& path) const
    {
        int count = 0;
        for (const QByteArray& requested : fake.requestPaths())
            count += requested == path ? 1 : 0;
        return count;
    }

    std::string serialReceived() const { return serialFake.receivedBytes(); }

    // The panel as tall as its content, nothing scrolled away.
    QImage panelPicture()
    {
        QQuickItem* scroll = findItem(window->contentItem(), [](QQuickItem* i) { return i->inherits("QQuickScrollView"); });
        const qreal below = scroll ? panel->height() - scroll->height() : 0;
        const int height = scroll ? int(scroll->property("contentHeight").toDouble() + below) : window->height();
        panel->setHeight(std::min(height, window->height()));
        settle();
        const QImage picture = window->grabWindow().copy(0, 0, window->width(), std::min(height, window->height()));
        panel->setHeight(window->height());
        return picture;
    }

    static constexpr int columnWidth = 330;
    QTemporaryDir dir;
    std::shared_ptr<TestSerialPorts> ports = std::make_shared<TestSerialPorts>();
    vg::device::DeviceManagerSettings settings;
    std::unique_ptr<vg::device::DeviceManager> manager;
    std::unique_ptr<vg::device::DeviceController> controller;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* panel = nullptr;
    fakes::FakeSerialEngraver serialFake{slowLines()};

    static fakes::FakeSerialOptions slowLines()
    {
        fakes::FakeSerialOptions options;
        options.lineExecutionUs = 2000;
        return options;
    }
};

} // namespace engraverPanelTest
