/*
 * Checks how script functions are registered under ids and called later from C++. The fixture
 * lends the engine a recorder object, and the script functions call it, so a test sees what ran,
 * with which arguments and on which thread. Calls by id are queued to the context object's thread,
 * so a test must let events run before it looks at the recorder; passing the function itself runs
 * it at once.
 */
#include "app/shell/QmlUtils.h"

#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <thread>

// Receives the calls of the JavaScript functions and notes the thread they ran on.
class QmlCallRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    QThread* lastThread = nullptr;
    // Invokable, so that script code can call it by name; the thread noted is the one the script
    // ran on.
    Q_INVOKABLE void record(const QString& text)
    {
        calls << text;
        lastThread = QThread::currentThread();
    }
};

namespace {

QStringList qmlUtilsTestMessages;

// Stands in for Qt's message handler while a test looks for a warning.
void qmlUtilsTestHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    qmlUtilsTestMessages << message;
}

} // namespace

class QmlUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.globalObject().setProperty(QStringLiteral("recorder"), engine.newQObject(&recorder));
        // The recorder is a member of the fixture, so the engine's garbage collector must not
        // delete it.
        QQmlEngine::setObjectOwnership(&recorder, QQmlEngine::CppOwnership);
        // Lets the engine be found from this object; it is the only one the fixture ties to a
        // context.
        QQmlEngine::setContextForObject(&context, engine.rootContext());
    }
    QJSValue function(const char* body)
    {
        // The outer parentheses make the text an expression, so evaluating it yields the function
        // without running it.
        return engine.evaluate(QStringLiteral("(function() { %1 })").arg(QLatin1String(body)));
    }

    // Declared first and so destroyed last, after the recorder and the context object that refer
    // to it.
    QQmlEngine engine;
    QmlCallRecorder recorder;
    QObject context;
};

TEST_F(QmlUtilsTest, RegistersOnlyFunctionsWithIncreasingIds)
{
    EXPECT_EQ(QmlUtils::registerCallback(QJSValue(5)), -1);
    EXPECT_EQ(QmlUtils::registerCallback(QJSValue(QStringLiteral("f"))), -1);
    const int first = QmlUtils::registerCallback(function("recorder.record('a')"));
    const int second = QmlUtils::registerCallback(function("recorder.record('b')"));
    EXPECT_GE(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_FALSE(QmlUtils::invokeMethod(&context, -1, {}));
}

TEST_F(QmlUtilsTest, OneShotCallbackRunsOnceThenIsInvalid)
{
    const int id = QmlUtils::registerCallback(function("recorder.record('once')"));
    EXPECT_TRUE(QmlUtils::invokeMethod(&context, id, {}));
    EXPECT_TRUE(recorder.calls.isEmpty()); // queued, not yet delivered
    QTest::qWait(0);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("once")});

    qmlUtilsTestMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(qmlUtilsTestHandler);
    // Still true, since the call is only queued here; that the id is used up comes out at
    // delivery, as a message.
    EXPECT_TRUE(QmlUtils::invokeMethod(&context, id, {}));
    QTest::qWait(0);
    // Put back before the checks, so their own output does not land in the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(recorder.calls.size(), 1);
    EXPECT_TRUE(qmlUtilsTestMessages.contains(QStringLiteral("[QmlUtils::invokeMethod] - invalid callback.")))
        << qmlUtilsTestMessages.join(QLatin1Char('|')).toStdString();
}

TEST_F(QmlUtilsTest, KeptCallbackCanBeInvokedAgain)
{
    const int id = QmlUtils::registerCallback(function("recorder.record('kept')"));
    // The last argument keeps the function registered after a call; without it the second and
    // third calls would find the id used up.
    for (int i = 0; i < 3; ++i)
        QmlUtils::invokeMethod(&context, id, {}, true, true);
    QTest::qWait(0);
    EXPECT_EQ(recorder.calls.size(), 3);
}

TEST_F(QmlUtilsTest, ArgumentsArriveAsScriptValues)
{
    // Reports type and value of each argument, so a list that came as a plain object, or a number
    // that came as text, would change the string.
    const QJSValue callback = engine.evaluate(QStringLiteral(
        "(function(s, n, l, m) { recorder.record([typeof s, s, typeof n, n, Array.isArray(l), l.length, typeof m, m.k].join(',')) })"));
    const QVariantList arguments{QStringLiteral("x"), 2.5, QVariantList{1, 2}, QVariantMap{{QStringLiteral("k"), 7}}};
    QmlUtils::invokeMethod(&context, QmlUtils::registerCallback(callback), arguments);
    QTest::qWait(0);
    const QString expected = QStringLiteral("string,x,number,2.5,true,2,object,7");
    EXPECT_EQ(recorder.calls, QStringList{expected});

    QmlUtils::invokeMethod(&context, callback, arguments); // direct form runs at once
    EXPECT_EQ(recorder.calls, (QStringList{expected, expected}));
}

TEST_F(QmlUtilsTest, CallFromAWorkerThreadRunsOnTheContextThread)
{
    const int id = QmlUtils::registerCallback(function("recorder.record('worker')"));
    bool returned = false;
    std::thread worker([&] { returned = QmlUtils::invokeMethod(&context, id, {QStringLiteral("r")}); });
    // Joined while this thread runs no events, so the call has returned but cannot have been
    // delivered yet.
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !recorder.calls.isEmpty(); }, 2000));
    EXPECT_EQ(recorder.lastThread, QThread::currentThread());
}

TEST_F(QmlUtilsTest, BlockingCallFromAWorkerThreadWaitsForDelivery)
{
    const int id = QmlUtils::registerCallback(function("recorder.record('blocking')"));
    QThread worker;
    QObject trigger;
    // The function posted to this object below then runs on the worker thread.
    trigger.moveToThread(&worker);
    bool deliveredBeforeReturn = false;
    worker.start();
    QMetaObject::invokeMethod(&trigger, [&] {
        // With false the call waits until the function has run on the context's thread.
        QmlUtils::invokeMethod(&context, id, {}, false);
        deliveredBeforeReturn = !recorder.calls.isEmpty();
        worker.quit();
    });
    // Runs events while waiting. Joining the worker directly would lock both threads, as the
    // worker waits for a delivery that only this thread can make.
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isFinished(); }, 2000));
    worker.wait();
    EXPECT_TRUE(deliveredBeforeReturn);
    EXPECT_EQ(recorder.lastThread, QThread::currentThread());
}

TEST_F(QmlUtilsTest, ToJsFindsTheEngineUpTheParentChain)
{
    QObject parent(&context);
    QObject child(&parent);
    // Neither the child nor its parent has an engine of its own; it is found two steps up, at the
    // context object.
    EXPECT_EQ(QmlUtils::toJS(&child, {1, QStringLiteral("a")}).size(), 2);
    QObject orphan;
    EXPECT_TRUE(QmlUtils::toJS(&orphan, {1}).isEmpty());
}

#include "QmlUtilsTest.moc"
