/*
 * Passes the G-code objects' job requests straight on to the application object given at
 * construction, and keeps no state of its own beyond that pointer. A caller whose
 * tryBeginGeneration returns true must end with endGeneration, since the application holds the
 * busy mark between the two calls.
 */
#include "app/VgApplicationJobService.h"

#include "app/VgApplication.h"
#include "gcode/JobSnapshot.h"

VgApplicationJobService::VgApplicationJobService(VgApplication* app) : GcodeJobService(app), m_app(app) {}

JobDesign VgApplicationJobService::jobDesign() const
{
    return m_app->jobDesign();
}

std::shared_ptr<JobSnapshot> VgApplicationJobService::takeJob(WkProject* project, VgCanvas* canvas, int planning) const
{
    return m_app->takeJob(project, canvas, planning);
}

bool VgApplicationJobService::tryBeginGeneration()
{
    return m_app->tryBeginGCodeTask();
}

void VgApplicationJobService::endGeneration()
{
    m_app->endGCodeTask();
}

bool VgApplicationJobService::isGenerating() const
{
    return m_app->isGCodeTaskBusy();
}

bool VgApplicationJobService::generateCurrent(std::function<void(const GcodeProgram&)> deliver)
{
    return m_app->execGenGCodeTask(std::move(deliver));
}
