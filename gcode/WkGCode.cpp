/*
 * Turns job items and the camera calibration target into G-code, and saves and reads program
 * files. Jobs go through writeProgram, which drives a GcodeAdapter in a fixed order: settings,
 * header, items, footer. It either returns the whole program or hands pieces to a sink while it
 * works, which is how a job is saved without holding it whole. The calibration methods build their
 * pattern for the current machine and write it through a flat-bed adapter. The rotary diameter is
 * one value shared by all objects of the class.
 */
#include "gcode/WkGCode.h"

#include "app/shell/FactoryMode.h"
#include "app/shell/SystemConfigCtl.h"
#include "device/models/EDeviceType.h"
#include "document/DesignEnums.h"
#include "document/VgJobItem.h"
#include "document/WkProject.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/GcodeJobService.h"
#include "gcode/MachineSetup.h"
#include "gcode/ProgramFile.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathUtils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMap>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>
#include <QtGlobal>
#include <atomic>

namespace wkGCodeDetail {

// One value for the whole process, atomic so that threads can read and set it without a lock.
// Being a local static, it is set up on first use.
std::atomic<double>& rotateDiameter()
{
    static std::atomic<double> value{0.0};
    return value;
}

QString localPath(const QString& fileurl)
{
    const QUrl url(fileurl);
    return url.isLocalFile() ? url.toLocalFile() : fileurl;
}

void ensureFolder(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

// Lines leave a program being saved once this many bytes are written: they are still in the
// processor's cache when they go to the file, and the program is never held whole.
constexpr size_t kSavedPieceBytes = size_t(1) << 20;

QString programFilePath(const QString& fileurl)
{
    const QString path = localPath(fileurl);
    ensureFolder(path);
    return path;
}

struct CalibrationSetting
{
    int power; // percent
    int speed; // mm/min
};

// Keyed by the laser module's power in watts; any other module counts as 10 W.
CalibrationSetting calibrationSetting(double modulePower)
{
    static const QMap<double, CalibrationSetting> table = {
        {1.6, {100, 500}}, {2, {100, 1000}}, {5, {100, 1000}},  {7.5, {60, 2000}}, {10, {60, 2000}},
        {12, {50, 2000}},  {20, {30, 1000}}, {22, {40, 2000}}, {40, {40, 4000}},  {60, {40, 3000}},
    };
    // The lookup is exact, without going to the nearest entry: 5.5 is no key, so it gets 60
    // percent at 2000 mm/min rather than the values for 5.
    return table.value(modulePower, table.value(10));
}

// A circle of radius 10 with a cross through it. Each moveTo lifts the pen, so the strokes are not
// joined to each other.
void addCalibrationMarker(QPainterPath& path, double x, double y)
{
    path.addEllipse(QPointF(x, y), 10, 10);
    path.moveTo(x - 10, y);
    path.lineTo(x + 10, y);
    path.moveTo(x, y + 10);
    path.lineTo(x, y - 10);
}

void addCalibrationDigit(QPainterPath& path, const QString& digit, double x, double y)
{
    QFont font;
    font.setPixelSize(20);
    path.addText(QPointF(x, y), font, digit);
}

// The calibration is always written for a flat bed, whatever kit is selected: plain Y moves.
class FlatBedWriter
{
public:
    // The adapter works in millimetres and absolute coordinates here, so the origin offset goes in
    // without the unit conversion writeProgram needs. Bounds and feed are given before the header
    // is written, and only when comments are wanted.
    FlatBedWriter(const MachineSetup& machine, const QRectF& bounds, bool noComment)
        : m_adapter(machine.flatBed(), true, true, noComment)
    {
        m_adapter.setStartPosition(machine.originOffset);
        if (!noComment) {
            m_adapter.setBounds(bounds);
            m_adapter.setFeed(6000);
        }
        m_adapter.genHeader();
    }

    // The reference is good only as long as the writer lives.
    GcodeAdapter& adapter() { return m_adapter; }

private:
    GcodeAdapter m_adapter;
};

// The camera calibration target, sized for the machine's model.
QPainterPath calibrationPattern(const MachineSetup& machine, double w, double h, double scale)
{
    const double size = machine.connectionModel == vg::device::VektanR5 ? 140.0 : 200.0;
    // The distance from the centre to a marker's centre, less the marker's radius, so the outer
    // edges span the full size. At scale 1 a size of 200 gives 90, and 90 + 10 is half of 200; a
    // size of 140 gives 60.
    const double d = size * scale / 2.0 - 10.0;
    const QPointF c(w / 2.0, h / 2.0);
    QPainterPath path;
    path.addEllipse(c, 5, 5);
    path.addEllipse(c, 10, 10);
    addCalibrationMarker(path, c.x() - d, c.y() + d);
    addCalibrationDigit(path, QStringLiteral("4"), c.x() - d + 15, c.y() + d + 7);
    addCalibrationDigit(path, QStringLiteral("3"), c.x() + d - 25, c.y() + d + 7);
    addCalibrationMarker(path, c.x() + d, c.y() + d);
    addCalibrationDigit(path, QStringLiteral("2"), c.x() + d - 25, c.y() - d + 7);
    addCalibrationMarker(path, c.x() + d, c.y() - d);
    addCalibrationMarker(path, c.x() - d, c.y() - d);
    addCalibrationDigit(path, QStringLiteral("1"), c.x() - d + 15, c.y() - d + 7);
    return mirrorPathAboutCenter(path, 2);
}

} // namespace wkGCodeDetail

WkGCode::WkGCode(QObject* parent)
    : QObject(parent)
{
}

double WkGCode::rotateD() const
{
    return getRotateD();
}

double WkGCode::getRotateD()
{
    return wkGCodeDetail::rotateDiameter().load();
}

void WkGCode::setJobService(GcodeJobService* service)
{
    jobService = service;
}

void WkGCode::setMachineSource(MachineSource source)
{
    machineSource = std::move(source);
}

void WkGCode::setSettings(const SystemConfigCtl* config)
{
    settings = config;
}

// Asks the source anew at each call, so a caller that needs one consistent machine keeps the
// result, as the calibration methods do. Without a source it is a default setup.
MachineSetup WkGCode::currentMachine() const
{
    return machineSource ? machineSource() : MachineSetup();
}

// The value changes for all objects of the class, but the signal comes from the one it was set
// through.
void WkGCode::setRotateD(double diameter)
{
    if (qFuzzyCompare(diameter, getRotateD()))
        return;
    wkGCodeDetail::rotateDiameter().store(diameter);
    emit rotateDChanged();
}

QStringList WkGCode::genGCodes(const QList<VgJobItem>& jobs, bool metric, int mode)
{
    return genProgram(jobs, currentMachine(), metric, mode).toStringList();
}

// Without a sink the whole program comes back in one piece. A refusal gives an empty one, and its
// reason goes out through generationFailed alone.
GcodeLines WkGCode::genProgram(const QList<VgJobItem>& jobs, const MachineSetup& machine, bool metric, int mode)
{
    bool refused = false;
    return writeProgram(jobs, machine, metric, mode, {}, refused);
}

// Returns the lines the sink has not been given, or all of them without a sink. The result is
// empty both for a job without extent and for a refused one, so refused is what tells them apart.
GcodeLines WkGCode::writeProgram(const QList<VgJobItem>& jobs, const MachineSetup& machine, bool metric, int mode,
                                 const GcodeLineSink& flush, bool& refused)
{
    refused = false;
    QRectF bounds;
    for (const VgJobItem& item : jobs)
        bounds = bounds.united(item.path.boundingRect());
    // Null means that width and height are both zero, as with no items at all. A single horizontal
    // line has no height but still has a width, so it is written.
    if (bounds.isNull())
        return {};

    const bool networked = machine.networked;
    GcodeAdapter adapter(machine, metric, mode == vg::design::AbsoluteCoordinates, false);
    // Every failing exit goes through here, so the flag, the log and the signal cannot get out of
    // step.
    const auto refuse = [this, &refused](const QString& message) {
        refused = true;
        qWarning().noquote() << "genGCodes:" << message;
        emit generationFailed(message);
        return GcodeLines();
    };
    if (!adapter.isValid())
        return refuse(adapter.errorString());
    if (flush)
        adapter.setFlush(flush, wkGCodeDetail::kSavedPieceBytes);

    const QPointF origin = machine.originOffset;
    // The machine's offset is converted to the program's unit before the adapter takes it as the
    // start.
    adapter.setStartPosition(QPointF(adapter.toUnit(origin.x()), adapter.toUnit(origin.y())));
    adapter.setBounds(bounds);
    if (networked) {
        // The header's feed comment shows the engraver's own feed.
        adapter.setFeed(machine.feed);
    }
    // An absolute job on a serial engraver homes the machine first.
    adapter.genHeader(mode == vg::design::AbsoluteCoordinates && !networked);
    // Stops at the first item the adapter turns down. With a sink, earlier pieces may have left by
    // then, and undoing them is up to the caller.
    for (const VgJobItem& item : jobs) {
        if (!adapter.genItem(item))
            return refuse(adapter.errorString());
    }
    adapter.genFooter();
    return adapter.takeProgram();
}

QPainterPath WkGCode::genCalibationPath(double w, double h, double scale)
{
    return wkGCodeDetail::calibrationPattern(currentMachine(), w, h, scale);
}

GcodeProgram WkGCode::genCalibationPathProgram(double w, double h, double scale, double devicePower)
{
    return GcodeProgram::fromLines(genCalibationPathGcodes(w, h, scale, devicePower));
}

QStringList WkGCode::genCalibationPathGcodes(double w, double h, double scale, double devicePower, bool noComment)
{
    const wkGCodeDetail::CalibrationSetting setting = wkGCodeDetail::calibrationSetting(devicePower);
    const MachineSetup machine = currentMachine();
    // Curves are broken into straight pieces first, and the bounds for the header are taken from
    // the same flattened path that is written below.
    const QPainterPath pattern = flattenPath(wkGCodeDetail::calibrationPattern(machine, w, h, scale));
    wkGCodeDetail::FlatBedWriter writer(machine, pattern.boundingRect(), noComment);
    GcodeAdapter& adapter = writer.adapter();
    adapter.airOff();
    // The adapter takes power in tenths of a percent, so 60 percent is 600. The comment line below
    // divides by ten again and, for a 10 W module, reads "; Line @ 2000 mm/min, 60% power".
    int power = setting.power * 10;
    int speed = setting.speed;
    if (factoryMode) {
        // The factory calibration station sets its own power and speed.
        if (settings) {
            power = settings->cameraPower() * 10;
            speed = settings->cameraSpeed();
        }
    }
    adapter.setPower(power);
    adapter.setFeed(speed);
    adapter.appendBody({QStringLiteral("; Line @ %1 mm/min, %2% power").arg(QString::number(speed)).arg(power / 10),
                        QStringLiteral("; Layer 00")});
    adapter.genVectorPath(pattern);
    adapter.genFooter();
    return adapter.gcodes();
}

// Writes only the rectangle around the calibration pattern, at 6000 mm/min and a power of 10,
// which is one percent on the adapter's scale. It uses the same pattern and scale as the
// calibration itself, so the frame shows where that will lie.
QStringList WkGCode::genCalibationPathBorderGcodes(double w, double h, double scale, bool noComment)
{
    const MachineSetup machine = currentMachine();
    const QRectF frame = wkGCodeDetail::calibrationPattern(machine, w, h, scale).boundingRect();
    wkGCodeDetail::FlatBedWriter writer(machine, frame, noComment);
    GcodeAdapter& adapter = writer.adapter();
    adapter.setPower(10);
    adapter.setFeed(6000);
    QPainterPath path;
    path.addRect(frame);
    adapter.genVectorPath(path);
    adapter.genFooter();
    return adapter.gcodes();
}

QStringList WkGCode::genGCodes(WkProject* project, QPointF startpoint, QRectF allboundingrect, int mode)
{
    Q_UNUSED(startpoint)
    Q_UNUSED(allboundingrect)
    if (!project)
        return {};
    // Unit 0 is metric. The jobs are taken from the project as they stand at this moment.
    return genGCodes(project->jobList(), project->getUnit() == 0, mode);
}

bool WkGCode::saveGCode(const QString& fileurl, const QStringList& gcodes)
{
    return saveProgram(fileurl, GcodeProgram::fromLines(gcodes));
}

bool WkGCode::saveProgram(const QString& fileurl, const GcodeProgram& program)
{
    ProgramFile file(wkGCodeDetail::programFilePath(fileurl));
    // Nothing is committed when the file could not be opened.
    return file.open() && file.commit(program.lines());
}

bool WkGCode::saveProgram(const QString& fileurl, const QList<VgJobItem>& jobs, const MachineSetup& machine,
                          bool metric, int mode)
{
    // Opened before generation starts, because pieces are appended while the program is still
    // being written. The sink holds the file by reference, which works because writeProgram is
    // done with it before the file goes out of scope.
    ProgramFile file(wkGCodeDetail::programFilePath(fileurl));
    if (!file.open())
        return false;
    bool refused = false;
    const GcodeLines rest = writeProgram(
        jobs, machine, metric, mode, [&file](const GcodeLines& lines) { file.append(lines); }, refused);
    if (refused) {
        // What left before the refusal goes with the rest: a file the user had stays as it was.
        file.cancel();
        return false;
    }
    // Only the lines after the last piece are left here; the earlier ones are in the file already.
    return file.commit(rest);
}

// Returns the file's lines without their line ends. A file that cannot be opened gives an empty
// list, just as an empty file does.
QStringList WkGCode::readGCode(const QString& fileurl)
{
    const QString path = wkGCodeDetail::localPath(fileurl);
    wkGCodeDetail::ensureFolder(path);
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    // Bytes outside ASCII are read in the system's locale encoding, so such comments can read
    // differently on another computer.
    stream.setCodec(QTextCodec::codecForLocale());
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}
