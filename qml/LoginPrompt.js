.pragma library
.import org.Vg.qml 1.0 as Vg

// Asks for the login page, telling the usage reporter (when there is one) why the user is asked;
// reason is one of AnalyticsReporter's login reasons.
function ask(account, reporter, reason) {
    if (reporter)
        reporter.reportCommonEvent(Vg.AnalyticsReporter.TriggerLoginEvent, reason)
    account.getLoginUrl()
}
