#pragma once
// Keeps a recovery copy of the open project: a thread of its own wakes once a period (a minute)
// and, when the project holds shapes, has unsaved changes and no G-code is being generated,
// has the project write itself to one fixed file in the application data directory.
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class AutoSavePrivate;
class WkProject;

class AutoSave : public QObject
{
    Q_OBJECT
public:
    explicit AutoSave(QObject* parent = nullptr);
    ~AutoSave() override;

    void setProject(WkProject* project);
    WkProject* getProject() const;
    // Time between two looks at the project; a minute unless set before start.
    void setPeriod(std::chrono::milliseconds period);

public slots:
    void start();
    void stop();
    int getTmpFile();
    void loadTmpFile();
    int deleteTmpFile();
    QString getTmpFilePath();

protected:
    // Whether this cycle writes; asked on the project's thread, where its answers cannot race
    // the edits: the project holds shapes, differs from its last save or open, and no G-code
    // generation runs.
    virtual bool shouldSave() const;

private:
    static void autoSaveLoop(AutoSave* self);
    void saveIfNeeded();

    std::unique_ptr<AutoSavePrivate> d;
};
