/*
 * Shows one timed event as a row whose widgets are built once in the constructor and refilled by
 * setEvent() at each refresh. Texts, icons and the time frame follow the event and the context's
 * `now`, while fonts and colours are set in applyLook(), which runs again only for a new theme or
 * when the declined or overlap state flips. The interaction object receives the same event and the
 * colour worked out for the frame, and it applies the dimming. Painting the row itself adds just
 * the hover fill.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventRow.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventInteraction.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLabel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaRowFrame.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

constexpr double kIconSize = 10;

QLabel* iconLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(QString());
    return label;
}

void setIcon(QWidget* widget, const QString& symbol, const QColor& color, const AppTheme& theme) {
    // The icon members are declared as QWidget, but the ones passed here all come from
    // iconLabel(), which makes the cast valid. Passing another kind of widget would be undefined
    // behaviour.
    auto* label = static_cast<QLabel*>(widget);
    const double side = theme.typography.scaled(kIconSize);
    // The pixmap size drops the fraction: a scaled side of 12.5 gives a pixmap of 12 by 12.
    label->setPixmap(symbolIcon(symbol, side, color).pixmap(QSize(int(side), int(side))));
}

}  // namespace

AgendaEventRow::AgendaEventRow(std::shared_ptr<const AgendaServices> services, const AgendaContext& context,
                               const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_theme(theme) {
    setObjectName(QStringLiteral("agendaEventRow"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    auto* content = new QWidget();
    auto* lines = new QVBoxLayout(content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    auto* titleLine = new QHBoxLayout();
    titleLine->setSpacing(4);
    m_moon = iconLabel(content);
    m_title = new AgendaLabel(content);
    m_link = iconLabel(content);
    m_camera = iconLabel(content);
    titleLine->addWidget(m_moon, 0, Qt::AlignVCenter);
    // The title is the only item with a stretch, so it takes the width left by the icons. A hidden
    // icon takes no room in the layout, and its space goes to the title.
    titleLine->addWidget(m_title, 1, Qt::AlignVCenter);
    titleLine->addWidget(m_link, 0, Qt::AlignVCenter);
    titleLine->addWidget(m_camera, 0, Qt::AlignVCenter);
    lines->addLayout(titleLine);
    m_caption = new AgendaLabel(content);
    lines->addWidget(m_caption);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_frame = new AgendaRowFrameView(AgendaRowFrame{}, context, theme, content, this);
    auto* outer = new QVBoxLayout(this);
    // Flush with the column, so times and titles line up with the card and the headings.
    outer->setContentsMargins(0, 3, 0, 3);
    outer->addWidget(m_frame);
    m_interaction = new AgendaEventInteraction(this, m_services, theme);
    applyLook();
}

// Reads m_declined and m_overlaps, so both must hold their new values before it is called. With an
// overlap the caption turns to the caution colour and gains a warning symbol; without one the
// empty symbol name removes it again.
void AgendaEventRow::applyLook() {
    const AppTypography& type = m_theme.typography;
    m_title->setLook(type.font(13, QFont::Medium), m_theme.palette.textPrimary, m_declined);
    m_caption->setLook(type.font(12, QFont::Normal),
                       m_overlaps ? SidebarTints::caution(m_theme.scheme) : m_theme.palette.textSecondary);
    m_caption->setSymbol(m_overlaps ? QStringLiteral("exclamationmark.triangle.fill") : QString(),
                         SidebarTints::caution(m_theme.scheme));
    setIcon(m_moon, QStringLiteral("moon.fill"), focusAccentColor(), m_theme);
    setIcon(m_link, QStringLiteral("link"), m_theme.palette.textSecondary, m_theme);
    setIcon(m_camera, QStringLiteral("video.fill"), m_theme.palette.textSecondary, m_theme);
}

void AgendaEventRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_frame->setTheme(theme);
    m_interaction->setTheme(theme);
    applyLook();
    QWidget::update();
}

void AgendaEventRow::setEvent(const CalendarRenderEvent& event, const std::optional<QString>& overlaps,
                              const AgendaContext& context) {
    const Date now = context.now;
    const bool declined = AgendaDayModel::isDeclined(event, context.accountEmails);
    // Compared with the old members, so this has to stay above the assignments. Only the presence
    // of an overlap matters to the look; a changed overlap text alone is handled by the caption's
    // setText() further down.
    const bool lookChanges = declined != m_declined || overlaps.has_value() != m_overlaps.has_value();
    m_event = event;
    m_overlaps = overlaps;
    m_declined = declined;
    if (lookChanges) applyLook();

    AgendaRowFrame frame;
    frame.time = TimeFormat::clockTime(event.startDate, context.timeMode);
    // The start counts as running and the end does not. An event from 10:00 to 10:30 is emphasised
    // at 10:00 and at 10:29, but at 10:30 it is dimmed instead, because the test for m_dimmed uses
    // `endDate <= now`.
    frame.isEmphasised = event.startDate <= now && event.endDate > now;
    frame.color = context.color(event.calendarID, event.colorID);
    const AgendaRowFrame& shown = m_frame->frame();
    // Most refreshes only move `now`, so the frame is replaced only when the time text, emphasis
    // or colour really differs.
    if (shown.time != frame.time || shown.isEmphasised != frame.isEmphasised || shown.color != frame.color)
        m_frame->setFrame(frame);

    m_title->setText(event.displayTitle);
    m_moon->setVisible(AgendaTexts::isFocusBlock(event, context));
    m_link->setVisible(AgendaTexts::isLinkedToTask(event, context));
    m_camera->setVisible(event.hasConference);
    m_caption->setText(overlaps ? AgendaTexts::overlapLine(*overlaps) : AgendaTexts::eventCaption(event));

    m_dimmed = event.endDate <= now || declined;
    m_interaction->setEvent(event, frame.color, context);
    // The interaction multiplies this by its own 0.92, so a dimmed row ends up at 0.506 and a
    // normal one at 0.92.
    m_interaction->setRowOpacity(m_dimmed ? kDimmedOpacity : 1.0);
    setAccessibleName(AgendaTexts::eventAccessibleName(event, overlaps, context));
    setAccessibleDescription(tr("Shows the event details"));
}

QString AgendaEventRow::timeText() const {
    return m_frame->frame().time;
}

bool AgendaEventRow::isEmphasised() const {
    return m_frame->frame().isEmphasised;
}

QString AgendaEventRow::titleText() const {
    return m_title->text();
}

bool AgendaEventRow::isStruckThrough() const {
    return m_title->isStruckThrough();
}

QString AgendaEventRow::secondLine() const {
    return m_caption->text();
}

bool AgendaEventRow::showsMoon() const {
    // isVisibleTo() asks whether the icon would show if the row did, so the answer is right even
    // before the row or its window is on screen; isVisible() would be false then. The link and
    // camera getters rely on the same.
    return m_moon->isVisibleTo(this);
}

bool AgendaEventRow::showsLink() const {
    return m_link->isVisibleTo(this);
}

bool AgendaEventRow::showsCamera() const {
    return m_camera->isVisibleTo(this);
}

void AgendaEventRow::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    QWidget::update();
    QWidget::enterEvent(event);
}

void AgendaEventRow::leaveEvent(QEvent* event) {
    m_hovered = false;
    QWidget::update();
    QWidget::leaveEvent(event);
}

void AgendaEventRow::paintEvent(QPaintEvent*) {
    if (!m_hovered) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A parent paints before its children, so the fill lies behind the texts and icons.
    painter.setBrush(SidebarTints::softFill(m_theme));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
}

}  // namespace orvu
