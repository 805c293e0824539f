/*
 * Shows one recurring series of invitations as a collapsible row and hands the user's answers to
 * the callbacks in m_actions. The constructor builds the fixed widgets, and setContent fills them
 * and creates the pill bar, which sits between the sender and the occurrences. Lines for single
 * occurrences exist only while the row is expanded: rebuildOccurrences discards them and builds
 * them again from m_instances. Changes of content, expansion and theme all end in applyFonts,
 * which styles the widgets that exist at that moment, so it has to run after any rebuild.
 */
#include "orvu_Calendar/Sidebars/Invitations/RecurringInvitationRow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/ColorHex.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationDateText.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationItem.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationPill.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRowParts.h"

namespace orvu {

using namespace InvitationRowParts;

namespace {

// The day and time of one occurrence, as a flat button named by them.
class OccurrenceDate : public AreaButton {
public:
    // An empty time hides the second label and leaves it out of the accessible name, so the name
    // has no trailing space.
    OccurrenceDate(const QString& day, const QString& time, QWidget* parent) : AreaButton(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(1);
        m_day = new PlainLabel(this);
        m_day->setFullText(day);
        column->addWidget(m_day);
        m_time = new PlainLabel(this);
        m_time->setFullText(time);
        m_time->setVisible(!time.isEmpty());
        column->addWidget(m_time);
        setAccessibleName(time.isEmpty() ? day : day + QStringLiteral(" ") + time);
    }
    void setTheme(const AppTheme& theme) {
        styleLabel(*m_day, theme, 10, QFont::Normal, theme.palette.textPrimary);
        styleLabel(*m_time, theme, 10, QFont::Normal, theme.palette.textSecondary);
    }

private:
    PlainLabel* m_day;
    PlainLabel* m_time;
};

}  // namespace

// The row keeps a reference to `dates` and reads it at each setContent and expansion, so the
// object must outlive the row.
RecurringInvitationRow::RecurringInvitationRow(const InvitationDateText& dates, QWidget* parent)
    : QWidget(parent), m_dates(dates) {
    setObjectName(QStringLiteral("recurringInvitationRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(4);

    m_header = new AreaButton(this);
    m_header->setObjectName(QStringLiteral("invitationSeriesHeader"));
    // Checked while expanded, so an assistive tool reads the state.
    m_header->setCheckable(true);
    connect(m_header, &AreaButton::clicked, this, [this] { toggleExpanded(); });
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(kMainSpacing);
    m_bar = new ColorBar(m_header);
    header->addWidget(m_bar);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleLine = new QHBoxLayout();
    titleLine->setSpacing(4);
    m_title = new PlainLabel(m_header);
    m_title->setObjectName(QStringLiteral("invitationTitle"));
    // The title takes what it needs, shrinking (elided) before the badge does.
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    titleLine->addWidget(m_title);
    m_count = new QLabel(m_header);
    m_count->setObjectName(QStringLiteral("invitationCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setContentsMargins(4, 1, 4, 1);
    titleLine->addWidget(m_count);
    // The stretch takes the spare width, which keeps the badge right beside the title instead of
    // at the far edge.
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    m_span = new PlainLabel(m_header);
    m_span->setObjectName(QStringLiteral("invitationSpan"));
    texts->addWidget(m_span);
    header->addLayout(texts, 1);
    m_chevron = new QLabel(m_header);
    header->addWidget(m_chevron);
    column->addWidget(m_header);

    m_sender = new PlainLabel(this);
    m_sender->setObjectName(QStringLiteral("invitationSender"));
    m_sender->setContentsMargins(kContentInset, 0, 0, 0);
    column->addWidget(m_sender);

    m_occurrences = new QWidget(this);
    m_occurrences->setObjectName(QStringLiteral("invitationOccurrences"));
    m_occurrenceLayout = new QVBoxLayout(m_occurrences);
    m_occurrenceLayout->setContentsMargins(kContentInset, 2, 0, 0);
    m_occurrenceLayout->setSpacing(4);
    // Hidden to agree with m_expanded, which starts false. setExpanded returns early when the
    // state is unchanged, so it would not correct a mismatch here.
    m_occurrences->setVisible(false);
    column->addWidget(m_occurrences);
}

// Replaces everything the row shows and may be called repeatedly; the expansion is kept.
// `instances` needs at least one element, and none may be null, because the first is dereferenced
// without a check.
void RecurringInvitationRow::setContent(std::vector<std::shared_ptr<Event>> instances,
                                        const QHash<QString, QColor>& colorMap, const QStringList& accounts,
                                        Actions actions) {
    m_instances = std::move(instances);
    m_actions = std::move(actions);
    // Read from m_instances, since the parameter has been moved from by now.
    const Event& first = *m_instances.front();
    m_color = colorMap.value(first.calendarID(), standardBlue());
    // The members are declared by base type, so the casts here and below rely on the constructor
    // having created exactly these classes.
    static_cast<ColorBar*>(m_bar)->setColor(m_color);
    static_cast<PlainLabel*>(m_title)->setFullText(first.title());
    m_count->setText(QLocale().toString(static_cast<qlonglong>(m_instances.size())));
    InvitationItem item{InvitationItem::Kind::recurring, m_instances};
    static_cast<PlainLabel*>(m_span)->setFullText(m_dates.span(item.byStart()));
    // translate() fills in %n with the count and arg() then fills in %1 with the span, so three
    // instances can read "3 occurrences, Dec 29 – Jan 5".
    m_header->setAccessibleName(
        mainAreaName(first.title(), QCoreApplication::translate("Invitations", "%n occurrences, %1", nullptr,
                                                                static_cast<int>(m_instances.size()))
                                        .arg(m_dates.span(item.byStart()))));
    const QString sender = senderLine(first.createdByLabel(accounts));
    static_cast<PlainLabel*>(m_sender)->setFullText(sender);
    m_sender->setVisible(!sender.isEmpty());

    const bool withIgnore = static_cast<bool>(m_actions.onIgnoreAll);
    // The bar takes its Ignore choice only at construction, so it is replaced when onIgnoreAll
    // appears or disappears and reused otherwise. Deleting the widget also takes it out of the
    // layout.
    if (m_pills && withIgnore != m_pillsWithIgnore) {
        delete m_pills;
        m_pills = nullptr;
    }
    if (!m_pills) {
        m_pillsWithIgnore = withIgnore;
        m_pills = new InvitationPillBar(withIgnore, 4, this);
        m_pills->setObjectName(QStringLiteral("invitationPills"));
        m_pills->setContentsMargins(kContentInset, 2, 0, 0);
        auto* column = static_cast<QVBoxLayout*>(layout());
        // Inserting at the index of m_occurrences puts the bar directly above the list. Appending
        // it would place it below, because the constructor has already added the list.
        column->insertWidget(column->indexOf(m_occurrences), m_pills);
        // The handlers look up m_actions at the moment of the click, so a reused bar calls the
        // callbacks of the latest setContent without being connected again.
        connect(m_pills, &InvitationPillBar::responded, this, [this](const QString& status) {
            if (m_actions.onRespondAll) m_actions.onRespondAll(status);
        });
        connect(m_pills, &InvitationPillBar::ignoreClicked, this, [this] {
            if (m_actions.onIgnoreAll) m_actions.onIgnoreAll();
        });
    }
    rebuildOccurrences();
    applyFonts();
}

// Empties the layout, then fills it only when expanded. takeAt hands over the layout item but not
// its widget, so both are deleted; without the widget's deletion the old lines would stay as
// children and occurrenceRows would still find them.
void RecurringInvitationRow::rebuildOccurrences() {
    while (QLayoutItem* item = m_occurrenceLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_expanded) return;
    auto* divider = new QFrame(m_occurrences);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("invitationDivider"));
    m_occurrenceLayout->addWidget(divider);
    InvitationItem item{InvitationItem::Kind::recurring, m_instances};
    for (const std::shared_ptr<Event>& occurrence : item.byStart()) {
        auto* line = new QWidget(m_occurrences);
        line->setObjectName(QStringLiteral("invitationOccurrence"));
        line->setProperty("eventID", occurrence->id());
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto* date = new OccurrenceDate(m_dates.day(*occurrence), m_dates.time(*occurrence), line);
        date->setObjectName(QStringLiteral("invitationOccurrenceDate"));
        // The lambda holds its own shared_ptr, so the event lives at least as long as the button,
        // even after m_instances has been replaced.
        connect(date, &AreaButton::clicked, this, [this, occurrence] {
            if (m_actions.onEventSelect) m_actions.onEventSelect(occurrence);
        });
        date->setTheme(m_theme);
        row->addWidget(date, 1);
        std::vector<InvitationPill::Kind> kinds{InvitationPill::Kind::accept, InvitationPill::Kind::maybe,
                                                InvitationPill::Kind::decline};
        // Ignore is offered per occurrence only when there is a callback for it, independently of
        // the Ignore pill for the series.
        if (m_actions.onIgnoreSingle) kinds.push_back(InvitationPill::Kind::ignore);
        for (const InvitationPill::Kind kind : kinds) {
            auto* button = new InvitationPill(kind, InvitationPill::Shape::round, line);
            button->setTheme(m_theme);
            row->addWidget(button);
            connect(button, &QAbstractButton::clicked, this, [this, kind, occurrence] {
                // Ignoring has its own callback without a status; the other kinds share
                // onRespondSingle and differ in the status string.
                if (kind == InvitationPill::Kind::ignore) {
                    if (m_actions.onIgnoreSingle) m_actions.onIgnoreSingle(occurrence);
                } else if (m_actions.onRespondSingle) {
                    m_actions.onRespondSingle(occurrence, InvitationPill::status(kind));
                }
            });
        }
        m_occurrenceLayout->addWidget(line);
    }
}

// Finds the lines by object name among the direct children, which leaves out the divider. They
// come in creation order, which is start order, and the list is empty while collapsed.
QList<QWidget*> RecurringInvitationRow::occurrenceRows() const {
    QList<QWidget*> rows;
    for (QWidget* child : m_occurrences->findChildren<QWidget*>(QStringLiteral("invitationOccurrence"),
                                                                Qt::FindDirectChildrenOnly))
        rows.append(child);
    return rows;
}

void RecurringInvitationRow::setExpanded(bool expanded) {
    if (m_expanded == expanded) return;
    // Set before the calls below, since rebuildOccurrences and the chevron in applyFonts both read
    // it.
    m_expanded = expanded;
    // Needed when the change comes from code and not from a click. setChecked does not emit
    // clicked, so it does not lead back into toggleExpanded.
    m_header->setChecked(expanded);
    m_occurrences->setVisible(expanded);
    rebuildOccurrences();
    applyFonts();
}

void RecurringInvitationRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    applyFonts();
}

void RecurringInvitationRow::applyFonts() {
    styleLabel(*m_title, m_theme, 12, QFont::Medium, m_theme.palette.textPrimary);
    styleLabel(*m_span, m_theme, 10, QFont::Normal, m_theme.palette.textSecondary);
    styleLabel(*m_sender, m_theme, 10, QFont::Normal, m_theme.palette.textSecondary);
    styleLabel(*m_count, m_theme, 9, QFont::Bold, Qt::white);
    QColor badge = m_color;
    badge.setAlphaF(0.8);
    // The corner radius is half the label's height, which makes a capsule: a height of 15 gives 7.
    // The size hint depends on the font, so the label is styled first. HexArgb keeps the alpha of
    // 0.8 in the colour's name, as a leading "cc".
    m_count->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: %2px; color: white; }")
                               .arg(badge.name(QColor::HexArgb))
                               .arg(m_count->sizeHint().height() / 2));
    const double chevron = m_theme.typography.scaled(9);
    // The square pixmap is the truncated icon size plus 2 pixels: a scaled size of 10.8 gives 12
    // by 12.
    m_chevron->setPixmap(
        symbolIcon(m_expanded ? u"chevron.down" : u"chevron.right", chevron, m_theme.palette.textSecondary)
            .pixmap(QSize(int(chevron) + 2, int(chevron) + 2)));
    if (m_pills) m_pills->setTheme(m_theme);
    // OccurrenceDate declares no Q_OBJECT, so it is looked up by name. The cast holds as long as
    // no other widget below m_occurrences gets this name.
    for (auto* date : m_occurrences->findChildren<QWidget*>(QStringLiteral("invitationOccurrenceDate")))
        static_cast<OccurrenceDate*>(date)->setTheme(m_theme);
    for (auto* pill : m_occurrences->findChildren<InvitationPill*>()) pill->setTheme(m_theme);
    QPalette palette = m_occurrences->palette();
    // A plain QFrame line is drawn in WindowText, and the divider inherits this palette from its
    // parent.
    palette.setColor(QPalette::WindowText, m_theme.palette.border);
    m_occurrences->setPalette(palette);
}

}  // namespace orvu
