/*
 * Wraps a sidebar list in a scroll area and lays a fade and a button over its lower edge while
 * enough content is hidden below. Scroll bar signals and resizes of the view or of the content
 * lead to refreshMetrics, which takes a new snapshot and, when it differs from the last, shows or
 * hides both overlays and places them. A click on the button takes its target from that snapshot
 * and moves the scroll bar, whose signals refresh the snapshot in turn. The overlays are children
 * of the scroll area, not of the content, so they stay put while the list moves.
 */
#include "orvu_Calendar/Sidebars/Kit/SidebarOverflowScroll.h"

#include <QtCore/QEvent>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kPillTextSize = 11;
constexpr double kPillHorizontalPadding = 9;
constexpr double kPillVerticalPadding = 4;
constexpr double kPillSpacing = 4;

// The bottom strip: the background colour, clear at its top edge and opaque
// from 45 % of its height down, over the scrolled content.
class OverflowFade : public QWidget {
public:
    explicit OverflowFade(QWidget* parent) : QWidget(parent) {
        // Clicks and wheel turns over the strip go through to the list; without this the fade
        // would block the rows it covers.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QColor background;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        // Both ends share one colour and differ in alpha alone, so the strip adds no other tint.
        // On a 48-point strip the opaque part starts at 0.45 × 48 = 21.6 points.
        QColor clear = background;
        clear.setAlphaF(0);
        gradient.setColorAt(0, clear);
        gradient.setColorAt(SidebarOverflowScroll::kFadeStop, background);
        gradient.setColorAt(1, background);
        painter.fillRect(rect(), gradient);
    }
};

// The "More below" pill: title and a down chevron on the raised surface,
// outlined by a half-point border line, with a soft shadow below.
class MoreBelowPill : public QAbstractButton {
public:
    MoreBelowPill(const AppTheme& theme, QWidget* parent) : QAbstractButton(parent), m_theme(theme) {
        setText(SidebarOverflowScroll::tr("More below"));
        setCursor(Qt::ArrowCursor);
    }
    void setTheme(const AppTheme& theme) {
        m_theme = theme;
        updateGeometry();
        update();
    }
    QFont pillFont() const { return m_theme.typography.paintFont(kPillTextSize, QFont::Medium); }
    // The chevron follows the font: a line height of 14 gives round(10.5) = 11. sizeHint and
    // paintEvent both use this value, so measured and drawn widths agree.
    double symbolSide() const { return std::round(QFontMetricsF(pillFont()).height() * 0.75); }
    QSize sizeHint() const override {
        const QFontMetricsF metrics(pillFont());
        const double width =
            2 * kPillHorizontalPadding + metrics.horizontalAdvance(text()) + kPillSpacing + symbolSide();
        // One extra point below for the shadow.
        return {static_cast<int>(std::ceil(width)),
                static_cast<int>(std::ceil(metrics.height() + 2 * kPillVerticalPadding + 1))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the outline and the shadow: at a height of 24 the pill spans
        // 0.5 to 22.5 and its shadow, one point lower, 1.5 to 23.5.
        const QRectF pill(0.5, 0.5, width() - 1.0, height() - 2.0);
        const double radius = pill.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 46));
        painter.drawRoundedRect(pill.translated(0, 1), radius, radius);
        painter.setBrush(m_theme.palette.surfaceElevated);
        painter.setPen(QPen(m_theme.palette.border, 0.5));
        painter.drawRoundedRect(pill, radius, radius);

        const QFontMetricsF metrics(pillFont());
        const double side = symbolSide();
        const double textWidth = metrics.horizontalAdvance(text());
        double x = pill.left() + (pill.width() - textWidth - kPillSpacing - side) / 2;
        painter.setFont(pillFont());
        painter.setPen(m_theme.palette.textPrimary);
        painter.drawText(QRectF(x, pill.top(), textWidth + 1, pill.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
        x += textWidth + kPillSpacing;
        symbolIcon(QStringLiteral("chevron.down"), side, m_theme.palette.textPrimary)
            .paint(&painter, QRectF(x, pill.center().y() - side / 2, side, side).toAlignedRect());
    }

private:
    AppTheme m_theme;
};

}  // namespace

// Turns negative when the offset lies past the end, which overflows() takes as nothing hidden.
double SidebarOverflowMetrics::remaining() const {
    return std::max(content - viewport, 0.0) - offset;
}

// A height that is not finite counts as no overflow. With content 500 and viewport 300, offset 195
// leaves 5 points hidden and counts, while offset 196 leaves 4 and does not.
bool SidebarOverflowMetrics::overflows() const {
    const double hidden = remaining();
    return std::isfinite(hidden) && hidden > kOverflowThreshold;
}

