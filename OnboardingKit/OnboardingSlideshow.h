#pragma once

// Pages shown one at a time like a story: a row of bars at the top, one per
// page, the current one filling tick by tick; a full bar moves on to the next
// page, and after the last page the show stops and says so (storyCompleted),
// once per run. Pressing a bar starts that page afresh (and a finished show
// again). A tick comes every slideDuration × timerTickIncrement seconds and
// adds the increment, clamped to 1; the tick after the bar is full moves on,
// so with the defaults a page lasts 21 ticks (5.25 s). The bar row lies in
// front of the pager, where it stays visible and pressable. Timing from
// StyleScope<OnboardingSlideshowConfiguration>. GUI thread only.

#include <QtWidgets/QWidget>

#include "OnboardingKit/OnboardingFlowContainer.h"
#include "OnboardingKit/OnboardingSlideshowProgressView.h"

class QTimer;

namespace orvu {

struct OnboardingSlideshowConfiguration {
    double slideDurationSeconds = 5.0;
    double timerTickIncrement = 0.05;
    QString nextAccessibilityLabel = QStringLiteral("Next");
    QString previousAccessibilityLabel = QStringLiteral("Previous");

    static OnboardingSlideshowConfiguration standard() { return {}; }
};

class OnboardingSlideshow : public QWidget {
    Q_OBJECT
public:
    template <class Page>
    OnboardingSlideshow(const QList<Page>& pages, PageIndexBinding* pageIndex,
                        const OnboardingPageContent<Page>& content, QWidget* parent = nullptr)
        : OnboardingSlideshow(buildOnboardingPages(pages, pageIndex, content), pageIndex, parent) {}

    // One step of the timer; the timer calls it, and tests may too.
    void tick();
    double currentProgress() const { return m_progress; }
    bool isTimerRunning() const { return m_running; }
    QTimer* tickTimer() const { return m_timer; }
    PageView* pager() const { return m_pager; }
    QWidget* barRow() const { return m_barRow; }
    const QList<OnboardingSlideshowProgressView*>& bars() const { return m_bars; }

Q_SIGNALS:
    void storyCompleted();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    OnboardingSlideshow(QList<QWidget*> pages, PageIndexBinding* pageIndex, QWidget* parent);

    void changePage(qint64 index);
    void complete();
    void refreshBars();
    void applyConfiguration();
    void placeBarRow();

    PageIndexBinding* m_pageIndex;
    PageView* m_pager;
    QWidget* m_barRow;
    QList<OnboardingSlideshowProgressView*> m_bars;
    QTimer* m_timer;
    OnboardingSlideshowConfiguration m_config;
    double m_progress = 0;
    bool m_running = true;
};

}  // namespace orvu
