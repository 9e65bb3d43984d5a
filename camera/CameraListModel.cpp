/*
 * Lists the attached cameras for a view, with "None" as row 0, and keeps one of them open as the
 * current camera. A timer polls the backend each second; the poll replaces the list when the
 * device names differ, drops a selection that is gone and picks the product camera when nothing is
 * selected. Selecting closes the former camera, opens the new one through the backend and then
 * loads it. Row numbers passed to the selection are therefore one above the index in the list.
 */
#include "camera/CameraListModel.h"

#include <algorithm>

namespace {

const QString productCamera = QStringLiteral("Brimlode Vektan Camera");
constexpr int refreshIntervalMs = 1000;

} // namespace

CameraListModel::CameraListModel(QObject* parent, std::shared_ptr<vg::camera::CameraBackend> cameraSource)
    : QAbstractListModel(parent),
      backend(cameraSource ? std::move(cameraSource) : vg::camera::cameraBackend()),
      timer(this)
{
    timer.setInterval(refreshIntervalMs);
    connect(&timer, &QTimer::timeout, this, &CameraListModel::refresh);
    timer.start();
}

CameraListModel::~CameraListModel() = default;

int CameraListModel::rowCount(const QModelIndex& parent) const
{
    // One more than the cameras, for the "None" row. A valid parent has no children, as the list
    // is flat.
    return parent.isValid() ? 0 : cameras.size() + 1;
}

QVariant CameraListModel::data(const QModelIndex& index, int role) const
{
    // A row equal to the number of cameras is valid: with three cameras, row 3 reads index 2.
    if (!index.isValid() || role != CameraList || index.row() > cameras.size())
        return QVariant();
    if (index.row() == 0)
        return QStringLiteral("None");
    return cameras.at(index.row() - 1).description;
}

QHash<int, QByteArray> CameraListModel::roleNames() const
{
    return {{CameraList, QByteArrayLiteral("CameraList")}};
}

QString CameraListModel::deviceId() const
{
    return selectedId;
}

void CameraListModel::setDeviceId(const QString& id)
{
    if (id == selectedId)
        return;
    selectedId = id;
    emit deviceIdChanged();
}

bool CameraListModel::currentCamState() const
{
    return opened;
}

void CameraListModel::setCurrentCamState(bool state)
{
    if (state == opened)
        return;
    opened = state;
    emit currentCamStateChanged();
}

QSize CameraListModel::currentCamResoution() const
{
    return resolution;
}

void CameraListModel::setCurrentCamResoution(const QSize& size)
{
    if (size == resolution)
        return;
    resolution = size;
    emit currentCamResoutionChanged();
}

void CameraListModel::handleCameraStatus(bool status)
{
    // Without a stream there is nothing to load or close, so the state stays as it is. This also
    // covers a backend that returned null.
    if (!camera)
        return;
    if (!status) {
        setCurrentCamState(false);
        return;
    }
    // A camera that fails to load is not reported open.
    const bool loaded = camera->load();
    if (loaded) {
        const QList<QSize> sizes = camera->resolutions();
        if (!sizes.isEmpty()) {
            // The last entry of the stream's list is both published and set on the camera.
            setCurrentCamResoution(sizes.last());
            camera->setResolution(sizes.last());
        }
    }
    setCurrentCamState(loaded);
}

void CameraListModel::setCurrentCam(int index)
{
    if (index <= 0) {
        // The state is reported closed while the stream is still held; after the reset this call
        // would return early.
        handleCameraStatus(false);
        camera.reset();
        setDeviceId(QString());
        return;
    }
    if (index > cameras.size())
        return;
    // A copy, so it stays valid whatever happens to the list while the signals below are handled.
    const vg::camera::CameraDevice chosen = cameras.at(index - 1);
    if (chosen.deviceName == selectedId)
        return;
    // The former camera is reported closed before its pointer is replaced. If the new one then
    // fails to open or load, the state remains closed although the new id is set.
    handleCameraStatus(false);
    // The backend hands out the capture's stream when the capture holds this camera.
    camera = backend->open(chosen);
    setDeviceId(chosen.deviceName);
    handleCameraStatus(true);
}

QStringList CameraListModel::getCameraIdList() const
{
    QStringList ids;
    for (const vg::camera::CameraDevice& device : cameras)
        ids.append(device.deviceName);
    return ids;
}

void CameraListModel::refresh()
{
    // With nothing selected, no camera can be missing.
    bool present = selectedId.isEmpty();
    int product = -1;
    QList<vg::camera::CameraDevice> now = backend->cameras();
    // Sorted by name, so a mere change in the system's order does not count as a change of the
    // list.
    std::stable_sort(now.begin(), now.end(), [](const vg::camera::CameraDevice& a, const vg::camera::CameraDevice& b) {
        return a.deviceName < b.deviceName;
    });
    // Searches the list of the previous tick, because setCurrentCam below takes its index from
    // that same list. A newly attached product camera is thus selected one tick after it appears.
    for (int i = 0; i < cameras.size() && !(present && product >= 0); ++i) {
        if (cameras.at(i).deviceName == selectedId)
            present = true;
        if (cameras.at(i).description.contains(productCamera))
            product = i;
    }
    const bool sameLength = now.size() == cameras.size();
    bool changed = !sameLength;
    // Only names are compared, and only when the lengths match; a different length already counts
    // as a change. The loop stops once both answers are known.
    for (int i = 0; sameLength && i < now.size() && !(changed && present); ++i) {
        if (now.at(i).deviceName != cameras.at(i).deviceName)
            changed = true;
        if (now.at(i).deviceName == selectedId)
            present = true;
    }
    // Runs before the list is replaced, since the product index belongs to the old one.
    if (!present)
        setCurrentCam(0);
    else if (product >= 0 && selectedId.isEmpty())
        setCurrentCam(product + 1);
    // The model is reset only on a change, so views are not rebuilt every second.
    if (changed) {
        beginResetModel();
        cameras = now;
        endResetModel();
    }
}
