/*
 * Collects the fields of a feedback form and sends them, with the attached files, to a web
 * service. commit() starts a chain of requests: uploadNextAttachment() uploads one file, its
 * answer starts the next, and after the last one submitFeedback() posts the form with the file
 * addresses gathered on the way. Requests go through send(), which ties an answer to the current
 * submission number, so answers to a stopped submission have no effect. Outcomes leave through
 * finish(), whose signal also drives the reporter's own handler: it ends the submitting state and,
 * after a success, empties the form.
 */
#include "cloud/FeedbackReporter.h"

#include "app/shell/Utils.h"
#include "cloud/CloudAddresses.h"
#include "cloud/CloudEnvelope.h"
#include "cloud/CloudReplyGate.h"
#include "cloud/FormData.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMimeDatabase>
#include <QSysInfo>
#include <QUrl>

namespace feedbackDetail {

// 50 * 1024 * 1024 bytes for all attachments together; a total of exactly this size still passes.
constexpr qint64 maxAttachmentBytes = qint64(52428800);

const QMap<int, QString>& deviceNames()
{
    // These texts are the rows of deviceModel() and also what submitFeedback() sends as
    // deviceType, so rewording one changes the report as well.
    static const QMap<int, QString> names{
        {FeedbackReporter::QM11, QStringLiteral("BL-Laser Vektan")},
        {FeedbackReporter::QM11Pro, QStringLiteral("BL-Laser Vektan Pro")},
        {FeedbackReporter::QM22, QStringLiteral("Brimlode Vektan Q7")},
        {FeedbackReporter::QM22Pro, QStringLiteral("Brimlode Vektan Q7 Pro")},
        {FeedbackReporter::QM33, QStringLiteral("Brimlode Vektan2")},
        {FeedbackReporter::QM33Pro, QStringLiteral("Brimlode Vektan2 Pro")},
        {FeedbackReporter::QM33Pro60, QStringLiteral("Brimlode Vektan2 Pro 60W")},
        {FeedbackReporter::QM33S, QStringLiteral("Brimlode Vektan2 Pro S")},
        {FeedbackReporter::QM44, QStringLiteral("Brimlode Vektan R5")},
    };
    return names;
}

// Translated once, at the first use, in the language of that moment.
const QMap<int, QString>& issueNames()
{
    // submitFeedback() sends these translated texts as opType, so the service receives the user's
    // language, not the enum number.
    static const QMap<int, QString> names{
        {FeedbackReporter::SoftwareCrash, FeedbackReporter::tr("Software crashed")},
        {FeedbackReporter::DeviceConnectionFailed, FeedbackReporter::tr("Device connection failed")},
        {FeedbackReporter::DeviceRuntimeError, FeedbackReporter::tr("Device operation abnormalities")},
        {FeedbackReporter::LoginFailure, FeedbackReporter::tr("Unable to log in")},
        {FeedbackReporter::CameraCaptureFailed, FeedbackReporter::tr("Camera photo taking failed")},
        {FeedbackReporter::FeatureNotFound, FeedbackReporter::tr("Cannot find the desired function")},
        {FeedbackReporter::CanvasInteractionPoor, FeedbackReporter::tr("Canvas interaction is not friendly")},
        {FeedbackReporter::DifficultToLearn, FeedbackReporter::tr("Software learning difficulties")},
        {FeedbackReporter::Other, FeedbackReporter::tr("Others")},
        {FeedbackReporter::FileParsingFailed, FeedbackReporter::tr("File parsing failed")},
    };
    return names;
}

// QMap iterates in ascending key order, so the rows follow the enum numbers however the table is
// written: Other (8) comes before FileParsingFailed (9).
QVariantList modelOf(const QMap<int, QString>& names)
{
    QVariantList rows;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        rows.append(QVariantMap{{QStringLiteral("name"), it.value()}, {QStringLiteral("value"), it.key()}});
    return rows;
}

} // namespace feedbackDetail

class FeedbackReporterPrivate
{
public:
    explicit FeedbackReporterPrivate(FeedbackReporter* owner) : owner(owner), gate(owner) {}

