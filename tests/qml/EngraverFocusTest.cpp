// Automatic focus, the device settings with the focus probe's calibration and the focus data
// repair, and a firmware package checked before it is sent, reached from the engraver panel and
// clicked offscreen against the fake engravers.
#include "SpotPhotos.h"
#include "tests/qml/EngraverPanelFixture.h"

#include "focus/FocusCalibController.h"
#include "focus/LaserAutoFocus.h"

#include <QCryptographicHash>
#include <QFile>

namespace engraverFocusTest {

using engraverPanelTest::app;
using engraverPanelTest::eventually;
using engraverPanelTest::waitMs;

// Fixture for the focus, calibration, device settings and firmware package tests. A test shows the
// panel, connects a fake engraver and then calls usePanelsManager, so that the focus objects talk
// to that fake. The call is repeated once a dialog with focus objects of its own has been made.
// The other helpers connect a serial model with a probe, reduce its received bytes to the probe
// run's lines, run the autofocus up to an expected text, and find the popup around an item.
class EngraverFocus : public engraverPanelTest::EngraverPanel
{
protected:
    // The focus objects of the panel work on the test's engravers, as the application's own
    // manager is not the one the panel connects through.
    void usePanelsManager()
    {
        // The panel's own, and those of the dialogs made in the window's overlay.
        for (QObject* root : {static_cast<QObject*>(panel), static_cast<QObject*>(window->contentItem())}) {
            // findChildren searches the whole subtree but sees only objects that exist at this
            // moment. Focus objects made later keep the peers they were made with, so this must
            // run again after a dialog is created and before its buttons are used.
            for (LaserAutoFocus* focus : root->findChildren<LaserAutoFocus*>())
                focus->setPeers(app()->deviceCtl(), manager.get());
            // The calibration works in the test's temporary directory. The repair test makes an
            // image folder under the same path before it starts.
            for (FocusCalibController* calibration : root->findChildren<FocusCalibController*>())
                calibration->setPeers(dir.path(), manager.get());
        }
    }

    // The serial model with the focus probe and a 40 W module, chosen in the machine chooser.
    void connectProbeModel(fakes::FakeSerialEngraver& fake)
    {
        // The machine comes first and its power second, and the wait ends when the connected
        // device reports 40.0. A failed wait leaves only this helper, before the peers are set;
        // the calling test goes on to its next check.
        connectSerialByMachine(fake, QStringLiteral("Brimlode Vektan2 Pro S"));
        choose(QStringLiteral("powerChooser"), QStringLiteral("40W"));
        ASSERT_TRUE(eventually([&] { return device() && device()->devicePower() == 40.0; }));
        usePanelsManager();
    }

    // probeMs slows the fake's probe. The cancel test passes 1500 to have time to press Cancel
    // between the probe command and its end.
    static fakes::FakeSerialOptions probeModel(int probeMs = 0)
    {
        fakes::FakeSerialOptions options;
        // The power named here agrees with the 40W that connectProbeModel picks in the chooser;
        // change both together.
        options.buildInfo = {"[VER:1.1h.20240101:]", "[OPT:VZL,15,128]", "QM33-S-MASTER V1.2.3", "power:40W", "ID:1A2B3C4D"};
        options.probeMs = probeMs;
        return options;
    }

