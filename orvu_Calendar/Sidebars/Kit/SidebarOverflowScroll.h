#pragma once

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>

#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// Where a vertical scroll stands, in points: the content offset, the
// visible height and the content's height. Pure.
struct SidebarOverflowMetrics {
    static constexpr double kOverflowThreshold = 4;
    static constexpr double kScrollFraction = 0.8;

    double offset = 0;
    double viewport = 0;
    double content = 0;

    bool operator==(const SidebarOverflowMetrics&) const = default;

    // The hidden height below the visible part: max(content − viewport, 0) − offset.
    double remaining() const;
    // More than 4 points are hidden below.
    bool overflows() const;
    // Where "More below" scrolls: 80 % of the visible height further, never
    // past the end. A value that is not finite keeps the offset.
    double moreBelowTarget() const;
};

// A vertical scroll for a sidebar list that fades its bottom 48 points out
// while content is hidden below and offers a "More below" pill 4 points
// above its bottom edge; a click scrolls 80 % of the visible height (at once
// under Reduce Motion, else eased over 0.25 s). Nothing shows while 4 points
// or less remain. The fade is drawn in `background`, the colour behind the
// list. Main thread only; the reduce-motion setting must outlive the view.
class SidebarOverflowScroll : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double kFadeHeight = 48;
    static constexpr double kFadeStop = 0.45;
    static constexpr int kButtonBottomInset = 4;
    static constexpr int kScrollDurationMs = 250;

    SidebarOverflowScroll(QWidget* content, const AppTheme& theme, const QColor& background,
                          const ReduceMotionSetting& reduceMotion = ReduceMotionSetting::desktop(),
                          QWidget* parent = nullptr);
    ~SidebarOverflowScroll() override;

    const SidebarOverflowMetrics& metrics() const { return m_metrics; }
    void setTheme(const AppTheme& theme, const QColor& background);
    QAbstractButton* moreBelowButton() const { return m_moreBelow; }
    QWidget* fade() const { return m_fade; }
    // The scroll started by the last click, while it runs.
    QPropertyAnimation* scrollAnimation() const { return m_animation; }
    void scrollMoreBelow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshMetrics();
    void placeOverlays();

    AppTheme m_theme;
    QColor m_background;
    const ReduceMotionSetting& m_reduceMotion;
    SidebarOverflowMetrics m_metrics;
    QWidget* m_fade;
    QAbstractButton* m_moreBelow;
    QPointer<QPropertyAnimation> m_animation;
};

}  // namespace orvu