    void setSubmitting(bool value)
    {
        if (value == submitting)
            return;
        submitting = value;
        emit owner->submittingChanged();
    }
    void setStatusMessage(const QString& text)
    {
        if (text == statusMessage)
            return;
        statusMessage = text;
        emit owner->statusMessageChanged();
    }
    // Changes no state itself; the handler connected in the constructor clears submitting and,
    // when result is true, resets the form before this call returns.
    void finish(const QString& message, bool result) { emit owner->finished(message, result); }
    // The handler runs for the submission that sent the request only.
    void send(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, CloudReplyGate::Handler handler);
    void uploadNextAttachment();
    void submitFeedback();
    // Why a request did not succeed: the transport's or the parser's error, else the service's msg.
    static QString failureOf(const CloudEnvelope& envelope)
    {
        return envelope.kind == CloudEnvelope::Answer ? envelope.msg : envelope.errorText;
    }

    FeedbackReporter* owner;
    CloudReplyGate gate;
    std::shared_ptr<HttpManager> httpManager;
    // The request under way, kept so that resetForm() can abort it; empty between requests.
    std::shared_ptr<HttpManagerReplyWrapper> pending;
    QString baseUrl;
    int deviceType = 0;
    int issueType = FeedbackReporter::Other;
    QString email;
    QString description;
    QString title;
    QStringList attachments;
    int feedbackType = FeedbackReporter::ProblemReport;
    // Position in attachments of the file being uploaded, -1 before the first.
    int uploadIndex = -1;
    // Addresses the service gave for the uploaded files, in the order of the attachments.
    QStringList uploadedFileUrls;
    bool submitting = false;
    QString statusMessage;
    // Counts submissions; a stopped one's late answers are dropped.
    int submission = 0;
};

FeedbackReporter::FeedbackReporter(QObject* parent)
    : QObject(parent), d(std::make_shared<FeedbackReporterPrivate>(this))
{
    d->baseUrl = CloudAddresses::fromBuild().feedbackBase;
    d->httpManager = std::make_shared<HttpManager>();
    d->httpManager->start();
    // Connected before outside code can connect, so this handler runs first: other direct
    // listeners of finished already see submitting false and, after a success, an empty form.
    connect(this, &FeedbackReporter::finished, this, [this](const QString&, bool result) {
        // Must precede resetForm(), which takes a set flag for a running submission and would
        // cancel it with a second finished signal.
        d->setSubmitting(false);
        if (result)
            resetForm();
    }, Qt::DirectConnection);
    resetForm();
}

FeedbackReporter::~FeedbackReporter()
{
    // The gate closes before the transport stops, so an answer caused by the stop itself meets a
    // closed gate.
    d->gate.close();
    d->httpManager->stop();
}

void FeedbackReporter::setBaseUrl(const QString& baseUrl)
{
    d->baseUrl = baseUrl;
}

FeedbackReporter::DeviceType FeedbackReporter::deviceType() const
{
    return static_cast<DeviceType>(d->deviceType);
}

void FeedbackReporter::setDeviceType(DeviceType type)
{
    // Like the other setters, emits only on a real change, which keeps two-way bindings from
    // looping.
    if (d->deviceType == type)
        return;
    d->deviceType = type;
    emit deviceTypeChanged();
}

FeedbackReporter::IssueType FeedbackReporter::issueType() const
{
    return static_cast<IssueType>(d->issueType);
}

void FeedbackReporter::setIssueType(IssueType type)
{
    if (d->issueType == type)
        return;
    d->issueType = type;
    emit issueTypeChanged();
}

QString FeedbackReporter::email() const
{
    return d->email;
}

void FeedbackReporter::setEmail(const QString& email)
{
    if (d->email == email)
        return;
    d->email = email;
    emit emailChanged();
}

QString FeedbackReporter::description() const
{
    return d->description;
}

void FeedbackReporter::setDescription(const QString& description)
{
    if (d->description == description)
        return;
    d->description = description;
    emit descriptionChanged();
}

QString FeedbackReporter::title() const
{
    return d->title;
}

void FeedbackReporter::setTitle(const QString& title)
{
    if (d->title == title)
        return;
    d->title = title;
    emit titleChanged();
}

QVariantList FeedbackReporter::attachments() const
{
    QVariantList list;
    // The form stores plain local paths; the view gets the bare file name and a file URL, the form
    // that appendAttachment() takes.
    for (const QString& path : qAsConst(d->attachments))
        list.append(QVariantMap{{QStringLiteral("name"), QFileInfo(path).fileName()},
                                {QStringLiteral("fileurl"), QUrl::fromLocalFile(path)}});
    return list;
}

