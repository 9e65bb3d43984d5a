#pragma once
// The application's side of the G-code objects' job service: everything is read from the
// application object that owns the design, the canvas and the engraver.
#include "gcode/GcodeJobService.h"

class VgApplication;

class VgApplicationJobService : public GcodeJobService
{
    Q_OBJECT
public:
    explicit VgApplicationJobService(VgApplication* app);

    JobDesign jobDesign() const override;
    std::shared_ptr<JobSnapshot> takeJob(WkProject* project, VgCanvas* canvas, int planning) const override;
    bool tryBeginGeneration() override;
    void endGeneration() override;
    bool isGenerating() const override;
    bool generateCurrent(std::function<void(const GcodeProgram&)> deliver) override;

private:
    VgApplication* m_app;
};
