/*
 * Logs a failure and then holds the caller in a local event loop until a self-drawn box is closed.
 * A click on the button, a key or the window system all lead to a Close event, whose handler quits
 * the loop. Painting and hit testing share one button rectangle, so they cannot drift apart.
 */
#include "app/shell/FailureBox.h"

#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>

#include <utility>

namespace {

class FailureBoxWindow : public QRasterWindow
{
public:
    FailureBoxWindow(const QString& title, QString text) : m_text(std::move(text))
    {
        setTitle(title);
        setModality(Qt::ApplicationModal);
        setFlag(Qt::Dialog);
        resize(420, 160);
    }

    QEventLoop loop;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor(0xF5, 0xF5, 0xF5));
        painter.setPen(Qt::black);
        // At 420 by 160 the text gets 380 by 84 pixels and ends 12 above the button.
        painter.drawText(QRect(20, 16, width() - 40, height() - 76), Qt::AlignLeft | Qt::TextWordWrap, m_text);
        painter.setPen(QColor(0x88, 0x88, 0x88));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(button(), 4, 4);
        painter.setPen(Qt::black);
        painter.drawText(button(), Qt::AlignCenter, QStringLiteral("OK"));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (button().contains(event->pos()))
            close();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
            close();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            loop.quit();
        return QRasterWindow::event(event);
    }

private:
    // Measured from the bottom right corner, so it follows a resize; at 420 by 160 it starts at
    // (310, 112).
    QRect button() const { return QRect(width() - 110, height() - 48, 90, 30); }

    QString m_text;
};

} // namespace

namespace vg::util {

void showFailureBox(const QString& title, const QString& text)
{
    qCritical().noquote() << title + QStringLiteral(": ") + text;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // The box lives on the stack, and exec keeps this call from returning while the window is
    // open.
    FailureBoxWindow box(title, text);
    box.show();
    box.loop.exec();
}

} // namespace vg::util
