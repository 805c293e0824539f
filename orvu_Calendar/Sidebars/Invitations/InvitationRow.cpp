/*
 * Builds one invitation's widgets once in the constructor and refills them on each setContent
 * call, so a row can be reused for another event. setContent stores the event and callbacks, fills
 * the labels, then lets rebuildPills add or drop the reply bar and applyFonts style the result.
 * setTheme stores the theme and runs applyFonts again, so the two setters may come in either
 * order.
 */
#include "orvu_Calendar/Sidebars/Invitations/InvitationRow.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationDateText.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationPill.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRowParts.h"

namespace orvu {

using namespace InvitationRowParts;

namespace {

const QColor kVideoGreen(52, 199, 89);

}  // namespace

// Keeps a reference to the date formatter, which must outlive the row. Until setContent runs,
// m_actions is empty and clicks do nothing.
InvitationRow::InvitationRow(const InvitationDateText& dates, QWidget* parent)
    : QWidget(parent), m_dates(dates) {
    setObjectName(QStringLiteral("invitationRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(4);

    auto* area = new AreaButton(this);
    area->setObjectName(QStringLiteral("invitationMainArea"));
    m_main = area;
    auto* main = new QHBoxLayout(m_main);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(kMainSpacing);
    auto* bar = new ColorBar(m_main);
    m_bar = bar;
    main->addWidget(bar);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    m_title = new PlainLabel(m_main);
    m_title->setObjectName(QStringLiteral("invitationTitle"));
    m_date = new PlainLabel(m_main);
    m_date->setObjectName(QStringLiteral("invitationDate"));
    texts->addWidget(m_title);
    texts->addWidget(m_date);
    // The stretch of 1 gives spare width to the texts; the bar and the video symbol have none.
    main->addLayout(texts, 1);
    m_video = new QLabel(m_main);
    m_video->setObjectName(QStringLiteral("invitationVideo"));
    main->addWidget(m_video);
    column->addWidget(m_main);

    m_sender = new PlainLabel(this);
    m_sender->setObjectName(QStringLiteral("invitationSender"));
    m_sender->setContentsMargins(kContentInset, 0, 0, 0);
    column->addWidget(m_sender);

    // The callback is looked up at click time, so setContent can replace m_actions without
    // connecting again.
    connect(area, &AreaButton::clicked, this, [this] {
        if (m_actions.onSelect) m_actions.onSelect();
    });
    connect(area, &AreaButton::doubleClicked, this, [this] {
        if (m_actions.onShowDetails) m_actions.onShowDetails();
    });
}

void InvitationRow::setContent(std::shared_ptr<Event> event, const QColor& color, const QStringList& accounts,
                               Actions actions) {
    // The event must not be null, as it is dereferenced below. The parameter is empty after the
    // move, so later lines read m_event.
    m_event = std::move(event);
    m_color = color;
    m_actions = std::move(actions);
    static_cast<ColorBar*>(m_bar)->setColor(color);
    static_cast<PlainLabel*>(m_title)->setFullText(m_event->title());
    const QString day = m_dates.day(*m_event);
    const QString time = m_dates.time(*m_event);
    // An empty time leaves just the day. Otherwise "Tue 5 Mar" and "10:00" are joined by two
    // spaces here and by one in the accessible name.
    static_cast<PlainLabel*>(m_date)->setFullText(time.isEmpty() ? day : day + QStringLiteral("  ") + time);
    m_main->setAccessibleName(
        mainAreaName(m_event->title(), time.isEmpty() ? day : day + QStringLiteral(" ") + time));
    // A row that reacts to no click is no button for the keyboard either.
    m_main->setFocusPolicy(m_actions.onSelect || m_actions.onShowDetails ? Qt::TabFocus : Qt::NoFocus);
    m_video->setVisible(m_event->effectiveConferenceLink().has_value());
    const QString sender = senderLine(m_event->createdByLabel(accounts));
    static_cast<PlainLabel*>(m_sender)->setFullText(sender);
    m_sender->setVisible(!sender.isEmpty());
    // Pills come before fonts: a new bar starts with the fallback theme, and applyFonts hands it
    // m_theme.
    rebuildPills();
    applyFonts();
}

// Without onRespond there is no bar, even if onIgnore is set. An existing bar is kept while its
// Ignore setting still fits, and is replaced when onIgnore appears or disappears, since that
// choice is made in the bar's constructor.
void InvitationRow::rebuildPills() {
    const bool wanted = static_cast<bool>(m_actions.onRespond);
    const bool withIgnore = static_cast<bool>(m_actions.onIgnore);
    if (m_pills && (!wanted || withIgnore != m_pillsWithIgnore)) {
        delete m_pills;
        m_pills = nullptr;
    }
    if (!wanted || m_pills) return;
    m_pillsWithIgnore = withIgnore;
    m_pills = new InvitationPillBar(withIgnore, 6, this);
    m_pills->setObjectName(QStringLiteral("invitationPills"));
    m_pills->setContentsMargins(kContentInset, 2, 0, 0);
    // The cast holds because the constructor installed a QVBoxLayout. Adding the bar last puts it
    // under the sender line.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pills);
    connect(m_pills, &InvitationPillBar::responded, this, [this](const QString& status) {
        if (m_actions.onRespond) m_actions.onRespond(status);
    });
    connect(m_pills, &InvitationPillBar::ignoreClicked, this, [this] {
        if (m_actions.onIgnore) m_actions.onIgnore();
    });
}

void InvitationRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    applyFonts();
}

void InvitationRow::applyFonts() {
    styleLabel(*m_title, m_theme, 12, QFont::Medium, m_theme.palette.textPrimary);
    styleLabel(*m_date, m_theme, 10, QFont::Normal, m_theme.palette.textSecondary);
    styleLabel(*m_sender, m_theme, 10, QFont::Normal, m_theme.palette.textSecondary);
    const double video = m_theme.typography.scaled(9);
    // The pixmap side is the truncated symbol size plus 2: a scaled size of 9.9 gives 11 by 11.
    m_video->setPixmap(
        symbolIcon(u"video.fill", video, kVideoGreen).pixmap(QSize(int(video) + 2, int(video) + 2)));
    if (m_pills) m_pills->setTheme(m_theme);
}

}  // namespace orvu
