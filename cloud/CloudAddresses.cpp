/*
 * Fills one address set from the build's preprocessor settings and returns it by value, so a
 * caller can change its copy freely. The settings must be string literals, because QStringLiteral
 * takes nothing else.
 */
#include "cloud/CloudAddresses.h"

CloudAddresses CloudAddresses::fromBuild()
{
    CloudAddresses addresses;
    addresses.webBase = QStringLiteral(SCORVANE_CLOUD_WEB_BASE);
    addresses.apiBase = QStringLiteral(SCORVANE_CLOUD_API_BASE);
    addresses.webAppBase = QStringLiteral(SCORVANE_CLOUD_WEB_APP_BASE);
    // An empty web application setting falls back to the API server's address, so apiBase has to
    // be filled first.
    if (addresses.webAppBase.isEmpty())
        addresses.webAppBase = addresses.apiBase;
    addresses.analyticsBase = QStringLiteral(SCORVANE_CLOUD_ANALYTICS_BASE);
    addresses.feedbackBase = QStringLiteral(SCORVANE_CLOUD_FEEDBACK_BASE);
    addresses.webLoginPage = QStringLiteral(SCORVANE_CLOUD_WEB_LOGIN_PAGE);
    // Adjacent literals are joined without a separator, so the account site setting has to bring
    // its own final "/".
    addresses.forgotPasswordPage = QStringLiteral(SCORVANE_CLOUD_ACCOUNT_SITE "forgot-password");
    addresses.registerPage = QStringLiteral(SCORVANE_CLOUD_ACCOUNT_SITE "sign-up");
    addresses.loginRedirectHost = QStringLiteral(SCORVANE_CLOUD_LOGIN_REDIRECT_HOST);
    addresses.fileBucket = QStringLiteral(SCORVANE_CLOUD_FILE_BUCKET);
    addresses.fileHost = QStringLiteral(SCORVANE_CLOUD_FILE_HOST);
    addresses.crashClientKey = QStringLiteral(SCORVANE_CRASH_CLIENT_KEY);
    return addresses;
}
