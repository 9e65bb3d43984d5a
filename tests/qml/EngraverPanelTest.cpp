// The engraver side of the window: connecting, moving the head, framing, jobs, materials,
// languages and firmware, clicked offscreen against the fake engravers.
#include "tests/qml/EngraverPanelFixture.h"

#include <QRegularExpression>

namespace engraverPanelTest {

// Connects by picking the machine in the chooser, then clicks through the pad, the fire button and
// the disconnect button. The outcome is checked on both sides: in the panel's texts and in the
// bytes the fake received on its pseudo-terminal.
TEST_F(EngraverPanel, ChoosingTheMachineConnectsTheSerialEngraverAndItsPadMovesTheHead)
{
    showPanel();
    EXPECT_EQ(text(QStringLiteral("deviceStatus")), QStringLiteral("Not connected"));
    EXPECT_FALSE(enabled(QStringLiteral("jogUp")));
    auto* cameras = app()->findChild<CameraManager*>();
    ASSERT_NE(cameras, nullptr);
    // A QSignalSpy records what is emitted after it was made, so it has to exist before the
    // machine is chosen in the next step.
    QSignalSpy cameraRecordsPlaced(cameras, &CameraManager::canvasRepaintRequested);
    connectSerialByMachine();
    EXPECT_GE(cameraRecordsPlaced.count(), 1) << "choosing the engraver loads its camera records";
    // SetUp left profile 0 chosen. The index is looked up by name, so the test does not depend on
    // the order of the profiles.
    EXPECT_EQ(app()->deviceCtl()->currConfigIdx(), app()->deviceCtl()->getDeviceConfigIndex(QStringLiteral("Brimlode Vektan Q7")));
    EXPECT_EQ(text(QStringLiteral("firmwareVersion")), QStringLiteral("V1.2.3"));
    {
        // The helper resizes the panel to 1500 and to 420 pixels and then restores its height. An
        // entry reads name@height, so a failure tells both the control and the height at which it
        // left the column.
        const QStringList outside = outsideTheColumn();
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
    }

    // Drops what the connection itself sent, so that the Y10 found below comes from the jog. The
    // jog is clicked before homing, therefore waiting for the homing run is enough and the jog's
    // bytes are then read without a wait of their own.
    serialFake.clearLogs();
    click(QStringLiteral("jogUp"));
    click(QStringLiteral("homeButton"));
    EXPECT_TRUE(serialFake.waitFor([&] { return serialFake.homingRuns() >= 1; }, waitMs));
    EXPECT_NE(serialReceived().find("Y10"), std::string::npos) << serialReceived();

    // The same button switches the beam on and off: the first click has to bring the M3 line, the
    // second the M5. The text looked for stops after the S, which leaves the power value open.
    click(QStringLiteral("fireButton"));
    EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find("M3 G1 F200 S") != std::string::npos; }, waitMs));
    click(QStringLiteral("fireButton"));
    EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find("M5") != std::string::npos; }, waitMs));

    click(QStringLiteral("disconnectButton"));
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QLatin1String("Not connected"); }));
}

// Runs one jog for each modifier key and compares the distance in the G1 line, after checking that
// the controls of the networked model are not offered for a serial engraver.
TEST_F(EngraverPanel, ThePadMovesFiveStepsWithShiftAFifthWithCtrlAndHomesZ)
{
    showPanel();
    connectSerialByMachine();
    // item() skips hidden items, so a null result holds both for a button that was not created and
    // for one that is merely invisible.
    EXPECT_EQ(item(QStringLiteral("workframeReset")), nullptr) << "a serial engraver has no work frame to reset";
    openDeviceSettings();
    EXPECT_EQ(item(QStringLiteral("fireDetectLevel")), nullptr) << "nor flame detection";
    closeDeviceSettings();
    // The plain step is 10, so Shift gives 5 x 10 = 50 and Ctrl gives 10 / 5 = 2. The " F" after
    // the number closes it: without it "Y10" would also be found in "Y100", and "Y2" in "Y20".
    const struct
    {
        const char* name;
        Qt::KeyboardModifiers keys;
        const char* jog;
    } cases[] = {
        {"plain", Qt::NoModifier, "G1 Y10 F"},
        {"shift", Qt::ShiftModifier, "G1 Y50 F"},
        {"ctrl", Qt::ControlModifier, "G1 Y2 F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pad can still be disabled by the move of the round before. Waiting first and
        // clearing the log afterwards keeps that earlier move out of this round's search.
        ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("jogUp")); }));
        serialFake.clearLogs();
        QQuickItem* up = item(QStringLiteral("jogUp"));
        // clickItem() sends no modifier keys, so the click on the middle of the button is made
        // here by hand.
        QTest::mouseClick(window.get(), Qt::LeftButton, c.keys, up->mapToScene(QPointF(up->width() / 2, up->height() / 2)).toPoint());
        EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find(c.jog) != std::string::npos; }, waitMs))
            << serialReceived();
    }
    serialFake.clearLogs();
    click(QStringLiteral("zHome"));
    // The line end belongs to the text looked for: it shows that the command arrived as a complete
    // line of its own.
    EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find("$HZ\n") != std::string::npos; }, waitMs));
}

// Each control is followed to the fake's own state or to its count of requests, so a value that
// changed in the dialog alone would not pass.
TEST_F(EngraverPanel, FlameDetectionFanRunOnAndWorkFrameResetGoToTheNetworkedEngraver)
{
    // A fake declared in the test body is destroyed when the body ends, before TearDown shuts the
    // manager down. The fixture's serialFake, in contrast, outlives TearDown.
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    // This goes straight to the manager with the model already named, not through the machine
    // chooser. It returns once the status channel is open too, which the push() calls of the
    // networked tests rely on.
    connectNetworked(fake);
    {
        const QStringList outside = outsideTheColumn();
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
    }
    openDeviceSettings();
    // As the engraver reported them when it connected.
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("fanDelay")) && item(QStringLiteral("fanDelay"))->property("value").toInt() == 30; }));
    // The starting level has to differ from the one chosen next, or the change to High would prove
    // nothing.
    EXPECT_EQ(item(QStringLiteral("fireDetectLevel"))->property("currentText").toString(), QStringLiteral("Low"));
    EXPECT_EQ(item(QStringLiteral("autoCutThrough")), nullptr) << "the re-cut belongs to the serial engravers";

    choose(QStringLiteral("fireDetectLevel"), QStringLiteral("High"));
    // The list shows "High" while the engraver is sent "high": the displayed text and the value on
    // the wire are two different things.
    EXPECT_TRUE(eventually([&] { return fake.state().fireDetect == QLatin1String("high"); }));

    // type() selects the old text first, so 45 replaces the 30 instead of being added to it.
    // Return ends the edit before Apply is clicked.
    type(QStringLiteral("fanDelay"), QStringLiteral("45"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    click(QStringLiteral("applyFanDelay"));
    EXPECT_TRUE(eventually([&] { return fake.state().fanDelay == 45; }));
    closeDeviceSettings();

    // This model resets its work frame by homing with its light on.
    click(QStringLiteral("workframeReset"));
    // Homing and light are each expected exactly once. The counts are not cleared afterwards, so
    // the Z homing below, which uses the same /work/home path, has to raise the first from 1 to 2.
    EXPECT_TRUE(eventually([&] { return requests(fake, "/work/home") == 1 && requests(fake, "/device/assistLight") == 1; }));
    click(QStringLiteral("zHome"));
    EXPECT_TRUE(eventually([&] { return requests(fake, "/work/home") == 2; }));
}

// The air and fan speeds typed in the device settings go to the serial engraver's settings on Apply.
TEST_F(EngraverPanel, AirAndFanSpeedsGoToTheSerialEngraverOnApply)
{
    showPanel();
    connectSerialByMachine();
    openDeviceSettings();
    // Typing starts after the reported 100 has appeared, so the 60 sent later cannot be a value
    // that was merely read from the engraver and written back.
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("strongAir")) && item(QStringLiteral("strongAir"))->property("value").toInt() == 100; }))
        << "as the engraver reported them";
    // clickItem() works with scene coordinates. A drawn frame lets the dialog's layout take its
    // final place before the boxes are clicked.
    settle();
    const struct
    {
        const char* box;
        const char* value;
    } typed[] = {{"strongAir", "60"}, {"weakAir", "15"}, {"fanHigh", "90"}, {"fanLow", "35"}};
    for (const auto& t : typed) {
        type(QLatin1String(t.box), QLatin1String(t.value));
        QTest::keyClick(window.get(), Qt::Key_Return);
    }
    // What arrived during the typing is dropped here, so the four settings found below were sent
    // after the click on Apply.
    serialFake.clearLogs();
    click(QStringLiteral("applyAir"));
    // Weak air goes to $150 and strong air to $151, low fan to $180 and high fan to $181, so
    // swapped boxes would be noticed. The line end keeps "$150=15" from matching a longer number
    // such as 150. The order of arrival is left open.
    for (const char* setting : {"$150=15\n", "$151=60\n", "$180=35\n", "$181=90\n"})
        EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find(setting) != std::string::npos; }, waitMs))
            << setting << serialReceived();
    closeDeviceSettings();
}

// The device settings show the estimate's controller settings with their origin; a typed value
// is the user's and the estimate uses it.
TEST_F(EngraverPanel, TheEstimatesSettingsAreShownWithTheirOriginAndCanBeChanged)
{
    // An engraver that reports no accelerations: those stay the model's.
    fakes::FakeSerialOptions options = slowLines();
    // The options go into the fake when it is made, so the two entries have to be erased before
    // that. Setting 100 stays in and gives the contrast: one value read from the engraver, the
    // other taken from the model.
    options.settings.erase(120);
    options.settings.erase(121);
    fakes::FakeSerialEngraver fake{options};
    showPanel();
    // From here the engraver in use is the local fake. The fixture's serialFake is not started in
    // this test, so serialReceived() would show nothing of this connection.
    connectSerialByMachine(fake);
    openDeviceSettings();
    // The folded section is the dialog's last: scrolled to, then opened.
    QQuickItem* toggle = item(QStringLiteral("motionSettingsToggle"));
    ASSERT_NE(toggle, nullptr);
    // Climbs from the toggle to the nearest flickable and scrolls that one to its end: a content
    // of 900 in a view of 600 gives contentY 300. Content shorter than the view would give a
    // negative value, which qMax turns into 0. The break leaves outer flickables where they are.
    for (QQuickItem* up = toggle->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable")) {
            up->setProperty("contentY", qMax(0.0, up->property("contentHeight").toDouble() - up->height()));
            break;
        }
    }
    // The click is aimed at the toggle's place in the scene, so the scrolled dialog has to be
    // drawn first.
    settle();
    clickItem(toggle);
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("motionSetting100")) != nullptr && item(QStringLiteral("motionSetting100"))->isVisible(); }));
    settle();
    EXPECT_EQ(text(QStringLiteral("motionSetting100")), QStringLiteral("80"));
    EXPECT_EQ(text(QStringLiteral("motionSettingOrigin100")), QStringLiteral("read from the engraver"));
    EXPECT_EQ(text(QStringLiteral("motionSettingOrigin120")), QStringLiteral("the model's value"));
    // The field lies below the dialog's fold: it takes the focus as a tab to it would give it.
    item(QStringLiteral("motionSetting120"))->forceActiveFocus(Qt::TabFocusReason);
    // type() cannot be used here because it begins with a mouse click, and a click at the
    // coordinates of a field below the fold would land elsewhere. Key events sent to the window go
    // to the item that holds the focus.
    QTest::keySequence(window.get(), QKeySequence::SelectAll);
    for (const char c : {'3', '0', '0', '0'})
        QTest::keyClick(window.get(), c);
    QTest::keyClick(window.get(), Qt::Key_Return);
    // The value is checked in the device's own motion settings, the ones the estimate takes, and
    // not just in the field. An exact comparison is fine because 3000 has an exact representation
    // as a double.
    ASSERT_TRUE(eventually([&] { return device()->motionSettings().acceleration(0) == 3000.0; }));
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("motionSettingOrigin120")) == QLatin1String("changed here"); }));
    closeDeviceSettings();
}

