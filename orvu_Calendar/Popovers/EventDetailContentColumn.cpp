#include "orvu_Calendar/Popovers/EventDetailContentColumn.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Popovers/EventDetailConferenceSection.h"
#include "orvu_Calendar/Popovers/EventDetailDescriptionSection.h"
#include "orvu_Calendar/Popovers/EventDetailGuestsSection.h"
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"
#include "orvu_Calendar/Popovers/EventDetailSummarySection.h"
#include "orvu_Calendar/Popovers/EventDetailText.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMRewriter.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

namespace {

using namespace EventDetailRows;

constexpr double kGutterBaseSize = 16;
// Gmail's web host; a source link on it (or a subdomain) opens "in Gmail".
constexpr auto kGmailWebHost = "mail.google.com";

std::optional<QString> trimmedText(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

QString declineModeText(const QString& mode) {
    if (mode == QLatin1String(FocusTimeAutoDeclineModes::kDeclineAll))
        return EventDetailContentColumn::tr("Declines existing and new conflicts");
    if (mode == QLatin1String(FocusTimeAutoDeclineModes::kDeclineOnlyNew))
        return EventDetailContentColumn::tr("Declines new conflicts");
    return {};
}

}  // namespace

std::optional<QUrl> EventDetailRowTexts::sourceLinkURL(const Event& event) {
    const std::optional<QString> source = event.sourceURL();
    if (!source) return std::nullopt;
    const QUrl url(source->trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) return std::nullopt;
    if (url.host().isEmpty()) return std::nullopt;
    return url;
}

QString EventDetailRowTexts::sourceLinkTitle(const Event& event) {
    const auto url = sourceLinkURL(event);
    const QString host = url ? url->host().toLower() : QString();
    const QString gmail = QString::fromLatin1(kGmailWebHost);
    if (!host.isEmpty() && (host == gmail || host.endsWith(QLatin1Char('.') + gmail)))
        return EventDetailContentColumn::tr("Open in Gmail");
    return EventDetailContentColumn::tr("Open source");
}

QString EventDetailRowTexts::focusTimeDetailText(const Event& event) {
    QStringList parts;
    const QString decline = declineModeText(event.focusTimeAutoDeclineMode().value_or(QString()));
    if (!decline.isEmpty()) parts.append(decline);
    if (event.focusTimeChatStatus() == QStringLiteral("doNotDisturb"))
        parts.append(EventDetailContentColumn::tr("Do Not Disturb"));
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<QString> EventDetailRowTexts::outOfOfficeDeclineText(const Event& event) {
    const std::optional<QString> mode = event.outOfOfficeAutoDeclineMode();
    if (!mode) return std::nullopt;
    if (*mode == QLatin1String(FocusTimeAutoDeclineModes::kDeclineNone))
        return EventDetailContentColumn::tr("Doesn\u2019t decline conflicts");
    const QString text = declineModeText(*mode);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

EventDetailContentColumn::EventDetailContentColumn(EventDetailContentInputs inputs, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)) {
    setObjectName(QStringLiteral("eventDetailContentColumn"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_shownEventID = m_inputs.event ? m_inputs.event->id() : QString();
    refreshSummary();
    rebuild();
}

EventDetailContentColumn::~EventDetailContentColumn() = default;

double EventDetailContentColumn::iconGutterWidth(const AppTypography& typography) {
    return typography.scaledBaseSize(kGutterBaseSize);
}

void EventDetailContentColumn::setEvent(std::shared_ptr<Event> event) {
    const QString id = event ? event->id() : QString();
    if (id != m_shownEventID) {
        m_showsAttendeeDetails = false;
        m_showsAllAttendees = false;
        m_descriptionExpanded = false;
        m_shownEventID = id;
    }
    m_inputs.event = std::move(event);
    refreshSummary();
    rebuild();
}

void EventDetailContentColumn::setCalendarContext(std::optional<EventDetailCalendarContext> context) {
    if (context == m_inputs.calendarContext) return;
    m_inputs.calendarContext = std::move(context);
    rebuild(Sections::keepFactFree);
}

void EventDetailContentColumn::setTheme(const AppTheme& theme) {
    if (theme == m_inputs.theme) return;
    m_inputs.theme = theme;
    rebuild();
}

void EventDetailContentColumn::setLoadingDescriptionSummary(bool loading) {
    if (loading == m_inputs.isLoadingDescriptionSummary) return;
    m_inputs.isLoadingDescriptionSummary = loading;
    rebuild();
}

void EventDetailContentColumn::refreshSummary() {
    m_summaryEvent.reset();
    m_summaryContext.reset();
    const quint64 generation = ++m_summaryGeneration;
    if (m_summaryWaits) {
        m_summaryWaits = false;
        m_inputs.isLoadingDescriptionSummary = false;
    }
    if (!m_inputs.event || !m_inputs.context) return;
    if (!EventDescriptionTLDRSection::needsRefresh(*m_inputs.event)) return;
    summarise(QPointer<EventDetailContentColumn>(this), generation, m_inputs.languageModel,
              m_inputs.event->eventDescription());
    if (m_summaryGeneration == generation && !m_summaryEvent && !m_summaryContext) {
        // The model has not answered yet: the working row shows meanwhile (the caller rebuilds).
        m_summaryWaits = true;
        m_inputs.isLoadingDescriptionSummary = true;
    }
}

QCoro::Task<void> EventDetailContentColumn::summarise(QPointer<EventDetailContentColumn> self,
                                                      quint64 generation,
                                                      std::shared_ptr<LanguageModel> model,
                                                      std::optional<QString> description) {
    std::optional<QString> summary =
        co_await FMRewriter::descriptionTLDR(FMModelAccess(std::move(model)), std::move(description));
    if (!self || self->m_summaryGeneration != generation) co_return;
    self->storeSummary(summary);
    if (self->m_summaryWaits) {
        self->m_summaryWaits = false;
        self->m_inputs.isLoadingDescriptionSummary = false;
        self->rebuild();
    }
}

void EventDetailContentColumn::storeSummary(const std::optional<QString>& summary) {
    if (!m_inputs.event || !m_inputs.context) return;
    if (auto refreshed = EventDescriptionTLDRSection::refreshSummary(
            *m_inputs.event, m_inputs.context->container(), summary)) {
        m_summaryContext = std::move(refreshed->context);
        m_summaryEvent = std::move(refreshed->event);
    }
}

bool EventDetailContentColumn::acceptsLink(const QUrl& url) const {
    if (!url.isValid()) return false;
    return m_inputs.isOpenableLink ? m_inputs.isOpenableLink(url) : isOpenableLink(url);
}

void EventDetailContentColumn::openIfAllowed(const QUrl& url) const {
    if (acceptsLink(url) && m_inputs.openLink) m_inputs.openLink(openableLink(url).value_or(url));
}

// What one rebuild makes the rows with: texts and icons in the theme's fonts
// and colours, every widget a child of the column, each row added to the
// column's layout in turn. It also holds the sections the rebuild kept from
// the rows before: reuse() puts one back, dropKept() lets the others go as
// the rest went.
struct EventDetailContentColumn::Rows {
    Rows(EventDetailContentColumn& ownerColumn, const AppTheme& rowsTheme)
        : owner(ownerColumn),
          theme(rowsTheme),
          primary(theme.palette.textPrimary),
          secondary(theme.palette.textSecondary),
          orange(systemColor(SystemColor::orange, theme.scheme)) {}

    // Adds `widget` with `bottomPadding` below it, the holder named `name`.
    QWidget* add(QWidget* widget, const char* name, int bottomPadding) {
        QWidget* holder = padded(widget, bottomPadding, &owner);
        holder->setObjectName(QString::fromLatin1(name));
        owner.m_layout->addWidget(holder);
        return holder;
    }
    void addDivider() { owner.m_layout->addWidget(divider(theme, &owner)); }
    // Adds the kept section back, if there is one.
    bool reuse(QWidget*& kept) {
        QWidget* widget = std::exchange(kept, nullptr);
        if (widget) owner.m_layout->addWidget(widget);
        return widget != nullptr;
    }
    void dropKept() {
        for (QWidget* widget : {keptGuests, keptDescription})
            if (widget) {
                widget->hide();
                widget->deleteLater();
            }
    }
    // The lines that are there, one below the other.
    QWidget* stackOf(std::initializer_list<QWidget*> lines, int spacing) {
        QBoxLayout* layout = nullptr;
        QWidget* stack = column(spacing, &owner, &layout);
        for (QWidget* line : lines)
            if (line) {
                line->setParent(stack);
                layout->addWidget(line);
            }
        return stack;
    }
    QWidget* icon(const QString& symbol, const QColor& color = QColor()) {
        return iconCell(symbol, color.isValid() ? color : secondary, theme, &owner);
    }
    QLabel* text(const QString& value, double size, QFont::Weight weight, const QColor& color) {
        return textLabel(value, size, weight, color, theme, &owner);
    }

    EventDetailContentColumn& owner;
    const AppTheme& theme;
    const QColor primary;
    const QColor secondary;
    const QColor orange;
    QWidget* keptGuests = nullptr;
    QWidget* keptDescription = nullptr;
};

void EventDetailContentColumn::rebuild(Sections sections) {
    Rows rows(*this, m_inputs.theme);
    takeRows(rows, sections);
    if (!m_inputs.event) {
        rows.dropKept();
        Q_EMIT contentSizeChanged();
        return;
    }
    const Event& event = *m_inputs.event;
    addTimeRow(rows, event);
    addRecurrenceRow(rows, event);
    addGmailRow(rows, event);
    addFocusTimeRow(rows, event);
    addOutOfOfficeRow(rows, event);
    addWorkingLocationRow(rows, event);
    addCalendarRows(rows);
    addCreatedByRow(rows, event);
    const QList<EventAttendee> attendees = event.attendees();
    addGuestsSection(rows, attendees);
    addConferenceSection(rows, event);
    addPlaceSection(rows, event, attendees);
    addDescriptionSection(rows, event);
    addRemindersSection(rows, event);
    rows.dropKept();
    m_layout->addStretch(0);
    Q_EMIT contentSizeChanged();
}

// Empties the layout. Laying out a long description again is the costly part
// of a rebuild: with Sections::keepFactFree the guests and the description
// are kept in `rows` for the rebuild to take back.
void EventDetailContentColumn::takeRows(Rows& rows, Sections sections) {
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            const QString name = widget->objectName();
            if (sections == Sections::keepFactFree && name == u"eventDetailGuestsSection" &&
                !rows.keptGuests) {
                rows.keptGuests = widget;
            } else if (sections == Sections::keepFactFree && name == u"eventDetailDescriptionSection" &&
                       !rows.keptDescription) {
                rows.keptDescription = widget;
            } else {
                widget->hide();
                widget->deleteLater();
            }
        }
        delete item;
    }
}

// The time range (with the duration unless all day) over the date.
void EventDetailContentColumn::addTimeRow(Rows& rows, const Event& event) {
    QWidget* first = nullptr;
    auto* range = rows.text(eventTimeRangeText(event, GregorianCalendar::current(), m_inputs.timeDisplayMode),
                            13, QFont::Medium, rows.primary);
    range->setObjectName(QStringLiteral("eventDetailTimeRange"));
    EventDetailRows::setWraps(range, false);
    if (event.presentsAsAllDay()) {
        first = range;
    } else {
        auto* line = new QWidget(this);
        auto* lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(6);
        range->setParent(line);
        lineLayout->addWidget(range, 0, Qt::AlignVCenter);
        auto* duration = rows.text(eventDurationText(event), 12, QFont::Normal, rows.secondary);
        duration->setObjectName(QStringLiteral("eventDetailDuration"));
        duration->setParent(line);
        EventDetailRows::setWraps(duration, false);
        lineLayout->addWidget(duration, 0, Qt::AlignVCenter);
        lineLayout->addStretch(1);
        first = line;
    }
    const GregorianCalendar calendar = GregorianCalendar::current();
    const DateFormat day =
        DateFormat::fromTemplate(QStringLiteral("EEEdMMM"), calendar.locale(), calendar.timeZone());
    auto* date = rows.text(day.format(event.startDate()), 12, QFont::Normal, rows.secondary);
    date->setObjectName(QStringLiteral("eventDetailDate"));
    rows.add(
        rowStack(rows.icon(QStringLiteral("clock")), rows.stackOf({first, date}, 2), Qt::AlignVCenter, this),
        "eventDetailTimeRow", 6);
}

void EventDetailContentColumn::addRecurrenceRow(Rows& rows, const Event& event) {
    if (!event.isRecurring() && !event.isRecurringException()) return;
    rows.add(
        rowStack(rows.icon(QStringLiteral("arrow.2.squarepath")),
                 rows.text(tr("Recurring event"), 12, QFont::Normal, rows.secondary), Qt::AlignVCenter, this),
        "eventDetailRecurrenceRow", 6);
}

// From Gmail: the source's title and its link (a link the opener refuses is
// shown, not offered).
void EventDetailContentColumn::addGmailRow(Rows& rows, const Event& event) {
    if (!event.isFromGmail()) return;
    QWidget* title = nullptr;
    if (const auto sourceTitle = trimmedText(event.sourceTitle())) {
        auto* label = rows.text(*sourceTitle, 11, QFont::Normal, rows.secondary);
        label->setObjectName(QStringLiteral("eventDetailSourceTitle"));
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 1);
        title = label;
    }
    QWidget* link = nullptr;
    if (const auto url = EventDetailRowTexts::sourceLinkURL(event)) {
        if (acceptsLink(*url)) {
            auto* button =
                textButton(EventDetailRowTexts::sourceLinkTitle(event), 11, QFont::Medium,
                           rows.theme.palette.accent, rows.theme, this, QStringLiteral("arrow.up.right"));
            button->setObjectName(QStringLiteral("eventDetailSourceLink"));
            const QUrl target = *url;
            connect(button, &QPushButton::clicked, this, [this, target] { openIfAllowed(target); });
            link = button;
        } else {
            auto* plain = rows.text(url->toString(), 11, QFont::Normal, rows.secondary);
            plain->setObjectName(QStringLiteral("eventDetailSourceLinkText"));
            plain->setTextInteractionFlags(Qt::TextSelectableByMouse);
            link = plain;
        }
    }
    auto* heading = rows.text(tr("From Gmail"), 12, QFont::Medium, rows.primary);
    rows.add(rowStack(rows.icon(QStringLiteral("envelope.open")), rows.stackOf({heading, title, link}, 2),
                      Qt::AlignTop, this),
             "eventDetailGmailRow", 6);
}

void EventDetailContentColumn::addFocusTimeRow(Rows& rows, const Event& event) {
    if (!event.isFocusTime()) return;
    const QString detail = EventDetailRowTexts::focusTimeDetailText(event);
    rows.add(rowStack(rows.icon(QStringLiteral("moon.fill")),
                      rows.stackOf(
                          {rows.text(tr("Focus Time"), 12, QFont::Medium, rows.primary),
                           detail.isEmpty() ? nullptr : rows.text(detail, 11, QFont::Normal, rows.secondary)},
                          2),
                      Qt::AlignTop, this),
             "eventDetailFocusRow", 6);
}

void EventDetailContentColumn::addOutOfOfficeRow(Rows& rows, const Event& event) {
    if (!event.isOutOfOffice()) return;
    const auto decline = EventDetailRowTexts::outOfOfficeDeclineText(event);
    const auto message = trimmedText(event.outOfOfficeDeclineMessage());
    QLabel* messageLabel = message ? rows.text(*message, 11, QFont::Normal, rows.secondary) : nullptr;
    if (messageLabel) messageLabel->setMaximumHeight(messageLabel->fontMetrics().lineSpacing() * 2 + 1);
    rows.add(
        rowStack(rows.icon(QStringLiteral("airplane")),
                 rows.stackOf({rows.text(tr("Out of Office"), 12, QFont::Medium, rows.primary),
                               decline ? rows.text(*decline, 11, QFont::Normal, rows.secondary) : nullptr,
                               messageLabel},
                              2),
                 Qt::AlignTop, this),
        "eventDetailOutOfOfficeRow", 6);
}

void EventDetailContentColumn::addWorkingLocationRow(Rows& rows, const Event& event) {
    if (!event.isWorkingLocation()) return;
    const QString symbol = event.workingLocationIcon().value_or(QStringLiteral("location.fill"));
    const QString place = event.workingLocationDisplayTitle().value_or(event.displayTitle());
    rows.add(rowStack(rows.icon(symbol),
                      rows.stackOf({rows.text(tr("Working Location"), 12, QFont::Medium, rows.primary),
                                    rows.text(place, 11, QFont::Normal, rows.secondary)},
                                   2),
                      Qt::AlignTop, this),
             "eventDetailWorkingLocationRow", 6);
}

// The calendars the event blocks time on, then those it also lives on.
void EventDetailContentColumn::addCalendarRows(Rows& rows) {
    const auto& context = m_inputs.calendarContext;
    if (context && !context->blockedOnCalendars.isEmpty())
        rows.add(rowStack(rows.icon(QStringLiteral("rectangle.on.rectangle"), rows.orange),
                          rows.text(
                              tr("Blocked on %1").arg(context->blockedOnCalendars.join(QStringLiteral(", "))),
                              12, QFont::Normal, rows.orange),
                          Qt::AlignVCenter, this),
                 "eventDetailBlockedOnRow", 6);
    if (context && !context->sharedOnCalendars.isEmpty())
        rows.add(
            rowStack(rows.icon(QStringLiteral("person.2")),
                     rows.text(tr("Also on %1").arg(context->sharedOnCalendars.join(QStringLiteral(", "))),
                               12, QFont::Normal, rows.secondary),
                     Qt::AlignVCenter, this),
            "eventDetailAlsoOnRow", 6);
}

// Who created the event, unless it names the user's account or the calendar
// itself.
void EventDetailContentColumn::addCreatedByRow(Rows& rows, const Event& event) {
    const auto& context = m_inputs.calendarContext;
    const QString account = context ? context->accountEmail.value_or(QString()) : QString();
    const std::optional<QString> label = event.createdByLabel(QStringList{account});
    const bool namesCalendar = label && context && matchesCalendarName(context->name, *label);
    if (!label || namesCalendar) return;
    auto* line = rows.text(tr("Created by %1").arg(*label), 12, QFont::Normal, rows.secondary);
    EventDetailRows::setWraps(line, false);
    rows.add(rowStack(rows.icon(QStringLiteral("envelope")), line, Qt::AlignVCenter, this),
             "eventDetailCreatedByRow", 6);
}

// The guest list, kept from the rows before when the rebuild keeps it; its
// expand flags outlive it.
void EventDetailContentColumn::addGuestsSection(Rows& rows, const QList<EventAttendee>& attendees) {
    if (attendees.isEmpty()) return;
    rows.addDivider();
    if (rows.reuse(rows.keptGuests)) return;
    auto* guests = new EventDetailGuestsSection(attendees, rows.theme, m_inputs.photoSources,
                                                m_showsAttendeeDetails, m_showsAllAttendees, this);
    connect(guests, &EventDetailGuestsSection::flagsChanged, this, [this, guests] {
        m_showsAttendeeDetails = guests->showsDetails();
        m_showsAllAttendees = guests->showsAll();
        Q_EMIT contentSizeChanged();
    });
    rows.add(rowStack(rows.icon(QStringLiteral("person.2")), guests, Qt::AlignTop, this),
             "eventDetailGuestsSection", 8);
}

// The meeting, whose Join opens its link for the calendar's account.
void EventDetailContentColumn::addConferenceSection(Rows& rows, const Event& event) {
    const auto meeting = EventDetailConferenceSection::meetingOf(event);
    if (!meeting) return;
    rows.addDivider();
    auto* section = new EventDetailConferenceSection(
        *meeting,
        EventDetailConferenceSection::detailRows(*meeting, event.zoomMeetingID(), event.zoomPasscode()),
        rows.theme, this);
    connect(section, &EventDetailConferenceSection::joinRequested, this, [this](const QUrl& link) {
        const QString account =
            m_inputs.calendarContext ? m_inputs.calendarContext->accountEmail.value_or(QString()) : QString();
        if (m_inputs.joinConference)
            m_inputs.joinConference(link, account);
        else
            openIfAllowed(conferenceOpenURL(link, account, {}));
    });
    rows.add(section, "eventDetailConferenceSection", 8);
}

// The event's rooms, else its place with the map card.
void EventDetailContentColumn::addPlaceSection(Rows& rows, const Event& event,
                                               const QList<EventAttendee>& attendees) {
    const QString location = event.location().value_or(QString());
    const QList<EventAttendee> rooms = EventAttendee::rooms(location, attendees);
    if (!rooms.isEmpty()) {
        rows.addDivider();
        QBoxLayout* roomsLayout = nullptr;
        QWidget* roomsColumn = column(4, this, &roomsLayout);
        for (const EventAttendee& room : rooms) {
            auto* name = textLabel(room.roomName(), 12, QFont::Normal, rows.primary, rows.theme, roomsColumn);
            name->setObjectName(QStringLiteral("eventDetailRoomName"));
            name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 1);
            roomsLayout->addWidget(
                rowStack(iconCell(QStringLiteral("door.left.hand.open"), rows.secondary, rows.theme, this),
                         name, Qt::AlignTop, roomsColumn));
        }
        rows.add(roomsColumn, "eventDetailRoomsSection", 8);
    } else if (!location.isEmpty()) {
        rows.addDivider();
        auto* place = rows.text(location, 12, QFont::Normal, rows.primary);
        place->setObjectName(QStringLiteral("eventDetailLocation"));
        place->setTextInteractionFlags(Qt::TextSelectableByMouse);
        place->setMaximumHeight(place->fontMetrics().lineSpacing() * 3 + 1);
        QWidget* map = m_inputs.makeMapPreview ? m_inputs.makeMapPreview(location, this) : nullptr;
        rows.add(
            rows.stackOf({rowStack(rows.icon(QStringLiteral("mappin")), place, Qt::AlignTop, this), map}, 6),
            "eventDetailLocationSection", 8);
    }
}

