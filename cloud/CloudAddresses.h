#pragma once
// Where the cloud services are and how the program introduces itself to them. The shipped values
// are build settings; tests and packagers hand in their own.
#include <QString>

struct CloudAddresses
{
    // Web site, web application and API server; each ends with "/".
    QString webBase;
    QString webAppBase;
    QString apiBase;
    // Usage analytics service, without a trailing "/".
    QString analyticsBase;
    // Feedback service, without a trailing "/".
    QString feedbackBase;
    QString webLoginPage;
    QString forgotPasswordPage;
    QString registerPage;
    // Host of the page the account service sends the browser to after a login.
    QString loginRedirectHost;
    // Cloud file storage, without a trailing "/" (the guide video lies under "/video/").
    QString fileBucket;
    // The only host cloud project files are fetched from by link.
    QString fileHost;
    // How the crash-report service knows the program (32 lower-case hex digits).
    QString crashClientKey;

    static CloudAddresses fromBuild();
};
