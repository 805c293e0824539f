#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace orvu {

struct PomodoroWidgetModel;

// The frame around the timer's content while a finished phase waits for the
// user: 10 points of padding inside a rounded rectangle (radius 10) filled
// with the ended phase's colour at 7 % and outlined inside its border in
// that colour at 80 %, 1.5 points wide, with 2 points of space above and
// below. The card owns its content and spans the width it is given.
//
// `frame()` is the card applied only in the check-in state: in every other
// state it hands the content back bare, without padding, tint or outline.
// Main thread only.
class PomodoroCheckInCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPadding = 10;
    static constexpr int kOuterPadding = 2;
    static constexpr double kCornerRadius = 10;
    static constexpr double kFillOpacity = 0.07;
    static constexpr double kStrokeOpacity = 0.8;
    static constexpr double kStrokeWidth = 1.5;

    PomodoroCheckInCard(const QColor& tint, QWidget* content, QWidget* parent = nullptr);

    // A card of the model's phase colour around `content` in the check-in
    // state, else `content` itself (reparented to `parent` either way).
    static QWidget* frame(const PomodoroWidgetModel& model, QWidget* content, QWidget* parent);

    const QColor& tint() const { return m_tint; }
    QWidget* content() const { return m_content; }
    // The rounded rectangle the card paints, and the outline's path inside it.
    QRectF cardRect() const;
    QRectF strokeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint;
    QWidget* m_content;
};

}  // namespace orvu