    // The probe run's lines among what the serial fake received, without the status polls that
    // may go out between or inside them.
    static std::string probeLines(std::string received)
    {
        // A status poll is a single '?' with no line end of its own, so it can fall inside a
        // command. It has to go before the text is split: "$H?Z1\n" becomes "$HZ1\n", which the
        // prefix test below would otherwise miss. The string is a copy, so the caller's log stays
        // as it was.
        received.erase(std::remove(received.begin(), received.end(), '?'), received.end());
        std::string kept;
        std::size_t start = 0;
        while (start < received.size()) {
            const std::size_t end = received.find('\n', start);
            // The line keeps its newline, so the kept lines join up just as they were sent. With
            // start 0 and the newline at 3, the length is 3 - 0 + 1 = 4, which gives "$HZ\n". A
            // last line without a newline is taken to the end of the text.
            const std::string line = received.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
            // rfind with position 0 can match only at the start, so this is a prefix test. "$HZ"
            // lets "$HZ1" through as well, while the space in "G0 " keeps out commands such as
            // "G01" and "G00".
            if (line.rfind("$HZ", 0) == 0 || line.rfind("G0 ", 0) == 0)
                kept += line;
            // npos + 1 wraps to 0, so without this break an unfinished last line would send the
            // loop back to the start for ever.
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return kept;
    }

    // Clicks the panel's autofocus button and waits for the dialog's text to hold what is expected.
    bool focusEndsWith(const QString& expected)
    {
        // A disabled button fails at once instead of being waited for, so callers first wait until
        // the engraver is ready for a run.
        if (!enabled(QStringLiteral("autoFocusButton")))
            return false;
        click(QStringLiteral("autoFocusButton"));
        // The text needs only to contain the expected words, at any place. The dialog is still
        // open on return: a success closes by itself, a failure has to be closed by the caller
        // before the next run.
        return eventually([&] { return text(QStringLiteral("autoFocusText")).contains(expected); });
    }

    // The popup that shows the named item: the item just below the window's overlay.
    QQuickItem* popupOf(const QString& objectName) const
    {
        QQuickItem* at = item(objectName);
        // Climbs the visual parents until the next one up is the overlay that holds the window's
        // popups. An unknown name gives null, and an item outside any popup ends at its topmost
        // parent.
        while (at && at->parentItem() && !at->parentItem()->inherits("QQuickOverlay"))
            at = at->parentItem();
        return at;
    }
};

// Runs one engraver through four endings in turn: success, a failure reported by the engraver, a
// dropped connection and a disconnect during the run. Each part leaves the dialog closed before
// the next, since they share the panel and the fake's state.
TEST_F(EngraverFocus, TheNetworkedEngraverFocusesItselfAndEachOutcomeIsTold)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    EXPECT_EQ(item(QStringLiteral("autoFocusButton")), nullptr) << "no engraver, no autofocus";
    connectNetworked(fake);
    usePanelsManager();
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusButton")) != nullptr; }));

    // Success closes the dialog by itself after its countdown.
    ASSERT_TRUE(focusEndsWith(QStringLiteral("Auto-focus successful")));
    // Checked straight after the success text, as are the next two lines, because the dialog is
    // about to close by itself.
    EXPECT_EQ(fake.state().probeRuns, 1);
    EXPECT_EQ(item(QStringLiteral("autoFocusCancel")), nullptr) << "the engraver's own run cannot be stopped";
    EXPECT_TRUE(text(QStringLiteral("autoFocusCountdown")).startsWith(QLatin1String("This window closes in")));
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusText")) == nullptr; }));
    EXPECT_EQ(status(), Device::READY);

