#pragma once
// What the cloud upload reads of the application: the open project, and the start of its
// program's generation for the G-code upload.
#include <functional>

class GcodeProgram;
class QObject;
class WkProject;

class CloudProjectSource
{
public:
    virtual ~CloudProjectSource() = default;

    // Null when no project is open.
    virtual WkProject* currentProject() const = 0;
    // The project and the canvas a program is generated for are both there.
    virtual bool canGenerateGCode() const = 0;
    // Starts generating the open project's program on the thread pool; deliver gets the program
    // there, once. Returns the generator, a child of parent that waits for its work when it is
    // destroyed, or null when the generation did not start.
    virtual QObject* startGCode(QObject* parent, std::function<void(const GcodeProgram& program)> deliver) = 0;
};
