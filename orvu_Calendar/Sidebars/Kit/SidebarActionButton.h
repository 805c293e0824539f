#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The tinted button of compact lists: a symbol tinted `tint` and a one-line
// title (base size 11) in the primary text colour, 10 points of space left
// and right and 4 above and below, on a 6-point rounded rectangle of `tint`
// at 14 % (26 % while pressed); the whole button at half opacity while
// disabled. The rounded rectangle is the hit area. Main thread only.
class SidebarActionButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kHorizontalPadding = 10;
    static constexpr double kVerticalPadding = 4;
    static constexpr double kCornerRadius = 6;
    static constexpr double kSpacing = 4;

    // The three states' fill and opacity: pure.
    static double fillOpacity(bool pressed) { return pressed ? 0.26 : 0.14; }
    static double contentOpacity(bool enabled) { return enabled ? 1.0 : 0.5; }

    SidebarActionButton(const QString& title, const QString& symbol, const QColor& tint,
                        const AppTheme& theme, QWidget* parent = nullptr);

    const QColor& tint() const { return m_tint; }
    const QString& symbol() const { return m_symbol; }
    void setTheme(const AppTheme& theme);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    QFont titleFont() const;
    double symbolSide() const;

    QString m_symbol;
    QColor m_tint;
    AppTheme m_theme;
};

// The "Join" capsule (ConferenceJoinPill in `color`) as a plain button; its
// accessible name is "Join". Main thread only.
class SidebarJoinButton : public QAbstractButton {
    Q_OBJECT
public:
    SidebarJoinButton(const QColor& color, const AppTheme& theme, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    AppTheme m_theme;
};

}  // namespace orvu
