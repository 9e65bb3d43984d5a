#pragma once
// Log forms of request parts that may carry session ids, tokens or passwords: such values are
// replaced by "***", everything else is kept as it is.
#include <QByteArray>
#include <QString>

namespace vg::util {

// True for a header, parameter or JSON key name that names a credential.
bool isSecretName(const QString& name);
QString loggedHeaderValue(const QByteArray& name, const QByteArray& value);
// JSON objects and form-encoded text lose their secret values; other text is kept.
QString loggedBody(const QByteArray& body);
QString loggedUrl(const QString& url);

} // namespace vg::util
