#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

namespace orvu {

class MenuBarNoticeStrip;
class ReduceMotionSetting;

// The preview's notice line. Notices that fit stay still; a line wider than
// the ticker scrolls on the injected clock: it rests 1.5 s, slides left at
// 24 points per second until its end is 12 points inside the right edge,
// rests 1.5 s, slides back and starts again, both ends fading out over 12
// points. Under Reduce Motion it stays still, leaving out what does not
// fit. The strip is rebuilt only when the joined text, the whole width or
// the need to scroll changed, so repeated layouts keep a running scroll;
// hiding the ticker stops it, and the next showing starts from the
// beginning. Main thread only.
class MenuBarNoticeTicker : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPointsPerSecond = 24;
    static constexpr double kRestSeconds = 1.5;
    static constexpr double kFadeWidth = 12;
    static constexpr std::chrono::milliseconds kFrameInterval{16};

    // `reduceMotion` (none: the desktop's, ReduceMotionSetting::desktop()) must outlive the ticker.
    MenuBarNoticeTicker(std::shared_ptr<Clock> clock, const ReduceMotionSetting* reduceMotion,
                        QWidget* parent = nullptr);
    ~MenuBarNoticeTicker() override;

    void setTheme(const AppTheme& theme);
    // New notices whose joined texts equal the current ones change nothing.
    void setNotices(const QList<MenuBarQuickAddPreview::Notice>& notices);
    const QList<MenuBarQuickAddPreview::Notice>& notices() const { return m_notices; }
    // Back to empty: no strip, no scroll.
    void reset();
    // Builds the strip for the current width, notices and motion setting.
    void layoutStrip();

    // The notices' texts joined by " · " (the tooltip and accessible name).
    static QString joinedText(const QList<MenuBarQuickAddPreview::Notice>& notices);
    // Where a scroll of `distance` points stands `elapsedSeconds` after it
    // started: the leftward offset in points (0 at rest at the start).
    static double scrollOffset(double distance, double elapsedSeconds);

    MenuBarNoticeStrip* strip() const { return m_strip; }
    bool isScrolling() const { return m_scrollDistance.has_value(); }
    // The strip's leftward offset now (0 when still).
    double currentOffset() const;
    const QString& builtKey() const { return m_built; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startScrolling(double distance);
    void stopTimer();
    void tick();

    std::shared_ptr<Clock> m_clock;
    const ReduceMotionSetting* m_reduceMotion;
    AppTheme m_theme;
    QList<MenuBarQuickAddPreview::Notice> m_notices;
    QWidget* m_content;
    MenuBarNoticeStrip* m_strip = nullptr;
    QString m_joined;  // the notices' texts joined, as the tooltip and the key show them
    QString m_built;
    std::optional<double> m_scrollDistance;
    Clock::Duration m_scrollStart{};
    std::optional<Clock::TimerId> m_timer;
};

}  // namespace orvu
