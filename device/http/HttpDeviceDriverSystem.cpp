// The driver's "/system", "/device" and "/media" endpoints.
#include "device/profiles/DeviceTypes.h"
#include "device/http/HttpDeviceDriver.h"
#include "device/http/HttpDeviceDriverPrivate.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDebug>

namespace vgd {

namespace {

// Far above a photo of the largest frame size (a few MB); a body gathered up to it may hold twice
// that while its buffer grows.
constexpr qint64 maxPhotoBytes = 16 * 1024 * 1024;
// Above the engraver's log.
constexpr qint64 maxLogBytes = 32 * 1024 * 1024;

} // namespace

// The getters here send a GET without fields and leave the payload uninterpreted; what it holds is
// for the callback to read.
void HttpDeviceDriver::systemGetSN(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getSN"), LogRequestLine));
}

void HttpDeviceDriver::systemGetCurVersion(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getCurVersion"), LogRequestLine));
}

void HttpDeviceDriver::getDeviceModel(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getDeviceModel"), LogRequestLine));
}

// A second name for the same request, forwarded so that the path is kept in one place.
void HttpDeviceDriver::systemGetDeviceModel(HttpFinishedFunc callback)
{
    getDeviceModel(std::move(callback));
}

void HttpDeviceDriver::systemGetAirAssist(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getAirAssist"), LogRequestLine));
}

// The level goes out as a JSON number and is not range-checked here.
void HttpDeviceDriver::systemSetAirAssist(int level, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/system/setAirAssist"), {{"level", level}}, LogRequestLine));
}

void HttpDeviceDriver::systemGetCurrTimeZone(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getCurrTimeZone"), LogRequestLine));
}

// The zone is sent as the text given, an empty one included.
void HttpDeviceDriver::systemSetCurrTimeZone(const QString& zone, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/system/setCurrTimeZone"), {{"zone", zone}}, LogRequestLine));
}

void HttpDeviceDriver::systemGetFanConfig(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getFanConfig"), LogRequestLine));
}

void HttpDeviceDriver::systemSetFanConfig(int manner, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/system/setFanConfig"), {{"manner", manner}}, LogRequestLine));
}

void HttpDeviceDriver::systemGetFileAuth(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getFileAuth"), LogRequestLine));
}

void HttpDeviceDriver::systemGetOpenCoverStop(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getOpenCoverStop"), LogRequestLine));
}

// This endpoint takes the words "on" and "off". Passing the bool itself would send true or false,
// and setAssistLight, whose key is also "switch", sends 1 or 0; the forms are not interchangeable.
void HttpDeviceDriver::systemSetOpenCoverStop(bool on, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/system/setOpenCoverStop"),
                                 {{"switch", on ? QStringLiteral("on") : QStringLiteral("off")}}, LogRequestLine));
}

void HttpDeviceDriver::systemGetScreenLightVal(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getScreenLightVal"), LogRequestLine));
}

void HttpDeviceDriver::systemSetScreenLightVal(int lightval, HttpFinishedFunc callback)
{
    // Subtracting 1 maps 1..100 to 0..99, so one unsigned comparison checks both ends: 100 gives
    // 99 and passes, 101 gives 100 and is refused, and 0 gives -1, which turns into 4294967295 and
    // is refused as well.
    if (static_cast<unsigned>(lightval - 1) > 99) {
        qWarning().noquote() << QStringLiteral("[vgd::HttpDeviceDriver::systemSetScreenLightVal] - invalid lightval value: %1")
                                    .arg(lightval);
        return;
    }
    // Sent as text: 50 goes out as "50", in quotes. A bare int would become a JSON number.
    d->commonProcess(std::move(callback), d->postJson(QStringLiteral("/system/setScreenLightVal"),
                                                      {{"lightval", QString::number(lightval)}}, LogRequestLine));
}

void HttpDeviceDriver::systemGetScreenOff(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getScreenOff"), LogRequestLine));
}

// Text as well, like the screen light, but without a range test: 0 and negative values are sent
// too.
void HttpDeviceDriver::systemSetScreenOff(int falltime, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->postJson(QStringLiteral("/system/setScreenOff"),
                                                      {{"falltime", QString::number(falltime)}}, LogRequestLine));
}

void HttpDeviceDriver::systemGetStorSpace(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getStorSpace"), LogRequestLine));
}

void HttpDeviceDriver::systemGetworkSub(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/system/getworkSub"), LogRequestLine));
}

