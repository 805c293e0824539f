/*
 * Checks which entries the event context menu offers, in what order, and what each one does when
 * triggered. The fixture's content() builds a menu description whose callbacks write to calls and
 * opened; entries() turns it into a tree of MenuEntry values, which the tests search with find and
 * compare through titles. Because the entries depend on the event, the calendars and the stored
 * defaults, a test changes those first and then asks for entries again. Later tests cover the real
 * QMenu, the event's web link and the rule for openable links.
 */
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Shared/EventContextMenu.h"

namespace orvu {
namespace {

using Calendars = QList<std::shared_ptr<Calendar>>;

// Searches one level only, so submenus are searched by passing their children. The result points
// into the given list and is valid only as long as that list; with a temporary, it must be used
// within the same statement. Without a match it is null.
const MenuEntry* find(const QList<MenuEntry>& entries, const QString& title) {
    for (const auto& entry : entries) {
        if (entry.title == title) return &entry;
    }
    return nullptr;
}

QStringList titles(const QList<MenuEntry>& entries) {
    QStringList out;
    for (const auto& entry : entries)
        out.append(entry.kind == MenuEntry::Kind::separator ? QStringLiteral("-") : entry.title);
    return out;
}

class EventContextMenuTest : public ::testing::Test {
protected:
    // The standard defaults are shared by the whole process, so each test gets an in-memory set
    // and TearDown takes it away again.
    void SetUp() override { UserDefaults::setStandardForTesting(defaults); }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    EventClipboard clipboard;
    QList<QUrl> opened;
    QStringList calls;

    static std::shared_ptr<Calendar> calendar(const QString& id, const QString& googleID,
                                              const QString& account, const QString& role) {
        return std::make_shared<Calendar>(id, googleID, id + " name", "#112233", true, false, role, 0,
                                          account);
    }

    // The test event belongs to "team@group", the Google ID of "own", so that calendar is not
    // offered as a target. "shared" is read-only and drops out too, which leaves "side" and
    // "home", in different accounts.
    Calendars calendars{
        calendar("own", "team@group", "me@work.com", "owner"),
        calendar("side", "side@group", "me@work.com", "writer"),
        calendar("home", "home@group", "me@home.com", "owner"),
        calendar("shared", "shared@group", "me@work.com", "reader"),
    };

    // Not recurring as built; a test that needs a series sets the recurring ID afterwards.
    static std::shared_ptr<Event> event(const std::optional<QString>& type = QString("default")) {
        Event::Init init;
        init.id = "team@group__g1";
        init.googleEventID = "g1";
        init.calendarID = "team@group";
        init.title = "Sync";
        init.startDate = Date(800'000'000);
        init.endDate = Date(800'003'600);
        init.eventType = type;
        return std::make_shared<Event>(init);
    }

