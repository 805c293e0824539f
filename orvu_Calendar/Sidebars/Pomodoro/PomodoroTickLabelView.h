#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickingView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/TabularDigitText.h"

namespace orvu {

class PomodoroClockFont;

// One line of the timer panel that keeps itself current: the remaining
// time at a size, or the state's title ("FOCUS · 24:59", "PAUSED · 12:34",
// "FOCUS DONE · +1 MIN OVER"). Digits stand in cells of one width. A text
// wider than the view is drawn smaller, down to 70 % of its size and no
// further (the rest is clipped); the view never draws a background and
// draws its text from its top-left corner.
//
// The size hint is the unshrunk text; a changed text repaints, and asks for
// a new layout only when its size changed; a changed colour only repaints. Accessible as static
// text whose value is the model's spoken description, and only while it
// shows a text. GUI thread only.
class PomodoroTickLabelView : public PomodoroTickingView {
    Q_OBJECT
public:
    // What the line shows.
    struct Style {
        enum class Kind { time, title };
        Kind kind = Kind::time;
        double size = 12;  // time only

        static Style time(double size) { return {Kind::time, size}; }
        static Style title() { return {Kind::title, 11}; }
        // Two titles are equal whatever their size.
        bool operator==(const Style& other) const {
            return kind == other.kind && (kind == Kind::title || size == other.size);
        }
    };

    static constexpr double kSmallestScale = 0.7;
    static constexpr double kTitleSize = 11;
    static constexpr double kTitleLetterSpacing = 0.5;

    // `fonts` (the shared cache when none) must outlive the view.
    explicit PomodoroTickLabelView(std::shared_ptr<Clock> clock, QWidget* parent = nullptr,
                                   PomodoroClockFont* fonts = nullptr);

    // A change of style or typography re-measures and repaints.
    void setStyle(const Style& style);
    const Style& style() const { return m_style; }
    void setTypography(const AppTypography& typography);
    const AppTypography& typography() const { return m_typography; }

    const QString& text() const { return m_text; }
    const QColor& color() const { return m_color; }
    // The model's spoken description and help text ("24:59 left") at the
    // clock's current time; empty without a model. Worked out when asked
    // for (by assistive technology, by a tool-tip event), not on each tick.
    QString spoken() const;
    QString helpText() const;

    // The line's text for a model: the time text (empty when there is none),
    // or the model's clock title.
    static QString textOf(const PomodoroWidgetModel& model, const Style& style);
    // The font and spacing the line measures and draws with.
    const TabularDigitText& line() const;
    // The unshrunk size of a text: whole pixels, one line high even when empty.
    QSize measure(const QString& text) const;
    // The scale the text is drawn at in a view of `width` (1 when it fits or
    // the width is 0).
    static double shrinkScale(double textWidth, double width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void renderModel(const PomodoroWidgetModel& model) override;
    void paintEvent(QPaintEvent* event) override;
    // A new palette brings a new primary colour.
    void changeEvent(QEvent* event) override;
    // The help text as the tool tip, while there is one.
    bool event(QEvent* event) override;

private:
    PomodoroClockFont& m_fonts;
    Style m_style;
    AppTypography m_typography;
    QString m_text;
    QColor m_color;
    QString m_lastSpoken;                            // told to assistive technology
    mutable std::optional<TabularDigitText> m_line;  // for m_style and m_typography
};

}  // namespace orvu