// A networked engraver on the network that is plugged in by USB too is offered the USB link:
// No keeps the network link, Yes moves to the USB one.
TEST_F(EngraverPanel, ThePluggedInNetworkedEngraverMovesToUsbOnlyOnYes)
{
    fakes::FakeNetEngraver usbLink;
    ASSERT_TRUE(usbLink.start(QHostAddress(QStringLiteral("127.0.0.1"))));
    settings.discovery.httpPort = usbLink.httpPort();
    settings.usbLinkWebSocketPort = usbLink.webSocketPort();
    settings.usbTickMs = 50;
    fakes::FakeNetEngraver wifi;
    ASSERT_TRUE(wifi.start(QHostAddress(QStringLiteral("127.0.0.2"))));
    showPanel();
    // showPanel() makes the manager but does not start its USB watcher, so a test that plugs
    // something in has to do it, and after showPanel().
    manager->initUsbWatcher();
    connectNetworked(wifi);
    const QString question = QStringLiteral("wifiToUsbDialog");
    // Each time on a port of its own, as a cable moved to another socket.
    const auto plugIn = [&](const QString& port) {
        // The port is listed before the signal is sent, so whoever looks at the port list in
        // answer to the signal already finds it. The ids given here replace the serial engraver's
        // ids that add() would use by default.
        ports->add(port, 0x1D6B, 0x0104, QStringLiteral("QM22PRO"));
        emit settings.usbPlatform->deviceAttached(QStringLiteral("/sys/fake"));
    };
    // The address is read through the manager at every call, so the lambda follows the current
    // device even after the connection has moved.
    const auto linkIp = [&] { return manager->currentDevice()->deviceInfo().networkAddress->ip; };

    plugIn(QStringLiteral("/dev/ttyFAKE0"));
    ASSERT_TRUE(eventually([&] { return shown(question); }));
    clickButton(QStringLiteral("No"));
    // The answer has been taken in when no USB engraver is pending any more; the address and the
    // connection method are compared after that.
    EXPECT_TRUE(eventually([&] { return !manager->pendingUsbType(); }));
    EXPECT_EQ(linkIp(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(device()->connectionMethod(), Device::WIFI);

    // The first question has to be gone before the second plug, or the next wait would be met by
    // the old dialog and Yes would answer the wrong one.
    ASSERT_TRUE(eventually([&] { return !shown(question); }));
    plugIn(QStringLiteral("/dev/ttyFAKE1"));
    ASSERT_TRUE(eventually([&] { return shown(question); }));
    clickButton(QStringLiteral("Yes"));
    // READY alone already holds for the network link, so the address belongs in the same
    // condition: both together are true once the move is complete.
    EXPECT_TRUE(eventually([&] { return status() == Device::READY && linkIp() == QLatin1String("127.0.0.1"); }));
    EXPECT_EQ(device()->connectionMethod(), Device::USB);
}

// A frame that repeats runs until stopped; one that does not is marked to run once.
TEST_F(EngraverPanel, FrameRepeatLetsTheNetworkedEngraverRunTheFrameUntilStopped)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    addSquare();
    showPanel();
    connectNetworked(fake);
    for (const bool repeat : {true, false}) {
        SCOPED_TRACE(repeat ? "repeat" : "once");
        // The box is clicked when its state differs from the wanted one, so the rounds do not
        // depend on how it is set at the start.
        if (item(QStringLiteral("frameRepeat"))->property("checked").toBool() != repeat)
            click(QStringLiteral("frameRepeat"));
        // An empty upload is the starting point of each round. Without this the second round's
        // wait would be met by the program of the first.
        fake.updateState([](fakes::NetEngraverState& s) { s.lastUpload.clear(); });
        click(QStringLiteral("frameButton"));
        ASSERT_TRUE(eventually([&] { return !fake.state().lastUpload.isEmpty(); }));
        // The marker has to be there exactly when the frame does not repeat: repeat true expects
        // it to be absent, repeat false expects it.
        EXPECT_EQ(fake.state().lastUpload.contains("; Frequency: single"), !repeat);
        // The fake does not report running by itself, so the test plays the engraver's part. The
        // states pushed in these tests are 64, followed by BUSY, 32 by TASK, 128 by a paused job
        // and 256 by READY.
        fake.push(R"({"module":"printer","curState":64})");
        ASSERT_TRUE(eventually([&] { return status() == Device::BUSY; }));
        click(QStringLiteral("stopButton"));
        EXPECT_TRUE(eventually([&] { return requests(fake, "/work/stop") > 0; }));
        // requests() counts from the last clearing, so this is needed for the "more than 0" of the
        // next round to mean a new stop.
        fake.clearRequests();
        fake.push(R"({"module":"printer","curState":256})");
        ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("frameButton")); }));
    }
}

// The whole round of a re-cut: the fake is given one place on the outline to report, the job is
// recorded, the dialog offers a program for that place, and the program is run. A second job,
// placed from the head, must add no recording.
TEST_F(EngraverPanel, PlacesTheEngraverReportsNotCutThroughAreCutAgainFromTheDialog)
{
    fakes::FakeSerialOptions options = slowLines();
    options.settings[173] = "1.2";
    options.rxBufferSize = 1024;
    fakes::FakeSerialEngraver fake(options);
    addSquare(VgLayer::Cut);
    showPanel();
    connectSerialByMachine(fake);
    // A place on the cut, in the machine's coordinates.
    const QList<QPainterPath> cuts = app()->getRawPath();
    // One path is required, so that first() is certain to be the outline of the square added
    // above.
    ASSERT_EQ(cuts.size(), 1);
    // The outline of the 40 by 30 square is 140 long, and a tenth of it is 14. That is shorter
    // than either side, so the place lies on an edge and not at a corner.
    const QPointF missed = cuts.first().pointAtPercent(0.1);
    fakes::FakeAbnormalReport report;
    report.places = {QStringLiteral("state:1 X:%1 Y:%2 F:3000 S:800").arg(missed.x()).arg(missed.y()).toStdString()};
    fake.setAbnormalReport(report);

    // Unlike the air and fan speeds, the switch writes its setting at once, with no Apply. The
    // cleared log shows that the line follows from this click.
    fake.clearLogs();
    openDeviceSettings();
    click(QStringLiteral("autoCutThrough"));
    EXPECT_TRUE(fake.waitFor([&] { return fake.receivedBytes().find("$170=1\n") != std::string::npos; }, waitMs));
    closeDeviceSettings();
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("supCutStart")) != nullptr; }))
        << text(QStringLiteral("supCutText")).toStdString();
    EXPECT_EQ(fake.recordings(), 1);
    EXPECT_EQ(text(QStringLiteral("supCutText")), QStringLiteral("The re-cut program is ready. Leave the work in place and start it."));
    // The button is visible before it can be used; the re-cut is started when the engraver is
    // ready again as well.
    ASSERT_TRUE(eventually([&] { return status() == Device::READY && enabled(QStringLiteral("supCutStart")); }));

    // The fake's count of motion lines keeps growing, so the job's total is kept here and the
    // re-cut is recognised by what comes on top. READY alone would already be true before the
    // re-cut begins.
    const std::uint64_t jobLines = fake.motionLines();
    clickSettled(QStringLiteral("supCutStart"));
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("supCutStart")) == nullptr; })) << "the dialog closes";
    EXPECT_TRUE(eventually([&] { return fake.motionLines() > jobLines && status() == Device::READY; }));
    EXPECT_TRUE(device()->bufferReqRsp().contains(QStringLiteral("SupCut End ")));

    // A job placed where the head stands has no machine coordinates to re-cut at: not recorded.
    app()->getCanvas()->setStartFrom(0);
    // A new starting count for the second job, for the same reason. When it has moved and the
    // engraver is ready again, the number of recordings must still be 1.
    const std::uint64_t before = fake.motionLines();
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("startButton")); }));
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return fake.motionLines() > before && status() == Device::READY; }));
    EXPECT_EQ(fake.recordings(), 1);
}

// Tries an address where no fake listens first and the fake's address second, in the same box, and
// reads the outcome from the toasts.
TEST_F(EngraverPanel, ATypedAddressConnectsAndOneThatNeverAnswersIsToldInAToast)
{
    fakes::FakeNetEngraver fake;
    // A typed address names the host only: the ports are the manager's settings.
    ASSERT_TRUE(fake.start(QHostAddress(QStringLiteral("127.0.0.1"))));
    // connectNetworked() names the model itself, but a typed address does not tell it. The fake is
    // therefore scripted to answer the question for its model with a name.
    fake.scriptAnswer("/system/getDeviceModel", 0, QJsonObject{{"deviceModel", "Brimlode Vektan Q7 Pro"}});
    settings.discovery.httpPort = fake.httpPort();
    settings.discovery.statusChannelPort = fake.webSocketPort();
    showPanel();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);

    // The wait for an answer is bounded by the 1500 ms that SetUp gives a manual connection, a
    // tenth of waitMs.
    type(QStringLiteral("addressBox"), QStringLiteral("127.0.0.3"));
    click(QStringLiteral("connectAddress"));
    const auto toasted = [&](const QString& shown) {
        // The whole list is searched rather than its last entry, so another toast in between does
        // not hide the expected one.
        for (const QList<QVariant>& toast : toasts)
            if (toast.value(0).toString() == shown)
                return true;
        return false;
    };
    EXPECT_TRUE(eventually([&] { return toasted(QStringLiteral("No engraver answered at 127.0.0.3.")); }));

    type(QStringLiteral("addressBox"), QStringLiteral("127.0.0.1"));
    click(QStringLiteral("connectAddress"));
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QLatin1String("Ready"); }));
    // The serial number may come later than the Ready status, so it gets a wait of its own.
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("serialNumber")) == QLatin1String("SN20240001"); }));
    EXPECT_TRUE(toasted(QStringLiteral("Connected to 127.0.0.1.")));
    EXPECT_TRUE(eventually([&] { return manager->ipList().contains(QStringLiteral("127.0.0.1")); }))
        << "the address box offers it next time";
}