int FeedbackReporter::maxAttachmentCount() const
{
    return 5;
}

bool FeedbackReporter::submitting() const
{
    return d->submitting;
}

QString FeedbackReporter::statusMessage() const
{
    return d->statusMessage;
}

QVariantList FeedbackReporter::deviceModel()
{
    static const QVariantList rows = feedbackDetail::modelOf(feedbackDetail::deviceNames());
    return rows;
}

QVariantList FeedbackReporter::issueModel()
{
    static const QVariantList rows = feedbackDetail::modelOf(feedbackDetail::issueNames());
    return rows;
}

QString FeedbackReporter::uploadProgressText(const QString& fileName, qint64 sent, qint64 total)
{
    // A whole percentage, rounded down: 3 of 8 bytes gives 300 / 8 = 37. total must not be 0; the
    // progress callback in uploadNextAttachment() returns early in that case.
    return QStringLiteral("%1: %2%").arg(tr("Uploading") + fileName).arg(sent * 100 / total);
}

void FeedbackReporter::resetForm()
{
    if (d->submitting) {
        // Closing the dialog ends what runs: the form it would send is about to be emptied.
        ++d->submission;
        // The submission number has already moved on, so an answer brought about by abort() is
        // dropped in send() and cannot end the submission a second time.
        if (d->pending)
            d->pending->abort();
        // Needed here because a dropped answer returns before the place in send() that clears
        // pending.
        d->pending.reset();
        d->finish(tr("Submission cancelled"), false);
    }
    setDeviceType(QM11);
    setIssueType(Other);
    setEmail(QString());
    setDescription(QString());
    setTitle(QString());
    d->attachments.clear();
    emit attachmentsChanged();
    d->uploadIndex = -1;
}

bool FeedbackReporter::isAttachmentSizeExceeded()
{
    // Sizes are read from disk at each call, so a file that grew after it was attached counts in
    // full. A file that has gone adds 0 here and fails later, when it is opened.
    qint64 total = 0;
    for (const QString& path : qAsConst(d->attachments))
        total += QFileInfo(path).size();
    return total > feedbackDetail::maxAttachmentBytes;
}

void FeedbackReporter::appendAttachment(const QString& fileurl)
{
    if (d->attachments.size() >= maxAttachmentCount())
        return;
    // Gives an empty string for anything but a file URL, so web addresses and bare paths without a
    // scheme are turned away below, as are duplicates and folders.
    const QString path = QUrl(fileurl, QUrl::TolerantMode).toLocalFile();
    if (path.isEmpty() || d->attachments.contains(path) || !QFileInfo(path).isFile())
        return;
    d->attachments.append(path);
    emit attachmentsChanged();
}

void FeedbackReporter::removeAttachmentAt(int index)
{
    if (index < 0 || index >= d->attachments.size())
        return;
    d->attachments.removeAt(index);
    emit attachmentsChanged();
}

void FeedbackReporter::commit(FeedbackReporter::FeedbackType feedbackType)
{
    // One submission at a time: the upload index, the address list and pending are shared by its
    // steps.
    if (d->submitting)
        return;
    d->feedbackType = feedbackType;
    d->uploadIndex = -1;
    // An earlier submission leaves its addresses here; kept, they would be sent again beside the
    // new ones.
    d->uploadedFileUrls.clear();
    ++d->submission;
    d->setSubmitting(true);
    // Checked with submitting already set, so a refusal ends through finish() like other outcomes
    // and the flag is cleared by the same handler.
    if (isAttachmentSizeExceeded()) {
        d->finish(tr("The total size of attachments cannot exceed 50MB"), false);
        return;
    }
    d->uploadNextAttachment();
}

void FeedbackReporterPrivate::send(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, CloudReplyGate::Handler handler)
{
    pending = wrapper;
    // Copied into the callback to be compared later; commit() and resetForm() raise the number,
    // which makes this request's answer stale.
    const int current = submission;
    gate.deliver(wrapper, [this, current, handler](const CloudReply& reply) {
        if (current != submission)
            return;
        // Cleared before the handler runs, because the handler may send the next request and set
        // pending anew; clearing afterwards would lose that one.
        pending.reset();
        handler(reply);
    });
}

