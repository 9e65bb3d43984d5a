import QtQuick 2.15

// The account tests share one document: once the view of a test document closes, the main
// window's controls it read lose properties in their own bindings, and later documents fail.
Item {
    width: 200
    height: 100

    LoginTests {}
    CloudSaveTests {}
    AccountFeatureTests {}
    FeedbackTests {}
    UpdateCheckTests {}
    MaterialPictureTests {}
}
