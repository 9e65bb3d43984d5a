#pragma once
// The form behind the feedback dialog: engraver model, kind of problem, e-mail, title, text and
// up to five attachments. A submission uploads the attachments one after the other to the file
// service and then sends the form as a problem report or a feature request; it ends in exactly
// one finished signal. Requests travel on a transport thread of the reporter's own; everything
// else happens on the reporter's thread.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class FeedbackReporterPrivate;

class FeedbackReporter : public QObject
{
    Q_OBJECT
public:
    enum FeedbackType { ProblemReport = 0, FeatureRequest = 1 };
    Q_ENUM(FeedbackType)
    enum DeviceType { QM11, QM11Pro, QM22, QM22Pro, QM33, QM33Pro, QM33Pro60, QM33S, QM44 };
    Q_ENUM(DeviceType)
    enum IssueType {
        SoftwareCrash,
        DeviceConnectionFailed,
        DeviceRuntimeError,
        LoginFailure,
        CameraCaptureFailed,
        FeatureNotFound,
        CanvasInteractionPoor,
        DifficultToLearn,
        Other,
        FileParsingFailed
    };
    Q_ENUM(IssueType)

private:
    Q_PROPERTY(DeviceType deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged FINAL)
    Q_PROPERTY(IssueType issueType READ issueType WRITE setIssueType NOTIFY issueTypeChanged FINAL)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged FINAL)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(QVariantList attachments READ attachments NOTIFY attachmentsChanged FINAL)
    Q_PROPERTY(int maxAttachmentCount READ maxAttachmentCount CONSTANT FINAL)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged FINAL)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged FINAL)
    Q_PROPERTY(QVariantList deviceModel READ deviceModel CONSTANT FINAL)
    Q_PROPERTY(QVariantList issueModel READ issueModel CONSTANT FINAL)

public:
    explicit FeedbackReporter(QObject* parent = nullptr);
    ~FeedbackReporter() override;

    // The feedback service (default: the build's setting), without a trailing "/".
    void setBaseUrl(const QString& baseUrl);

    DeviceType deviceType() const;
    void setDeviceType(DeviceType type);
    IssueType issueType() const;
    void setIssueType(IssueType type);
    QString email() const;
    void setEmail(const QString& email);
    QString description() const;
    void setDescription(const QString& description);
    QString title() const;
    void setTitle(const QString& title);
    QVariantList attachments() const;
    int maxAttachmentCount() const;
    bool submitting() const;
    QString statusMessage() const;
    static QVariantList deviceModel();
    static QVariantList issueModel();
    // "Uploading<file name>: <percent>%".
    static QString uploadProgressText(const QString& fileName, qint64 sent, qint64 total);

signals:
    void deviceTypeChanged();
    void issueTypeChanged();
    void emailChanged();
    void descriptionChanged();
    void titleChanged();
    void attachmentsChanged();
    void submittingChanged();
    void statusMessageChanged();
    void finished(const QString& msg, bool result);

public slots:
    void commit(FeedbackReporter::FeedbackType feedbackType);
    // Back to the defaults; a running submission is stopped first (the form it would send is gone).
    void resetForm();
    bool isAttachmentSizeExceeded();
    void appendAttachment(const QString& fileurl);
    void removeAttachmentAt(int index);

private:
    friend class FeedbackReporterPrivate;
    std::shared_ptr<FeedbackReporterPrivate> d;
};
