/*
 * Copies the shifts of the current record into the grid, which rebuilds its path last, once all
 * four translations are set.
 */
#include "camera/CameraPhotoPlacement.h"

#include "camera/VgCamera.h"
#include "document/VgBackgroundGrid.h"

namespace vg::camera {

// Without an offset both axes get 0, so an earlier record's shift does not linger.
void applyLaserOffset(VgBackgroundGrid& grid, const VgCamera& camera)
{
    const std::optional<QPointF> offset = camera.hasLaserOffset();
    grid.setXLaserTranslation(offset ? offset->x() : 0.0);
    grid.setYLaserTranslation(offset ? offset->y() : 0.0);
}

void applyPhotoPlacement(VgBackgroundGrid& grid, const VgCamera& camera)
{
    applyLaserOffset(grid, camera);
    grid.setXTranslation(camera.getCameraOffsetX());
    grid.setYTranslation(camera.getCameraOffsetY());
    grid.genPath();
}

} // namespace vg::camera
