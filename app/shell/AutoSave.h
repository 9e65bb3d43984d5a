#pragma once
// Keeps a recovery copy of the open project: a thread of its own wakes once a period (a minute)
// and, when the project holds shapes, has unsaved changes and no G-code is being generated,
// has the project write itself to a file in the application data directory. Each running
// instance holds its file under a lock, so that a second one keeps (and deletes) its own.
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class AutoSavePrivate;

// What auto-save needs of the document it keeps a copy of (the project implements it).
class AutoSaveDocument
{
public:
    // Writes a copy of the document to the file; the writing leaves the calling thread.
    virtual void saveAutomatic(QString path) = 0;
    virtual bool open(QString path) = 0;
    virtual void setSavePath(const QString& value) = 0;

protected:
    virtual ~AutoSaveDocument() = default;
};

class AutoSave : public QObject
{
    Q_OBJECT
public:
    explicit AutoSave(QObject* parent = nullptr);
    ~AutoSave() override;

    // The document (a QObject too, so that its end is noticed) and the owner's answer to whether
    // a cycle writes: the document holds shapes, has unsaved changes and no G-code generation runs.
    void setProject(AutoSaveDocument* project);
    void setSaveCondition(std::function<bool()> condition);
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
    // Whether this cycle writes: the save condition, asked on the project's thread, where its
    // answers cannot race the edits; false without one.
    virtual bool shouldSave() const;

private:
    // Takes the first recovery file no live instance holds; none when every one is held.
    void claimRecoveryCopy(const QString& folder);
    static void autoSaveLoop(AutoSave* self);
    void saveIfNeeded();

    std::unique_ptr<AutoSavePrivate> d;
};