    // Sets no callback for deleting part of a series, which the test of the delete fallback relies
    // on. Scopes are logged as their integer values.
    EventContextMenuContent content(std::shared_ptr<Event> e) {
        EventContextMenuContent menu;
        menu.event = std::move(e);
        menu.calendars = calendars;
        menu.onEdit = [this](Event&) { calls << "edit"; };
        menu.onDelete = [this](Event&) { calls << "delete"; };
        menu.onColorChange = [this](Event&, const std::optional<QString>& id) {
            calls << "color " + id.value_or("none");
        };
        menu.onColorChangeRecurrent = [this](Event&, const std::optional<QString>& id, RecurrentScope scope) {
            calls << QString("color %1 scope %2").arg(id.value_or("none")).arg(int(scope));
        };
        menu.onBlockOnCalendar = [this](Event&, const std::shared_ptr<Calendar>& c) {
            calls << "block " + c->id();
        };
        menu.onMoveToCalendar = [this](Event&, const std::shared_ptr<Calendar>& c, RecurrentScope scope) {
            calls << QString("move %1 scope %2").arg(c->id()).arg(int(scope));
        };
        menu.clipboard = &clipboard;
        menu.defaults = defaults;
        menu.accountDisplayName = [](const QString& account) { return "Account " + account; };
        menu.openLink = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        return menu;
    }
};

TEST_F(EventContextMenuTest, OwnEditableEventShowsTheFullMenuInOrder) {
    const auto entries = content(event()).entries();
    // The routine and unblock entries are absent because the event is neither recurring nor
    // blocked, and the mail entries because it has no guests.
    EXPECT_EQ(titles(entries),
              QStringList({"Edit", "-", "Event color", "Move to Calendar", "Block on calendar", "-", "Cut",
                           "Copy", "Duplicate", "-", "Delete"}));
    EXPECT_EQ(find(entries, "Edit")->shortcut, QKeySequence(Qt::Key_Return));
    EXPECT_EQ(find(entries, "Cut")->shortcut, QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_TRUE(find(entries, "Delete")->isDestructive);
}

TEST_F(EventContextMenuTest, EventTypesHideTheEntriesThatDoNotApply) {
    struct Case {
        QString type;
        bool color, block, move;
    };
    const Case cases[] = {
        {"workingLocation", false, false, false},
        {"focusTime", true, false, false},
        {"outOfOffice", true, false, false},
        {"default", true, true, true},
    };
    for (const auto& c : cases) {
        const auto e = event(c.type);
        // The routine entry is only of interest for a series, so every case is made recurring; a
        // working location still gets none.
        e->setRecurringEventID(QString("series-1"));
        const auto entries = content(e).entries();
        EXPECT_EQ(find(entries, "Event color") != nullptr, c.color) << c.type.toStdString();
        EXPECT_EQ(find(entries, "Block on calendar") != nullptr, c.block) << c.type.toStdString();
        EXPECT_EQ(find(entries, "Move to Calendar") != nullptr, c.move) << c.type.toStdString();
        const bool routine = find(entries, "Show as Routine") != nullptr;
        EXPECT_EQ(routine, c.type != "workingLocation") << c.type.toStdString();
    }
}

TEST_F(EventContextMenuTest, RecurringBirthdayOffersNoFutureScopeExceptUnderUnblock) {
    const auto e = event("birthday");
    e->setRecurringEventID(QString("bday-series"));
    auto menu = content(e);
    // Brings up the Unblock entry, whose scopes keep "This and Future Events" even though Delete
    // and the colours drop it for a birthday.
    menu.isBlocked = true;
    const auto entries = menu.entries();
    ASSERT_TRUE(find(entries, "Delete"));
    EXPECT_EQ(titles(find(entries, "Delete")->children), QStringList({"This Event", "All Events"}));
    const auto& colors = find(entries, "Event color")->children;
    EXPECT_EQ(titles(find(colors, "Sage")->children), QStringList({"This Event", "All Events"}));
    EXPECT_EQ(titles(find(entries, "Unblock")->children),
              QStringList({"This Event", "This and Future Events", "All Events"}));
}

TEST_F(EventContextMenuTest, RecurringEventMovesOnlyAsAWholeSeries) {
    const auto e = event();
    e->setRecurringEventID(QString("series-1"));
    const auto entries = content(e).entries();
    const auto& rows = find(entries, "Move to Calendar")->children;
    const MenuEntry* side = find(rows, "side name");
    ASSERT_TRUE(side);
    ASSERT_EQ(titles(side->children), QStringList({"All Events"}));
    side->children.first().trigger();
    // Scope 2 is the integer value of the "All Events" choice, the only one offered for a move.
    EXPECT_EQ(calls, QStringList({"move side scope 2"}));
}

TEST_F(EventContextMenuTest, OmittedPrimaryActionsStartWithColorAndDropShortcuts) {
    auto menu = content(event());
    menu.omitsPrimaryActions = true;
    const auto entries = menu.entries();
    EXPECT_EQ(titles(entries).first(), "Event color");
    EXPECT_FALSE(find(entries, "Edit"));
    EXPECT_FALSE(find(entries, "Duplicate"));
    EXPECT_FALSE(find(entries, "Delete"));
    // Cut and Copy stay in the menu and lose only their keys, while Edit, Duplicate and Delete are
    // gone altogether.
    EXPECT_TRUE(find(entries, "Cut")->shortcut.isEmpty());
    EXPECT_TRUE(find(entries, "Copy")->shortcut.isEmpty());
}

TEST_F(EventContextMenuTest, ColorTickFollowsTheStoredColorID) {
    struct Case {
        std::optional<QString> colorID;
        QString ticked;
    };
    // An absent, empty or unknown ID, such as "12", falls back to the calendar's own colour, so
    // exactly one row is ticked in every case.
    const Case cases[] = {
        {std::nullopt, "✓ Calendar color"},  {QString(""), "✓ Calendar color"},
        {QString("12"), "✓ Calendar color"}, {QString("3"), "✓ Grape"},
        {QString("11"), "✓ Tomato"},
    };
    for (const auto& c : cases) {
        const auto e = event();
        e->setColorID(c.colorID);
        const auto colors = find(content(e).entries(), "Event color")->children;
        QStringList ticks;
        for (const auto& title : titles(colors)) {
            // The tick is part of the title, so a ticked row cannot be found by its bare colour
            // name.
            if (title.startsWith("✓")) ticks << title;
        }
        EXPECT_EQ(ticks, QStringList({c.ticked})) << c.colorID.value_or("absent").toStdString();
        // The count stays the same whichever row is ticked: a tick alters a title and adds no row.
        EXPECT_EQ(colors.size(), 13);
    }
    const auto e = event();
    const auto colors = find(content(e).entries(), "Event color")->children;
    // Lavender passes on the ID "1". The first row, the calendar colour, passes no ID, which the
    // callback logs as "none".
    find(colors, "Lavender")->trigger();
    colors.first().trigger();
    EXPECT_EQ(calls, QStringList({"color 1", "color none"}));
}

TEST_F(EventContextMenuTest, TargetsOfTwoAccountsAreGroupedBySortedAccount) {
    auto entries = content(event()).entries();
    // The home account comes first because accounts are sorted by address, although the fixture
    // lists the work calendars before it.
    EXPECT_EQ(titles(find(entries, "Block on calendar")->children),
              QStringList({"Account me@home.com", "home name", "Account me@work.com", "side name"}));
    EXPECT_EQ(find(entries, "Block on calendar")->children.first().kind, MenuEntry::Kind::heading);

    // Removes "home", the only target in the second account. With one account left the headings
    // disappear, so the first child is now a calendar that can be triggered.
    calendars.removeAt(2);
    entries = content(event()).entries();
    EXPECT_EQ(titles(find(entries, "Move to Calendar")->children), QStringList({"side name"}));
    find(entries, "Block on calendar")->children.first().trigger();
    EXPECT_EQ(calls, QStringList({"block side"}));
}

TEST_F(EventContextMenuTest, AnUnresolvableCalendarHidesEditAndOffersEveryOtherWritableCalendar) {
    // The twin has the same Google ID under the other account, so the event's calendar ID fits two
    // calendars and neither can be chosen. Edit disappears, and neither of the two is offered as a
    // target.
    calendars.append(calendar("own-twin", "team@group", "me@home.com", "owner"));
    const auto entries = content(event()).entries();
    EXPECT_FALSE(find(entries, "Edit"));
    QStringList rows = titles(find(entries, "Block on calendar")->children);
    // Drops the account headings, leaving just the calendars in account order.
    rows.removeIf([](const QString& t) { return t.startsWith("Account"); });
    EXPECT_EQ(rows, QStringList({"home name", "side name"}));
}

TEST_F(EventContextMenuTest, MailEntriesNeedAnotherGuestAndOpenOnlyMailtoLinks) {
    const auto alone = event();
    // The only guest is the user, written in another case than the calendar's account, so the
    // comparison has to ignore case for the mail entries to stay away.
    alone->setAttendees({EventAttendee("ME@work.com", {}, {}, QString("accepted"), {}, {}, {}, {})});
    EXPECT_FALSE(find(content(alone).entries(), "Email attendees"));
    EXPECT_FALSE(find(content(alone).entries(), "Running late…"));

    const auto e = event();
    e->setAttendees({EventAttendee("me@work.com", {}, {}, QString("accepted"), {}, {}, {}, {}),
                     EventAttendee("ann@example.com", {}, {}, QString("accepted"), {}, {}, {}, {})});
    const auto entries = content(e).entries();
    find(entries, "Email attendees")->trigger();
    EXPECT_EQ(titles(find(entries, "Running late…")->children),
              QStringList({"5 minutes", "10 minutes", "15 minutes"}));
    // Index 1 is the "10 minutes" row, which the decoded query checked below must mention.
    find(entries, "Running late…")->children.at(1).trigger();
    ASSERT_EQ(opened.size(), 2);
    for (const auto& url : opened) {
        EXPECT_EQ(url.scheme(), "mailto");
        // The user's own address is left out of the recipients.
        EXPECT_EQ(url.path(), "ann@example.com");
    }
    EXPECT_TRUE(opened.at(1).query(QUrl::FullyDecoded).contains("~10 minutes"));
}

TEST_F(EventContextMenuTest, RoutineEntryTogglesTheStoredSeriesSet) {
    const auto e = event();
    e->setRecurringEventID(QString("series-1"));
    find(content(e).entries(), "Show as Routine")->trigger();
    EXPECT_TRUE(
        RoutineSeriesSet::fromStored(*defaults->string("routineSeriesIDs")).contains(QString("series-1")));
    // The entries are built anew because the title follows the stored set: after the first trigger
    // the same place reads "Show as Regular Event".
    find(content(e).entries(), "Show as Regular Event")->trigger();
    EXPECT_FALSE(
        RoutineSeriesSet::fromStored(*defaults->string("routineSeriesIDs")).contains(QString("series-1")));
}

TEST_F(EventContextMenuTest, DeleteFallsBackToPlainDeleteOnlyForThisEvent) {
    const auto e = event();
    e->setRecurringEventID(QString("series-1"));
    const auto entries = content(e).entries();
    const auto& scopes = find(entries, "Delete")->children;
    // Triggers every scope in turn, yet a single "delete" is logged: without a callback for
    // series, the plain one stands in for this event alone and the wider scopes do nothing.
    for (const auto& scope : scopes) scope.trigger();
    EXPECT_EQ(calls, QStringList({"delete"}));
}

TEST_F(EventContextMenuTest, CopyPutsTheEventOnTheClipboardAndThenPasteIsOffered) {
    int pastes = 0;
    // Shares the fixture's clipboard with the event menu. The paste callback counts only when it
    // is handed the slot's own date, so a wrong date would leave pastes at 0.
    EmptySlotMenuContent slot{Date(1000), nullptr, [&](Date at) { pastes += at == Date(1000); }, &clipboard};
    EXPECT_EQ(titles(slot.entries()), QStringList({"Create event"}));
    find(content(event()).entries(), "Copy")->trigger();
    // Asked for again because the paste entry depends on what the clipboard holds at that moment.
    const auto entries = slot.entries();
    EXPECT_EQ(titles(entries), QStringList({"Create event", "Paste event"}));
    entries.at(1).trigger();
    EXPECT_EQ(pastes, 1);
}

TEST_F(EventContextMenuTest, TheBuiltMenuRunsTheChosenCallbackOnce) {
    // The menu has no parent, so the unique_ptr owns it. The list of entries is a temporary that
    // is gone before the action is triggered, so the menu must keep its own copy of each callback.
    std::unique_ptr<QMenu> menu(buildMenu(content(event()).entries(), nullptr));
    QAction* edit = menu->actions().first();
    EXPECT_EQ(edit->text(), "Edit");
    edit->trigger();
    EXPECT_EQ(calls, QStringList({"edit"}));
}

TEST(GoogleCalendarEventWebLink, TemporaryEventsHaveNoLinkAndLeaveTheClipboardAlone) {
    // This test does not use the fixture, so it installs and removes the in-memory defaults
    // itself.
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    Event::Init init;
    init.id = "cal__x";
    init.calendarID = "cal@group";
    init.googleEventID = "orvu-temp-ABC";
    Event temporary(init);
    EXPECT_FALSE(googleCalendarEventWebURL(temporary, QString("me@work.com")));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A marker text: if the refused copy wrote anything, even an empty string, the comparison
    // below would fail.
    clipboard->setText("keep");
    EXPECT_FALSE(copyGoogleCalendarEventLink(temporary, QString("me@work.com"), *clipboard));
    EXPECT_EQ(clipboard->text(), "keep");

    init.googleEventID = QString("abc123");
    Event stored(init);
    const auto url = googleCalendarEventWebURL(stored, QString("me+x@work.com"));
    ASSERT_TRUE(url);
    // Takes everything after the first ampersand. The plus must be encoded as %2B, since a bare
    // one in a query is often read as a space and would name another account.
    EXPECT_EQ(url->toString(QUrl::FullyEncoded).section('&', 1), "authuser=me%2Bx%40work.com");
    EXPECT_TRUE(url->toString().startsWith("https://calendar.google.com/calendar/event?eid="));
    EXPECT_TRUE(copyGoogleCalendarEventLink(stored, std::nullopt, *clipboard));
    EXPECT_FALSE(clipboard->text().contains("authuser"));
    UserDefaults::setStandardForTesting(nullptr);
}

TEST(ExternalLinks, OnlyHttpsAndMailtoMayOpen) {
    struct Case {
        const char* url;
        bool allowsHttp;
        bool openable;
    };
    // The flag matters for http alone: file, script and custom schemes are refused even when it is
    // set. A known scheme is not enough either, as mailto needs an address and https a host.
    const Case cases[] = {
        {"https://example.com/x", false, true},
        {"mailto:ann@example.com", false, true},
        {"http://example.com", false, false},
        {"http://example.com", true, true},
        {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},
        {"x-custom://open", true, false},
        {"example.com/path", true, false},
        {"mailto:", false, false},
        {"https:///nohost", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableLink(QUrl(c.url), c.allowsHttp), c.openable) << c.url;
}

}  // namespace
}  // namespace orvu
