#pragma once
// Where the camera photo lies on the canvas's grid: the laser module's shift that the current
// calibration record calls for (none when no offset applies) and, with the fine adjustment, the
// record's own offsets. The caller rebuilds nothing else and repaints the canvas itself.
class VgBackgroundGrid;
class VgCamera;

namespace vg::camera {

void applyLaserOffset(VgBackgroundGrid& grid, const VgCamera& camera);
void applyPhotoPlacement(VgBackgroundGrid& grid, const VgCamera& camera);

} // namespace vg::camera