    // The engraver's failure, and a request that fails, stay with their reason until closed.
    fake.updateState([](fakes::NetEngraverState& s) { s.probeResult = 7002007; });
    // The probe result set above is what selects this reason. It stays set in the fake for the
    // rest of the test.
    ASSERT_TRUE(focusEndsWith(QStringLiteral("Auto focus failure The light spot is not detected or the focusing plane is out of range")));
    EXPECT_TRUE(text(QStringLiteral("autoFocusText")).startsWith(QLatin1String("Auto-focus failed")));
    clickSettled(QStringLiteral("autoFocusClose"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusText")) == nullptr; }));
    fakes::HttpReply broken;
    broken.dropConnection = true;
    fake.script("/work/probe", broken);
    // The next focusEndsWith gives up at once on a disabled button, so the engraver has to be
    // ready again first.
    ASSERT_TRUE(eventually([&] { return status() == Device::READY; }));
    ASSERT_TRUE(focusEndsWith(QStringLiteral("Client request response timeout")));
    clickSettled(QStringLiteral("autoFocusClose"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusText")) == nullptr && status() == Device::READY; }));

    // The engraver goes away during the run, whose answer is yet to come: the dialog does not wait
    // for an outcome that may never come, and the late answer changes nothing.
    fake.clearScript("/work/probe");
    // The answer is held back for three seconds, which leaves room to disconnect after the request
    // has arrived and before it is answered.
    fake.setDelay("/work/probe", 3000);
    // Earlier runs have already sent this request, so the count so far is the baseline. Only a
    // higher one shows that the new run has reached the engraver.
    const int probes = requests(fake, "/work/probe");
    click(QStringLiteral("autoFocusButton"));
    ASSERT_TRUE(eventually([&] { return requests(fake, "/work/probe") > probes; }));
    manager->currentDevice()->disconnect();
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("autoFocusText")).endsWith(QLatin1String("Device disconnected")); }));
    clickSettled(QStringLiteral("autoFocusClose"));
}

// Compares the exact commands of a full run with those of a cancelled one. Both must end with the
// move that undoes the first.
TEST_F(EngraverFocus, TheSerialProbeRunsFromThePanelAndACancelBringsTheHeadBack)
{
    fakes::FakeSerialEngraver fake(probeModel(1500));
    showPanel();
    connectProbeModel(fake);
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("autoFocusButton")); }));
    // Drops what was sent while connecting, so the comparison below holds this run alone.
    fake.clearLogs();
    ASSERT_TRUE(focusEndsWith(QStringLiteral("Auto-focus successful")));
    // The two moves are exact opposites, 14.850 and -14.850 in X and -44.600 and 44.600 in Y, so
    // together they add up to no movement. The probe command goes out between them, while the head
    // is aside.
    EXPECT_EQ(probeLines(fake.receivedBytes()),
              "$HZ\nG0 X14.850 Y-44.600 F600 S0\n$HZ1\nG0 X-14.850 Y44.600 F600 S0\n");
    // Both conditions matter before the logs are cleared: the dialog has to be gone and the
    // engraver ready, or the next click would meet the run that is just ending.
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusText")) == nullptr && status() == Device::READY; }));

    // Stopped while the engraver probes: no outcome, and the head comes back from beside the work.
    fake.clearLogs();
    click(QStringLiteral("autoFocusButton"));
    // Waiting for the probe command places the cancel after the move aside, the moment at which
    // the head has a way back to go.
    ASSERT_TRUE(eventually([&] { return probeLines(fake.receivedBytes()).find("$HZ1\n") != std::string::npos; }));
    EXPECT_EQ(text(QStringLiteral("deviceStatus")), QStringLiteral("Focusing"));
    EXPECT_FALSE(enabled(QStringLiteral("jogUp"))) << "nothing else moves the head meanwhile";
    clickSettled(QStringLiteral("autoFocusCancel"));
    EXPECT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusText")) == nullptr; }));
    ASSERT_TRUE(eventually([&] { return status() == Device::READY; }));
    // The same lines as in the full run: cancelling does not drop the return move.
    EXPECT_EQ(probeLines(fake.receivedBytes()), "$HZ\nG0 X14.850 Y-44.600 F600 S0\n$HZ1\nG0 X-14.850 Y44.600 F600 S0\n");
    // That nothing appears cannot be polled for, as the check would pass at once. The fixed wait
    // gives a late outcome time to show up.
    QTest::qWait(200);
    EXPECT_EQ(item(QStringLiteral("autoFocusText")), nullptr) << "a cancelled run reports nothing";
}

// The fake leaves the first command of the run unanswered. The run has to end with the timeout
// text, return to ready and send no move at all.
TEST_F(EngraverFocus, ASerialProbeRunThatGetsNoAnswerIsTold)
{
    fakes::FakeSerialOptions options = probeModel();
    options.unanswered = {"$HZ"};
    fakes::FakeSerialEngraver fake(options);
    showPanel();
    connectProbeModel(fake);
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("autoFocusButton")); }));
    ASSERT_TRUE(focusEndsWith(QStringLiteral("Client request response timeout")));
    EXPECT_EQ(status(), Device::READY);
    EXPECT_EQ(probeLines(fake.receivedBytes()).find("G0 "), std::string::npos) << "the head never moved aside";
    clickSettled(QStringLiteral("autoFocusClose"));
}