// The description with its summary above it, kept from the rows before when
// the rebuild keeps it.
void EventDetailContentColumn::addDescriptionSection(Rows& rows, const Event& event) {
    const auto description = event.eventDescription();
    if (!description || description->isEmpty()) return;
    rows.addDivider();
    if (rows.reuse(rows.keptDescription)) return;
    const double gutter = iconGutterWidth(rows.theme.typography);
    // The refresh's copy only while it has the description shown here.
    const Event& summarised =
        m_summaryEvent && m_summaryEvent->eventDescription() == description ? *m_summaryEvent : event;
    auto* summary = m_inputs.context
                        ? new EventDescriptionTLDRSection(summarised, m_inputs.isLoadingDescriptionSummary,
                                                          gutter, false, rows.theme, m_inputs.clock, this)
                        : nullptr;
    // By its state: a section made while the card shows is not shown yet either.
    if (summary && summary->state() == EventDescriptionTLDRSection::State::hidden) {
        delete summary;
        summary = nullptr;
    }
    auto* content = new EventDescriptionContentView(
        *description, rows.theme, [this](const QUrl& url) { return acceptsLink(url); }, m_descriptionExpanded,
        this);
    connect(content, &EventDescriptionContentView::linkActivated, this,
            [this](const QUrl& url) { openIfAllowed(url); });
    connect(content, &EventDescriptionContentView::expandedChanged, this, [this](bool expanded) {
        m_descriptionExpanded = expanded;
        Q_EMIT contentSizeChanged();
    });
    QWidget* row =
        padded(rowStack(rows.icon(QStringLiteral("text.alignleft")), content, Qt::AlignTop, this), 6, this);
    rows.add(rows.stackOf({summary, row}, 0), "eventDetailDescriptionSection", 0);
}

// The reminders, soonest first.
void EventDetailContentColumn::addRemindersSection(Rows& rows, const Event& event) {
    const auto minutes = event.reminderMinutes();
    if (!minutes || minutes->isEmpty()) return;
    rows.addDivider();
    QList<int> sorted = *minutes;
    std::sort(sorted.begin(), sorted.end());
    QBoxLayout* lines = nullptr;
    QWidget* linesColumn = column(2, this, &lines);
    for (const int offset : sorted) {
        auto* line =
            textLabel(reminderText(offset), 12, QFont::Normal, rows.primary, rows.theme, linesColumn);
        line->setObjectName(QStringLiteral("eventDetailReminder"));
        lines->addWidget(line);
    }
    rows.add(rowStack(rows.icon(QStringLiteral("bell")), linesColumn, Qt::AlignTop, this),
             "eventDetailRemindersSection", 6);
}

}  // namespace orvu