// Plays the engraver's announcement by hand: a datagram with its name, address and HTTP port goes
// to the discovery port of SetUp until the panel lists the engraver, which is then connected by
// clicking the entry.
TEST_F(EngraverPanel, AnEngraverFoundOnTheNetworkConnectsWithAClick)
{
    fakes::FakeNetEngraver fake;
    const QHostAddress wifi(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(fake.start(wifi));
    // The announcement names the HTTP port only.
    settings.discovery.statusChannelPort = fake.webSocketPort();
    showPanel();
    click(QStringLiteral("findEngravers"));
    QUdpSocket announcer;
    // Binding to the engraver's address makes the datagram come from the same address as the one
    // named in its text. Port 0 lets the system choose a free port.
    ASSERT_TRUE(announcer.bind(wifi, 0));
    const QByteArray announcement = QStringLiteral(R"({"devName":"cv_laser_qm22pro","version":3,"ip":"127.0.0.2","port":"%1"})")
                                        .arg(fake.httpPort())
                                        .toUtf8();
    QQuickItem* found = nullptr;
    ASSERT_TRUE(eventually([&] {
        // Sent again at every poll: UDP does not promise delivery, and a datagram that arrives
        // before the listener is ready is lost.
        announcer.writeDatagram(announcement, settings.discovery.udpListenAddress, settings.discovery.udpPort);
        found = item(QStringLiteral("discovered_0"));
        return found != nullptr;
    }));
    EXPECT_TRUE(found->property("text").toString().contains(QLatin1String("127.0.0.2")));
    // The item found by the last poll is clicked directly, so the click goes to the entry whose
    // text was just checked.
    clickItem(found);
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QLatin1String("Ready"); }));
    EXPECT_EQ(manager->currentDevice()->deviceInfo().networkAddress->ip, QStringLiteral("127.0.0.2"));
    click(QStringLiteral("findEngravers"));
}

// Goes through the four frame kinds and compares what was uploaded with the lines the matching
// generator makes for the same project.
TEST_F(EngraverPanel, EachFrameKindSendsItsGeneratorsProgram)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    addSquare();
    showPanel();
    connectNetworked(fake);
    // Each kind in the list is paired with the generator call whose lines the upload must contain.
    // The arguments have to agree with those the panel uses; after a change there these calls must
    // change too.
    const struct
    {
        const char* kind;
        std::function<QStringList()> program;
    } kinds[] = {
        {"Rectangle", [] { return app()->gcode()->genRectBorder(0, 0, 10, false); }},
        {"Hull", [] { return app()->gcode()->genCirularBorder(0, 0, 10, false); }},
        {"Contour", [] { return app()->gcode()->genContourBorder(0, 0, 10, false); }},
        {"Fixed rectangle", [] { return app()->gcode()->genAbsRectBorder(100, 100); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        fake.updateState([](fakes::NetEngraverState& s) { s.lastUpload.clear(); });
        choose(QStringLiteral("frameKind"), QLatin1String(k.kind));
        // Every text the time shows, so a pass that runs down quickly is still seen.
        QSignalSpy shownTimes(item(QStringLiteral("restTime")), SIGNAL(textChanged(QString)));
        click(QStringLiteral("frameButton"));
        ASSERT_TRUE(eventually([&] { return !fake.state().lastUpload.isEmpty(); }));
        // Kept as a copy, because the fake's last upload is replaced by the next program.
        const QString uploaded = QString::fromUtf8(fake.state().lastUpload);
        const QStringList expected = k.program();
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(expected.isEmpty());
        // Each generated line has to occur somewhere in the upload. Their order, and further lines
        // around them such as a header, are not checked.
        for (const QString& line : expected)
            EXPECT_TRUE(uploaded.contains(line)) << line.toStdString();
        fake.push(R"({"module":"printer","curState":64})");
        ASSERT_TRUE(eventually([&] { return status() == Device::BUSY; }));
        // While the engraver runs a frame neither a jog nor a second frame may be started from the
        // panel.
        EXPECT_FALSE(enabled(QStringLiteral("jogUp")));
        EXPECT_FALSE(enabled(QStringLiteral("frameButton")));
        // Accepts a time such as 00:07. 00:00 has the right form too but is left out, because it
        // would say nothing about the frame.
        const QRegularExpression passTime(QStringLiteral("^\\d\\d:\\d\\d$"));
        EXPECT_TRUE(eventually([&] {
            for (const QList<QVariant>& shown : qAsConst(shownTimes)) {
                const QString time = shown.value(0).toString();
                if (passTime.match(time).hasMatch() && time != QLatin1String("00:00"))
                    return true;
            }
            return false;
        })) << "the panel shows the frame's pass time";
        click(QStringLiteral("stopButton"));
        EXPECT_TRUE(eventually([&] { return requests(fake, "/work/stop") > 0; }));
        // Clears the stop of this round, so that the check for /work/stop in the next one cannot
        // be met by it.
        fake.clearRequests();
        fake.push(R"({"module":"printer","curState":256})");
        ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("frameButton")); }));
    }
}

// Follows one job through start, pause, resume, progress and end, then a second one that is
// stopped. The test pushes each state change itself, as the engraver would, and waits for the
// panel to follow before the next click.
TEST_F(EngraverPanel, AJobRunsToItsEndAndPausesResumesAndStopsOnTheNetworkedEngraver)
{
    // Made before the first click, so that the toast at the end of the job is certain to be
    // recorded.
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    addSquare();
    showPanel();
    connectNetworked(fake);

    // A double click starts one job.
    QQuickItem* start = item(QStringLiteral("startButton"));
    ASSERT_NE(start, nullptr);
    // clickItem() is used and not click(), because click() requires an enabled button and the
    // first click may already have disabled it. The second click must have no effect: one upload
    // and one start are expected.
    clickItem(start);
    clickItem(start);
    ASSERT_TRUE(eventually([&] { return requests(fake, "/work/start") == 1; })) << text(QStringLiteral("deviceMessageText")).toStdString();
    EXPECT_EQ(requests(fake, "/work/upload"), 1);
    EXPECT_TRUE(QString::fromUtf8(fake.state().lastUpload).contains(QLatin1String("G1")));
    fake.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(eventually([&] { return status() == Device::TASK; }));
    EXPECT_FALSE(enabled(QStringLiteral("jogUp")));
    EXPECT_FALSE(enabled(QStringLiteral("homeButton")));
    EXPECT_FALSE(enabled(QStringLiteral("fireButton")));

    EXPECT_EQ(item(QStringLiteral("deviceMessageText")), nullptr) << text(QStringLiteral("deviceMessageText")).toStdString();
    // Pause and Resume are one button. Its text changes when the engraver's state arrives, not at
    // the click, so the test waits for "Resume" before it clicks again; the second click is then
    // sent as /work/restart.
    click(QStringLiteral("pauseButton"));
    EXPECT_TRUE(eventually([&] { return requests(fake, "/work/pause") == 1; }));
    fake.push(R"({"module":"printer","curState":128})");
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("pauseButton")) == QLatin1String("Resume"); }));
    click(QStringLiteral("pauseButton"));
    EXPECT_TRUE(eventually([&] { return requests(fake, "/work/restart") == 1; }));
    fake.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("pauseButton")) == QLatin1String("Pause"); }));

    // The engraver reports a fraction and the panel shows whole percent: 0.42 becomes "42 %".
    fake.updateState([](fakes::NetEngraverState& s) { s.progress = 0.42; });
    // Asks for the progress right away, so the test does not depend on when the next regular query
    // would come.
    manager->currentDevice()->requestWorkProgress();
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("progressText")) == QLatin1String("42 %"); }));
    {
        const QStringList outside = outsideTheColumn();
        EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
    }
    // The README's picture of the panel during a job.
    if (qEnvironmentVariableIsSet("SCORVANE_SCREENSHOT"))
        EXPECT_TRUE(panelPicture().save(qEnvironmentVariable("SCORVANE_SCREENSHOT")));

    // The full progress has to arrive while the job still runs. The end that follows is the same
    // pushed state as after a stop, yet the bar must stay at 100 here and read 0 after the stopped
    // job below.
    fake.updateState([](fakes::NetEngraverState& s) { s.progress = 1.0; });
    manager->currentDevice()->requestWorkProgress();
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("jobProgress"))->property("value").toDouble() == 100.0; }));
    fake.push(R"({"module":"printer","curState":256})");
    ASSERT_TRUE(eventually([&] { return status() == Device::READY; }));
    EXPECT_EQ(item(QStringLiteral("jobProgress"))->property("value").toDouble(), 100.0) << "the job ran to its end";
    EXPECT_EQ(text(QStringLiteral("restTime")), QStringLiteral("00:00"));
    // A clean end is told too, with the time it took beside the estimate.
    const QRegularExpression told(QStringLiteral("^The job is done\\. It took \\d\\d:\\d\\d, estimated \\d\\d:\\d\\d\\.$"));
    EXPECT_TRUE(eventually([&] { return !toasts.isEmpty() && told.match(toasts.last().value(0).toString()).hasMatch(); }))
        << (toasts.isEmpty() ? std::string() : toasts.last().value(0).toString().toStdString());

    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("startButton")); }));
    // The engraver's progress starts again from nothing with the new job.
    fake.updateState([](fakes::NetEngraverState& s) { s.progress = 0.0; });
    // The requests were not cleared since the first job, so the second start shows as a count of
    // 2.
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return requests(fake, "/work/start") == 2; }));
    fake.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(eventually([&] { return status() == Device::TASK; }));
    EXPECT_EQ(item(QStringLiteral("jobProgress"))->property("value").toDouble(), 0.0) << "a new job starts at 0";
    click(QStringLiteral("stopButton"));
    EXPECT_TRUE(eventually([&] { return requests(fake, "/work/stop") == 1; }));
    fake.push(R"({"module":"printer","curState":256})");
    ASSERT_TRUE(eventually([&] { return status() == Device::READY; }));
    EXPECT_EQ(item(QStringLiteral("jobProgress"))->property("value").toDouble(), 0.0) << "a stopped job is not done";
}