// Works without an engraver. Each setting is entered through the dialog and then read twice, from
// the live machine and from the profile it belongs to.
TEST_F(EngraverFocus, TheDeviceSettingsKeepTheMachinesWorkAreaOriginAndPointerOffset)
{
    showPanel();
    openDeviceSettings();
    EXPECT_FALSE(enabled(QStringLiteral("workAreaFromEngraver"))) << "no engraver to ask";
    EXPECT_EQ(item(QStringLiteral("afCalibrationButton")), nullptr);
    EXPECT_EQ(item(QStringLiteral("focusRepairButton")), nullptr);
    DeviceCtl* machine = app()->deviceCtl();
    // The profile is the entry of the current machine in the list of configurations. The checks
    // further down read it to see that the values reached it.
    DeviceConfig* profile = machine->deviceConfigs().at(machine->currConfigIdx());

    type(QStringLiteral("workAreaWidth"), QStringLiteral("321.5"));
    // Return commits the typed text, here and for both offsets below.
    QTest::keyClick(window.get(), Qt::Key_Return);
    // Only the width was typed, so the height still has to be the profile's own.
    EXPECT_EQ(machine->size(), QSizeF(321.5, profile->size().height()));
    choose(QStringLiteral("laserOrigin"), QStringLiteral("Top right"));
    EXPECT_EQ(machine->laserOriginIndex(), 1);
    click(QStringLiteral("laserOffsetEnabled"));
    type(QStringLiteral("laserOffsetX"), QStringLiteral("12.5"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    type(QStringLiteral("laserOffsetY"), QStringLiteral("-3"));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(machine->laserOffsetEnabled());
    EXPECT_EQ(machine->laserOffset(), QPointF(12.5, -3));
    // Kept with the machine, which the settings file stores.
    EXPECT_EQ(profile->size().width(), 321.5);
    EXPECT_EQ(profile->laserOriginIndex(), 1);
    EXPECT_EQ(profile->laserOffset(), QPointF(12.5, -3));
    EXPECT_TRUE(profile->laserOffsetEnabled());

    // A language switch keeps the chosen corner.
    app()->changeLang(QStringLiteral("de-de"));
    app()->changeLang(QStringLiteral("en"));
    // Reads the chooser's own index, not the machine's: the switch changes the texts of the list,
    // and the selection shown has to survive that.
    EXPECT_EQ(item(QStringLiteral("laserOrigin"))->property("currentIndex").toInt(), 1);
    click(QStringLiteral("laserOffsetEnabled"));
    EXPECT_FALSE(machine->laserOffsetEnabled());
    closeDeviceSettings();
}

// One button, afCalibrationConfirm, carries the whole dialog: it starts the run, tries again after
// a failure and closes after a success. Its text therefore tells which state the dialog is in.
TEST_F(EngraverFocus, TheFocusProbeIsCalibratedFromTheDeviceSettings)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    connectNetworked(fake);
    usePanelsManager();
    openDeviceSettings();
    // The settings dialog is made as it first opens: its focus objects too work on the test's engravers.
    usePanelsManager();
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("afCalibrationButton")); }));
    click(QStringLiteral("afCalibrationButton"));
    clickSettled(QStringLiteral("afCalibrationConfirm"));
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("afCalibrationText")) == QLatin1String("The focus probe is calibrated."); }));
    ASSERT_EQ(fake.state().probeRuns, 1);
    // This local list hides the fixture's requests() helper for the rest of the test. It is also a
    // copy, so the iterators below stay valid while the fake goes on receiving.
    const QList<fakes::HttpRequest> requests = fake.requests();
    const auto calibration = std::find_if(requests.begin(), requests.end(), [](const fakes::HttpRequest& r) { return r.path == "/work/probe"; });
    ASSERT_NE(calibration, requests.end());
    // This field marks the request as a calibration. A missing field reads as 0, so it fails the
    // check as well.
    EXPECT_EQ(QJsonDocument::fromJson(calibration->body).object().value(QStringLiteral("updateFocus")).toInt(), 1);

    // Done leads back to the start; a failure is told and may be tried again.
    clickSettled(QStringLiteral("afCalibrationConfirm"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("afCalibrationText")) == nullptr; }));
    fake.updateState([](fakes::NetEngraverState& s) { s.probeResult = 5; });
    click(QStringLiteral("afCalibrationButton"));
    EXPECT_EQ(text(QStringLiteral("afCalibrationConfirm")), QStringLiteral("Start"));
    clickSettled(QStringLiteral("afCalibrationConfirm"));
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("afCalibrationConfirm")) == QLatin1String("Try again"); }));
    EXPECT_TRUE(text(QStringLiteral("afCalibrationText")).startsWith(QLatin1String("The calibration of the focus probe failed")));
    fake.updateState([](fakes::NetEngraverState& s) { s.probeResult = 0; });
    clickSettled(QStringLiteral("afCalibrationConfirm"));
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("afCalibrationConfirm")) == QLatin1String("Done"); }));
    // The three runs are the first success, the failure and the retry; a failed run counts too.
    EXPECT_EQ(fake.state().probeRuns, 3);
    clickSettled(QStringLiteral("afCalibrationConfirm"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("afCalibrationText")) == nullptr; }));
    closeDeviceSettings();
}

