#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

class QPainter;

namespace orvu {

// The common shape of an agenda row and of an event-search result row: a
// fixed-width time column, 8 points, a 3-point colour bar (solid capsule, or
// dashed 3 on 4 off with round caps) as tall as the row, 8 points, then the
// row's content. The column is agendaTimeColumnWidth wide; its text (font
// size 12, semibold in the primary colour when emphasised, regular in the
// secondary colour otherwise) stays on one line, shrinking to 75 % before it
// is elided. A plain value; geometry is pure, paint() is a thin layer.
struct AgendaRowFrame {
    static constexpr double kSpacing = 8;
    static constexpr double kBarWidth = 3;
    static constexpr double kTimeFontSize = 12;
    static constexpr double kMinimumTimeScale = 0.75;

    QString time;
    bool isEmphasised = false;
    QColor color;
    bool isDashed = false;

    struct Geometry {
        QRectF time;
        QRectF bar;
        QRectF content;
    };
    static Geometry layout(const QRectF& rect, double timeColumnWidth);

    // The time font and the text as it fits `width`: the font shrinks in
    // whole pixels down to 75 % of its size, then the text is elided.
    struct FittedTime {
        QFont font;
        QString text;
    };
    static FittedTime fitTime(const QString& text, const QFont& font, double width);
    static QFont timeFont(const AppTypography& typography, bool emphasised);

    // Draws the time column and the bar inside `rect`; the content is the
    // caller's, at layout(...).content.
    void paint(QPainter& painter, const QRectF& rect, const AgendaContext& context,
               const AppTheme& theme) const;
};

// An AgendaRowFrame around a content widget, for rows built of widgets.
// Main thread only; the frame owns the content.
class AgendaRowFrameView : public QWidget {
    Q_OBJECT
public:
    AgendaRowFrameView(AgendaRowFrame frame, const AgendaContext& context, const AppTheme& theme,
                       QWidget* content, QWidget* parent = nullptr);

    const AgendaRowFrame& frame() const { return m_frame; }
    void setFrame(AgendaRowFrame frame);
    void setTheme(const AppTheme& theme);
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMargins();

    AgendaRowFrame m_frame;
    AgendaContext m_context;
    AppTheme m_theme;
    QWidget* m_content;
};

}  // namespace orvu
