/*
 * Wraps a ConferenceJoinPill in a fixed-size widget: the link settles the accent colour once, and
 * the pill gives the size and does the painting.
 */
#include "orvu_Calendar/Shared/ConferenceJoinPillView.h"

#include <QtGui/QPainter>
#include <cmath>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"

namespace orvu {

ConferenceJoinPillView::ConferenceJoinPillView(const QString& conferenceLink, const AppTypography& typography,
                                               QWidget* parent)
    : QWidget(parent), m_pill(conferenceAccentColor(conferenceLink), typography) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(ConferenceJoinPill::text());
}

void ConferenceJoinPillView::setTypography(const AppTypography& typography) {
    // The link is not kept, so the new pill takes its colour from the old one; the new size then
    // needs a fresh layout as well as a repaint.
    m_pill = ConferenceJoinPill(m_pill.color(), typography);
    updateGeometry();
    update();
}

QSize ConferenceJoinPillView::sizeHint() const {
    const QSizeF size = m_pill.size();
    // Rounded up so that no edge is cut off: 61.2 by 20 becomes 62 by 20.
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void ConferenceJoinPillView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_pill.paint(painter);
}

}  // namespace orvu
