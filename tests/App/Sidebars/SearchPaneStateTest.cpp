#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <future>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchResultsList.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

const Date kNow = test::at("2027-03-16T09:30:00+01:00");

class SearchPaneStateTest : public ::testing::Test {
protected:
    test::RenderStore store;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<InspectorSearchModel> search = std::make_shared<InspectorSearchModel>();
    NotificationCenter center;
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("search.reader"));
    std::unique_ptr<SearchPaneState> state;

    void SetUp() override {
        SearchPaneState::Environment environment;
        environment.container = store.container;
        environment.clock = clock;
        environment.search = search;
        environment.notifications = &center;
        environment.calendar = test::warsawCalendar();
        environment.reader = reader;
        state = std::make_unique<SearchPaneState>(environment);
    }

    void insert(const QString& id, const QString& calendar, const QString& title, double hoursFromNow) {
        auto context = store.container->makeContext();
        const Date start = kNow.addingSeconds(hoursFromNow * 3600);
        context->insert(
            std::make_shared<Event>(test::eventInit(id, calendar, title, start, start.addingSeconds(1800))));
        context->save();
    }

    void insertWithNotes(const QString& id, const QString& title, const QString& notes, double hoursFromNow) {
        auto context = store.container->makeContext();
        const Date start = kNow.addingSeconds(hoursFromNow * 3600);
        Event::Init init = test::eventInit(id, QStringLiteral("A"), title, start, start.addingSeconds(1800));
        init.eventDescription = notes;
        context->insert(std::make_shared<Event>(init));
        context->save();
    }

    // Holds the reader's worker until the returned promise is set.
    std::promise<void> blockReader() {
        std::promise<void> gate;
        reader->post([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }

    void settle(int loads) {
        ASSERT_TRUE(test::spinUntil([&] { return state->appliedLoads() >= loads; }))
            << "waiting for " << loads << " applied load(s), saw " << state->appliedLoads();
    }

    QStringList shownIDs() const {
        QStringList ids;
        for (const auto* row : state->sections().allRows()) ids.append(row->id());
        return ids;
    }
};

TEST_F(SearchPaneStateTest, AQueryTypedBeforeTheFirstLoadSelectsItsFirstRowOnceLoaded) {
    insert("later", "A", "Review", 5);
    insert("sooner", "A", "Review", 1);
    state->appear();
    search->setQuery(QStringLiteral("rev"));
    EXPECT_EQ(search->selectedID(), std::nullopt);
    settle(1);
    EXPECT_TRUE(state->isLoaded());
    EXPECT_EQ(shownIDs(), (QStringList{"sooner", "later"}));
    EXPECT_EQ(search->selectedID(), QStringLiteral("sooner"));
    // A fast first load never shows the placeholder rows.
    clock->advance(SearchPaneState::kSkeletonDelay);
    EXPECT_FALSE(state->showsSkeleton());
}

TEST_F(SearchPaneStateTest, PlaceholdersShowOnlyWhileAFirstLoadOutlastsTheDelay) {
    insert("soon", "A", "Review", 1);
    {
        std::promise<void> gate = blockReader();
        state->appear();
        clock->advance(100ms);
        gate.set_value();
        settle(1);
        clock->advance(50ms);
        EXPECT_FALSE(state->showsSkeleton());
    }
    SearchPaneState::Environment environment;
    environment.container = store.container;
    environment.clock = clock;
    environment.search = search;
    environment.notifications = &center;
    environment.reader = reader;
    SearchPaneState slow(environment);
    std::promise<void> gate = blockReader();
    slow.appear();
    clock->advance(149ms);
    EXPECT_FALSE(slow.showsSkeleton());
    clock->advance(1ms);
    EXPECT_TRUE(slow.showsSkeleton());
    EXPECT_FALSE(slow.isLoaded());
    gate.set_value();
    ASSERT_TRUE(test::spinUntil([&] { return slow.isLoaded(); }));
}

TEST_F(SearchPaneStateTest, ALoadThatCannotReadKeepsTheListSaysSoAndLoadsAgain) {
    insert("first", "A", "Review", 1);
    {
        auto context = store.container->makeContext();
        const auto events = context->fetch<Event>();
        ASSERT_EQ(events.size(), 1u);
        context->insert(std::make_shared<FocusLink>(
            events.front()->id(), QStringLiteral("me@x"), QStringLiteral("A"),
            QString::fromLatin1(FocusLink::kFocusKind), std::nullopt, std::nullopt, kNow));
        context->save();
    }
    const auto onFile = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    };
    int changes = 0;
    QObject::connect(state.get(), &SearchPaneState::readFailedChanged, [&] { ++changes; });
    state->appear();
    settle(1);
    ASSERT_EQ(state->focusEventIDs().size(), 1);

    onFile("ALTER TABLE FocusLink RENAME TO FocusLinkAway;");
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    ASSERT_TRUE(test::spinUntil([&] { return state->readFailed(); }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state->appliedLoads(), 1) << "the failed load replaces nothing";
    EXPECT_EQ(state->allEvents().size(), 1u);
    EXPECT_EQ(state->focusEventIDs().size(), 1) << "the focus marks stay";

    // The retry a few seconds on loads again once the store is readable.
    onFile("ALTER TABLE FocusLinkAway RENAME TO FocusLink;");
    insert("second", "A", "Review", 2);
    ASSERT_TRUE(state->reads().retryPending());
    clock->advance(SidebarStoreRead::kRetryDelay);
    settle(2);
    EXPECT_FALSE(state->readFailed());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(state->allEvents().size(), 2u);
    EXPECT_EQ(state->focusEventIDs().size(), 1);
}

TEST_F(SearchPaneStateTest, OnlyTheLatestOfTwoQuickReloadsIsApplied) {
    insert("first", "A", "Review", 1);
    state->appear();
    settle(1);
    std::promise<void> gate = blockReader();
    insert("second", "A", "Review", 2);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    insert("third", "A", "Review", 3);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    gate.set_value();
    settle(2);
    // Let a superseded load land, if it would.
    QCoreApplication::processEvents();
    EXPECT_EQ(state->appliedLoads(), 2);
    EXPECT_EQ(state->allEvents().size(), 3u);
}

TEST_F(SearchPaneStateTest, ANewQueryResetsTheLimitsAndHidingACalendarMovesTheSelection) {
    for (int i = 0; i < 40; ++i)
        insert(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')), "A", "Review", 1 + i);
    insert("b", "B", "Review", 0.5);
    state->appear();
    search->setQuery(QStringLiteral("review"));
    settle(1);
    EXPECT_EQ(search->selectedID(), QStringLiteral("b"));
    state->setUpcomingLimit(80);
    EXPECT_EQ(CalendarSearchDay::rowCount(state->sections().upcoming), 41);
    search->setSelectedID(QStringLiteral("a05"));
    search->setQuery(QStringLiteral("revie"));
    EXPECT_EQ(state->upcomingLimit(), 30);
    EXPECT_EQ(state->pastLimit(), 20);
    EXPECT_EQ(search->selectedID(), QStringLiteral("b"));

    // Hiding another calendar keeps the selection; hiding its own moves it.
    search->setSelectedID(QStringLiteral("a03"));
    state->setShownCalendarIDs(QSet<QString>{"A"});
    EXPECT_EQ(search->selectedID(), QStringLiteral("a03"));
    state->setShownCalendarIDs(QSet<QString>{"B"});
    EXPECT_EQ(search->selectedID(), QStringLiteral("b"));
    state->setShownCalendarIDs(QSet<QString>{});
    EXPECT_EQ(search->selectedID(), std::nullopt);
}

TEST_F(SearchPaneStateTest, ALetterTypedOnTriesOnlyTheLastMatchesAndAnyOtherQueryTheWholeSnapshot) {
    insert("budget", "A", "Budget review", 1);
    insert("bus", "A", "Bus to Łódź", 2);
    insert("standup", "A", "Stand-up", 3);
    insertWithNotes("notes", "Planning", "Bring the budget", 4);
    state->appear();
    settle(1);
    struct Step {
        const char* typed;
        std::size_t tried;
        QStringList shown;
    };
    const Step steps[] = {
        {"bu", 4, {"budget", "bus", "notes"}},
        {"bud", 3, {"budget", "notes"}},
        {"budg", 2, {"budget", "notes"}},
        {"bud", 4, {"budget", "notes"}},  // a letter deleted
        {"stand", 4, {"standup"}},        // another word
        {"  STAND-\n", 1, {"standup"}},   // the same run once trimmed and folded, one letter on
        {"bus to lodz", 4, {"bus"}},
        {"the bus to lodz", 1, {}},  // letters before the last query hold it too
        {"", 0, {}},
        {"bus", 4, {"bus"}},  // nothing is kept across an empty query
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        search->setQuery(QString::fromUtf8(step.typed));
        EXPECT_EQ(state->triedEvents(), step.tried);
        EXPECT_EQ(shownIDs(), step.shown);
    }
}

TEST_F(SearchPaneStateTest, ASnapshotThatLandsBetweenKeystrokesDropsTheKeptMatches) {
    insert("first", "A", "Budget", 1);
    state->appear();
    search->setQuery(QStringLiteral("bu"));
    settle(1);
    EXPECT_EQ(shownIDs(), QStringList{"first"});
    // The new event starts later, so it comes first in the new snapshot:
    // positions kept from the old one would point at the wrong events.
    insert("second", "A", "Budget plan", 2);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    settle(2);
    EXPECT_EQ(state->triedEvents(), 2u);
    EXPECT_EQ(shownIDs(), (QStringList{"first", "second"}));
    search->setQuery(QStringLiteral("bud"));
    EXPECT_EQ(state->triedEvents(), 2u);
    EXPECT_EQ(shownIDs(), (QStringList{"first", "second"}));
}

// The characters of `text` that `range` marks (ranges count user-perceived
// characters).
QString marked(const QString& text, const SearchTextRange& range) {
    const std::vector<qsizetype> starts = text::graphemeBoundaries(text);
    if (range.start < 0 || size_t(range.start + range.length) >= starts.size())
        return QStringLiteral("<outside>");
    const qsizetype from = starts[size_t(range.start)];
    return text.mid(from, starts[size_t(range.start + range.length)] - from);
}

TEST_F(SearchPaneStateTest, ANotesRowShowsItsStoredDescriptionMarkedWhereFoldingChangesItsLength) {
    struct Case {
        const char* name;
        QString notes;
        QString typed;
        QString excerpt;
        QString marked;
    };
    const Case cases[] = {
        {"a decomposed accent", u"<p>Menu of the <b>Cafe\u0301</b> Royal</p>"_qs, "CAFÉ",
         u"Menu of the Cafe\u0301 Royal"_qs, u"Cafe\u0301"_qs},
        {"two stacked marks", u"Meet in Zu\u0308\u0301rich at noon"_qs, "zurich",
         u"Meet in Zu\u0308\u0301rich at noon"_qs, u"Zu\u0308\u0301rich"_qs},
        {"a capital sharp s", u"Walk down STRAẞE 5"_qs, u"straße"_qs, u"Walk down STRAẞE 5"_qs, u"STRAẞE"_qs},
        {"a ligature", u"The ﬁnal Œuvre list"_qs, u"ﬁnal œuvre"_qs, u"The ﬁnal Œuvre list"_qs,
         u"ﬁnal Œuvre"_qs},
        {"letters beyond U+FFFF", u"Notes for \U00010400\U00010401 and Łódź"_qs,
         u"\U00010428\U00010429 and lodz"_qs, u"Notes for \U00010400\U00010401 and Łódź"_qs,
         u"\U00010400\U00010401 and Łódź"_qs},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        insertWithNotes(QStringLiteral("e%1").arg(i), QStringLiteral("Event"), cases[i].notes, 1 + i);
    state->appear();
    settle(1);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        search->setQuery(c.typed);
        const auto rows = state->sections().allRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->id(), QStringLiteral("e%1").arg(i));
        ASSERT_EQ(rows[0]->match, CalendarSearchMatch::notes);
        EXPECT_EQ(rows[0]->eventDescription, c.notes);
        const SearchResultRowInput input = searchResultRowInput(
            *rows[0], CalendarSearchEvent::normalizedQuery(c.typed), true, false, false, std::nullopt, {});
        ASSERT_TRUE(input.notesSnippet);
        EXPECT_EQ(*input.notesSnippet, c.excerpt);
        ASSERT_EQ(input.notesRanges.size(), 1);
        EXPECT_EQ(marked(*input.notesSnippet, input.notesRanges[0]), c.marked);
    }
}

// As at quit, once the event loop has ended: a read's result can no longer be
// delivered, and the state's going must still end the load at either of its
// reads and let go of the store.
TEST_F(SearchPaneStateTest, AStateDestroyedWhileItsReadIsUndeliveredLetsGoOfTheStore) {
    enum class Read { snapshot, focusLinks };
    struct Case {
        const char* name;
        Read read;
    };
    const Case cases[] = {
        {"the snapshot's read", Read::snapshot},
        {"the focus links' read", Read::focusLinks},
    };
    insert("soon", "A", "Review", 1);
    state.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long storeOwners = store.container.use_count();
        SearchPaneState::Environment environment;
        environment.container = store.container;
        environment.clock = clock;
        environment.search = search;
        environment.notifications = &center;
        environment.reader = reader;
        auto owner = std::make_unique<SearchPaneState>(std::move(environment));
        owner->appear();
        reader->drain();  // the snapshot is read; its result waits for the event loop
        if (c.read == Read::focusLinks) {
            std::promise<void> gate = blockReader();
            QCoreApplication::processEvents();  // the snapshot lands and the links' read is queued
            gate.set_value();
            reader->drain();
        }
        owner.reset();
        EXPECT_EQ(store.container.use_count(), storeOwners);
        // Whatever was posted for the dead state finds nothing to run.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace orvu
