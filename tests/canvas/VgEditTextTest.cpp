// The text caret over the canvas while a text shape is edited in place.
#include "CanvasFixture.h"

#include "canvas/VgEditText.h"
#include "document/VgText.h"
#include "tests/QtPrinters.h"

#include <QFontMetricsF>
#include <QSignalSpy>

class EditText : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
        text = new VgText;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        text->setFont(font);
        text->setText(QStringLiteral("Hello"));
        text->genPath();
        text->transformTo(QTransform::fromTranslate(50, 50));
        text->setLayer(project()->newLayer());
        project()->addShape(text);
        caret = canvas->getEditText();
    }

    void startEditing(const QPointF& at) { canvas->onEnterEditText(text, at); }
    double caretX() const { return caret->getCaretPath().boundingRect().center().x(); }

    VgText* text = nullptr;
    VgEditText* caret = nullptr;
};

TEST_F(EditText, CaretFollowsClicksAndTheTextCursor)
{
    const QRectF r = text->boundingRect();
    startEditing(r.center());
    EXPECT_EQ(canvas->state(), "Edit Text");
    EXPECT_TRUE(text->getFocus());
    const int middle = text->getPosCursor();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 5);
    EXPECT_GT(caretX(), r.left());
    EXPECT_LT(caretX(), r.right());
    // The caret is as tall as "Text" in the text's font, whatever the text holds.
    EXPECT_NEAR(caret->getCaretPath().boundingRect().height(),
                QFontMetricsF(text->getFont()).boundingRect(QStringLiteral("Text")).height(), 1e-9);

    // The text's own cursor moves the caret without a click.
    text->setPosCursor(5);
    EXPECT_NEAR(caretX(), text->getCursorTransform(5).map(QPointF(0, 0)).x(), 1e-9);
    EXPECT_GT(caretX(), r.center().x());

    // A click 4 units beside the text still places the caret (beside every character: position 0).
    click(view(QPointF(r.right() + 4, r.center().y())));
    EXPECT_EQ(canvas->state(), "Edit Text");
    EXPECT_EQ(text->getPosCursor(), 0);
    // 6 units beside it the canvas goes back to selecting.
    click(view(QPointF(r.right() + 6, r.center().y())));
    EXPECT_EQ(canvas->state(), "Select");
    EXPECT_FALSE(caret->isVisible());
    EXPECT_FALSE(text->getFocus());
    EXPECT_EQ(caret->getTextShape(), text); // a text that is not empty stays set
}

TEST_F(EditText, EndingOnAnEmptyTextReportsItOnce)
{
    startEditing(text->boundingRect().center());
    text->setText(QString());
    QSignalSpy empty(caret, &VgEditText::isEmptyText);
    canvas->setState("Select");
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(caret->getTextShape(), nullptr);
    EXPECT_FALSE(project()->getShapes().contains(text)); // the application deleted it
    EXPECT_EQ(undoStack()->count(), 1);

    // Without focus nothing is reported and the focus stays where it is.
    caret->setTextShape(text);
    text->setFocus(false);
    caret->endEdit();
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(caret->getTextShape(), text);
}