// A networked engraver that names a power its profile does not offer, or names none while the
// profile still holds such a power from an earlier report, gets one of the profile's powers: the
// power box shows it and the library's materials are applied for it.
TEST_F(EngraverPanel, ANetworkedEngraverWithoutAnOfferedPowerTakesOneOfItsProfilesPowers)
{
    // Values are written as power/speed/passes. The entry for "20" has the engrave values
    // 45/1200/3, so a layer at 45 and 1200 proves that this entry was used and not the one for
    // "2-IR".
    const QJsonObject oak{{"id", "a"}, {"nameCode", 7}, {"nameCn", "橡木"}, {"nameEn", "Oak"}, {"thickness", "3"},
                          {"thumbnail", "o.png"},
                          {"params", QJsonArray{QJsonObject{{"power", "2-IR"}, {"cut", "none"}, {"engrave", "5/500/1"}},
                                                QJsonObject{{"power", "20"}, {"cut", "60/300/2"}, {"engrave", "45/1200/3"}}}}};
    app()->setMaterialsDatabase({{"data", QJsonArray{QJsonObject{{"id", 1}, {"nameCn", "木材"}, {"nameEn", "Wood"},
                                                                 {"materials", QJsonArray{oak}}}}}});
    DeviceCtl* controller = app()->deviceCtl();
    DeviceConfig* profile = controller->deviceConfigs().value(controller->getDeviceConfigIndex(QStringLiteral("Brimlode Vektan Q7 Pro")));
    ASSERT_NE(profile, nullptr);
    // The profile belongs to the application, which the tests share. Its power is kept here and
    // put back at the end.
    const double profilePower = profile->power();
    VgLayer* layer = app()->project()->getCurrLayer();
    ASSERT_NE(layer, nullptr);
    showPanel();
    const struct
    {
        const char* name;
        QString laserType;  // empty: the engraver's laser query fails
    } cases[] = {{"a power the profile does not offer", QStringLiteral("X-10W-Diode")}, {"no power named", QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // As an earlier report of a module the profile does not offer left it.
        profile->setPower(10);
        // Back to a value that no library entry gives, so the 45 in the second round cannot be
        // left over from the first.
        layer->setPower(1);
        fakes::FakeNetEngraver fake;
        // A failed laser query is played with result 1 and no data; otherwise the fake names a
        // laser that the profile does not offer.
        if (c.laserType.isEmpty())
            fake.scriptAnswer("/work/getLayerType", 1, QJsonValue());
        else
            fake.updateState([&](fakes::NetEngraverState& s) { s.laserType = c.laserType; });
        ASSERT_TRUE(fake.start());
        connectNetworked(fake);
        // Neither the 10 left in the profile nor the 10W named by the engraver may show. The text
        // is trimmed because only the wording counts, not the spaces around it.
        EXPECT_TRUE(eventually([&] { return item(QStringLiteral("powerChooser"))->property("displayText").toString().trimmed() == QLatin1String("20W"); }))
            << item(QStringLiteral("powerChooser"))->property("displayText").toString().toStdString();
        EXPECT_EQ(controller->getPowerString(), QStringLiteral("20"));

        useLibraryMaterial(QStringLiteral("Wood"), QStringLiteral("Oak"));
        EXPECT_TRUE(eventually([&] {
            const VgLayerParam line = layer->getParams().at(VgLayer::Line);
            return line.power == 45 && line.speed == 1200;
        })) << layer->getParams().at(VgLayer::Line).power << " / " << layer->getParams().at(VgLayer::Line).speed;
        // The fake of this round is destroyed when the round ends. Disconnecting first, and
        // waiting for it, keeps that from looking like a connection lost by accident.
        manager->disconnectCurrentDevice();
        ASSERT_TRUE(eventually([&] { return status() == Device::DISCONNECT; }));
    }
    profile->setPower(profilePower);
}

// A library category of one material whose line values are `engrave` at each power.
QJsonObject materialCategory(int id, const char* category, const char* material, const QMap<QString, QString>& engrave)
{
    // A QMap is walked in the order of its keys, so the entries come sorted by the power's text.
    // Cutting is "none" at each power; the engrave values are what the callers look at.
    QJsonArray params;
    for (auto it = engrave.begin(); it != engrave.end(); ++it)
        params.append(QJsonObject{{"power", it.key()}, {"cut", "none"}, {"engrave", it.value()}});
    const QJsonObject record{{"id", QString::number(id)}, {"nameCode", id}, {"nameCn", material}, {"nameEn", material},
                             {"thickness", "3"}, {"thumbnail", ""}, {"params", params}};
    return QJsonObject{{"id", id}, {"nameCn", category}, {"nameEn", category}, {"materials", QJsonArray{record}}};
}

// Reads the Line values, which the library's engrave text fills: "30/1000/1" gives 30 here.
int linePower(const VgLayer* layer)
{
    return layer->getParams().at(VgLayer::Line).power;
}

// With shapes on the canvas a new laser power asks whether the layers take the material's values
// for it: Yes gives them, No keeps theirs; the power is chosen either way.
TEST_F(EngraverPanel, ThePowerChooserAsksBeforeTheLayersTakeTheMaterialsValuesForTheNewPower)
{
    app()->setMaterialsDatabase(
        {{"data", QJsonArray{materialCategory(7, "Wood", "Oak", {{"10", "30/1000/1"}, {"20", "45/1200/3"}})}}});
    DeviceCtl* controller = app()->deviceCtl();
    // No engraver is connected in this test, so the powers on offer are set by hand. The index
    // comes last because it counts in the list just set: 0 is 10 W and 1 is 20 W.
    controller->setPowerTypes({});
    controller->setPowers({10.0, 20.0});
    controller->setPowerIndex(0);
    // The question is asked when there are shapes on the canvas, so the square has to be there
    // before the power changes.
    addSquare();
    showPanel();
    useLibraryMaterial(QStringLiteral("Wood"), QStringLiteral("Oak"));
    VgLayer* layer = app()->project()->getCurrLayer();
    // The starting point: the material's line power for 10 W. The next choice has to lead from 30
    // to 45.
    ASSERT_EQ(linePower(layer), 30);
    const QString question = QStringLiteral("materialPowerQuestion");

    choose(QStringLiteral("powerChooser"), QStringLiteral("20W"));
    ASSERT_TRUE(eventually([&] { return opened(question); }));
    // Checked while the question is still open: the new power holds before an answer is given.
    EXPECT_EQ(controller->powerIndex(), 1);
    clickButton(QStringLiteral("Yes"));
    EXPECT_TRUE(eventually([&] { return linePower(layer) == 45; }));
    EXPECT_EQ(layer->getParams().at(VgLayer::Line).speed, 1200);

    choose(QStringLiteral("powerChooser"), QStringLiteral("10W"));
    // Waits for the same dialog a second time. The power goes back to 10 W, for which the material
    // would give 30, so a layer that stays at 45 shows that No was respected.
    ASSERT_TRUE(eventually([&] { return shown(question); }));
    clickButton(QStringLiteral("No"));
    // The answer has been handled once the dialog is gone; the layer is compared after that.
    ASSERT_TRUE(eventually([&] { return !shown(question); }));
    EXPECT_EQ(controller->powerIndex(), 0);
    EXPECT_EQ(linePower(layer), 45) << "the layers keep their values";
}

// A material goes on the current layer, or on every layer with All layers.
TEST_F(EngraverPanel, AllLayersTakesTheMaterialOnEveryLayer)
{
    app()->setMaterialsDatabase({{"data", QJsonArray{materialCategory(7, "Wood", "Oak", {{"10", "30/1000/1"}})}}});
    app()->deviceCtl()->setPowerTypes({});
    app()->deviceCtl()->setPowers({10.0});
    app()->deviceCtl()->setPowerIndex(0);
    addSquare();
    addSquare();
    const QList<VgLayer*> layers = app()->project()->layerList();
    // The two squares bring a layer each, and the project has at least one of its own. With fewer
    // than three layers the difference between one layer and all of them would be weak.
    ASSERT_GE(layers.size(), 3);
    // Counts at the time of the call how many layers carry the material's line power. The list is
    // a copy of pointers, so changed values of the layers are seen.
    const auto taken = [&] { return std::count_if(layers.begin(), layers.end(), [](VgLayer* l) { return linePower(l) == 30; }); };
    ASSERT_EQ(taken(), 0);
    showPanel();
    useLibraryMaterial(QStringLiteral("Wood"), QStringLiteral("Oak"));
    // Without All layers exactly one layer takes the values, and the next check shows that it is
    // the current one.
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(linePower(app()->project()->getCurrLayer()), 30);
    click(QStringLiteral("materialAllLayers"));
    click(QStringLiteral("applyMaterial"));
    EXPECT_EQ(taken(), layers.size());
}

// Bare metal on the blue laser of the serial engraver is warned of: Cancel leaves the layer, OK
// applies the material; wood is applied without a word.
TEST_F(EngraverPanel, BareMetalOnABlueLaserIsWarnedOfAndAppliedOnlyOnOk)
{
    app()->setMaterialsDatabase({{"data", QJsonArray{materialCategory(7, "Wood", "Oak", {{"10", "30/1000/1"}}),
                                                     materialCategory(31, "Metal", "Steel", {{"10", "50/800/1"}})}}});
    showPanel();
    connectSerialByMachine();
    // Both materials have values for "10" alone, so the connected engraver has to stand at that
    // power for them to be usable.
    ASSERT_EQ(app()->deviceCtl()->getPowerString(), QStringLiteral("10"));
    VgLayer* layer = app()->project()->getCurrLayer();
    const int before = linePower(layer);
    const QString warning = QStringLiteral("blueLightWarning");

    useLibraryMaterial(QStringLiteral("Metal"), QStringLiteral("Steel"));
    ASSERT_TRUE(eventually([&] { return opened(warning); }));
    clickButton(QStringLiteral("Cancel"));
    ASSERT_TRUE(eventually([&] { return !shown(warning); }));
    // Compared after the warning has closed, so the Cancel has been handled and the layer still
    // holds its earlier value.
    EXPECT_EQ(linePower(layer), before);
    // The category and the material are still chosen, so Apply alone brings the warning again.
    click(QStringLiteral("applyMaterial"));
    ASSERT_TRUE(eventually([&] { return opened(warning); }));
    clickButton(QStringLiteral("OK"));
    EXPECT_TRUE(eventually([&] { return linePower(layer) == 50; }));

    useLibraryMaterial(QStringLiteral("Wood"), QStringLiteral("Oak"));
    // Read without waiting: with no question in between the values are set by the click itself.
    EXPECT_EQ(linePower(layer), 30);
    EXPECT_FALSE(shown(warning));
}

// The fake refuses the start with a result other than 0. The panel must show the reason, leave its
// waiting state and allow another start while the connection stays up.
TEST_F(EngraverPanel, AFailedStartReturnsToReadyWithTheEngraversReason)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    fake.updateState([](fakes::NetEngraverState& s) { s.startResult = 7; });
    addSquare();
    showPanel();
    connectNetworked(fake);
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_TRUE(text(QStringLiteral("deviceMessageText")).startsWith(QLatin1String("The job did not start")))
        << text(QStringLiteral("deviceMessageText")).toStdString();
    EXPECT_TRUE(eventually([&] { return enabled(QStringLiteral("startButton")); })) << "a new start is possible";
    EXPECT_FALSE(item(QStringLiteral("waitingIndicator")));
    EXPECT_EQ(status(), Device::READY);
}

