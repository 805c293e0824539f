/*
 * Builds the agenda's three shapes and fills them from one day model. Each constructor makes its
 * child widgets once and setModel then rewrites, shows or hides them; the exception is the
 * collapsed line's Join button, made on demand. The large shape hands the model to a today and a
 * tomorrow section, the medium one to the primary card and a row column, and the collapsed one
 * reduces it to a status text, a bar colour and one action. Clicks on that line work on copies
 * taken in setModel (m_event, m_context, m_focusUntil), so they do nothing before its first call.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaLayouts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <variant>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLabel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPrimaryCard.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowColumn.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTodaySection.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTomorrowSection.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarOverflowScroll.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Kit/WidgetEmptyState.h"

namespace orvu {

namespace {

constexpr double kBarWidth = 3;
constexpr double kBarHeight = 18;

// Puts the layout on owner, which then owns it, and replaces the style's default margins and
// spacing. owner must not have a layout yet, since Qt refuses a second one.
QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

AgendaLargeLayout::AgendaLargeLayout(AgendaRowItems rows, TimeDisplayMode timeMode, QWidget* parent)
    : AgendaLayout(parent) {
    setObjectName(QStringLiteral("agendaLargeLayout"));
    // Copied out before rows is moved into the tomorrow section, because the scroll area further
    // down still needs the theme. For the same reason the today section, which also takes rows,
    // has to be made before that move.
    const AppTheme theme = rows.theme;
    auto* outer = column(this, 8);
    outer->addWidget(new SidebarSectionTitle(tr("Agenda"), theme, this));
    auto* content = new QWidget();
    auto* inner = column(content, 12);
    inner->setContentsMargins(0, 0, 2, 0);
    m_empty = new WidgetEmptyState(QStringLiteral("calendar"), tr("Nothing scheduled"), theme, content);
    inner->addWidget(m_empty);
    m_today = new AgendaTodaySection(rows, timeMode, content);
    inner->addWidget(m_today);
    m_tomorrow = new AgendaTomorrowSection(std::move(rows), content);
    inner->addWidget(m_tomorrow);
    // Takes up the spare height, so a short day stays at the top.
    inner->addStretch(1);
    m_scroll =
        new SidebarOverflowScroll(content, theme, theme.palette.canvas, ReduceMotionSetting::desktop(), this);
    outer->addWidget(m_scroll, 1);
}

void AgendaLargeLayout::setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) {
    const bool empty = model.isEmpty();
    m_empty->setVisible(empty);
    m_today->setVisible(!empty);
    m_tomorrow->setVisible(!empty);
    // The hidden sections keep what the previous model gave them; the next model that is not empty
    // overwrites it.
    if (empty) return;
    m_today->setModel(model, calendar);
    m_tomorrow->setModel(model, calendar);
}

bool AgendaLargeLayout::showsEmptyState() const {
    // Asks relative to this layout, so the answer also holds while the layout or its window is not
    // on screen.
    return m_empty->isVisibleTo(this);
}

AgendaMediumLayout::AgendaMediumLayout(AgendaRowItems rows, QWidget* parent)
    : AgendaLayout(parent), m_rows(std::move(rows)) {
    setObjectName(QStringLiteral("agendaMediumLayout"));
    auto* outer = column(this, 8);
    // Reads m_rows, not rows: the parameter was moved from in the initialiser list.
    outer->addWidget(new SidebarSectionTitle(tr("Agenda"), m_rows.theme, this));
    m_card = new AgendaPrimaryCard(m_rows.services, m_rows.theme, this);
    outer->addWidget(m_card);
    m_entries = new AgendaRowColumn(AgendaRowColumn::Form::column, 2, this);
    outer->addWidget(m_entries);
    outer->addStretch(1);
}

void AgendaMediumLayout::setModel(const AgendaDayModel& model, const GregorianCalendar&) {
    // Card and rows read the same plan, whose entries leave out the primary item, so the card's
    // item does not come up again below it.
    m_card->setModel(model);
    m_entries->setItems(m_rows.entries(model, kEntryLimit));
}

AgendaCollapsedLayout::AgendaCollapsedLayout(AgendaRowItems rows, QWidget* parent)
    : AgendaLayout(parent), m_rows(std::move(rows)) {
    setObjectName(QStringLiteral("agendaCollapsedLayout"));
    setFixedHeight(kHeight);
    auto* line = new QHBoxLayout(this);
    // The bar is painted, not laid out, so the margin makes room for it: 3 points of bar and 6 of
    // gap start the text at 9.
    line->setContentsMargins(int(kBarWidth) + 6, 0, 0, 0);
    line->setSpacing(6);
    m_status = new AgendaLabel(this);
    m_status->setLook(m_rows.theme.typography.font(13, QFont::Medium), m_rows.theme.palette.textPrimary);
    line->addWidget(m_status, 1, Qt::AlignVCenter);
    line->addSpacing(4);
    m_focus = new SidebarActionButton(tr("Focus"), QStringLiteral("moon.fill"), focusAccentColor(),
                                      m_rows.theme, this);
    m_focus->setObjectName(QStringLiteral("agendaCollapsedFocus"));
    m_focus->setAccessibleName(tr("Schedule a focus block"));
    line->addWidget(m_focus, 0, Qt::AlignVCenter);
    connect(m_focus, &QAbstractButton::clicked, this, &AgendaCollapsedLayout::scheduleFocus);
}

std::optional<QColor> AgendaCollapsedLayout::accentColor(const AgendaDayModel& model) {
    const auto& primary = model.plan.primary.value;
    if (std::holds_alternative<AgendaPrimary::FocusSession>(primary) ||
        std::holds_alternative<AgendaPrimary::FocusBlock>(primary))
        return focusAccentColor();
    if (std::holds_alternative<AgendaPrimary::Now>(primary) ||
        std::holds_alternative<AgendaPrimary::UpNext>(primary)) {
        // Without an event this falls through to no colour, and paintEvent then draws no bar.
        if (const CalendarRenderEvent* event = model.primaryEvent())
            return model.context.color(event->calendarID, event->colorID);
    }
    return std::nullopt;
}

void AgendaCollapsedLayout::setModel(const AgendaDayModel& model, const GregorianCalendar&) {
    const AgendaContext& context = model.context;
    // Context and event are kept as copies because a click can come long after the caller's model
    // is gone.
    m_context = context;
    m_accent = accentColor(model);
    m_status->setText(AgendaTexts::collapsedStatus(model.plan, context));
    const CalendarRenderEvent* event = model.primaryEvent();
    m_event = event ? std::optional<CalendarRenderEvent>(*event) : std::nullopt;

    std::optional<QColor> join;
    const std::optional<AgendaSlot> slot = model.plan.primary.slot();
    // offersJoin is told whether there is an event and must refuse without one, since event is
    // dereferenced next.
    if (slot && AgendaTexts::offersJoin(*slot, event != nullptr, context.now))
        join = conferenceAccentColor(event->conferenceLink.value_or(QString()));
    m_focusUntil.reset();
    // Join wins over Focus, so at most one of them shows. The proposed block runs from the model's
    // now to the start of the primary slot: at 9:40 with an item at 11:00 it ends at 11:00.
    // offersFocus may hold only for a plan whose primary has a slot, as slot is read here without
    // a test.
    if (!join && AgendaTexts::offersFocus(model.plan, context.now)) m_focusUntil = slot->start;

    // A new button is made only for the first link or a changed colour. A model without a link
    // just hides it and leaves m_joinColor alone, so the same colour later brings the same button
    // back.
    if (join && (!m_join || join != m_joinColor)) {
        delete m_join;
        m_join = new SidebarJoinButton(*join, m_rows.theme, this);
        m_join->setObjectName(QStringLiteral("agendaCollapsedJoin"));
        static_cast<QHBoxLayout*>(layout())->addWidget(m_join, 0, Qt::AlignVCenter);
        connect(m_join, &QAbstractButton::clicked, this, &AgendaCollapsedLayout::join);
        m_joinColor = join;
    }
    if (m_join) m_join->setVisible(join.has_value());
    m_focus->setVisible(m_focusUntil.has_value());
    setAccessibleName(m_status->text());
    // The labels and buttons look after themselves; this repaints the bar, which paintEvent draws
    // from m_accent.
    update();
}

QString AgendaCollapsedLayout::statusText() const {
    return m_status->text();
}

bool AgendaCollapsedLayout::showsJoin() const {
    return m_join && m_join->isVisibleTo(this);
}

bool AgendaCollapsedLayout::showsFocus() const {
    return m_focus->isVisibleTo(this);
}

void AgendaCollapsedLayout::join() {
    if (m_event && m_rows.services->modelContext)
        AgendaPrimaryCard::joinMeeting(*m_event, m_context, *m_rows.services->modelContext, *m_rows.services);
}

void AgendaCollapsedLayout::scheduleFocus() {
    if (!m_focusUntil) return;
    // The block starts at the last model's now, not at the moment of the click. The request is
    // stored before the callback is looked up, so lastRequest() reports it even when no callback
    // is set.
    m_lastRequest = AgendaFocusRequest{QUuid::createUuid(), FocusTimeRange{m_context.now, *m_focusUntil}};
    if (m_rows.services->scheduleFocus) m_rows.services->scheduleFocus(*m_lastRequest, this);
}

void AgendaCollapsedLayout::paintEvent(QPaintEvent*) {
    if (!m_accent) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(*m_accent);
    // Centred in the 30-point line: (30 - 18) / 2 puts the bar from 6 to 24. The radius is half
    // its width, which rounds the ends fully.
    painter.drawRoundedRect(QRectF(0, (height() - kBarHeight) / 2, kBarWidth, kBarHeight), 1.5, 1.5);
}

}  // namespace orvu
