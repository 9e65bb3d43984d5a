#pragma once
// Text on the work area: lines of characters in one font, turned into glyph outlines that are cut
// or filled like any other path. Keeps the spacing, alignment, the arc a single line may be bent
// on and the weld switch; supports in-place editing with caret rectangles.
//
// None of the setters rebuilds the outline: the caller calls genPath.
#include "document/VgShape.h"

#include <QFont>
#include <memory>

class VgTextPrivate;

class VgText : public VgShape
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY onTextChanged)
    Q_PROPERTY(int textSize READ getTextSize WRITE setTextSize NOTIFY onTextSizeChanged)
    Q_PROPERTY(QString fontString READ getFontString WRITE setFontString NOTIFY onFontStringChanged)
    Q_PROPERTY(int textStyle READ getTextStyle WRITE setTextStyle NOTIFY onTextStyleChanged)
    Q_PROPERTY(double letterSpace READ getLetterSpace WRITE setLetterSpace NOTIFY onLetterSpaceChanged)
    Q_PROPERTY(double lineSpace READ getLineSpace WRITE setLineSpace NOTIFY onLineSpaceChanged)
    Q_PROPERTY(int align READ getAlign WRITE setAlign NOTIFY onAlignChanged)
    Q_PROPERTY(double curveAngle READ getCurveAngle WRITE setCurveAngle NOTIFY onCurveAngleChanged)
    Q_PROPERTY(bool focus READ getFocus WRITE setFocus NOTIFY focusChanged)
    Q_PROPERTY(int posCursor READ getPosCursor WRITE setPosCursor NOTIFY posCursorChanged)
    Q_PROPERTY(bool weld READ getWeld WRITE setWeld NOTIFY weldChanged)
    Q_PROPERTY(bool isEditing READ getisEditing WRITE setisEditing NOTIFY isEditingChanged)
public:
    explicit VgText(QObject* parent = nullptr);
    ~VgText() override;

    QJsonValue toJson() const override;
    void fromJson(const QJsonValue& value) override;
    int contains(const QPointF& point) override;
    using VgShape::clone;
    VgShape* clone() override;

    QPointF getAnchor() const;
    void setAnchor(const QPointF& value);
    // One outline per character after alignment, and the caret rectangles, in object coordinates.
    const QList<QPainterPath>& getGlyphPaths() const;
    const QList<QRectF>& getCaretRects() const;
    bool getWeld() const;
    void setWeld(bool value);

signals:
    void onTextChanged();
    void onTextSizeChanged();
    void onFontStringChanged();
    void onTextStyleChanged();
    void onLetterSpaceChanged();
    void onLineSpaceChanged();
    void onAlignChanged();
    void onCurveAngleChanged();
    void focusChanged();
    void posCursorChanged();
    void weldChanged();
    void isEditingChanged();

public:
    // Lays the text out into glyphPaths, caretRects and the shape's outline.
    Q_INVOKABLE void genPath();
    Q_INVOKABLE QString getText() const;
    Q_INVOKABLE void setText(const QString& value);
    Q_INVOKABLE int getTextSize() const;
    Q_INVOKABLE void setTextSize(int value);
    Q_INVOKABLE QString getFontString() const;
    Q_INVOKABLE void setFontString(const QString& value);
    Q_INVOKABLE QFont getFont() const;
    Q_INVOKABLE void setFont(const QFont& value);
    // 0 regular, 1 italic, 2 bold, 3 bold italic.
    Q_INVOKABLE int getTextStyle() const;
    Q_INVOKABLE void setTextStyle(int value);
    Q_INVOKABLE double getLetterSpace() const;
    Q_INVOKABLE void setLetterSpace(double value);
    Q_INVOKABLE double getLineSpace() const;
    Q_INVOKABLE void setLineSpace(double value);
    Q_INVOKABLE int getAlign() const;
    Q_INVOKABLE void setAlign(int value);
    Q_INVOKABLE double getCurveAngle() const;
    Q_INVOKABLE void setCurveAngle(double angle);
    Q_INVOKABLE double getOldCurveAngle() const;
    Q_INVOKABLE void setOldCurveAngle(double angle);
    Q_INVOKABLE double getOldTop() const;
    Q_INVOKABLE void setOldTop();
    Q_INVOKABLE void setOldTop(double top);
    Q_INVOKABLE QRectF boundingRect() override;
    // Where a click at pos (work coordinates) puts the caret; index becomes the caret's text
    // position, and stays as it was when the click is beside every character.
    Q_INVOKABLE QTransform getCursorTransform(const QPointF& pos, int& index);
    // Where the caret at a text position is drawn.
    Q_INVOKABLE QTransform getCursorTransform(int position);
    Q_INVOKABLE bool getFocus() const;
    Q_INVOKABLE void setFocus(bool newFocus);
    Q_INVOKABLE int getPosCursor() const;
    Q_INVOKABLE void setPosCursor(int newPosCursor);
    Q_INVOKABLE bool getisEditing() const;
    Q_INVOKABLE void setisEditing(bool flag);

private:
    std::unique_ptr<VgTextPrivate> d;
};