TEST_F(EngraverFocus, TheFocusDataRepairOpensFromTheDeviceSettingsAndCalibratesItsFirstBoard)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    // The photo has to be in place before the calibration asks for one, as the spot is looked for
    // in it.
    fake.updateState([](fakes::NetEngraverState& s) { s.photo = focustest::spotPhoto(focustest::modelSpot(0)); });
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("image")));
    showPanel();
    connectNetworked(fake);
    openDeviceSettings();
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("focusRepairButton")); }));
    click(QStringLiteral("focusRepairButton"));
    QQuickItem* firstRow = settled([](QQuickItem* i) { return i->objectName() == QLatin1String("calibrateButton"); });
    ASSERT_NE(firstRow, nullptr);
    // The repair dialog exists only now, so its calibration objects get the test's manager here,
    // before the first row is clicked.
    usePanelsManager();
    EXPECT_EQ(item(QStringLiteral("workAreaWidth")), nullptr) << "the settings make room for the repair";
    EXPECT_TRUE(eventually([&] { return requests(fake, "/system/basicInfo") >= 1; }));

    // The first board: exposure, the light off, then its photo, whose spot is found.
    clickItem(firstRow);
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("messageText")) == QLatin1String("Calibration successful"); }));
    EXPECT_EQ(fake.state().exposure, 150);
    EXPECT_EQ(fake.state().lightDuty, 0);
    clickButton(QStringLiteral("OK"));
}

// Leaves each dialog while its work is under way. The repair is left twice, once by Escape and
// once by its Cancel button, as both ways have to restore the light.
TEST_F(EngraverFocus, EveryFocusDialogHasAWayOutThatLeavesTheEngraverSafe)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    connectNetworked(fake);
    usePanelsManager();
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusButton")) != nullptr; }));

    // The engraver's own focus and probe calibration go on by themselves; the window is let go.
    fake.setDelay("/work/probe", 3000);
    click(QStringLiteral("autoFocusButton"));
    // Escape must come during the run, so the test waits for the progress to show. The delayed
    // answer keeps the run going until then.
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusProgress")) != nullptr; }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("autoFocusText")) == nullptr; }));

    openDeviceSettings();
    usePanelsManager();
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("afCalibrationButton")); }));
    click(QStringLiteral("afCalibrationButton"));
    clickSettled(QStringLiteral("afCalibrationConfirm"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("afCalibrationProgress")) != nullptr; }));
    EXPECT_TRUE(text(QStringLiteral("afCalibrationText")).contains(QLatin1String("cannot be stopped")));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("afCalibrationText")) == nullptr; }));
    fake.setDelay("/work/probe", 0);

    // The repair puts the fill light back on however it is left.
    if (!item(QStringLiteral("focusRepairButton")))
        openDeviceSettings();
    ASSERT_TRUE(eventually([&] { return enabled(QStringLiteral("focusRepairButton")); }));
    click(QStringLiteral("focusRepairButton"));
    ASSERT_NE(settled([](QQuickItem* i) { return i->objectName() == QLatin1String("focusRepairCancel"); }), nullptr);
    usePanelsManager();
    fake.updateState([](fakes::NetEngraverState& s) { s.lightDuty = 0; });
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("focusRepairCancel")) == nullptr; }));
    // The light was set to 0 just before leaving, so a value above 0 can only have come
    // afterwards. It is polled for because the request takes its time to arrive.
    EXPECT_TRUE(eventually([&] { return fake.state().lightDuty > 0; }));

    // Opening the repair closed the settings, so they are opened again to reach its button.
    openDeviceSettings();
    click(QStringLiteral("focusRepairButton"));
    fake.updateState([](fakes::NetEngraverState& s) { s.lightDuty = 0; });
    clickSettled(QStringLiteral("focusRepairCancel"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("focusRepairCancel")) == nullptr; }));
    EXPECT_TRUE(eventually([&] { return fake.state().lightDuty > 0; }));
    // The engraver's own report of its state may come a poll after the light.
    EXPECT_TRUE(eventually([&] { return status() == Device::READY; })) << status();
}