void FeedbackReporterPrivate::uploadNextAttachment()
{
    // commit() leaves the index at -1, so the first call gives 0 and each successful upload adds
    // one. With two attachments the calls see 0, 1 and 2, and the third goes on to
    // submitFeedback(); with none, the first call does.
    uploadIndex = uploadIndex < 0 ? 0 : uploadIndex + 1;
    if (uploadIndex >= attachments.size()) {
        submitFeedback();
        return;
    }
    const QString path = attachments.at(uploadIndex);
    const QString name = QFileInfo(path).fileName();
    setStatusMessage(FeedbackReporter::tr("Preparing to upload files:") + path);
    // Owns the QFile created as its child, so the early returns below free both; release() later
    // hands the pair to the request.
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* file = new QFile(path, multipart.get());
    if (!file->open(QIODevice::ReadOnly)) {
        finish(FeedbackReporter::tr("File opening failed:") + path, false);
        return;
    }
    // An empty file has nothing to show; the user hears of it instead of a silent skip.
    if (file->size() == 0) {
        finish(FeedbackReporter::tr("The file is empty:") + path, false);
        return;
    }
    const QByteArray type = QMimeDatabase().mimeTypeForFile(path).name().toUtf8();
    addFormField(multipart.get(), "module", "opinion");
    addFormFile(multipart.get(), "file", name, type, file);
    const auto wrapper = httpManager->post(baseUrl + QStringLiteral("/file-api/operation/upload"), multipart.release(), {}, 0);
    const CloudReplyGate::Poster post = gate.poster();
    const int current = submission;
    // Works on captured values only; the submission number is compared and the status set in the
    // function posted through the gate.
    wrapper->onUploadProgress([this, post, name, current](qint64 sent, qint64 total) {
        // Also keeps the division in uploadProgressText() from dividing by zero.
        if (sent == 0 || total == 0)
            return;
        const QString text = FeedbackReporter::uploadProgressText(name, sent, total);
        post([this, text, current] {
            if (current == submission)
                setStatusMessage(text);
        });
    });
    // path is captured by value because the attachment list can be edited while the upload runs.
    send(wrapper, [this, path](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        if (!envelope.succeeded()) {
            finish(FeedbackReporter::tr("Upload failed:") + failureOf(envelope), false);
            return;
        }
        setStatusMessage(FeedbackReporter::tr("File upload completed:") + path);
        uploadedFileUrls.append(envelope.data.toObject().value(QStringLiteral("fileUrl")).toString());
        // Continuing from the answer keeps the uploads one at a time and their addresses in
        // attachment order.
        uploadNextAttachment();
    });
}

void FeedbackReporterPrivate::submitFeedback()
{
    QJsonObject body{{QStringLiteral("files"), QJsonArray::fromStringList(uploadedFileUrls)},
                     {QStringLiteral("email"), email},
                     {QStringLiteral("opContent"), description}};
    QString url;
    // A feature request carries the title; a problem report carries the system, device and issue
    // names instead. value() gives an empty string for a number that is not in the table.
    if (feedbackType != FeedbackReporter::ProblemReport) {
        url = baseUrl + QStringLiteral("/pc-api/vektanPcOpinion/subOpinion");
        body.insert(QStringLiteral("title"), title);
    } else {
        url = baseUrl + QStringLiteral("/pc-api/vektanPcOpinion/subProblem");
        body.insert(QStringLiteral("osSystem"), QSysInfo::prettyProductName());
        body.insert(QStringLiteral("deviceType"), feedbackDetail::deviceNames().value(deviceType));
        body.insert(QStringLiteral("opType"), feedbackDetail::issueNames().value(issueType));
    }
    setStatusMessage(FeedbackReporter::tr("Submitting feedback information"));
    send(httpManager->post(url, Utils::jsonToString(body, false), {}, 0), [this](const CloudReply& reply) {
        const CloudEnvelope envelope = CloudEnvelope::read(reply);
        // Success empties the form through the finished handler. After a failure the form stays as
        // typed, and a new commit() uploads the attachments again from the first.
        if (envelope.succeeded())
            finish(FeedbackReporter::tr("Submit successfully"), true);
        else
            finish(FeedbackReporter::tr("Submit failed:") + failureOf(envelope), false);
    });
}
