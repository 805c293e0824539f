/*
 * Paints a flat button made of a count text and a chevron, and on a click posts a notification
 * carrying the day, so the row needs no link to whatever opens it. setDay supplies both the text
 * and the day and has to run before the row is of use.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaMoreRow.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"

namespace orvu {

namespace {

constexpr int kVerticalPadding = 4;
constexpr double kSpacing = 4;
constexpr double kChevronSize = 9;

}  // namespace

AgendaMoreRow::AgendaMoreRow(NotificationCenter* center, const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_center(center), m_theme(theme) {
    setObjectName(QStringLiteral("agendaMoreRow"));
    // Makes Qt repaint the row when the pointer enters or leaves, which the colour choice in
    // paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("Open in Day view"));
    setAccessibleDescription(tr("Open in Day view"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The default center is looked up at click time if none was given. A given center is not
        // owned and must outlive the row.
        NotificationCenter& target = m_center ? *m_center : NotificationCenter::defaultCenter();
        target.post(AppNotificationNames::openEventInApp,
                    {{AppNotificationNames::dateKey, QVariant::fromValue(m_day)}});
    });
}

QFont AgendaMoreRow::textFont() const {
    return m_theme.typography.font(12, QFont::Medium);
}

void AgendaMoreRow::setDay(int count, Date day) {
    m_day = day;
    // The day is stored before this return, since the same count may belong to another day. The
    // test for empty text lets a first call with count 0 through, which equals the initial
    // m_count.
    if (count == m_count && !text().isEmpty()) return;
    m_count = count;
    setText(AgendaTexts::moreText(count));
    setAccessibleName(text());
    updateGeometry();
}

void AgendaMoreRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    // A theme can bring another font size, and with it another size hint.
    updateGeometry();
    update();
}

QSize AgendaMoreRow::sizeHint() const {
    const QFontMetricsF metrics(textFont());
    // Rounded up so the text is not cut: an advance of 40.2 gives 40.2 + 4 + 9 = 53.2, hence 54.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + kSpacing + kChevronSize)),
                 static_cast<int>(std::ceil(metrics.height())) + 2 * kVerticalPadding);
}

void AgendaMoreRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = underMouse() ? m_theme.palette.textPrimary : m_theme.palette.textSecondary;
    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    const double textWidth = metrics.horizontalAdvance(text());
    // One point of slack keeps a fractional text width from clipping the last letter.
    painter.drawText(QRectF(0, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    const double side = m_theme.typography.scaled(kChevronSize);
    symbolIcon(QStringLiteral("chevron.right"), side, color)
        .paint(&painter, QRect(int(textWidth + kSpacing), int((height() - side) / 2), int(side), int(side)));
}

}  // namespace orvu
