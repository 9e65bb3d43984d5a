/*
 * Evaluates enum names in a small QML object and compares the resulting numbers with literals.
 */
#include "app/VgApplication.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

TEST(QmlEnums, QmlNamesTheEngraverAndDesignNumbers)
{
    // Must run before the component is created, whose import needs org.Vg.qml.
    VgApplication::registerQmlEnums();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport org.Vg.qml 1.0\n"
                      "QtObject { property var numbers: [Engraver.ChuckKit, Engraver.HttpConnection, "
                      "Engraver.VektanR5, Design.Grayscale, Design.AbsoluteCoordinates, Design.StuckiDither] }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Matched by position: the third name, Engraver.VektanR5, must give 8.
    EXPECT_EQ(object->property("numbers").toList(), QVariantList({3, 4, 8, 3, 1, 1}));
}