// Two faults during one running job: first the engraver refuses the stop, which must leave the job
// running in the panel, then the connection breaks, which must end it.
TEST_F(EngraverPanel, RefusedStopAndAConnectionLostMidJobAreToldOnTheNetworkedEngraver)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    addSquare();
    showPanel();
    connectNetworked(fake);
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return requests(fake, "/work/start") == 1; }));
    fake.push(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(eventually([&] { return status() == Device::TASK; }));

    // The fake answers the stop with HTTP status 500, so the request arrives but is not carried
    // out.
    fake.script("/work/stop", fakes::HttpReply{500, "busy"});
    click(QStringLiteral("stopButton"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_TRUE(text(QStringLiteral("deviceMessageText")).startsWith(QLatin1String("The job was not stopped")))
        << text(QStringLiteral("deviceMessageText")).toStdString();
    // The engraver has reported no other state, so the panel must not claim that the job has
    // ended.
    EXPECT_EQ(status(), Device::TASK);
    // Both messages use the same item. The first has to be closed and gone, or the wait after the
    // break would be met by it.
    clickButton(QStringLiteral("OK"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) == nullptr; }));

    fake.stop();
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_TRUE(text(QStringLiteral("deviceMessageText")).contains(QLatin1String("the job was interrupted")))
        << text(QStringLiteral("deviceMessageText")).toStdString();
    EXPECT_EQ(status(), Device::DISCONNECT);
}

// Plays a controller that refuses homing and checks three messages in turn: the one for the
// panel's own command, the one for a line of the job, and the summary at the end of the job.
TEST_F(EngraverPanel, AStockControllersRefusalsAreToldWithTheirMeaningAndTheJobEndsWithTheirCount)
{
    // With makerErrors off the fake answers with the plain Grbl numbers. There, error 5 means that
    // homing is not enabled, which is the setting $22.
    fakes::FakeSerialOptions options = slowLines();
    options.makerErrors = false;
    // Homing switched off: the panel's homing and the job's own homing line are refused.
    options.settings[22] = "0";
    fakes::FakeSerialEngraver grbl(options);
    addSquare();
    showPanel();
    connectSerialByMachine(grbl);

    click(QStringLiteral("homeButton"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_EQ(text(QStringLiteral("deviceMessageText")),
              QStringLiteral("The engraver refused a command with error 5: Homing is not enabled in the controller's settings."));
    // The refusal inside the job appears in the same item, so this message is closed first to tell
    // the two apart.
    clickButton(QStringLiteral("OK"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) == nullptr; }));

    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_TRUE(text(QStringLiteral("deviceMessageText"))
                    .startsWith(QLatin1String("The engraver refused a line of the job with error 5: Homing is not enabled")))
        << text(QStringLiteral("deviceMessageText")).toStdString();
    clickButton(QStringLiteral("OK"));
    // The summary follows when the message before it is confirmed. It counts 1 error, not 2: the
    // homing refused before the job started is not part of the job.
    ASSERT_TRUE(eventually([&] {
        return text(QStringLiteral("deviceMessageText")).startsWith(QLatin1String("The job finished with 1 error. It took "));
    })) << text(QStringLiteral("deviceMessageText")).toStdString();
    EXPECT_TRUE(text(QStringLiteral("deviceMessageText")).contains(QLatin1String(", estimated ")));
    EXPECT_EQ(status(), Device::READY);
    // The panel says so too, beside the full progress of a job that ran to its end.
    ASSERT_NE(item(QStringLiteral("jobOutcome")), nullptr);
    EXPECT_TRUE(item(QStringLiteral("jobOutcome"))->isVisible());
    EXPECT_TRUE(text(QStringLiteral("jobOutcome")).startsWith(QLatin1String("Finished with 1 error")))
        << text(QStringLiteral("jobOutcome")).toStdString();
    // A refused line does not hold the job back: the progress is full although the outcome names
    // an error.
    EXPECT_EQ(text(QStringLiteral("progressText")), QStringLiteral("100 %"));
    grbl.stop();
}

// Opens the lid in the middle of a running job, closes it again, and then resumes, pauses and
// stops, checking the byte that each click sends.
TEST_F(EngraverPanel, AnOpenLidHoldsTheSerialJobAndResumeWaitsUntilItIsClosed)
{
    // Forty squares keep the job running long enough to open the lid, resume and pause; the
    // fixture's fake takes 2000 microseconds for a line.
    for (int i = 0; i < 40; ++i)
        addSquare();
    showPanel();
    connectSerialByMachine();
    serialFake.clearLogs();
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return status() == Device::TASK; }));
    // The lid is opened after the first motion, so it is a running job that is held and not one
    // about to begin.
    EXPECT_TRUE(eventually([&] { return serialFake.motionLines() > 0; }));

    serialFake.setLidOpen(true);
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_EQ(text(QStringLiteral("deviceMessageText")), QStringLiteral("The lid is open. The engraver holds the job until it is closed."));
    EXPECT_EQ(status(), Device::PAUSE);
    EXPECT_FALSE(enabled(QStringLiteral("pauseButton"))) << "no resume while the lid is open";
    serialFake.setLidOpen(false);
    // The message goes away by itself when the lid is closed, with no click on OK. The job stays
    // held: the button is enabled again and offers "Resume".
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) == nullptr; }));
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("pauseButton")); }));
    EXPECT_EQ(text(QStringLiteral("pauseButton")), QStringLiteral("Resume"));

    click(QStringLiteral("pauseButton"));
    // These are the Grbl real-time commands, single bytes without a line end: ~ resumes, ! holds
    // and 0x18 resets the controller, which ends the job. Each is awaited before the next click.
    EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find('~') != std::string::npos; }, waitMs));
    ASSERT_TRUE(eventually([&] { return status() == Device::TASK; }));
    click(QStringLiteral("pauseButton"));
    EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find('!') != std::string::npos; }, waitMs));
    click(QStringLiteral("stopButton"));
    EXPECT_TRUE(serialFake.waitFor([&] { return serialReceived().find('\x18') != std::string::npos; }, waitMs));
    EXPECT_TRUE(eventually([&] { return status() == Device::READY; }));
}

// While connected the panel shows where the head is, as the engraver reports it: a serial one in
// its status reports, also while it runs a job, and a networked one in its position replies.
TEST_F(EngraverPanel, TheHeadsPositionIsShownWhileConnected)
{
    fakes::FakeSerialOptions options;
    // 200000 microseconds are 0.2 seconds for each line, a hundred times slower than the fixture's
    // fake, so a changed position can be seen while the job is still running.
    options.lineExecutionUs = 200000;
    fakes::FakeSerialEngraver serial(options);
    addSquare();
    showPanel();
    EXPECT_EQ(item(QStringLiteral("headPosition")), nullptr) << "no engraver, no position";
    connectSerialByMachine(serial);
    // The three numbers differ, so mixed-up axes would show. The panel writes one decimal: 30
    // appears as 30.0.
    serial.setPosition(12.5, 30, 1);
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("headPosition")) == QLatin1String("X 12.5 Y 30.0 Z 1.0"); }))
        << text(QStringLiteral("headPosition")).toStdString();
    // Kept as the text before the job; during the job it is enough that the text differs from it,
    // since the exact place depends on the moment.
    const QString resting = text(QStringLiteral("headPosition"));
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return status() == Device::TASK; }));
    // The head moves towards the square while the job still runs.
    EXPECT_TRUE(eventually([&] { return status() == Device::TASK && text(QStringLiteral("headPosition")) != resting; }))
        << text(QStringLiteral("headPosition")).toStdString();
    click(QStringLiteral("stopButton"));
    ASSERT_TRUE(eventually([&] { return status() == Device::READY; }));
    click(QStringLiteral("disconnectButton"));
    ASSERT_TRUE(eventually([&] { return status() == Device::DISCONNECT; }));
    EXPECT_EQ(item(QStringLiteral("headPosition")), nullptr);

    fakes::FakeNetEngraver networked;
    // Set before the fake starts, so its first position reply already carries these numbers. Z is
    // not touched and is expected as 0.0.
    networked.updateState([](fakes::NetEngraverState& s) {
        s.x = 40;
        s.y = 25.5;
    });
    ASSERT_TRUE(networked.start());
    connectNetworked(networked);
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("headPosition")) == QLatin1String("X 40.0 Y 25.5 Z 0.0"); }))
        << text(QStringLiteral("headPosition")).toStdString();
}

// Pulling the cable could be noticed in more than one way, but the user is to see one message. The
// test reads the shown text and also looks into the dialog's queue.
TEST_F(EngraverPanel, APulledCableIsToldInOneMessage)
{
    showPanel();
    connectSerialByMachine();
    serialFake.pullCable();
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) != nullptr; }));
    EXPECT_EQ(text(QStringLiteral("deviceMessageText")), QStringLiteral("The engraver was unplugged."));
    // Waits until the panel has taken in the loss, so the queue is looked at afterwards and not
    // while the disconnect is still running.
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QLatin1String("Not connected"); }));
    QObject* dialogs = panel->findChild<QObject*>(QStringLiteral("deviceDialogs"));
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(dialogs->property("queue").toList().size(), 0) << "no second message waits behind it";
    clickButton(QStringLiteral("OK"));
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("deviceMessageText")) == nullptr; }));
}

TEST_F(EngraverPanel, ASerialJobShowsItsProgressUpToTheEnd)
{
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    addSquare();
    showPanel();
    connectSerialByMachine();
    // Collects the highest value seen at the polls, to show that the bar does not pass 100 on its
    // way.
    double highest = 0;
    click(QStringLiteral("startButton"));
    // READY is also true before the job begins. The motion lines in the condition make sure that
    // the job has really run.
    ASSERT_TRUE(eventually([&] {
        highest = std::max(highest, item(QStringLiteral("jobProgress"))->property("value").toDouble());
        return status() == Device::READY && serialFake.motionLines() > 0;
    }));
    EXPECT_EQ(item(QStringLiteral("jobProgress"))->property("value").toDouble(), 100.0);
    EXPECT_LE(highest, 100.0);
    EXPECT_EQ(text(QStringLiteral("restTime")), QStringLiteral("00:00"));
    // The end is told with the job's time beside its estimate.
    EXPECT_TRUE(eventually([&] {
        return !toasts.isEmpty() && toasts.last().value(0).toString().startsWith(QLatin1String("The job is done. It took "))
               && toasts.last().value(0).toString().contains(QLatin1String(", estimated "));
    }));
    EXPECT_TRUE(device()->bufferReqRsp().contains(QLatin1String(", estimated ")));
}

