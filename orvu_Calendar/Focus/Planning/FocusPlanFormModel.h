#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Typography/AppTextScale.h"
#include "orvu_Calendar/Focus/Planning/FocusPlan.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class DateFormat;
class FocusPlanModel;
class ModelContext;
class NotificationCenter;
class UserDefaults;

// Everything the focus plan form shows and does, over the window's planning
// mode: the slots of the plan, the calendars a block may go to, the titles
// typed or chosen by rule, every text of the form, and scheduling. Titles
// live in the plan (FocusPlanModel::titles), so a form made again for the
// same selection shows the same titles.
//
// `schedule()` books the plan's slots once, as one undo step through the
// block service (in demo mode into the local store only), marks them as
// just scheduled and leaves the mode; until the plan changes again it then
// refuses, so a second Return books nothing. Only the switch "Start Pomodoro
// automatically" writes a preference, at once.
//
// Main thread only, over the main context.
class FocusPlanFormModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kStartsPomodoroKey = "focus.startPomodoroAutomatically";
    static constexpr const char* kDefaultCalendarKey = "defaultCalendarID";
    static constexpr const char* kTimeFormatKey = "timeFormat";

    struct Dependencies {
        FocusPlanModel* plan = nullptr;
        ModelContext* context = nullptr;
        // The repository blocks are written through (absent: Schedule is off).
        std::function<std::shared_ptr<CalendarRepository>()> repository;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        bool demoMode = false;
        // The demo account whose primary calendar demo mode preselects.
        QString demoPrimaryAccount;
        // The signed-in accounts, and whether one is a Workspace account.
        std::function<QStringList()> accounts;
        std::function<QString(const QString& account)> displayName;
        std::function<bool(const QString& account)> isWorkspace;
        NotificationCenter* center = nullptr;  // demo writes' notice; absent: the default centre
        std::function<QString()> timeZoneID;   // absent: the system zone
        std::function<QString()> newUuid;      // absent: random
    };

    explicit FocusPlanFormModel(Dependencies dependencies, QObject* parent = nullptr);
    ~FocusPlanFormModel() override;

    FocusPlanModel& plan() const { return *m_deps.plan; }

    // Reads the planning data again; picks the calendar the first time.
    void load();
    // The rule-based titles of the slots (no model ships), keeping typed ones.
    void generateTitles();
    // Books every slot, once; false when nothing was booked.
    bool schedule();
    // Cancel and the close button: the selection goes, the mode stays.
    void cancel();

    // --- State -----------------------------------------------------------
    const QString& calendarID() const { return m_calendarID; }
    void setCalendarID(const QString& id);
    FocusTimeAutoDeclineMode declineMode() const { return m_declineMode; }
    void setDeclineMode(FocusTimeAutoDeclineMode mode);
    bool doNotDisturb() const { return m_doNotDisturb; }
    void setDoNotDisturb(bool value);
    bool startsPomodoro() const;
    void setStartsPomodoro(bool value);
    bool titleIsWorking() const { return false; }

    // --- Derived ---------------------------------------------------------
    std::vector<std::shared_ptr<Calendar>> writableCalendars() const;
    std::shared_ptr<Calendar> selectedCalendar() const;
    bool canSchedule() const;
    // "Focus Time" on a Workspace account's editable primary calendar, else "Busy block".
    bool usesFocusTime() const;
    QString blockTypeText() const;
    std::vector<FocusTimeRange> slots() const;
    QString sharedTitle() const;
    void setSharedTitle(const QString& text);
    QString title(const FocusTimeRange& slot) const;
    void setTitle(const FocusTimeRange& slot, const QString& text);
    std::optional<QString> reason(const FocusTimeRange& slot) const;

    // --- Texts -----------------------------------------------------------
    QString clockText(Date date) const;
    QString clockRange(const FocusTimeRange& range) const;
    QString dayLabel(Date date) const;
    QString rangeSummary() const;
    QString durationText() const;
    QString blockCountText() const;  // "3 blocks"
    std::optional<QString> dayNote(const FocusPlan::Day& day) const;
    QStringList dayNoteLines() const;
    QString titlePlaceholder() const;
    QString busyText() const;
    QString calendarEntryTitle(const Calendar& calendar) const;
    static QString declineModeText(FocusTimeAutoDeclineMode mode);
    QString scheduleButtonTitle() const;
    // The days that show a row: with a slot or a skipped event.
    std::vector<FocusPlan::Day> shownDays() const;

    // The popover's width for a text scale: 330 times its factor, rounded.
    static int popoverWidth(AppTextScale scale);

Q_SIGNALS:
    // Any state, plan or title change: the form redraws.
    void changed();

private:
    Date now() const;
    TimeDisplayMode timeMode() const;
    // The date formats of the texts, made on first use.
    const DateFormat& format(std::unique_ptr<DateFormat>& slot, const char* skeleton) const;

    Dependencies m_deps;
    std::optional<FocusScheduling::PlanningData> m_data;
    QString m_calendarID;
    FocusTimeAutoDeclineMode m_declineMode = FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations;
    bool m_doNotDisturb = false;
    // Set by a scheduling; any change of the plan opens the button again.
    bool m_scheduled = false;
    mutable std::unique_ptr<DateFormat> m_weekdayFormat;
    mutable std::unique_ptr<DateFormat> m_dayNumberFormat;
    mutable std::unique_ptr<DateFormat> m_summaryFormat;
};

}  // namespace orvu