// All three flags are sent each time, as true or false, so the engraver never has to assume one.
// Setting only historyclear gives historyclear true and the other two false; a default-constructed
// argument sends three times false.
void HttpDeviceDriver::systemSetDevRestore(const DeviceRestoreFlags& flags, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/system/setDevRestore"),
                                 {{"localclear", flags.localclear},
                                  {"historyclear", flags.historyclear},
                                  {"faultclear", flags.faultclear}},
                                 LogRequestLine));
}

// Needs more room than a JSON answer in two ways: a size limit of 32 * 1024 * 1024 = 33554432
// bytes, and an idle limit, 60000 ms by default, that lets a slow download go on as long as data
// keeps coming. The log itself is the callback's body argument; the parsed response means little
// unless the engraver answers with JSON.
void HttpDeviceDriver::getLog(HttpFinishedFunc2 callback, HttpProgressFunc progress)
{
    const ReplyWrapper wrapper =
        d->get(QStringLiteral("/system/log"), LogRequestLine, {}, vg::util::ReplyLimits::file(maxLogBytes));
    // The idle limit and the progress listener are put on the wrapper before commonProcess
    // attaches the finishing handler, so the reply is fully set up by the time its end can be
    // reported.
    wrapper->setIdleTimeout(idleLimits().logMs);
    // The progress function is optional; an empty one is not registered, as calling it would
    // throw.
    if (progress)
        wrapper->onDownloadProgress(std::move(progress));
    d->commonProcess(std::move(callback), wrapper);
}

void HttpDeviceDriver::getFanDelay(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/device/getFanDelay"), LogResponseLine));
}

// The delay is passed on as given, in the unit the engraver uses; nothing is converted here.
void HttpDeviceDriver::setFanDelay(int fanDelay, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/device/setFanDelay"), {{"fanDelay", fanDelay}}, LogResponseLine));
}

void HttpDeviceDriver::setLight(int dutyCycle, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/device/setLight"), {{"dutyCycle", dutyCycle}}, LogRequestLine));
}

void HttpDeviceDriver::setBeeper(int beeper, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/device/setBeeper"), {{"beeper", beeper}}, LogBoth));
}

// Takes the callback type with the raw body, unlike the other setters here, so commonProcess
// resolves to its second overload.
void HttpDeviceDriver::setAssistLight(bool isOpen, HttpFinishedFunc2 callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/device/assistLight"), {{"switch", isOpen ? 1 : 0}}, LogBoth));
}

// A POST although it only reads, because the frame size travels as JSON fields. The size limit is
// raised to 16 * 1024 * 1024 = 16777216 bytes while the time limit stays that of a JSON answer.
// For a binary photo the response has errorcode 0 and an invalid payload, so the picture must be
// taken from the body.
void HttpDeviceDriver::mediaGetCapturePhoto(int width, int height, HttpFinishedFunc2 callback)
{
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/media/getCapturePhoto"), {{"width", width}, {"height", height}},
                                 LogBoth, {maxPhotoBytes, vg::util::ReplyLimits::jsonMs}));
}

// Forwards rather than sending by itself, so both overloads keep the same limits and log flags. A
// caller that wants the photo in a file has to write the body there.
void HttpDeviceDriver::mediaGetCapturePhoto(const QString&, int width, int hight, HttpFinishedFunc2 callback)
{
    mediaGetCapturePhoto(width, hight, std::move(callback));
}

void HttpDeviceDriver::mediaGetExposure(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/media/getExposure"), LogResponseLine));
}

void HttpDeviceDriver::setExposure(int exposureValue, HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->postJson(QStringLiteral("/media/setExposure"),
                                                      {{"exposureValue", exposureValue}}, LogBoth));
}

void HttpDeviceDriver::mediaGetFramsizes(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/media/getFramsizes"), LogResponseLine));
}

// The path is "cameraVersion", without the "get" of its neighbours, so it cannot be derived from
// the method's name.
void HttpDeviceDriver::mediaGetVersion(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/media/cameraVersion"), LogResponseLine));
}

void HttpDeviceDriver::getfireDetectLevel(HttpFinishedFunc callback)
{
    d->commonProcess(std::move(callback), d->get(QStringLiteral("/media/getFireDetect"), LogResponseLine));
}

// The engraver is sent the level's name, not its number, so the table in the device profiles has
// to agree with what it understands.
void HttpDeviceDriver::setfireDetectLevel(int level, HttpFinishedFunc callback)
{
    // value() gives an empty string for a level that the table does not hold; the request is then
    // still sent, with an empty "switch".
    const QString text = vg::device::fireDetectLevelNames().byLevel.value(level);
    d->commonProcess(std::move(callback),
                     d->postJson(QStringLiteral("/media/setFireDetect"), {{"switch", text}}, LogResponseLine));
}

} // namespace vgd
