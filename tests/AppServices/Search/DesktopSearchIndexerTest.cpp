#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/AppServices/Search/DesktopSearchIndexer.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// A real store in a temp dir, the app-group folder in a temporary XDG tree,
// and the window counted in Warsaw's calendar from 2027-04-20 12:00 CEST: its
// first day, 30 days back, is 2027-03-21 12:00 CET (11:00 UTC), an hour later
// than 30 times 24 hours back because the clocks moved on 2027-03-28.
class DesktopSearchIndexerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        clock = std::make_shared<ManualClock>(at("2027-04-20T10:00:00Z"));
        container =
            OrvuModelContainerFactory::makePersistentContainer(m_dir.filePath("default.store"), clock->now());
        context = std::make_unique<ModelContext>(container);
        work = addCalendar("work", "Work", "a@x");
        home = addCalendar("home", "Home", "b@x");
        indexer = std::make_unique<DesktopSearchIndexer>(DesktopSearchIndexer::Environment{
            clock, {}, [] { return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw"))); }});
    }
    void TearDown() override {
        indexer.reset();
        context.reset();
        container.reset();
        qputenv("XDG_DATA_HOME", m_oldData);
    }

    std::shared_ptr<Calendar> addCalendar(const QString& googleID, const QString& name,
                                          const QString& account) {
        auto calendar = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name,
                                                   QStringLiteral("#3366cc"), true, false,
                                                   QStringLiteral("owner"), 0, account);
        context->insert(calendar);
        context->save();
        return calendar;
    }

    std::shared_ptr<Event> addEvent(const QString& id, const QString& calendarID, Date start, Date end,
                                    const QString& title = QStringLiteral("Dentist")) {
        Event::Init init;
        init.id = id;
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = start;
        init.endDate = end;
        init.location = QStringLiteral("Main Street 5");
        init.lastModified = at("2027-04-01T00:00:00Z");
        auto event = std::make_shared<Event>(init);
        context->insert(event);
        context->save();
        return event;
    }

    QStringList indexedIDs() const {
        const auto rows = SearchIndexFile::read(indexer->indexPath());
        if (!rows) return {QStringLiteral("<unreadable>")};
        QStringList ids;
        for (const auto& row : *rows) ids.append(row.id);
        ids.sort();
        return ids;
    }

    QTemporaryDir m_dir;
    QByteArray m_oldData;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
    std::shared_ptr<Calendar> work;
    std::shared_ptr<Calendar> home;
    std::unique_ptr<DesktopSearchIndexer> indexer;
};

TEST_F(DesktopSearchIndexerTest, IndexesTheWindowOfVisibleCalendarsWithoutBlocksInTheAppGroupFolder) {
    const Date windowStart = at("2027-03-21T11:00:00Z");
    const Date windowEnd = at("2027-06-19T10:00:00Z");  // 60 days on, summer time both ends
    addEvent("in", "work", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    addEvent("ends-at-start", "work", windowStart.addingSeconds(-3600), windowStart);
    addEvent("ends-after-start", "work", windowStart.addingSeconds(-3600), windowStart.addingSeconds(1));
    addEvent("starts-at-end", "work", windowEnd, windowEnd.addingSeconds(3600));
    addEvent("starts-before-end", "home", windowEnd.addingSeconds(-1), windowEnd.addingSeconds(3600));
    addEvent("unknown-calendar", "elsewhere", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    auto travel = addEvent("travel", "work", at("2027-04-21T07:30:00Z"), at("2027-04-21T08:00:00Z"));
    travel->setTravelSourceEventID(QStringLiteral("in"));
    auto copy = addEvent("copy", "home", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    copy->setBlockedFromCalendarID(QStringLiteral("work"));
    context->save();

    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexer->indexPath(), m_dir.filePath("data/orvu/shared/search-index.json"));
    EXPECT_EQ(indexedIDs(), (QStringList{"ends-after-start", "in", "starts-before-end"}));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(indexer->indexPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const auto rows = *SearchIndexFile::read(indexer->indexPath());
    const auto in = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.id == "in"; });
    ASSERT_NE(in, rows.end());
    EXPECT_EQ(*in,
              (SearchIndexRow{"in", "Dentist", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"), false,
                              "work", work->id(), "Work", "a@x", QStringLiteral("Main Street 5")}));
}

TEST_F(DesktopSearchIndexerTest, IndexesOnceUntilTheWindowOrTheFileChanges) {
    auto event = addEvent("in", "work", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::unchanged);

    event->setLastModified(at("2027-04-19T00:00:00Z"));
    context->save();
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);

    // Another event in place of a deleted one, with the count and the latest change kept.
    context->remove(event);
    addEvent("other", "work", at("2027-04-22T08:00:00Z"), at("2027-04-22T09:00:00Z"))
        ->setLastModified(at("2027-04-19T00:00:00Z"));
    context->save();
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexedIDs(), QStringList{"other"});

    ASSERT_TRUE(QFile::remove(indexer->indexPath()));
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexedIDs(), QStringList{"other"});
}

TEST_F(DesktopSearchIndexerTest, HidingACalendarOrItsEventsRemovesItsRows) {
    addEvent("w", "work", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    addEvent("h", "home", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    ASSERT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexedIDs(), (QStringList{"h", "w"}));

    home->setIsVisible(false);
    context->save();
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexedIDs(), QStringList{"w"});

    work->setShowEvents(false);
    context->save();
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexedIDs(), QStringList{});
}

TEST_F(DesktopSearchIndexerTest, AccountRemovalEmptiesTheFileAndTheNextRunIndexesAgain) {
    addEvent("w", "work", at("2027-04-21T08:00:00Z"), at("2027-04-21T09:00:00Z"));
    ASSERT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);

    EXPECT_TRUE(indexer->accountRemoved(QString()));
    EXPECT_EQ(indexedIDs(), QStringList{"w"});

    EXPECT_TRUE(indexer->accountRemoved(QStringLiteral("b@x")));
    EXPECT_EQ(indexedIDs(), QStringList{});
    EXPECT_EQ(indexer->index(container), DesktopSearchIndexer::Outcome::written);
    EXPECT_EQ(indexedIDs(), QStringList{"w"});
}

}  // namespace
}  // namespace orvu
