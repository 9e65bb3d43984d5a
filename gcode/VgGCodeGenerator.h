#pragma once
// Writes a project's program on the thread pool for a cloud upload, with its own program writer.
// It shares the application's generation mark, through the job service: no two generations of
// the program run at the same time.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class GcodeJobService;
class GcodeProgram;
class VgCanvas;
class VgGCodeGeneratorPrivate;
class WkProject;

class VgGCodeGenerator : public QObject
{
    Q_OBJECT
public:
    explicit VgGCodeGenerator(GcodeJobService* jobService, QObject* parent = nullptr);
    // Waits for a request still running: its task uses this generator's writer.
    ~VgGCodeGenerator() override;

    // False, without calling back, while any generation runs, or without a project, a canvas, a
    // callback or the job service. Otherwise the project's job is copied now and
    // the callback gets the program once, on the pool thread; the generation mark is released
    // after it returns.
    bool generateGCodeAsync(WkProject* project, VgCanvas* canvas, int pathPlanning,
                            std::function<void(const GcodeProgram&)> callback);
    // A request of this generator runs.
    bool isBusy() const;

private:
    std::unique_ptr<VgGCodeGeneratorPrivate> d;
};