// Picks the material of the second category, so that a panel which used the first entry of the
// library would be noticed, and follows its values into both the Line and the Cut mode of the
// layer.
TEST_F(EngraverPanel, AMaterialFromTheLibrarySetsTheCurrentLayer)
{
    const QJsonObject oak{{"id", "a"}, {"nameCode", 7}, {"nameCn", "橡木"}, {"nameEn", "Oak"}, {"thickness", "3"},
                          {"thumbnail", "o.png"},
                          {"params", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "60/300/2"}, {"engrave", "20/3000/1"}}}}};
    const QJsonObject slate{{"id", "b"}, {"nameCode", 9}, {"nameCn", "石板"}, {"nameEn", "Slate"}, {"thickness", "5"},
                            {"thumbnail", "s.png"},
                            {"params", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "90/200/4"}, {"engrave", "35/1500/2"}}}}};
    app()->setMaterialsDatabase({{"data", QJsonArray{QJsonObject{{"id", 1}, {"nameCn", "木材"}, {"nameEn", "Wood"},
                                                                 {"materials", QJsonArray{oak}}},
                                                     QJsonObject{{"id", 2}, {"nameCn", "石头"}, {"nameEn", "Stone"},
                                                                 {"materials", QJsonArray{slate}}}}}});
    // Index 0 is 10 W, the one power both materials have values for.
    app()->deviceCtl()->setPowers({10.0, 20.0});
    app()->deviceCtl()->setPowerIndex(0);
    VgLayer* layer = app()->project()->getCurrLayer();
    ASSERT_NE(layer, nullptr);
    showPanel();

    useLibraryMaterial(QStringLiteral("Stone"), QStringLiteral("Slate"));
    // The engrave text "35/1500/2" becomes the Line values: power 35, speed 1500 and 2 passes. In
    // the same way the cut text "90/200/4" fills the Cut values checked below.
    const VgLayerParam line = layer->getParams().at(VgLayer::Line);
    EXPECT_EQ(line.power, 35);
    EXPECT_EQ(line.speed, 1500);
    EXPECT_EQ(line.workNum, 2);
    const VgLayerParam cut = layer->getParams().at(VgLayer::Cut);
    EXPECT_EQ(cut.power, 90);
    EXPECT_EQ(cut.speed, 200);
    EXPECT_EQ(cut.workNum, 4);
    EXPECT_EQ(layer->getMaterialNameCode(), 9);
}

// The library is read once the window has drawn, and the cloud's copy may replace it later: the
// panel lists what arrives after it was made.
TEST_F(EngraverPanel, ALibraryArrivingAfterThePanelIsListed)
{
    // Emptied because the library belongs to the application and may still hold that of an earlier
    // test.
    app()->setMaterialsDatabase({});
    app()->deviceCtl()->setPowers({10.0});
    app()->deviceCtl()->setPowerIndex(0);
    VgLayer* layer = app()->project()->getCurrLayer();
    ASSERT_NE(layer, nullptr);
    showPanel();

    const QJsonObject slate{{"id", "b"}, {"nameCode", 9}, {"nameCn", "石板"}, {"nameEn", "Slate"}, {"thickness", "5"},
                            {"thumbnail", "s.png"},
                            {"params", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "90/200/4"}, {"engrave", "35/1500/2"}}}}};
    app()->setMaterialsDatabase({{"data", QJsonArray{QJsonObject{{"id", 2}, {"nameCn", "石头"}, {"nameEn", "Stone"},
                                                                 {"materials", QJsonArray{slate}}}}}});
    // Choosing both entries by their text works only if the lists have been filled again since the
    // panel was made.
    useLibraryMaterial(QStringLiteral("Stone"), QStringLiteral("Slate"));
    EXPECT_EQ(layer->getMaterialNameCode(), 9);
}

// Reads the stored list anew at each call, so a test can compare before and after by calling it
// twice. Without a "data" entry the result is an empty array.
QJsonArray customMaterials()
{
    return app()->getCustomMaterialsDatabase().toJsonObject().value(QStringLiteral("data")).toArray();
}

// Follows one material through its life in the editor: an empty form that is refused, then saving,
// using, changing and deleting. The stored list is looked at after each step.
TEST_F(EngraverPanel, AnOwnMaterialIsMadeUsedChangedAndDeleted)
{
    app()->setMaterialsDatabase({});
    app()->deviceCtl()->setPowers({10.0, 20.0});
    app()->deviceCtl()->setPowerIndex(0);
    VgLayer* layer = app()->project()->getCurrLayer();
    ASSERT_NE(layer, nullptr);
    // The sizes checked below count from zero, so a material left over from elsewhere has to show
    // up here and not later.
    ASSERT_TRUE(customMaterials().isEmpty());
    showPanel();

    click(QStringLiteral("newMaterial"));
    // The form is saved empty on purpose. The editor must stay open, name what it needs, and store
    // nothing.
    clickSettled(QStringLiteral("customSave"));
    EXPECT_EQ(text(QStringLiteral("customPower_0")), QStringLiteral("10W")) << "the laser in use";
    EXPECT_EQ(text(QStringLiteral("customProblem")), QStringLiteral("Give the material a name."));
    EXPECT_TRUE(customMaterials().isEmpty());

    type(QStringLiteral("customName"), QStringLiteral("Birch ply"));
    type(QStringLiteral("customThickness"), QStringLiteral("4"));
    // The ending _0 stands for the first power of the form. The three fields of a kind are stored
    // as one text: 80, 400 and 3 become "80/400/3".
    const struct
    {
        const char* field;
        const char* value;
    } fields[] = {{"customCutPower_0", "80"},     {"customCutSpeed_0", "400"},     {"customCutPasses_0", "3"},
                  {"customEngravePower_0", "30"}, {"customEngraveSpeed_0", "2000"}, {"customEngravePasses_0", "1"}};
    for (const auto& f : fields)
        type(QLatin1String(f.field), QLatin1String(f.value));
    click(QStringLiteral("customSave"));
    ASSERT_EQ(customMaterials().size(), 1);
    const QJsonObject saved = customMaterials().at(0).toObject();
    EXPECT_EQ(saved.value(QStringLiteral("materialName")).toString(), QStringLiteral("Birch ply"));
    EXPECT_EQ(saved.value(QStringLiteral("thickness")).toDouble(), 4.0);
    EXPECT_EQ(saved.value(QStringLiteral("paramList")).toArray(),
              (QJsonArray{QJsonObject{{"power", "10W"}, {"cut", "80/400/3"}, {"engrave", "30/2000/1"}}}));

    choose(QStringLiteral("materialCategory"), QStringLiteral("My materials"));
    // The new material is the one entry of the category and is shown at once, so it can be applied
    // without choosing it.
    EXPECT_EQ(item(QStringLiteral("materialName"))->property("currentText").toString(), QStringLiteral("Birch ply"));
    click(QStringLiteral("applyMaterial"));
    EXPECT_EQ(layer->getParams().at(VgLayer::Line).power, 30);
    EXPECT_EQ(layer->getParams().at(VgLayer::Line).speed, 2000);
    EXPECT_EQ(layer->getParams().at(VgLayer::Cut).workNum, 3);

    click(QStringLiteral("editMaterial"));
    // The editor is filled from the stored material first. Typing before that could be
    // overwritten, or would not prove that the old values were loaded.
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("customEngravePasses_0")) == QLatin1String("1"); }));
    type(QStringLiteral("customEngravePasses_0"), QStringLiteral("2"));
    click(QStringLiteral("customSave"));
    ASSERT_EQ(customMaterials().size(), 1) << "changed, not added";
    const QJsonObject changed = customMaterials().at(0).toObject();
    // The same id together with the size of 1 shows that the stored record was changed in place.
    // Just the passes differ: "30/2000/1" became "30/2000/2".
    EXPECT_EQ(changed.value(QStringLiteral("id")), saved.value(QStringLiteral("id")));
    EXPECT_EQ(changed.value(QStringLiteral("paramList")).toArray().at(0).toObject().value(QStringLiteral("engrave")).toString(),
              QStringLiteral("30/2000/2"));

    click(QStringLiteral("editMaterial"));
    clickSettled(QStringLiteral("customDelete"));
    clickButton(QStringLiteral("OK"));
    // What stays is the design's own copy of the material it uses.
    EXPECT_TRUE(eventually([&] {
        // An empty list passes as well. What must be gone is the record without the isProject
        // mark, the one the user made.
        const QJsonArray left = customMaterials();
        return std::all_of(left.begin(), left.end(), [](const QJsonValue& r) { return r.toObject().contains(QStringLiteral("isProject")); });
    }));
    EXPECT_EQ(item(QStringLiteral("customSave")), nullptr) << "the editor closed";
}

// An own material's picture: copied into the material picture folder, kept by the saved record,
// shown in the panel; while an account is logged in, uploaded to the fake cloud, and the saved
// material sent there too.
class OwnMaterialPicture : public EngraverPanel
{
protected:
    // The cloud addresses belong to the application and are shared by the tests. They are kept for
    // TearDown, and just the base of the API is turned to the fake cloud.
    void SetUp() override
    {
        EngraverPanel::SetUp();
        ASSERT_TRUE(cloud.start());
        savedAddresses = app()->webCommon()->addresses();
        CloudAddresses addresses = savedAddresses;
        addresses.apiBase = cloud.baseUrl();
        app()->webCommon()->setAddresses(addresses);
        app()->setMaterialsDatabase({});
        app()->deviceCtl()->setPowers({10.0});
        app()->deviceCtl()->setPowerIndex(0);
        // A real picture on disk, small but decodable, which the tests pick through its file URL.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("oak.png"))));
        pictureUrl = QUrl::fromLocalFile(dir.filePath(QStringLiteral("oak.png"))).toString();
    }

    void TearDown() override
    {
        // Logging out comes first, so the clean-up below runs without an account.
        app()->user()->clearLogin();
        // customMaterials() returns a list of its own, so deleting records inside the loop does
        // not disturb the walk. The design's own copies are passed over; clearProject() in the
        // base TearDown deals with the project.
        for (const QJsonValue& record : customMaterials()) {
            if (!record.toObject().contains(QStringLiteral("isProject")))
                app()->deleteCustomMaterial(record.toObject().value(QStringLiteral("id")).toString());
        }
        // The base part shuts the manager down while the addresses still point at the fake. The
        // saved ones come back last, so nothing sent during the shut-down leaves for another host.
        EngraverPanel::TearDown();
        app()->webCommon()->setAddresses(savedAddresses);
    }

    static void logIn()
    {
        // Hands the application a login answer with a session, as if the cloud had sent it. No
        // login request is needed, and the tests can choose the moment.
        app()->user()->setUserObjString(QStringLiteral(R"({"sessionId": "S-1", "email": "a@b.c"})"));
    }

    static QStringList pictures()
    {
        // Lists the file names, which QDir sorts by name, so two lists taken at different times
        // can be compared directly.
        return QDir(app()->getAppDir() + QStringLiteral("/conf/materialImage")).entryList(QDir::Files);
    }

