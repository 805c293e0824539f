/*
 * Advances a pager from a repeating timer and mirrors its position in a row of bars. Each tick
 * either adds to m_progress or, once that is full, moves the shared page index on or ends the run.
 * The index lives in the binding, whose valueChanged signal refreshes the bars. The timer runs
 * from show to hide, while m_running decides whether a tick has any effect.
 */
#include "OnboardingKit/OnboardingSlideshow.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <cmath>

namespace orvu {

OnboardingSlideshow::OnboardingSlideshow(QList<QWidget*> pages, PageIndexBinding* pageIndex, QWidget* parent)
    : QWidget(parent),
      m_pageIndex(pageIndex),
      m_pager(new PageView(std::move(pages), pageIndex, this)),
      m_barRow(new QWidget(this)),
      m_timer(new QTimer(this)) {
    m_pager->setIndicatorStyle(PageViewIndicatorStyle::standard());
    m_pager->setIndicatorDisplayMode(PageViewIndicatorDisplayMode::Never);
    auto* row = new QHBoxLayout(m_barRow);
    const int padding = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    row->setContentsMargins(padding, 0, padding, 0);
    for (qint64 i = 0; i < m_pager->pageCount(); ++i) {
        auto* bar = new OnboardingSlideshowProgressView(i, m_barRow);
        connect(bar, &QAbstractButton::clicked, this, [this, i] { changePage(i); });
        row->addWidget(bar);
        m_bars.append(bar);
    }
    m_barRow->raise();
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &OnboardingSlideshow::tick);
    connect(m_pageIndex, &PageIndexBinding::valueChanged, this, &OnboardingSlideshow::refreshBars);
    applyConfiguration();
    refreshBars();
}

void OnboardingSlideshow::tick() {
    // The timer keeps firing after complete(); this makes those ticks idle until changePage() sets
    // m_running again.
    if (!m_running) return;
    // Tested before adding, so a full bar lasts one whole tick. With an increment of 0.3, four
    // ticks reach 1.0 and the fifth moves on.
    if (m_progress >= 1) {
        if (m_pageIndex->value() + 1 < m_pager->pageCount()) {
            changePage(m_pageIndex->value() + 1);
        } else {
            complete();
        }
        return;
    }
    m_progress = std::min(1.0, m_progress + m_config.timerTickIncrement);
    refreshBars();
}

void OnboardingSlideshow::changePage(qint64 index) {
    // Cleared before the index is set, because valueChanged leads to refreshBars(), which would
    // otherwise hand the new page's bar the old progress.
    m_progress = 0;
    m_running = true;
    m_pageIndex->setValue(index);
    refreshBars();
}

void OnboardingSlideshow::complete() {
    m_progress = 1.0;
    m_running = false;
    refreshBars();
    Q_EMIT storyCompleted();
}

void OnboardingSlideshow::refreshBars() {
    for (OnboardingSlideshowProgressView* bar : m_bars) bar->setSlideshow(m_pageIndex->value(), m_progress);
}

void OnboardingSlideshow::applyConfiguration() {
    m_config = StyleScope<OnboardingSlideshowConfiguration>::resolve(this);
    const double intervalMs = m_config.slideDurationSeconds * m_config.timerTickIncrement * 1000;
    // The defaults give 5 × 0.05 × 1000 = 250 ms. The clamp keeps the value within int and above
    // zero, and a NaN or infinite product becomes one second.
    m_timer->setInterval(std::isfinite(intervalMs) ? int(std::lround(std::clamp(intervalMs, 1.0, 1e9)))
                                                   : 1000);
}

bool OnboardingSlideshow::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == styleScopeChangedEvent()) applyConfiguration();
    return QWidget::event(event);
}

void OnboardingSlideshow::placeBarRow() {
    m_barRow->setGeometry(0, 0, width(), m_barRow->sizeHint().height());
    m_barRow->raise();
}

void OnboardingSlideshow::resizeEvent(QResizeEvent*) {
    m_pager->setGeometry(rect());
    placeBarRow();
}

void OnboardingSlideshow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Hiding leaves m_progress alone, so the bar resumes where it stopped, after one full
    // interval.
    m_timer->start();
}

void OnboardingSlideshow::hideEvent(QHideEvent* event) {
    m_timer->stop();
    QWidget::hideEvent(event);
}

}  // namespace orvu
