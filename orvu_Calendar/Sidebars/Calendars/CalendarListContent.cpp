/*
 * Builds the sidebar's calendar outline and carries out what its rows and menus ask for.
 * setRecords supplies the calendars and task lists; outlineList turns them, with the order and
 * collapse settings from the defaults, into groups of rows whose callbacks lead back into this
 * object. Local flags are changed in memory first and then go through saveOrRestore, which puts
 * the old values back if the store refuses. Renames, colors and deletions go through
 * CalendarWrites, and shown or hidden calendars through m_visibility. The callbacks capture this
 * object, so a list must not be used after it is destroyed.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <algorithm>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/CalendarSidebarOrder.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Preferences/StoredIDSet.h"
#include "OrvuCore/Preferences/TaskListColors.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Runtime/CalendarSidebarOrderStore.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarEventBlocking.h"

namespace orvu {

namespace {

// The context is fixed to "CalendarListContent", so translations of this file's texts have to be
// filed under that name.
QString tr(const char* text) {
    return QCoreApplication::translate("CalendarListContent", text);
}

// Removes more than spaces and tabs: whatever QChar::isSpace accepts goes, no-break spaces
// included, except the four line break characters. The scan stops at a line break, so blanks
// behind one stay too. " Work" followed by a tab becomes "Work"; a text of blanks only becomes
// empty.
QString trimmedSpacesAndTabs(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) {
        return c.isSpace() && c != u'\n' && c != u'\r' && c != u'\u2028' && c != u'\u2029';
    };
    while (start < end && blank(text.at(start))) ++start;
    while (end > start && blank(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

// A background cached in the defaults for this color id wins over the hex built into the palette.
QString paletteHex(const GoogleCalendarPaletteColor& color, const UserDefaults& defaults) {
    return ColorPaletteCache::calendarBackground(color.calendarColorID, defaults).value_or(color.hex);
}

}  // namespace

// The initializer of m_visibility reads m_deps, so m_deps has to stay declared before it in the
// class. The callbacks in m_deps are copied here, which means that replacing one in m_deps later
// would not reach m_visibility.
CalendarListContent::CalendarListContent(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_visibility([this] {
          CalendarVisibilityChanges::Dependencies visibility;
          if (m_deps.writeVisibility) {
              visibility.write = m_deps.writeVisibility;
          } else if (m_deps.repository) {
              // The repository getter is copied but only called at each write, so a repository
              // that appears or goes away later is noticed. The lambda is no coroutine itself; it
              // hands on the task of writeThrough, which owns its arguments.
              visibility.write = [repository = m_deps.repository](std::shared_ptr<Calendar> calendar,
                                                                  bool shown) -> QCoro::Task<void> {
                  return writeThrough(repository(), std::move(calendar), shown);
              };
          }
          // No restore function and no text: a failed save only comes back as false, and no sync
          // error is set.
          visibility.saveLocal = [this] { return saveOrRestore({}, {}); };
          visibility.requestReschedule = m_deps.requestReschedule;
          visibility.forceSync = m_deps.forceSync;
          visibility.recordAction = m_deps.recordAction;
          visibility.changed = [this] {
              announceShownCalendars();
              changed();
          };
          return visibility;
      }()) {}

CalendarListContent::~CalendarListContent() = default;

// The pointers are taken by value so that the coroutine keeps the repository and the calendar
// alive while it is suspended.
QCoro::Task<void> CalendarListContent::writeThrough(std::shared_ptr<CalendarRepository> repository,
                                                    std::shared_ptr<Calendar> calendar, bool shown) {
    if (!repository) {
        // The repository went away: the flag is set locally and saved.
        calendar->setShowEvents(shown);
        co_return;
    }
    // The call stands apart from the co_await, as in blockEventsNow.
    auto write = repository->setCalendarVisibility(std::move(calendar), shown);
    co_await std::move(write);
}

// Only replaces the records. It doesn't call changed(), so whoever sets them has to ask for a new
// outline. Rows built earlier keep their own pointers to the old records.
void CalendarListContent::setRecords(Calendars calendars, TaskLists taskLists) {
    m_calendars = std::move(calendars);
    m_taskLists = std::move(taskLists);
}

void CalendarListContent::changed() {
    if (m_deps.changed) m_deps.changed();
}

void CalendarListContent::announceShownCalendars() {
    if (m_deps.notifications)
        m_deps.notifications->post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
}

// Missing defaults and a key that was never set both give the fallback.
QString CalendarListContent::text(const char* key, const QString& fallback) const {
    if (!m_deps.defaults) return fallback;
    return m_deps.defaults->string(QString::fromLatin1(key)).value_or(fallback);
}

// Saved accounts come first, as far as they are still signed in, then the remaining ones in
// sign-in order; duplicates are dropped. With a, b, c signed in and c, x, a saved, the result is
// c, a, b: x is skipped and b is added at the end.
QStringList CalendarListContent::orderedAccounts(const QStringList& signedIn, const QStringList& saved) {
    QStringList ordered;
    QSet<QString> seen;
    const QSet<QString> present(signedIn.begin(), signedIn.end());
    for (const QString& account : saved)
        if (present.contains(account) && !seen.contains(account)) {
            ordered.append(account);
            seen.insert(account);
        }
    for (const QString& account : signedIn)
        if (!seen.contains(account)) {
            ordered.append(account);
            seen.insert(account);
        }
    return ordered;
}

// Names one group for ordering: account "work" with role "owned" gives "work|owned". Manual orders
// are stored under this text, so a different format would no longer find them.
QString CalendarListContent::scope(const QString& account, const QString& role) {
    return account + QLatin1Char('|') + role;
}

// The scope is part of the id, for example "calendar:work|owned:id1", so the same Google id in two
// groups gives two different row ids.
QString CalendarListContent::rowID(const QString& scope, const QString& googleID) {
    return QStringLiteral("calendar:") + scope + QLatin1Char(':') + googleID;
}

QUrl CalendarListContent::settingsURL(const QString& googleID) {
    // Every character outside the unreserved set is encoded, "/" and "." runs
    // included, so the id stays one segment under the settings page.
    const QByteArray segment = QUrl::toPercentEncoding(googleID, {}, QByteArrayLiteral("."));
    // Strict parsing and the host check turn anything unexpected into an empty URL, which the menu
    // entry tests with isValid before opening it.
    QUrl url(QString::fromLatin1(kSettingsPage) + QString::fromLatin1(segment), QUrl::StrictMode);
    if (!url.isValid() || url.host() != QLatin1String("calendar.google.com")) return {};
    return url;
}

QString CalendarListContent::deleteTitle(const Calendar& calendar) {
    return tr("Delete \u201C%1\u201D?").arg(calendar.name());
}

// Keeps the order of m_calendars. Removed calendars are left out here, so they appear in no
// account group.
CalendarListContent::Calendars CalendarListContent::accountCalendars(const QString& account,
                                                                     bool owned) const {
    Calendars found;
    for (const auto& calendar : m_calendars)
        if (calendar->isVisible() && calendar->accountEmail() == account && calendar->canEdit() == owned)
            found.push_back(calendar);
    return found;
}

// Without defaults there is no stored order to apply, and the calendars stay as given.
CalendarListContent::Calendars CalendarListContent::orderedGroup(Calendars calendars,
                                                                 const QString& scope) const {
    if (!m_deps.defaults) return calendars;
    return CalendarSidebarOrderStore::ordered(calendars, scope, text(kDefaultCalendarKey), *m_deps.defaults);
}

// Builds everything anew from the current records and settings. The order is fixed: for each
// account its own calendars and then "Other", after that the task lists, and last the visible
// calendars without an account.
std::vector<CalendarOutlineGroup> CalendarListContent::outlineGroups() {
    std::vector<CalendarOutlineGroup> groups;
    const QString collapsed = text(SidebarSectionCollapse::storageKey);
    const QStringList signedIn = m_deps.accounts ? m_deps.accounts() : QStringList();
    const QStringList accounts =
        orderedAccounts(signedIn, CalendarSidebarOrder::readList(text(kAccountOrderKey)));
    // Groups carry an account id only when there are two or more accounts. moveAccount collects
    // its order from these ids, so with a single account it finds none.
    const bool several = accounts.size() >= 2;
    const bool hasRepository = m_deps.repository && m_deps.repository();
    auto makeGroup = [&](const QString& id, const QString& title) {
        CalendarOutlineGroup group;
        group.id = id;
        group.title = title;
        group.isExpanded = SidebarSectionCollapse::isExpanded(id, collapsed);
        return group;
    };

    for (qsizetype a = 0; a < accounts.size(); ++a) {
        const QString& account = accounts.at(a);
        const std::optional<QString> accountID = several ? std::optional<QString>(account) : std::nullopt;
        const Calendars owned =
            orderedGroup(accountCalendars(account, true), scope(account, QStringLiteral("owned")));
        // An account without calendars of its own gets no group here, and so no add button either.
        if (!owned.empty()) {
            QString title = m_deps.displayName ? m_deps.displayName(account) : QString();
            // The account itself stands in when there is no display name.
            auto group = makeGroup(SidebarSectionCollapse::key(account, QStringLiteral("owned")),
                                   title.isEmpty() ? account : title);
            group.accountID = accountID;
            if (hasRepository)
                group.addAction = [this, account] {
                    if (m_deps.onNewCalendar) m_deps.onNewCalendar(account);
                };
            const QString ownedScope = scope(account, QStringLiteral("owned"));
            for (const auto& calendar : owned) group.rows.push_back(calendarRow(calendar, owned, ownedScope));
            groups.push_back(std::move(group));
        }
        const Calendars other =
            orderedGroup(accountCalendars(account, false), scope(account, QStringLiteral("other")));
        // The first account gets this group even when it has no other calendars, because the
        // Birthdays row lives in it. That row therefore appears once, and not at all when nobody
        // is signed in.
        if (!other.empty() || a == 0) {
            auto group =
                makeGroup(SidebarSectionCollapse::key(account, QStringLiteral("other")), tr("Other"));
            group.accountID = accountID;
            if (a == 0) {
                CalendarOutlineRow birthdays;
                birthdays.id = QStringLiteral("birthdays");
                birthdays.title = tr("Birthdays");
                // Birthdays are on until the user turns them off: missing defaults and an unset
                // key both count as true.
                birthdays.isOn =
                    !m_deps.defaults ||
                    m_deps.defaults->boolean(QString::fromLatin1(kShowBirthdaysKey)).value_or(true);
                birthdays.toggle = [this] { toggleBirthdays(); };
                group.rows.push_back(std::move(birthdays));
            }
            const QString otherScope = scope(account, QStringLiteral("other"));
            for (const auto& calendar : other) group.rows.push_back(calendarRow(calendar, other, otherScope));
            groups.push_back(std::move(group));
        }
    }

    if (!m_taskLists.empty()) {
        auto group = makeGroup(QStringLiteral("tasks"), tr("Tasks"));
        for (const auto& list : m_taskLists) group.rows.push_back(taskListRow(list));
        groups.push_back(std::move(group));
    }

    // Calendars with an empty account email would match none of the account groups above. They
    // share one group, whatever their edit rights, with an order saved under "unassigned|all".
    Calendars unassigned;
    for (const auto& calendar : m_calendars)
        if (calendar->isVisible() && calendar->accountEmail().isEmpty()) unassigned.push_back(calendar);
    if (!unassigned.empty()) {
        const QString unassignedScope = scope(QStringLiteral("unassigned"), QStringLiteral("all"));
        unassigned = orderedGroup(std::move(unassigned), unassignedScope);
        auto group = makeGroup(QStringLiteral("unassigned"), tr("Calendars"));
        for (const auto& calendar : unassigned)
            group.rows.push_back(calendarRow(calendar, unassigned, unassignedScope));
        groups.push_back(std::move(group));
    }
    return groups;
}

CalendarOutlineList CalendarListContent::outlineList() {
    CalendarOutlineList list;
    list.groups = outlineGroups();
    list.onExpansionChange = [this](const QString& id, bool expanded) { setSection(id, expanded); };
    list.onMoveAccount = [this](const QString& account, const std::optional<QString>& before) {
        moveAccount(account, before);
    };
    return list;
}

// The callbacks hold copies of the group and scope, so a move works on the order that was on
// screen when the row was built, even if the records have been replaced since.
CalendarOutlineRow CalendarListContent::calendarRow(const std::shared_ptr<Calendar>& calendar,
                                                    const Calendars& group, const QString& scope) {
    CalendarOutlineRow row;
    row.id = rowID(scope, calendar->googleID());
    row.title = calendar->name();
    // Asks m_visibility, not the calendar's own flag, because the toggle below goes through the
    // same object.
    row.isOn = m_visibility.effectiveShown(*calendar);
    row.tint = calendar->color();
    row.toggle = [this, calendar] { m_visibility.toggle(calendar); };
    row.menu = [this, calendar] { return calendarMenu(calendar); };
    // Rename and event drop are set only for editable calendars; otherwise they stay empty.
    if (calendar->canEdit()) row.rename = [this, calendar](const QString& text) { rename(calendar, text); };
    row.calendarID = calendar->googleID();
    row.scope = scope;
    row.moveBefore = [this, calendar, group, scope](const QString& id) {
        return moveCalendar(id, calendar, group, scope);
    };
    row.moveToEnd = [this, group, scope](const QString& id) { return moveCalendarToEnd(id, group, scope); };
    if (calendar->canEdit())
        row.dropEvent = [this, calendar](const QString& eventID) {
            if (m_deps.onDropEventOnCalendar) m_deps.onDropEventOnCalendar(eventID, calendar);
        };
    return row;
}

CalendarOutlineRow CalendarListContent::taskListRow(const std::shared_ptr<TaskList>& list) {
    CalendarOutlineRow row;
    row.id = QStringLiteral("task:") + list->googleID();
    row.title = list->title().isEmpty() ? tr("Tasks") : list->title();
    row.isOn = list->showsTasks();
    // The color depends on the list's own entry and the shared default color, both read from the
    // defaults. Without defaults the built-in fallback is used. The resolved hex is also handed to
    // the menu, which marks the current color with it.
    const QString hex = m_deps.defaults
                            ? TaskListColors::hex(list->googleID(), text(TaskListColors::listColorsKey),
                                                  text(TaskListColors::defaultColorKey,
                                                       QString::fromLatin1(TaskListColors::fallbackHex)),
                                                  *m_deps.defaults)
                            : QString::fromLatin1(TaskListColors::fallbackHex);
    // A hex that can't be parsed is shown in the standard blue.
    row.tint = colorFromHex(hex).value_or(standardBlue());
    row.toggle = [this, list] { toggleTaskList(list); };
    row.menu = [this, list, hex] { return taskListMenu(list, hex); };
    return row;
}

// Call it after changing the records in memory. It returns true if they were saved or there is no
// context to save to. On failure it runs restore, tries to save the old values and returns false,
// even if that second save works, because the requested change is lost either way.
bool CalendarListContent::saveOrRestore(const std::function<void()>& restore, const QString& what) {
    if (!m_deps.modelContext) return true;
    try {
        m_deps.modelContext->save();
        return true;
    } catch (const std::exception&) {
        if (restore) restore();
        try {
            m_deps.modelContext->save();
        } catch (const std::exception&) {
            // The store refuses every write; the restored values stay in memory.
        }
        const auto repository = m_deps.repository ? m_deps.repository() : nullptr;
        // The text in `what` is put before a common sentence, for example "Couldn't save the
        // calendar order: Orvu couldn't save the change on this computer." An empty text reports
        // nothing.
        if (repository && !what.isEmpty())
            repository->setLastSyncError(
                AppError::sync(what + tr("Orvu couldn't save the change on this computer.")));
        return false;
    }
}

// All groups share one stored text, so the current one is read, changed for this group and written
// back whole.
void CalendarListContent::setSection(const QString& groupID, bool expanded) {
    if (!m_deps.defaults) return;
    m_deps.defaults->set(
        QString::fromLatin1(SidebarSectionCollapse::storageKey),
        SidebarSectionCollapse::setting(expanded, groupID, text(SidebarSectionCollapse::storageKey)));
}

// The starting order is taken from the groups on screen, and contains() keeps an account with both
// an "owned" and an "other" group from counting twice. An account without a group isn't collected;
// orderedAccounts puts accounts missing from the saved order at the end.
void CalendarListContent::moveAccount(const QString& account, const std::optional<QString>& before) {
    if (!m_deps.defaults) return;
    QStringList current;
    for (const auto& group : outlineGroups())
        if (group.accountID && !current.contains(*group.accountID)) current.append(*group.accountID);
    const auto moved = CalendarSidebarOrderStore::moving(account, before, current);
    if (!moved) return;
    // Joined with line breaks, the form outlineGroups reads back through readList.
    m_deps.defaults->set(QString::fromLatin1(kAccountOrderKey), moved->join(QLatin1Char('\n')));
}

void CalendarListContent::toggleBirthdays() {
    if (!m_deps.defaults) return;
    const QString key = QString::fromLatin1(kShowBirthdaysKey);
    // An unset key counts as on, so the first toggle stores false.
    m_deps.defaults->set(key, !m_deps.defaults->boolean(key).value_or(true));
}

void CalendarListContent::toggleTaskList(const std::shared_ptr<TaskList>& list) {
    const bool before = list->showsTasks();
    list->setShowsTasks(!before);
    // If the save fails the flag is back at its old value here. The notification and changed()
    // follow in both cases, so the row is rebuilt from whatever the list now holds.
    saveOrRestore([&] { list->setShowsTasks(before); }, tr("Couldn't update the task list: "));
    if (m_deps.notifications) m_deps.notifications->post(QString::fromLatin1(kTasksDidChange));
    changed();
}

// An empty or unchanged name is dropped before any write is made.
void CalendarListContent::rename(const std::shared_ptr<Calendar>& calendar, const QString& text) {
    const QString name = trimmedSpacesAndTabs(text);
    if (name.isEmpty() || name == calendar->name()) return;
    writes().renameCalendar(calendar, name);
}

void CalendarListContent::setColor(const std::shared_ptr<Calendar>& calendar, const QString& colorID,
                                   const QString& hex) {
    writes().setCalendarColor(calendar, colorID, hex);
}

void CalendarListContent::deleteCalendar(const std::shared_ptr<Calendar>& calendar) {
    writes().deleteCalendar(calendar);
}

// Made anew for each write, so the repository and the demo mode flag are the ones of that moment
// and not those of an earlier write.
CalendarWrites CalendarListContent::writes() const {
    return CalendarWrites({WriteRoute(m_deps.demoModeActive),
                           m_deps.repository ? m_deps.repository() : nullptr,
                           m_deps.modelContext,
                           {m_deps.clock, m_deps.notifications, {}, {}}});
}

// Returns false and saves nothing when the row is dropped on itself, when the target is not in
// this group, or when the new order holds an id the group doesn't know, such as a calendar dragged
// in from another group.
bool CalendarListContent::moveCalendar(const QString& googleID, const std::shared_ptr<Calendar>& before,
                                       const Calendars& group, const QString& scope) {
    QStringList ids;
    for (const auto& calendar : group) ids.append(calendar->googleID());
    if (!before || googleID == before->googleID() || !ids.contains(before->googleID())) return false;
    const auto moved = CalendarSidebarOrderStore::moving(googleID, before->googleID(), ids);
    if (!moved) return false;
    // The reordered ids are turned back into calendars, since saveManualOrder sets the sort order
    // on the records.
    Calendars ordered;
    for (const QString& id : *moved) {
        const auto found =
            std::find_if(group.begin(), group.end(), [&](const auto& c) { return c->googleID() == id; });
        if (found == group.end()) return false;
        ordered.push_back(*found);
    }
    saveManualOrder(ordered, scope);
    return true;
}

// With a, b, c in the group, moving a gives b, c, a. A calendar from another group isn't found and
// returns false. One that is already last counts as moved and is saved again.
bool CalendarListContent::moveCalendarToEnd(const QString& googleID, const Calendars& group,
                                            const QString& scope) {
    const auto found =
        std::find_if(group.begin(), group.end(), [&](const auto& c) { return c->googleID() == googleID; });
    if (found == group.end()) return false;
    Calendars ordered;
    for (const auto& calendar : group)
        if (calendar != *found) ordered.push_back(calendar);
    ordered.push_back(*found);
    saveManualOrder(ordered, scope);
    return true;
}

// Numbers the calendars 0, 1, 2 and so on in their new order. With old values 5, 2, 9 they become
// 0, 1, 2, and a failed save gives 5, 2, 9 back. `before` is filled in the order of `ordered`, so
// both are read with the same index.
void CalendarListContent::saveManualOrder(const Calendars& ordered, const QString& scope) {
    std::vector<qint64> before;
    for (const auto& calendar : ordered) before.push_back(calendar->sortOrder());
    for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->setSortOrder(static_cast<qint64>(i));
    const bool saved = saveOrRestore(
        [&] {
            for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->setSortOrder(before[i]);
        },
        tr("Couldn't save the calendar order: "));
    // The order in the defaults is written only after the records were saved, so a failed save
    // leaves the two in step.
    if (saved && m_deps.defaults)
        CalendarSidebarOrderStore::saveManualOrder(ordered, scope, *m_deps.defaults);
    changed();
}

// Hides the calendar and deletes nothing; "Show removed calendars" brings it back. Restoring to
// true is right because rows, and so this menu entry, exist only for visible calendars.
void CalendarListContent::removeFromList(const std::shared_ptr<Calendar>& calendar) {
    calendar->setIsVisible(false);
    if (saveOrRestore([&] { calendar->setIsVisible(true); },
                      tr("Couldn't remove the calendar from the list: ")))
        announceShownCalendars();
    changed();
}

// The hidden calendars are collected before any flag changes. A failed save then hides exactly
// these again and leaves calendars that were visible all along untouched.
void CalendarListContent::showRemovedCalendars() {
    Calendars removed;
    for (const auto& calendar : m_calendars)
        if (!calendar->isVisible()) removed.push_back(calendar);
    if (removed.empty()) return;
    for (const auto& calendar : removed) calendar->setIsVisible(true);
    const bool saved = saveOrRestore(
        [&] {
            for (const auto& calendar : removed) calendar->setIsVisible(false);
        },
        tr("Couldn't show the removed calendars: "));
    if (saved) announceShownCalendars();
    changed();
    // A sync is started only for a change that was really saved, and after the outline has been
    // told about it.
    if (saved && m_deps.forceSync) {
        auto sync = m_deps.forceSync();  // runs by itself
    }
}

// The color is kept in the defaults and not on the list record, so no save of the model is needed.
// The menu passes no hex to go back to the shared color.
void CalendarListContent::setTaskListColor(const std::optional<QString>& hex,
                                           const std::shared_ptr<TaskList>& list) {
    if (m_deps.defaults)
        m_deps.defaults->set(
            QString::fromLatin1(TaskListColors::listColorsKey),
            TaskListColors::setting(hex, list->googleID(), text(TaskListColors::listColorsKey)));
    if (m_deps.notifications) m_deps.notifications->post(QString::fromLatin1(kTasksDidChange));
}

// Everything needed from this object is copied into locals before the co_await, and nothing of it
// is touched afterwards. Keep it that way: the object may be gone when the coroutine resumes.
QCoro::Task<int> CalendarListContent::blockEventsNow(std::shared_ptr<Calendar> source,
                                                     std::shared_ptr<Calendar> target) {
    const Date modified = m_deps.clock ? m_deps.clock->now() : Date();
    // In demo mode the fixed demo date decides which events are over, while the copies still carry
    // the clock's time as their modification date.
    const Date now = m_deps.demoModeActive ? DemoMode::referenceDate() : modified;
    // The call is made before it is awaited, from plain locals: g++ 12
    // mishandles temporaries inside a co_await expression.
    std::shared_ptr<CalendarRepository> repository;
    if (m_deps.repository) repository = m_deps.repository();
    // The queue is made on first use and then kept, so later runs are read one after the other on
    // the same queue.
    if (!m_deps.reader)
        m_deps.reader = std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.calendarList"));
    std::shared_ptr<SerialQueue> reader = m_deps.reader;
    std::shared_ptr<ModelContainer> container = m_deps.container;
    auto run =
        CalendarEventBlocking::blockEvents(std::move(reader), std::move(container), std::move(repository),
                                           std::move(source), std::move(target), now, modified);
    const int made = co_await std::move(run);
    co_return made;
}

// For the menu, which has no use for the count. A QCoro task starts at once and keeps running when
// its handle is dropped, so leaving this method doesn't cancel it.
void CalendarListContent::blockEvents(const std::shared_ptr<Calendar>& source,
                                      const std::shared_ptr<Calendar>& target) {
    auto run = blockEventsNow(source, target);  // runs by itself
}

// Called through row.menu, so check marks and optional entries reflect the state when the menu is
// asked for, not when the row was built.
std::vector<SidebarMenuEntry> CalendarListContent::calendarMenu(const std::shared_ptr<Calendar>& calendar) {
    using Entry = SidebarMenuEntry;
    std::vector<Entry> entries;

    std::vector<Entry> colors;
    for (const auto& color : GoogleCalendarPaletteColor::allCases()) {
        const QString hex = m_deps.defaults ? paletteHex(color, *m_deps.defaults) : color.hex;
        Entry item = Entry::action(color.title(), [this, calendar, id = color.calendarColorID, hex] {
            setColor(calendar, id, hex);
        });
        item.swatch = colorFromHex(hex).value_or(standardBlue());
        // Compared in lower case, so "#AABBCC" and "#aabbcc" count as the same color.
        item.checked = calendar->colorHex().toLower() == hex.toLower();
        colors.push_back(std::move(item));
    }
    entries.push_back(Entry::submenu(tr("Color"), std::move(colors)));
    entries.push_back(Entry::separator());
    if (calendar->canEdit()) {
        // The action is empty on purpose of the identifier: the new name arrives through the row's
        // rename callback instead.
        Entry rename = Entry::action(tr("Rename"), {});
        rename.identifier = QStringLiteral("rename");
        entries.push_back(std::move(rename));
    }
    const bool isDefault = calendar->googleID() == text(kDefaultCalendarKey);
    Entry makeDefault =
        Entry::action(isDefault ? tr("Default calendar") : tr("Make default calendar"), [this, calendar] {
            if (m_deps.defaults)
                m_deps.defaults->set(QString::fromLatin1(kDefaultCalendarKey), calendar->googleID());
        });
    makeDefault.checked = isDefault;
    entries.push_back(std::move(makeDefault));
    // The lambda reads m_calendars when the entry is chosen, so records replaced while the menu is
    // open are taken into account.
    entries.push_back(Entry::action(tr("Show only this calendar"),
                                    [this, calendar] { m_visibility.showOnly(calendar, m_calendars); }));
    // Counts only calendars still in the list. Removed ones have their own entry below and would
    // otherwise offer "Show all calendars" with nothing hidden.
    const bool someHidden = std::any_of(m_calendars.begin(), m_calendars.end(), [this](const auto& c) {
        return c->isVisible() && !m_visibility.effectiveShown(*c);
    });
    if (someHidden)
        entries.push_back(
            Entry::action(tr("Show all calendars"), [this] { m_visibility.showAll(m_calendars); }));
    const bool someRemoved =
        std::any_of(m_calendars.begin(), m_calendars.end(), [](const auto& c) { return !c->isVisible(); });
    if (someRemoved)
        entries.push_back(Entry::action(tr("Show removed calendars"), [this] { showRemovedCalendars(); }));
    entries.push_back(Entry::separator());
    if (m_calendars.size() >= 2) {
        std::vector<Entry> targets;
        // A calendar can't block itself, and the target must be editable because copies are
        // created in it. CalendarEventBlocking tests canEdit again when it runs.
        for (const auto& target : m_calendars)
            if (target->id() != calendar->id() && target->canEdit())
                targets.push_back(Entry::action(target->name(),
                                                [this, calendar, target] { blockEvents(calendar, target); }));
        entries.push_back(Entry::submenu(tr("Event blocking"), std::move(targets)));
    }
    entries.push_back(Entry::separator());
    // Only the Google id is captured, and the URL is built when the entry is chosen.
    Entry settings = Entry::action(tr("Google Calendar settings"), [this, googleID = calendar->googleID()] {
        const QUrl url = settingsURL(googleID);
        if (url.isValid() && m_deps.openLink) m_deps.openLink(url);
    });
    if (m_deps.demoModeActive) {
        settings.isEnabled = false;
        settings.disabledReason = tr("Demo mode shows made-up calendars: they have no settings at Google.");
    }
    entries.push_back(std::move(settings));
    entries.push_back(Entry::separator());
    entries.push_back(Entry::action(tr("Remove from list"), [this, calendar] { removeFromList(calendar); }));
    if (calendar->canDelete())
        entries.push_back(Entry::action(tr("Delete Calendar\u2026"), [this, calendar] {
            // Only asks for confirmation. The deletion itself is a separate call to
            // deleteCalendar.
            if (m_deps.confirmDelete) m_deps.confirmDelete(calendar);
        }));
    return entries;
}

std::vector<SidebarMenuEntry> CalendarListContent::taskListMenu(const std::shared_ptr<TaskList>& list,
                                                                const QString& currentHex) {
    using Entry = SidebarMenuEntry;
    std::vector<Entry> colors;
    colors.push_back(
        Entry::action(tr("Use the shared color"), [this, list] { setTaskListColor(std::nullopt, list); }));
    colors.push_back(Entry::separator());
    const auto overrides = TaskListColors::overrideHexes(text(TaskListColors::listColorsKey));
    // A palette color is checked only if the list has a color of its own. If it merely follows the
    // shared color, no entry is checked, even when the shared color equals one of the palette.
    const bool hasOverride = overrides.contains(list->googleID());
    for (const auto& color : GoogleCalendarPaletteColor::allCases()) {
        const QString hex = m_deps.defaults ? paletteHex(color, *m_deps.defaults) : color.hex;
        Entry item =
            Entry::action(color.title(), [this, list, fixed = color.hex] { setTaskListColor(fixed, list); });
        item.swatch = colorFromHex(hex).value_or(standardBlue());
        item.checked = hasOverride && currentHex.toLower() == hex.toLower();
        colors.push_back(std::move(item));
    }
    return {Entry::submenu(tr("Color"), std::move(colors))};
}

}  // namespace orvu
