#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

class ModelContext;
class UserDefaults;
struct GoogleCalendar;

// The store-side operations on one account's stored calendars: merge a fetched
// Google calendar list, store a calendar the user created, delete one, switch
// a calendar's events on or off, and list the calendars whose events are
// fetched.
//
// Every operation works in the context it is given, on that context's thread
// (the sync actor's worker). Calendar ids and accounts reach the store only as
// bound predicate values. Fields that come from Google are written only when
// their value changes, so a list that changed nothing leaves the context
// without changes and writes nothing.
//
// Removing a calendar of an account (dropped from its fetched list, or
// deleted) removes the calendar record, this account's checkpoint and pending
// changes of that calendar, and this account's older preference-kept cursor of
// it, so that a calendar listed again is fetched in full. When no other
// account holds the same Google calendar, the calendar's stored events, their
// focus links and its sync state go too; when another account holds it, they
// stay with that account's calendar (events that referred to the removed
// record are handed to it), and so does everything stored under that account.
//
// List apply and delete hold a write transaction of their own (so they must
// not be called inside another): a calendar's removal, with the hand-over of
// its events to another account, commits at once or not at all.
//
// Failure: a fetch or save error is thrown unchanged after the context is
// rolled back, so nothing of the failed operation (nor anything else unsaved
// in the context) is written by a later save. What an operation saved before
// the failure (the purge of calendars without a Google id) stays saved.
class CalendarListStore {
public:
    CalendarListStore() = delete;

    // The colour of a calendar that has none of its own or from the palette.
    static inline const QString kDefaultColorHex = QStringLiteral("#4285f4");
    // The access role of a calendar the user created.
    static inline const QString kCreatedAccessRole = QStringLiteral("owner");

    // Merges the account's fetched list (in Google's order) into the store:
    // calendars without a Google id (of any account) are purged first and that
    // purge is saved; listed calendars are created or updated; stored calendars
    // of the account that the list no longer holds are removed (see above),
    // except those whose Google id is among `pendingCreations`. A pending
    // rename (Google id -> the name the user gave; the caller passes those
    // Google had not accepted when the list was asked for) wins over
    // Google's name and override. Google's default reminders of each listed
    // calendar are stored with it (none when the entry names none). Local
    // choices (visibility, sort order, menu-bar and notification settings,
    // showing events of non-primary calendars) survive; a primary calendar
    // shows its events again. New calendars take the next sort order over all
    // accounts and show their events as the entry's defaultShowEvents() says
    // (the primary, and those selected and not hidden in Google's list), on
    // the account's first list as on a later one.
    // `defaults` are the standard defaults: the colour palette is read from
    // them and a removed calendar's older cursor keys are cleared in them.
    // A list that is not complete (Google's listing was cut short) removes no
    // calendar: a calendar it does not hold may simply lie past the cut.
    static void applyCalendarList(ModelContext& context, const QList<GoogleCalendar>& calendars,
                                  const QString& accountEmail, const QHash<QString, QString>& pendingRenames,
                                  const QSet<QString>& pendingCreations, UserDefaults& defaults,
                                  bool isComplete = true);

    // Stores a calendar the user created (visible, shows events, not primary,
    // role "owner", next sort order); when it is stored already it is only made
    // visible and shown. Always saves.
    static void insertCalendar(ModelContext& context, const QString& googleID, const QString& name,
                               const QString& colorHex, const QString& accountEmail);

    // Removes the account's calendar with this Google id as described above
    // (also when the account holds no such record: the events and records of a
    // Google id that no account holds go). Always saves.
    static void deleteCalendar(ModelContext& context, const QString& googleID, const QString& accountEmail,
                               UserDefaults& legacyDefaults);

    // Sets `showEvents` of the account's calendar with this Google id where it
    // differs. Always saves, also when nothing changed or nothing matched.
    static void setShowEvents(ModelContext& context, const QString& googleID, const QString& accountEmail,
                              bool showEvents);

    // Google ids of the account's calendars that are visible and show their
    // events, in store order. Only reads.
    static QStringList calendarIDs(ModelContext& context, const QString& accountEmail);
};

}  // namespace orvu
