#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EventDetailCalendarContext.h"

class QVBoxLayout;

namespace orvu {

class Clock;
class Event;
class EventAttendee;
class EventDetailDescriptionSection;
class EventDetailGuestsSection;
class LanguageModel;
class ModelContext;
struct AttendeePhotoSources;

// What the event card hands its content column. Links are other people's:
// every link a row shows goes to `openLink`, and only links `isOpenableLink`
// accepts are shown as links at all (a refused one is plain text).
struct EventDetailContentInputs {
    std::shared_ptr<Event> event;                               // shown read-only
    std::optional<EventDetailCalendarContext> calendarContext;  // may arrive later
    AppTheme theme = AppTheme::fallback();
    std::function<void(const QUrl&)> openLink;  // every link goes here
    // Which links are offered as links; empty: the link opener's rule
    // (https and mailto only, isOpenableLink of ExternalLinks.h).
    std::function<bool(const QUrl&)> isOpenableLink;
    // The Join control: opens the meeting link for the calendar's account
    // (conferenceOpenURL and openMeetingLink). Empty: the link as
    // conferenceOpenURL gives it without an installed application goes to
    // `openLink`.
    std::function<void(const QUrl& link, const QString& accountEmail)> joinConference;
    // Makes the place card for a location text, or nullptr (no provider
    // configured: no map). May be empty. Never asked for a location that
    // names one of the event's rooms.
    std::function<QWidget*(const QString& location, QWidget* parent)> makeMapPreview;
    // Where guests' photos come from; none: initials only.
    std::shared_ptr<AttendeePhotoSources> photoSources;
    // The store context `event` comes from, for the description summary:
    // refreshed whenever the event is set, saved to the local store on a
    // context of its own (only the summary fields; no pending change, no
    // change notification). Null: the summary section is not shown.
    ModelContext* context = nullptr;
    std::shared_ptr<Clock> clock;
    // The clock preference the time row follows ("timeFormat").
    TimeDisplayMode timeDisplayMode = TimeDisplayMode::system;
    bool isLoadingDescriptionSummary = false;
    // The model that writes the description summary; none: this build's,
    // which is never available, so the summary is the text-based one.
    std::shared_ptr<LanguageModel> languageModel;
};

// Texts of the card's badge rows, from the event alone.
struct EventDetailRowTexts {
    EventDetailRowTexts() = delete;
    // The event's source link (trimmed, http or https in any case, with a
    // host), else none.
    static std::optional<QUrl> sourceLinkURL(const Event& event);
    // "Open in Gmail" for Gmail's web host or a subdomain of it, else "Open source".
    static QString sourceLinkTitle(const Event& event);
    // The auto-decline and chat-status parts joined by " · "; may be empty.
    static QString focusTimeDetailText(const Event& event);
    // The auto-decline mode in words ("Doesn’t decline conflicts" included).
    static std::optional<QString> outOfOfficeDeclineText(const Event& event);
};

// The scrolling middle of the event detail card: time, recurrence, the
// event's kind (from Gmail, focus time, out of office, working location),
// the calendars it blocks or also lives on, who created it, its guests, its
// meeting, its rooms or place, its description (with its summary) and its
// reminders, each row shown only when the event has something for it. It is
// read-only: it writes nothing but the description's cached summary.
//
// Descriptions never reach Qt's rich-text engine as written: they are turned
// into escaped runs with anchors written by the column, the text view loads
// no resources and opens nothing itself. Main thread only.
//
// Rows carry object names ("eventDetailTimeRow", "eventDetailGuestsSection",
// "eventDetailConferenceSection", "eventDetailRoomsSection",
// "eventDetailLocationSection", "eventDetailDescriptionSection",
// "eventDetailRemindersSection", ...) for the card and its tests.
class EventDetailContentColumn : public QWidget {
    Q_OBJECT
public:
    explicit EventDetailContentColumn(EventDetailContentInputs inputs, QWidget* parent = nullptr);
    ~EventDetailContentColumn() override;

    // Rebuilds the rows; keeps the guest list's and description's expand
    // flags for the same event id, resets them for another id.
    void setEvent(std::shared_ptr<Event> event);
    void setCalendarContext(std::optional<EventDetailCalendarContext> context);
    void setTheme(const AppTheme& theme);
    void setLoadingDescriptionSummary(bool loading);

    const EventDetailContentInputs& inputs() const { return m_inputs; }
    bool showsAttendeeDetails() const { return m_showsAttendeeDetails; }
    bool showsAllAttendees() const { return m_showsAllAttendees; }
    bool isDescriptionExpanded() const { return m_descriptionExpanded; }

    // The width of the icon column every row lines up on.
    static double iconGutterWidth(const AppTypography& typography);

Q_SIGNALS:
    void contentSizeChanged();  // the card re-measures its scroll area

private:
    // Sections that read nothing of the calendar facts (the guests, the
    // description): kept as they are when only the facts changed.
    enum class Sections { rebuildAll, keepFactFree };
    // The rows from the top down, each shown only when the event has
    // something for it.
    void rebuild(Sections sections = Sections::rebuildAll);
    struct Rows;
    void takeRows(Rows& rows, Sections sections);
    void addTimeRow(Rows& rows, const Event& event);
    void addRecurrenceRow(Rows& rows, const Event& event);
    void addGmailRow(Rows& rows, const Event& event);
    void addFocusTimeRow(Rows& rows, const Event& event);
    void addOutOfOfficeRow(Rows& rows, const Event& event);
    void addWorkingLocationRow(Rows& rows, const Event& event);
    void addCalendarRows(Rows& rows);
    void addCreatedByRow(Rows& rows, const Event& event);
    void addGuestsSection(Rows& rows, const QList<EventAttendee>& attendees);
    void addConferenceSection(Rows& rows, const Event& event);
    void addPlaceSection(Rows& rows, const Event& event, const QList<EventAttendee>& attendees);
    void addDescriptionSection(Rows& rows, const Event& event);
    void addRemindersSection(Rows& rows, const Event& event);
    void refreshSummary();
    // Makes the summary of `description` and stores it, unless a newer
    // refresh started meanwhile. Ends inside the call when no model has to
    // be waited for.
    static QCoro::Task<void> summarise(QPointer<EventDetailContentColumn> self, quint64 generation,
                                       std::shared_ptr<LanguageModel> model, std::optional<QString> description);
    void storeSummary(const std::optional<QString>& summary);
    void openIfAllowed(const QUrl& url) const;
    bool acceptsLink(const QUrl& url) const;

    EventDetailContentInputs m_inputs;
    QVBoxLayout* m_layout = nullptr;
    bool m_showsAttendeeDetails = false;
    bool m_showsAllAttendees = false;
    bool m_descriptionExpanded = false;
    QString m_shownEventID;
    // The event as the summary refresh stored it, on the refresh's own
    // context, shown until the card's context takes the commit in.
    std::unique_ptr<ModelContext> m_summaryContext;
    std::shared_ptr<Event> m_summaryEvent;
    quint64 m_summaryGeneration = 0;
    bool m_summaryWaits = false;  // the summary's model answers later
};

}  // namespace orvu