    // A file picked as the user does: Choose…, then the file in the system's chooser.
    void pick(const QString& url)
    {
        clickSettled(QStringLiteral("customChoosePicture"));
        QQuickItem* button = item(QStringLiteral("customChoosePicture"));
        // The chooser is searched below the button that opens it. Without the button there is
        // nothing to search, hence the null check before it.
        QObject* chooser = button ? button->findChild<QObject*>(QStringLiteral("fileChooser")) : nullptr;
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->property("visible").toBool());
        EXPECT_TRUE(chooser->property("selectExisting").toBool());
        EXPECT_EQ(chooser->property("nameFilters").toStringList(),
                  (QStringList{QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)"), QStringLiteral("All files (*)")}));
        // As the chooser takes a file: the earlier choice replaced.
        QMetaObject::invokeMethod(chooser, "clearSelection");
        // Stays false when the call fails or the chooser turns the file down, so the check below
        // catches both.
        bool taken = false;
        QMetaObject::invokeMethod(chooser, "addSelection", Q_RETURN_ARG(bool, taken), Q_ARG(QUrl, QUrl(url)));
        ASSERT_TRUE(taken) << url.toStdString();
        QMetaObject::invokeMethod(chooser, "accept");
        // The chooser's own window took the focus; a window manager gives it back on closing.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The material editor, made when New or Edit first opens it.
    QObject* customEditor() const { return panel->findChild<QObject*>(QStringLiteral("customMaterialDialog")); }

    // Once the opening dialog stands still.
    void waitForEditor()
    {
        // The fields are clicked by coordinates, so a field that still moves with the opening
        // dialog could be missed. The name field stands for the whole form.
        ASSERT_NE(settled([](QQuickItem* i) { return i->objectName() == QLatin1String("customName"); }), nullptr);
    }

    void fillForm(const QString& name)
    {
        // Fills the name, the thickness and the cut values of the first power; the engrave fields
        // are left as the editor made them.
        waitForEditor();
        type(QStringLiteral("customName"), name);
        type(QStringLiteral("customThickness"), QStringLiteral("4"));
        type(QStringLiteral("customCutPower_0"), QStringLiteral("80"));
        type(QStringLiteral("customCutSpeed_0"), QStringLiteral("400"));
        type(QStringLiteral("customCutPasses_0"), QStringLiteral("3"));
    }

    // The image shows its picture (status Ready) from that source.
    bool showing(const QString& objectName, const QString& source) const
    {
        // Polls, since a picture may load after its source is set, above all one that comes from
        // the fake cloud. Comparing the source as well keeps an earlier picture that is Ready from
        // passing.
        return eventually([&] {
            QQuickItem* image = item(objectName);
            return image && image->property("source").toUrl().toString() == source
                   && image->property("status").toInt() == 1;
        });
    }

    fakes::FakeCloudServer cloud;
    CloudAddresses savedAddresses;
    QString pictureUrl;
};

// Works by comparing the picture folder before and after each step: a file that is no picture adds
// nothing, a saved picture adds one file, and a cancelled one is taken away again.
TEST_F(OwnMaterialPicture, LoggedOutThePictureIsCopiedKeptAndShownAndNothingIsSent)
{
    showPanel();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    const QStringList before = pictures();
    click(QStringLiteral("newMaterial"));
    fillForm(QStringLiteral("Oak offcut"));

    // An empty text file: it exists and can be read, so it is refused for not being a picture and
    // not for being unreachable.
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    pick(QUrl::fromLocalFile(notes.fileName()).toString());
    ASSERT_EQ(toasts.count(), 1);
    EXPECT_EQ(toasts.at(0).at(0).toString(), QStringLiteral("The picture could not be copied; try again."));
    EXPECT_EQ(pictures(), before);

    pick(pictureUrl);
    // The name of the copy is chosen by the application, so it is found as the difference between
    // the two lists.
    QStringList added = pictures();
    for (const QString& name : before)
        added.removeAll(name);
    ASSERT_EQ(added.size(), 1);
    const QString copy = QUrl::fromLocalFile(app()->getAppDir() + QStringLiteral("/conf/materialImage/") + added.first()).toString();
    EXPECT_TRUE(showing(QStringLiteral("customPicture"), copy));
    click(QStringLiteral("customSave"));
    ASSERT_EQ(customMaterials().size(), 1);
    // Logged out, the record holds the file URL of the copy in the application's folder, not the
    // address of the picked file.
    EXPECT_EQ(customMaterials().at(0).toObject().value(QStringLiteral("materialImg")).toString(), copy);
    choose(QStringLiteral("materialCategory"), QStringLiteral("My materials"));
    EXPECT_TRUE(showing(QStringLiteral("materialPicture"), copy));

    // A picture picked for a material that is not saved leaves nothing behind.
    click(QStringLiteral("newMaterial"));
    waitForEditor();
    pick(pictureUrl);
    // One file belongs to the material saved above and one to this new choice. After Cancel one of
    // the two must remain, and the check below makes sure it is the saved one.
    EXPECT_EQ(pictures().size(), before.size() + 2);
    clickSettled(QStringLiteral("customCancel"));
    EXPECT_TRUE(eventually([&] { return pictures().size() == before.size() + 1; }));
    EXPECT_TRUE(pictures().contains(added.first()));
    // The release check asks whoever is logged in.
    EXPECT_EQ(cloud.requestCount() - cloud.requestCount("/pc-api/pcVersion/latestVersion"), 0)
        << "logged out, nothing goes to the cloud";
}

TEST_F(OwnMaterialPicture, LoggedInThePictureIsUploadedAndTheMaterialGoesToTheCloud)
{
    QFile png(dir.filePath(QStringLiteral("oak.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = png.readAll();
    // The upload answers with an address on the fake cloud itself, where the same bytes are
    // served, so the panel can really load the picture from it.
    const QString uploaded = cloud.baseUrl() + QStringLiteral("files/oak.png");
    cloud.answer("/files/oak.png", fakes::rawReply(pngBytes));
    cloud.answer("/file-api/operation/upload", fakes::cloudReply(1, QJsonObject{{"fileUrl", uploaded}}));
    cloud.answer("/file-api/operation/del", fakes::cloudReply(1));
    cloud.answer("/pc-api/materialUsers/save", fakes::cloudReply(1));
    cloud.answer("/pc-api/materialUsers/updateById", fakes::cloudReply(1));
    // Two answers for two questions in a row: the list is empty at login, and after the save it
    // holds the material under the cloud's id 41.
    cloud.script("/pc-api/materialUsers/pageList",
                 {fakes::cloudReply(1, QJsonArray{}),
                  fakes::cloudReply(1, QJsonArray{QJsonObject{{"id", 41}, {"materialName", "Birch ply"}}})});
    showPanel();
    logIn();
    // The login itself asks for the list and uses up the first answer. The second is then left for
    // the refresh after the save.
    ASSERT_TRUE(eventually([&] { return cloud.requestCount("/pc-api/materialUsers/pageList") == 1; }));

    click(QStringLiteral("newMaterial"));
    // A loaded machine may take longer than a user would wait.
    QObject* editor = customEditor();
    ASSERT_NE(editor, nullptr);
    // The editor is made by the click on New, so its time-out can be set no earlier than here.
    editor->setProperty("uploadTimeoutMs", waitMs);
    fillForm(QStringLiteral("Birch ply"));
    pick(pictureUrl);
    EXPECT_FALSE(enabled(QStringLiteral("customSave"))) << "saving waits for the upload";
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("customSave")); }));
    // value(0) gives an empty request when there was none, and the size check then fails cleanly
    // before parts[2] is read. The third part carries the picture's bytes.
    const QList<fakes::MultipartPart> parts = fakes::parseMultipart(cloud.requests("/file-api/operation/upload").value(0));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[2].body, pngBytes);
    click(QStringLiteral("customSave"));
    ASSERT_EQ(customMaterials().size(), 1);
    // Logged in, the record keeps the cloud's address, where a logged-out save keeps the local
    // copy's.
    EXPECT_EQ(customMaterials().at(0).toObject().value(QStringLiteral("materialImg")).toString(), uploaded);
    ASSERT_TRUE(eventually([&] { return cloud.requestCount("/pc-api/materialUsers/save") == 1; }));
    const QJsonObject posted = QJsonDocument::fromJson(cloud.requests("/pc-api/materialUsers/save").first().body).object();
    EXPECT_EQ(posted.value(QStringLiteral("materialName")).toString(), QStringLiteral("Birch ply"));
    EXPECT_EQ(posted.value(QStringLiteral("materialImg")).toString(), uploaded);
    EXPECT_FALSE(posted.contains(QStringLiteral("id"))) << "the cloud names its own";
    ASSERT_TRUE(eventually([&] {
        return app()->getCloudCustomMaterialsDatabase().toJsonObject().value(QStringLiteral("data")).toArray().size() == 1;
    })) << "the refresh after the save";
    choose(QStringLiteral("materialCategory"), QStringLiteral("My materials"));
    EXPECT_TRUE(showing(QStringLiteral("materialPicture"), uploaded));

    // A change goes to the cloud's material of that name, under the cloud's id.
    click(QStringLiteral("editMaterial"));
    // Waits for the stored 3 to be loaded into the form, so that the 2 typed next replaces it.
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("customCutPasses_0")) == QLatin1String("3"); }));
    type(QStringLiteral("customCutPasses_0"), QStringLiteral("2"));
    click(QStringLiteral("customSave"));
    ASSERT_TRUE(eventually([&] { return cloud.requestCount("/pc-api/materialUsers/updateById") == 1; }));
    const QJsonObject changed = QJsonDocument::fromJson(cloud.requests("/pc-api/materialUsers/updateById").first().body).object();
    // The id comes from the refreshed list, in which the entry with the same name has 41, and not
    // from the local record.
    EXPECT_EQ(changed.value(QStringLiteral("id")).toInt(), 41);
    EXPECT_EQ(changed.value(QStringLiteral("paramList")).toArray().at(0).toObject().value(QStringLiteral("cut")).toString(),
              QStringLiteral("80/400/2"));

    // Cancelled: the copy goes and the cloud is asked to drop the upload.
    const QStringList before = pictures();
    click(QStringLiteral("newMaterial"));
    waitForEditor();
    pick(pictureUrl);
    EXPECT_EQ(pictures().size(), before.size() + 1);
    // Cancel waits for the running upload as well, so by then the cloud has given the address that
    // the deletion has to name.
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("customCancel")); }));
    click(QStringLiteral("customCancel"));
    EXPECT_EQ(pictures(), before);
    ASSERT_TRUE(eventually([&] { return cloud.requestCount("/file-api/operation/del") == 1; }));
    const QList<fakes::MultipartPart> doomed = fakes::parseMultipart(cloud.requests("/file-api/operation/del").first());
    ASSERT_EQ(doomed.size(), 1);
    // The part's body is a JSON string, so the address stands in quotation marks.
    EXPECT_EQ(doomed[0].body, ('"' + uploaded + '"').toUtf8());
    // Still the one save from before: the cancelled material was not sent.
    EXPECT_EQ(cloud.requestCount("/pc-api/materialUsers/save"), 1);
}