// With content 1000 and viewport 300, offset 0 gives 240, while offset 600 is capped at 700
// instead of reaching 840.
double SidebarOverflowMetrics::moreBelowTarget() const {
    const double target = std::min(std::max(content - viewport, 0.0), offset + kScrollFraction * viewport);
    return std::isfinite(target) ? target : offset;
}

SidebarOverflowScroll::SidebarOverflowScroll(QWidget* content, const AppTheme& theme,
                                             const QColor& background,
                                             const ReduceMotionSetting& reduceMotion, QWidget* parent)
    : QScrollArea(parent),
      m_theme(theme),
      m_background(background),
      m_reduceMotion(reduceMotion),
      m_fade(new OverflowFade(this)),
      m_moreBelow(new MoreBelowPill(theme, this)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    if (content) {
        // setWidget takes ownership of the content and turns its autoFillBackground on, so the
        // flag has to be cleared after this call, not before.
        setWidget(content);
        // The list shows the background behind it, which the fade blends into.
        content->setAutoFillBackground(false);
        content->installEventFilter(this);
    }
    // The members are held as base types because both overlay classes are local to this file; the
    // casts hold as long as the constructor creates exactly these classes.
    static_cast<OverflowFade*>(m_fade)->background = background;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &SidebarOverflowScroll::refreshMetrics);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &SidebarOverflowScroll::refreshMetrics);
    connect(m_moreBelow, &QAbstractButton::clicked, this, &SidebarOverflowScroll::scrollMoreBelow);
    m_fade->hide();
    m_moreBelow->hide();
    refreshMetrics();
}

SidebarOverflowScroll::~SidebarOverflowScroll() {
    if (m_animation) m_animation->stop();
}

void SidebarOverflowScroll::setTheme(const AppTheme& theme, const QColor& background) {
    m_theme = theme;
    m_background = background;
    static_cast<OverflowFade*>(m_fade)->background = background;
    static_cast<MoreBelowPill*>(m_moreBelow)->setTheme(theme);
    // The pill's size hint depends on the theme's font, so a new theme can change its size and
    // place even though the metrics stay the same.
    placeOverlays();
    m_fade->update();
}

void SidebarOverflowScroll::scrollMoreBelow() {
    const int target = static_cast<int>(std::lround(m_metrics.moreBelowTarget()));
    // The target counts from where the list stands now, so a click at offset 100 during a scroll
    // with a 300-point viewport aims at 340. The old animation must stop first, or both would
    // drive the same scroll bar.
    if (m_animation) m_animation->stop();
    if (m_reduceMotion.isReduceMotionOn()) {
        verticalScrollBar()->setValue(target);
        return;
    }
    auto* animation = new QPropertyAnimation(verticalScrollBar(), "value", this);
    animation->setDuration(kScrollDurationMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(verticalScrollBar()->value());
    animation->setEndValue(target);
    m_animation = animation;
    // The animation deletes itself when it ends; m_animation is a QPointer, so it then reads null
    // instead of dangling.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SidebarOverflowScroll::resizeEvent(QResizeEvent* event) {
    // The base class updates the scroll bar's range first, so the snapshot sees the new state.
    QScrollArea::resizeEvent(event);
    refreshMetrics();
}

// Catches a list that grows or shrinks while the view keeps its size. The event still goes to the
// base class, which needs it to adjust the scroll bars.
bool SidebarOverflowScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Resize) refreshMetrics();
    return QScrollArea::eventFilter(watched, event);
}

void SidebarOverflowScroll::refreshMetrics() {
    SidebarOverflowMetrics next;
    next.offset = verticalScrollBar()->value();
    next.viewport = viewport()->height();
    next.content = widget() ? widget()->height() : 0;
    // One change can arrive through several signals and events; an equal snapshot ends the work
    // here.
    if (next == m_metrics) return;
    m_metrics = next;
    const bool overflows = m_metrics.overflows();
    m_fade->setVisible(overflows);
    m_moreBelow->setVisible(overflows);
    placeOverlays();
}

void SidebarOverflowScroll::placeOverlays() {
    const QRect port = viewport()->geometry();
    const int fadeHeight = std::min(static_cast<int>(kFadeHeight), port.height());
    // QRect::bottom() is top + height − 1, hence the + 1: a viewport from 0 with height 300 puts a
    // 48-point fade at 252. A viewport lower than the fade shrinks the fade to its own height.
    m_fade->setGeometry(port.left(), port.bottom() + 1 - fadeHeight, port.width(), fadeHeight);
    const QSize pill = m_moreBelow->sizeHint();
    m_moreBelow->setGeometry(port.left() + (port.width() - pill.width()) / 2,
                             port.bottom() + 1 - kButtonBottomInset - pill.height(), pill.width(),
                             pill.height());
    // The order matters: the pill is raised last so that it lies above the fade.
    m_fade->raise();
    m_moreBelow->raise();
}

}  // namespace orvu
