#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduleRequest.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class FMModelAccess;
class ModelContext;
class NotificationCenter;
class UserDefaults;

// Everything the schedule popover shows and does for one request: the block
// length, the "When" choice among up to three free slots or a start of the
// user's own, the calendar, the block type, and the one write on confirm (a
// new block through FocusBlockService, or the moved block through
// CalendarRepository::moveEvent with "none"; in demo mode the demo store's
// own writer, and nothing is sent). Every text the view shows is derived
// here, afresh on each call.
//
//   FocusSchedulePopoverModel model(request, std::move(environment));
//   model.load();                  // each time the popover is shown
//   model.setMinutes(30);
//   if (model.canSchedule()) model.schedule();   // then onClose runs
//
// GUI thread only, over the main store context. It owns nothing in the store
// and writes only in schedule(); `changed` is emitted on every state change.
class FocusSchedulePopoverModel : public QObject {
    Q_OBJECT

public:
    // What the "When" group has selected: an offered slot by its index, or
    // the start of the "Starts" picker.
    struct Choice {
        enum class Kind { slot, other };
        Kind kind = Kind::slot;
        int index = 0;

        static Choice slot(int index) { return {Kind::slot, index}; }
        static Choice other() { return {Kind::other, 0}; }
        bool isOther() const { return kind == Kind::other; }
        bool operator==(const Choice& o) const {
            return kind == o.kind && (kind == Kind::other || index == o.index);
        }
    };

    // The titles of one generated slot; the default asks FocusTimeTitle.
    using TitleGenerator = std::function<QCoro::Task<FocusTimeTitle::Titles>(
        std::vector<FocusTimeSlot> slots, std::vector<FocusTimeCandidate> candidates, ModelContext* context,
        FocusTimeTitle::Generation generation)>;

    struct Environment {
        std::shared_ptr<ModelContext> context;  // the main context
        std::shared_ptr<Clock> clock;           // "now" (the demo clock in demo mode); required
        std::shared_ptr<UserDefaults> defaults;
        GregorianCalendar calendar = GregorianCalendar::current();
        // The repository of the window's event actions as it is when asked;
        // none: nothing can be confirmed.
        std::function<CalendarRepository*()> repository;
        std::function<QStringList()> accounts;  // the signed-in accounts
        // The accounts whose declined events the planning read leaves out
        // (the large debug store's stand-ins while it is open); absent: `accounts`.
        std::function<QStringList()> planningAccounts;
        std::function<bool(const QString& account)> isWorkspaceAccount;
        // An account's name as the user sees it (empty: its e-mail).
        std::function<QString(const QString& account)> accountDisplayName;
        // Demo mode: the block goes only into the demo store, stamped synced.
        bool demoMode = false;
        NotificationCenter* notifications = nullptr;  // demo writes' announcement
        FMModelAccess* titleModel = nullptr;          // none: rule-based titles
        TitleGenerator generateTitles;                // absent: FocusTimeTitle::titles
        std::function<QString()> newUuid;             // the block's Google-side uuid (absent: random)
        std::function<void()> onClose;
    };

    // A calendar entry of the picker, under its account's heading when the
    // entries come from two or more accounts.
    struct CalendarGroup {
        QString accountEmail;
        QString heading;  // empty with fewer than two groups
        std::vector<std::shared_ptr<Calendar>> calendars;
    };

    static constexpr const char* kStartsPomodoroKey = "focus.startPomodoroAutomatically";
    static constexpr const char* kDefaultCalendarKey = "defaultCalendarID";
    static constexpr double kBaseWidth = 330;

    FocusSchedulePopoverModel(FocusScheduleRequest request, Environment environment,
                              QObject* parent = nullptr);
    ~FocusSchedulePopoverModel() override;

    const FocusScheduleRequest& request() const { return m_request; }
    bool isMoving() const { return m_request.moving.has_value(); }
    bool isLoaded() const { return m_data.has_value(); }

    // ---- State ----
    int minutes() const { return m_minutes; }
    // A new length reselects: the first slot of the new length (or "Other
    // time…" when there is none) unless "Other time…" is chosen.
    void setMinutes(int minutes);
    Choice choice() const { return m_choice; }
    void setChoice(Choice choice);
    Date otherStart() const { return m_otherStart; }
    void setOtherStart(Date start);
    const QString& calendarID() const { return m_calendarID; }
    void setCalendarID(const QString& id);
    const std::optional<QString>& generatedTitle() const { return m_generatedTitle; }
    // The shared preference, written at once (true when unset).
    bool startsPomodoro() const;
    void setStartsPomodoro(bool on);

    // ---- Derived values ----
    std::vector<int> durationOptions() const;
    std::vector<FocusTimeRange> slots() const;
    std::vector<std::shared_ptr<Calendar>> writableCalendars() const;
    std::vector<CalendarGroup> calendarGroups() const;
    std::shared_ptr<Calendar> selectedCalendar() const;
    std::optional<FocusTimeRange> selectedRange() const;
    // A range whose end lies ahead, a repository, and a calendar or a move;
    // false from the first confirmation until the state changes again.
    bool canSchedule() const;
    // The moved event's calendar, looked up afresh; none when not moving or
    // the event (or its calendar) is gone.
    std::shared_ptr<Calendar> movedEventCalendar() const;

    QString taskTitle() const;
    QString durationText(int minutes) const;
    QString slotLabel(const FocusTimeRange& slot) const;
    QString confirmTitle() const;
    QString blockTypeText() const;
    // The picker's face: the calendar's name, with " · " and its account's
    // name when two or more accounts are signed in.
    QString calendarPickerLabel() const;
    QColor calendarPickerColor() const;
    QString clockText(Date date) const;
    // Whether clock texts use the twelve-hour clock ("timeFormat", else the locale).
    bool usesTwelveHourClock() const;

    // ---- Actions ----
    // Reads the planning data, picks the default calendar when none is chosen
    // and falls back to "Other time…" when no slot is free; then starts the
    // title generation for a gap.
    void load();
    // Names the block of a gap after the first slot offered now, once per
    // popover; a later run or a close cancels an earlier one.
    void generateTitle();
    // Books or moves the block and runs onClose. Stops (the popover stays
    // open) without a range or a repository, and when called again before
    // the state changed. Returns whether it closed.
    bool schedule();
    // Cancels a running title generation (the popover closes).
    void cancel();
    // "Cancel": cancels the title generation and runs onClose.
    void close();

    const GregorianCalendar& calendar() const { return m_env.calendar; }

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<void> runTitleGeneration(QPointer<FocusSchedulePopoverModel> self,
                                                TitleGenerator generator, FocusTimeSlot slot,
                                                std::vector<FocusTimeCandidate> candidates,
                                                std::shared_ptr<ModelContext> context,
                                                FocusTimeTitle::Generation generation);
    Date now() const;
    bool isWorkspace(const QString& account) const;
    QString displayName(const QString& account) const;
    void stateChanged();
    void reselectAfterDurationChange();
    bool createBlock(const FocusTimeRange& range);
    void moveBlock(const FocusTimeRange& range);

    FocusScheduleRequest m_request;
    Environment m_env;
    std::optional<int> m_existingMinutes;
    int m_minutes = 60;
    Choice m_choice;
    Date m_otherStart;
    QString m_calendarID;
    std::optional<QString> m_generatedTitle;
    std::optional<FocusScheduling::PlanningData> m_data;
    std::vector<FocusTimeCandidate> m_candidates;  // the planning events, by start
    CancellationToken m_titleCancellation;
    bool m_confirmed = false;
};

}  // namespace orvu