// An upload the cloud refuses, or one that outlasts the dialog's time-out, is told; the material
// is saved with its local copy.
TEST_F(OwnMaterialPicture, AFailedOrLateUploadIsToldAndTheLocalCopyIsKept)
{
    // The first reply refuses the upload, and its text "too big" is added to the message. The
    // second would succeed, but it arrives after 3000 ms while the editor waits 300 ms, so the
    // time-out comes first.
    const struct
    {
        const char* name;
        fakes::HttpReply reply;
        int timeoutMs;
        QString told;
    } cases[] = {
        // In the language a test before may have switched to.
        {"Refused", fakes::cloudReply(0, QJsonValue(), QStringLiteral("too big")), waitMs,
         WebCommon::tr("Uploading the material picture to the cloud failed") + QStringLiteral("too big")},
        {"Late", fakes::delayed(fakes::cloudReply(1, QJsonObject{{"fileUrl", "http://localhost:1/late.png"}}), 3000), 300,
         QStringLiteral("The picture upload timed out; try again.")},
    };
    cloud.answer("/pc-api/materialUsers/pageList", fakes::cloudReply(1, QJsonArray{}));
    cloud.answer("/pc-api/materialUsers/save", fakes::cloudReply(1));
    showPanel();
    logIn();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cloud.answer("/file-api/operation/upload", c.reply);
        // Emptied for each round, so the count of 1 below means one message for this upload and
        // none besides.
        toasts.clear();
        click(QStringLiteral("newMaterial"));
        QObject* editor = customEditor();
        ASSERT_NE(editor, nullptr);
        editor->setProperty("uploadTimeoutMs", c.timeoutMs);
        fillForm(QLatin1String(c.name));
        pick(pictureUrl);
        // Saving becomes possible again in both cases; neither a refusal nor a time-out may leave
        // the form locked.
        ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("customSave")); }));
        ASSERT_EQ(toasts.count(), 1);
        EXPECT_EQ(toasts.at(0).at(0).toString(), c.told);
        // The source is read before saving, to compare it with the stored record: the picture
        // shown is still the local copy, not a cloud address.
        const QString copy = item(QStringLiteral("customPicture"))->property("source").toUrl().toString();
        EXPECT_TRUE(copy.startsWith(QLatin1String("file:///"))) << copy.toStdString();
        click(QStringLiteral("customSave"));
        const QJsonArray saved = customMaterials();
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(saved.last().toObject().value(QStringLiteral("materialImg")).toString(), copy);
        // The record would be of little use with its file gone, so the copy must still be on disk
        // after the failed upload.
        EXPECT_TRUE(QFile::exists(QUrl(copy).toLocalFile()));
    }
}

// Switches the running panel to Chinese and back. The second switch is also needed by later tests,
// which compare English texts in the same application.
TEST_F(EngraverPanel, TheChosenLanguageTranslatesThePanelAndEnglishComesBack)
{
    showPanel();
    app()->changeLang(QStringLiteral("zh_CN"));
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QStringLiteral("未连接"); }))
        << text(QStringLiteral("deviceStatus")).toStdString();
    // One translated text has been waited for; the others are expected to change together with it,
    // so this one is read at once.
    EXPECT_EQ(text(QStringLiteral("startButton")), QStringLiteral("开始"));
    app()->changeLang(QStringLiteral("en"));
    EXPECT_EQ(app()->transString(), QStringLiteral("en")) << "English loads like any other language";
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("deviceStatus")) == QLatin1String("Not connected"); }));
    EXPECT_EQ(text(QStringLiteral("startButton")), QStringLiteral("Start"));
}

// In every language each text of the panel fits its place or is elided with the whole of it on
// hover, and no control leaves the column: with no engraver, a serial one and a networked one.
TEST_F(EngraverPanel, EveryTextFitsTheColumnInEveryLanguage)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    // Runs through the languages by index until an empty code ends the list, so a language added
    // there is checked without a change here.
    const auto checkLanguages = [&](const char* engraver) {
        for (int index = 0; !vg::util::languageCode(index).isEmpty(); ++index) {
            const QString code = vg::util::languageCode(index);
            app()->changeLang(code);
            // A new language changes the widths of the texts, and the layout follows with the next
            // frame; measuring before that would see the old places.
            settle();
            const QStringList cut = textFit::cutTexts(panel);
            EXPECT_TRUE(cut.isEmpty()) << engraver << ", " << code.toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
            const QStringList outside = outsideTheColumn();
            EXPECT_TRUE(outside.isEmpty()) << engraver << ", " << code.toStdString() << ": " << outside.join(QLatin1Char(' ')).toStdString();
        }
        // English has to be back before the next engraver is connected, because
        // connectSerialByMachine() waits for the word "Ready".
        app()->changeLang(QStringLiteral("en"));
    };
    checkLanguages("no engraver");
    connectSerialByMachine();
    checkLanguages("serial");
    click(QStringLiteral("disconnectButton"));
    ASSERT_TRUE(eventually([&] { return status() == Device::DISCONNECT; }));
    connectNetworked(fake);
    checkLanguages("networked");
}

// Announces a firmware file that does not exist in the test's folder, so the transfer has to fail.
// The failure is to be told in the dialog that offered the update, and the connection must survive
// it.
TEST_F(EngraverPanel, AnnouncedFirmwareIsOfferedAndAFailedTransferIsTold)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    connectNetworked(fake);
    EXPECT_EQ(item(QStringLiteral("firmwareUpdateNow")), nullptr);
    device()->setNewFirmwareFile(dir.filePath(QStringLiteral("missing.bin")), QString());
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("firmwareUpdateNow")) != nullptr; }));
    EXPECT_TRUE(text(QStringLiteral("firmwareUpdateText")).contains(QLatin1String("V1.2.3")));
    click(QStringLiteral("firmwareUpdateNow"));
    EXPECT_TRUE(eventually([&] { return text(QStringLiteral("firmwareUpdateText")).startsWith(QLatin1String("The firmware update failed")); }));
    EXPECT_EQ(status(), Device::READY);
    click(QStringLiteral("firmwareUpdateCancel"));
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("firmwareUpdateText")) == nullptr; }));
}

// The job panel's start chooser: at absolute coordinates the work-area check refuses a design off
// the bed before anything is sent, and a design on it runs in absolute moves; from the head's place
// the design off the bed is engraved, in moves relative to the head.
TEST_F(EngraverPanel, AbsoluteJobsKeepToTheWorkAreaAndJobsFromTheHeadRunRelative)
{
    // The square covers 20 to 60 by 20 to 50. Moved by -600 both ways it lies at -580 to -540 by
    // -580 to -550, wholly off the bed.
    addSquare();
    VgShape* square = app()->project()->getShapes().first();
    square->transformTo(QTransform::fromTranslate(-600, -600));
    showPanel();
    connectSerialByMachine();
    // The mode has to follow G54 on the next line, so a G90 or G91 at another place of the program
    // does not count.
    const auto headerSent = [this](const char* mode) {
        return serialReceived().find(std::string("G54\n") + mode + "\n") != std::string::npos;
    };

    choose(QStringLiteral("jobStartFrom"), QStringLiteral("Absolute coordinates"));
    EXPECT_EQ(app()->getCanvas()->getStartFrom(), 1);
    serialFake.clearLogs();
    click(QStringLiteral("startButton"));
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("deviceMessageText")) == QLatin1String("No shape lies inside the work area."); }));
    clickButton(QStringLiteral("OK"));
    // The refusal happens before anything is sent: the fake has received no motion since the log
    // was cleared.
    EXPECT_EQ(serialFake.motionLines(), 0);

    choose(QStringLiteral("jobStartFrom"), QStringLiteral("Current position"));
    // The chooser has to reach both the stored settings and the canvas, which must not disagree
    // about where a job starts.
    EXPECT_EQ(app()->systemConfig()->startFrom(), 0);
    EXPECT_EQ(app()->getCanvas()->getStartFrom(), 0);
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("startButton")); }));
    click(QStringLiteral("startButton"));
    EXPECT_TRUE(eventually([&] { return headerSent("G91"); })) << serialReceived();
    ASSERT_TRUE(eventually([&] { return status() == Device::READY && serialFake.motionLines() > 0; }));

    // Takes back the first shift: -580 + 600 = 20, so the square is on the bed again and the check
    // at absolute coordinates lets it through.
    square->transformTo(QTransform::fromTranslate(600, 600));
    choose(QStringLiteral("jobStartFrom"), QStringLiteral("Absolute coordinates"));
    // The G91 header of the job before is dropped, so the search that follows sees just the new
    // program.
    serialFake.clearLogs();
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("startButton")); }));
    click(QStringLiteral("startButton"));
    EXPECT_TRUE(eventually([&] { return headerSent("G90"); })) << serialReceived();
    EXPECT_TRUE(eventually([&] { return status() == Device::READY; }));
}

// A project opened while no engraver is connected brings back the machine and the laser power it
// was saved with, and the material label names its material again.
TEST_F(EngraverPanel, AnOpenedProjectBringsBackItsMachinePowerAndMaterial)
{
    const QJsonObject slate{{"id", "b"}, {"nameCode", 9}, {"nameCn", "石板"}, {"nameEn", "Slate"}, {"thickness", "5"},
                            {"thumbnail", "s.png"},
                            {"params", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "90/200/4"}, {"engrave", "35/1500/2"}}}}};
    app()->setMaterialsDatabase({{"data", QJsonArray{QJsonObject{{"id", 2}, {"nameCn", "石头"}, {"nameEn", "Stone"},
                                                                 {"materials", QJsonArray{slate}}}}}});
    DeviceCtl* machines = app()->deviceCtl();
    const QString madeFor = QStringLiteral("BL-Laser Vektan");
    // The machine is set in the controller and not by the chooser, since no engraver is to be
    // connected in this test.
    machines->setCurrConfigIdx(machines->getDeviceConfigIndex(madeFor));
    showPanel();
    QString tenWatts;
    // The label is asked from the box itself, so the test does not fix its wording. Entry 2 is the
    // third one; the last checks show that it stands for 10.
    QMetaObject::invokeMethod(item(QStringLiteral("powerChooser")), "textAt", Q_RETURN_ARG(QString, tenWatts), Q_ARG(int, 2));
    choose(QStringLiteral("powerChooser"), tenWatts);
    choose(QStringLiteral("materialCategory"), QStringLiteral("Stone"));
    choose(QStringLiteral("materialName"), QStringLiteral("Slate"));
    click(QStringLiteral("applyMaterial"));
    // The whole label is kept, not just the name it starts with, so the comparison after opening
    // also covers what follows the name.
    const QString material = text(QStringLiteral("currentMaterial"));
    EXPECT_TRUE(material.startsWith(QLatin1String("Slate"))) << material.toStdString();
    addSquare();
    const QString path = dir.filePath(QStringLiteral("slate.vnx"));
    app()->saveProject(path);

    // Another machine and an empty project, so what is found after opening must come from the
    // file. The check below makes sure that the label has really changed.
    machines->setCurrConfigIdx(machines->getDeviceConfigIndex(QStringLiteral("Brimlode Vektan2")));
    app()->clearProject();
    ASSERT_NE(text(QStringLiteral("currentMaterial")), material);
    app()->openProject(path);
    // The shapes are the sign that the project has been read; machine, power and label are
    // compared after that.
    ASSERT_TRUE(eventually([] { return !app()->project()->getShapes().isEmpty(); }));
    EXPECT_EQ(machines->displayName(), madeFor);
    EXPECT_EQ(item(QStringLiteral("machineChooser"))->property("displayText").toString(), madeFor);
    EXPECT_EQ(item(QStringLiteral("powerChooser"))->property("displayText").toString(), tenWatts);
    EXPECT_DOUBLE_EQ(machines->powers().value(machines->powerIndex()), 10);
    EXPECT_EQ(text(QStringLiteral("currentMaterial")), material);
}

} // namespace engraverPanelTest

// The helpers cast the running application to VgApplication without a check, so the tests need a
// runner that makes exactly that kind of application and cannot start from a plain gtest main.
int main(int argc, char** argv)
{
    return runMainWindowTests(argc, argv);
}