TEST_F(EngraverFocus, AFirmwarePackageChangedAfterItsDownloadIsNotSent)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    showPanel();
    connectNetworked(fake);
    const QString package = dir.filePath(QStringLiteral("fw.bin"));
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'f'));
    file.close();
    // The checksum is taken from the same 4096 bytes that were written, so the package matches it
    // at this point and is offered.
    device()->setNewFirmwareFile(package, QString::fromLatin1(QCryptographicHash::hash(QByteArray(4096, 'f'), QCryptographicHash::Md5).toHex()));
    // Put off at first, then offered again from the device settings.
    clickSettled(QStringLiteral("firmwareUpdateCancel"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("firmwareUpdateText")) == nullptr; }));
    openDeviceSettings();
    click(QStringLiteral("firmwareUpgrade"));
    ASSERT_NE(settled([](QQuickItem* i) { return i->objectName() == QLatin1String("firmwareUpdateNow"); }), nullptr);

    // Appending 7 bytes makes the file 4103 long, and its checksum no longer matches. This happens
    // while the offer is already open, so the change has to be found when the update is started.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("changed");
    file.close();
    clickSettled(QStringLiteral("firmwareUpdateNow"));
    ASSERT_TRUE(eventually([&] { return text(QStringLiteral("firmwareUpdateText")).startsWith(QLatin1String("The downloaded firmware was changed")); }));
    // The text alone would not show that nothing was sent; the count of upload requests does.
    EXPECT_EQ(requests(fake, "/work/upload"), 0);
    EXPECT_EQ(status(), Device::READY);
    clickSettled(QStringLiteral("firmwareUpdateCancel"));
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("firmwareUpdateText")) == nullptr; }));
    openDeviceSettings();
    EXPECT_EQ(item(QStringLiteral("firmwareUpgrade")), nullptr) << "the changed package is no longer offered";
    closeDeviceSettings();
}

// Every text of the device settings and of the focus dialogs fits its place in every language.
TEST_F(EngraverFocus, TheSettingsAndFocusDialogsFitInEveryLanguage)
{
    fakes::FakeNetEngraver fake;
    ASSERT_TRUE(fake.start());
    // A failing result keeps the autofocus dialog open until it is closed. After a success it
    // would close by itself while the languages are still being switched.
    fake.scriptAnswer("/work/probe", 0, QJsonObject{{"result", 7002007}});
    showPanel();
    connectNetworked(fake);
    usePanelsManager();
    const auto checkLanguages = [&](const QString& shown) {
        // The languages are numbered from 0, and the first empty code ends the list, so a new
        // language is covered without a change here.
        for (int index = 0; !vg::util::languageCode(index).isEmpty(); ++index) {
            const QString code = vg::util::languageCode(index);
            app()->changeLang(code);
            settle();
            // The name only serves to find the popup; all of the popup is searched for cut texts.
            // As this is an EXPECT, one run reports each language that fails.
            const QStringList cut = textFit::cutTexts(popupOf(shown));
            EXPECT_TRUE(cut.isEmpty()) << shown.toStdString() << ", " << code.toStdString() << ":\n"
                                       << cut.join(QLatin1Char('\n')).toStdString();
        }
        // Back to English, because later steps wait for English texts such as "Auto-focus failed".
        app()->changeLang(QStringLiteral("en"));
        settle();
    };
    openDeviceSettings();
    usePanelsManager();
    ASSERT_TRUE(eventually([&] { return item(QStringLiteral("afCalibrationButton")) != nullptr; }));
    checkLanguages(QStringLiteral("workAreaWidth"));
    click(QStringLiteral("afCalibrationButton"));
    ASSERT_NE(settled([](QQuickItem* i) { return i->objectName() == QLatin1String("afCalibrationConfirm"); }), nullptr);
    checkLanguages(QStringLiteral("afCalibrationConfirm"));
    clickSettled(QStringLiteral("afCalibrationCancel"));
    closeDeviceSettings();
    ASSERT_TRUE(focusEndsWith(QStringLiteral("Auto-focus failed")));
    checkLanguages(QStringLiteral("autoFocusClose"));
    clickSettled(QStringLiteral("autoFocusClose"));
}

} // namespace engraverFocusTest
