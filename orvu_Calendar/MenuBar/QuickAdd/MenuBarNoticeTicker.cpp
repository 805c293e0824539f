/*
 * Shows the notice texts on one line and slides them when they are too wide. New notices, a new
 * theme, a resize, a showing and a changed motion setting can all lead to layoutStrip(), which
 * rebuilds the strip only if its key differs from the last built one. A scrolling strip sits in
 * m_content, which tick() moves left by currentOffset() while the ticker itself stays put and
 * clips it. reset() undoes a build but keeps the notices, so a later layoutStrip() can build
 * again.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarNoticeTicker.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <cmath>

#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarNoticeStrip.h"

namespace orvu {

MenuBarNoticeTicker::MenuBarNoticeTicker(std::shared_ptr<Clock> clock,
                                         const ReduceMotionSetting* reduceMotion, QWidget* parent)
    : QWidget(parent),
      m_clock(std::move(clock)),
      m_reduceMotion(reduceMotion ? reduceMotion : &ReduceMotionSetting::desktop()),
      m_content(new QWidget(this)) {
    installMenuBarAccessibility();
    setObjectName(QStringLiteral("menuBarNoticeTicker"));
    setAccessibleName(QString());
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A change of the desktop's choice starts or stops the scrolling at once.
    connect(m_reduceMotion, &ReduceMotionSetting::reduceMotionChanged, this, [this] { layoutStrip(); });
}

MenuBarNoticeTicker::~MenuBarNoticeTicker() {
    // The timer's callback holds a bare this, so it must be cancelled before the ticker goes.
    stopTimer();
}

void MenuBarNoticeTicker::setTheme(const AppTheme& theme) {
    if (m_theme == theme) return;
    m_theme = theme;
    // The theme is not part of the build key; without this reset layoutStrip() would keep the
    // strip in the old colours.
    reset();
    layoutStrip();
}

QString MenuBarNoticeTicker::joinedText(const QList<MenuBarQuickAddPreview::Notice>& notices) {
    QStringList texts;
    for (const auto& notice : notices) texts.append(notice.text);
    return texts.join(QStringLiteral(" \u00B7 "));
}

void MenuBarNoticeTicker::setNotices(const QList<MenuBarQuickAddPreview::Notice>& notices) {
    // Only the texts count: another symbol or warning flag alone keeps the line on screen.
    const QString joined = joinedText(notices);
    // The emptiness check tells a list holding one blank text from an empty list, as both join to
    // an empty string.
    if (joined == joinedText(m_notices) && notices.isEmpty() == m_notices.isEmpty()) return;
    m_notices = notices;
    m_joined = joined;
    // Tooltips read markup-looking text as rich text: a title in a notice
    // must show as typed.
    setToolTip(Qt::mightBeRichText(joined) ? QStringLiteral("<p>%1</p>").arg(joined.toHtmlEscaped())
                                           : joined);
    setAccessibleName(joined);
    reset();
    layoutStrip();
}

void MenuBarNoticeTicker::reset() {
    stopTimer();
    m_scrollDistance.reset();
    delete m_strip;
    m_strip = nullptr;
    setGraphicsEffect(nullptr);
    m_content->move(0, 0);
    m_built.clear();
}

void MenuBarNoticeTicker::layoutStrip() {
    const double width = this->width();
    if (width <= 0 || m_notices.isEmpty()) return;
    // A hidden ticker that already has a strip keeps it; showEvent() calls this again.
    if (!isVisible() && !m_built.isEmpty()) return;
    const double full = MenuBarNoticeStrip::widthOf(m_notices);
    const bool scrolling = full > width && !m_reduceMotion->isReduceMotionOn();
    const QString key = m_joined + QLatin1Char('|') + QString::number(static_cast<qint64>(width)) +
                        QLatin1Char('|') + (scrolling ? QStringLiteral("true") : QStringLiteral("false"));
    if (key == m_built) return;
    reset();
    m_built = key;
    if (scrolling) {
        m_strip = new MenuBarNoticeStrip(m_notices, 0, true, m_theme, m_content);
        m_content->setGeometry(0, 0, static_cast<int>(std::ceil(full)),
                               static_cast<int>(MenuBarNoticeStrip::kHeight));
        // Both ends fade out over 12 points.
        const double fade = kFadeWidth / width;
        QLinearGradient gradient(0, 0, width, 0);
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(fade, Qt::black);
        gradient.setColorAt(1 - fade, Qt::black);
        gradient.setColorAt(1, Qt::transparent);
        auto* mask = new QGraphicsOpacityEffect(this);
        mask->setOpacity(1);
        mask->setOpacityMask(gradient);
        // Set on the ticker rather than on m_content, so the fades stay at the edges while the
        // text slides.
        setGraphicsEffect(mask);
        // A strip of 400 in a width of 300 gives 112, which brings the strip's end to 288, where
        // the right fade begins.
        startScrolling(full - width + kFadeWidth);
    } else {
        m_strip = new MenuBarNoticeStrip(m_notices, width, false, m_theme, m_content);
        m_content->setGeometry(0, 0, static_cast<int>(width), static_cast<int>(MenuBarNoticeStrip::kHeight));
    }
    // A child added to a visible parent stays hidden until it is shown.
    m_strip->show();
}

// For a distance of 120 the travel takes 5 s and the period is 13 s: the offset is 0 at 1 s, 60 at
// 4 s, 120 from 6.5 to 8 s, 60 again at 10.5 s on the way back, and the cycle restarts at 13 s.
double MenuBarNoticeTicker::scrollOffset(double distance, double elapsedSeconds) {
    if (!(distance > 0) || !std::isfinite(elapsedSeconds) || elapsedSeconds < 0) return 0;
    const double travel = distance / kPointsPerSecond;
    const double period = 2 * (travel + kRestSeconds);
    const double t = std::fmod(elapsedSeconds, period);
    if (t < kRestSeconds) return 0;
    if (t < kRestSeconds + travel) return (t - kRestSeconds) * kPointsPerSecond;
    if (t < 2 * kRestSeconds + travel) return distance;
    return distance - (t - 2 * kRestSeconds - travel) * kPointsPerSecond;
}

double MenuBarNoticeTicker::currentOffset() const {
    if (!m_scrollDistance || !m_clock) return 0;
    // Taken from elapsed time, not from counted ticks, so late ticks do not slow the slide.
    const double elapsed = std::chrono::duration<double>(m_clock->monotonicNow() - m_scrollStart).count();
    return scrollOffset(*m_scrollDistance, elapsed);
}

void MenuBarNoticeTicker::startScrolling(double distance) {
    stopTimer();
    m_scrollDistance = distance;
    if (!m_clock) return;
    m_scrollStart = m_clock->monotonicNow();
    m_timer = m_clock->startTimer(kFrameInterval, true, [this] { tick(); });
}

void MenuBarNoticeTicker::stopTimer() {
    if (m_timer && m_clock) m_clock->cancelTimer(*m_timer);
    m_timer.reset();
}

void MenuBarNoticeTicker::tick() {
    const int x = -static_cast<int>(std::lround(currentOffset()));
    // At 24 points per second a 16 ms frame covers about 0.4 points, so many ticks round to the
    // same position and need no move.
    if (m_content->x() != x) m_content->move(x, 0);
}

void MenuBarNoticeTicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutStrip();
}

void MenuBarNoticeTicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layoutStrip();
}

void MenuBarNoticeTicker::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Shown again, the line starts from its beginning.
    reset();
}

}  // namespace orvu
