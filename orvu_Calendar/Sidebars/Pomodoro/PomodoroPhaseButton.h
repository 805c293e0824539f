#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroPrimaryAction.h"

namespace orvu {

// The timer's main button, painted as a capsule of its phase colour: the
// title and its symbol (or, icon-only, the symbol alone in a 16-point
// square) at base size 11 semibold in the text colour that reads on the
// fill, 14 points of space left and right and 4 above and below; the fill at
// 80 % while pressed; everything at half opacity while disabled. The capsule
// is the hit area. With a title it takes all the width it is offered; the
// accessible name is the title also when only the symbol shows. It keeps no
// timer state: given an action it runs the action's `run` when clicked;
// given a bare label the host connects `clicked`. Main thread only.
class PomodoroPhaseButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Form { titled, iconOnly };

    static constexpr double kHorizontalPadding = 14;
    static constexpr double kVerticalPadding = 4;
    static constexpr double kIconSide = 16;

    static double fillOpacity(bool pressed) { return pressed ? 0.8 : 1.0; }
    static double contentOpacity(bool enabled) { return enabled ? 1.0 : 0.5; }
    // The ink drawn on `fill`: the dark ink on both phase colours.
    static QColor labelColor(const QColor& fill);

    PomodoroPhaseButton(Form form, const AppTheme& theme, QWidget* parent = nullptr);

    // The action's title, symbol and tint; a click runs the action's `run`.
    void setAction(const PomodoroPrimaryAction& action);
    void setLabel(const QString& title, const QString& symbol, const QColor& fill);
    void setTheme(const AppTheme& theme);

    Form form() const { return m_form; }
    const QColor& fill() const { return m_fill; }
    const QString& symbol() const { return m_symbol; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    QFont labelFont() const;
    double symbolSide() const;

    Form m_form;
    AppTheme m_theme;
    QString m_symbol;
    QColor m_fill;
    std::function<void()> m_run;
};

}  // namespace orvu
