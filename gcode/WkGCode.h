#pragma once
// QML-facing facade of G-code generation: the job program, program files, framing and the
// calibration pattern.
#include <QObject>
#include <QString>
#include <QStringList>

class WkGCode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double rotateD READ rotateD WRITE setRotateD NOTIFY rotateDChanged)
public:
    explicit WkGCode(QObject* parent = nullptr);

    // Diameter in mm of the workpiece held by the chuck kit; one value for the whole program.
    double rotateD() const;
    void setRotateD(double diameter);
    static double getRotateD();

    // Writes the lines joined by "\n" (no final line feed); false when the file cannot be written.
    Q_INVOKABLE bool saveGCode(const QString& fileurl, const QStringList& gcodes);
    Q_INVOKABLE QStringList readGCode(const QString& fileurl);

signals:
    void onModeChanged();
    void rotateDChanged();
    // A program was refused; the message says why (raised on the generating thread).
    void generationFailed(const QString& message);
};
