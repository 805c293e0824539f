/*
 * Builds the row that asks for the user's answer and paints each answer pill by hand. One table
 * pairs the labels with the status strings, and the row makes a pill from each entry, so label,
 * colour and emitted status stay in step. A click only emits responseChosen; the highlight moves
 * when setStatus is called, so it shows the status the owner sets and not the last click. setTheme
 * passes fonts on and looks each pill's colour up again from its status.
 */
#include "orvu_Calendar/Popovers/EventDetailResponseRow.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <cmath>

namespace orvu {

namespace {

struct Answer {
    const char* label;
    const char* status;
};
// The order here is the order on screen. Only the label goes through tr(); the status is compared
// and emitted as it stands, so it must not be translated.
constexpr Answer kAnswers[] = {{"Yes", "accepted"}, {"No", "declined"}, {"Maybe", "tentative"}};

// Any status other than the first two gets the warning colour; of the table's entries that is
// "tentative".
QColor answerColor(const AppTheme& theme, const QString& status) {
    if (status == u"accepted") return theme.palette.success;
    if (status == u"declined") return theme.palette.danger;
    return theme.palette.warning;
}

// Scales the colour's own alpha instead of replacing it: a colour at 0.5 scaled by 0.42 ends at
// 0.21, so a translucent theme colour stays translucent.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

}  // namespace

EventDetailResponsePill::EventDetailResponsePill(QString label, QString status, QColor color, QWidget* parent)
    : QAbstractButton(parent), m_status(std::move(status)), m_color(std::move(color)) {
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("eventDetailResponse-") + m_status);
    setAccessibleDescription(tr("Respond %1 to event invitation").arg(label));
}

// setStatus calls this on each pill, so the early return limits layout and repaint to the pills
// that change.
void EventDetailResponsePill::setSelected(bool selected) {
    if (m_selected == selected) return;
    m_selected = selected;
    updateGeometry();
    update();
}

void EventDetailResponsePill::setTypography(const AppTypography& typography) {
    m_typography = typography;
    updateGeometry();
    update();
}

void EventDetailResponsePill::setColor(const QColor& color) {
    m_color = color;
    update();
}

QSize EventDetailResponsePill::sizeHint() const {
    // Sized for the bold face, so selecting a pill does not move its neighbours.
    const QFontMetricsF metrics(m_typography.fontForBaseSize(11, QFont::Bold));
    // Leaves 10 on each side of the text and 4 above and below, rounded up so the text is not cut:
    // an advance of 21.3 and a height of 13.2 give 42 by 22.
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 20)), int(std::ceil(metrics.height() + 8))};
}

void EventDetailResponsePill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's opacity multiplies with the alphas below: for an opaque colour, an unselected
    // pill's fill ends at 0.74 * 0.1 = 0.074 and its text at about 0.5.
    painter.setOpacity(m_selected ? 1.0 : 0.74);
    // The half-pixel inset centres the one-wide outline on the edge pixels; without it half of the
    // stroke would fall outside the widget and be clipped.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 6, 6);
    painter.fillPath(shape, withAlpha(m_color, m_selected ? 0.42 : 0.1));
    if (m_selected) painter.strokePath(shape, QPen(withAlpha(m_color, 0.65), 1));
    painter.setFont(m_typography.fontForBaseSize(11, m_selected ? QFont::Bold : QFont::Medium));
    painter.setPen(m_selected ? m_color : withAlpha(m_color, 0.68));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

EventDetailResponseRow::EventDetailResponseRow(const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(tr("Going?"), this)), m_theme(theme) {
    setObjectName(QStringLiteral("eventDetailResponseRow"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    layout->addStretch(1);
    for (const Answer& answer : kAnswers) {
        const QString status = QString::fromLatin1(answer.status);
        auto* pill = new EventDetailResponsePill(tr(answer.label), status, answerColor(theme, status), this);
        // The status is captured by value because the loop's local is gone by the time of a click.
        connect(pill, &QAbstractButton::clicked, this, [this, status] { Q_EMIT responseChosen(status); });
        layout->addWidget(pill);
        m_pills.append(pill);
    }
    // Must follow the loop: the pills start with a default typography and get the theme's fonts
    // here.
    setTheme(theme);
}

void EventDetailResponseRow::setStatus(const std::optional<QString>& status) {
    // An empty optional equals no string, so a user without an answer leaves the pills unselected.
    for (EventDetailResponsePill* pill : m_pills) pill->setSelected(status == pill->status());
}

void EventDetailResponseRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_label->setFont(theme.typography.fontForBaseSize(12, QFont::Medium));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_label->setPalette(palette);
    for (EventDetailResponsePill* pill : m_pills) {
        pill->setTypography(theme.typography);
        pill->setColor(answerColor(theme, pill->status()));
    }
}

EventDetailResponsePill* EventDetailResponseRow::pill(const QString& status) const {
    for (EventDetailResponsePill* pill : m_pills)
        if (pill->status() == status) return pill;
    return nullptr;
}

}  // namespace orvu
