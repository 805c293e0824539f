// The invitations lists over a real store on the manual clock: ordering and
// grouping, the load debounce and deferral, and answers leaving "New".
#include <gtest/gtest.h>

#include <future>
#include <optional>

#include "InvitationStoreFixture.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsModel.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Seeds = InvitationStoreSeeds;

QStringList idsOf(const std::vector<InvitationItem>& items) {
    QStringList ids;
    for (const InvitationItem& item : items) ids << item.id();
    return ids;
}

class InvitationsModelTest : public InvitationStoreFixture {
protected:
    void SetUp() override {
        InvitationStoreFixture::SetUp();
        mainContext = std::make_shared<ModelContext>(m_container);
        work =
            seeds().calendar("work", kMe, QStringLiteral("owner"), true, true, 0, QStringLiteral("#E67C73"));
    }
    void TearDown() override {
        model.reset();
        mainContext.reset();
        InvitationStoreFixture::TearDown();
    }

    InvitationsModel& makeModel() {
        InvitationsModel::Dependencies deps = modelDependencies(mainContext);
        deps.withdrawNotifications = [this](const QStringList& ids) { withdrawn << ids; };
        model = std::make_unique<InvitationsModel>(std::move(deps));
        return *model;
    }

    // Lets a load run to its end and the filter pass after it.
    void settle() {
        const int loads = model->loadsApplied();
        clock->advance(InvitationsModel::kLoadDebounce);
        ASSERT_TRUE(spinUntil([&] { return model->loadsApplied() > loads; }));
        clock->advance(InvitationsModel::kFilterThrottle);
    }

    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<Calendar> work;
    std::unique_ptr<InvitationsModel> model;
    QList<QStringList> withdrawn;
};

TEST_F(InvitationsModelTest, NewRunsEarliestFirstIgnoredLatestFirstASeriesFoldsAtItsFirstOccurrence) {
    seeds().invitation("late", work, inDays(5), Seeds::awaiting({kMe}));
    seeds().invitation("tieA", work, inDays(3), Seeds::awaiting({kMe}));
    seeds().invitation("tieB", work, inDays(3), Seeds::awaiting({kMe}));
    seeds().invitation("weekly_2", work, inDays(8), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("weekly_1", work, inDays(1), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("lone_1", work, inDays(4), Seeds::awaiting({kMe}), QStringLiteral("lone"));
    seeds().invitation("old1", work, inDays(2), Seeds::awaiting({kMe}));
    seeds().invitation("old2", work, inDays(6), Seeds::awaiting({kMe}));
    seeds().invitation("theirs", work, inDays(2), Seeds::awaiting({"bob@corp.com"}));
    context().save();
    m_defaults->set(QStringLiteral("ignoredInvitationIDs"), QStringList{"old1", "old2"});

    makeModel().appear();
    settle();

    EXPECT_EQ(idsOf(model->upcoming()), (QStringList{"recurring_weekly", "tieA", "tieB", "lone_1", "late"}));
    ASSERT_EQ(model->upcoming().front().kind, InvitationItem::Kind::recurring);
    EXPECT_EQ(model->upcoming().front().events.size(), 2u);
    EXPECT_EQ(model->upcoming()[3].kind, InvitationItem::Kind::single);  // one pending occurrence
    EXPECT_EQ(idsOf(model->ignoredItems()), (QStringList{"old2", "old1"}));
    // The badge counts what "New" lists, by the same rule.
    auto reader = m_container->makeContext();
    EXPECT_EQ(PendingInvitationQueries::count(*reader,
                                              PendingInvitationRule(clock->now(), model->ignoredKeys(), {}),
                                              OwnReplies({QString::fromLatin1(kMe)})),
              qint64(model->upcoming().size()));
    EXPECT_EQ(model->colorFor("work"), QColor("#E67C73"));
    EXPECT_EQ(model->colorFor("elsewhere"), standardBlue());
}

TEST(InvitationItem, ASeriesWhoseFirstOccurrenceHasNoSeriesIDIsNamedByThatOccurrence) {
    Event::Init init;
    init.id = QStringLiteral("e1");
    init.calendarID = QStringLiteral("work");
    auto loose = std::make_shared<Event>(init);
    init.id = QStringLiteral("e2");
    init.recurringEventID = QStringLiteral("weekly");
    auto occurrence = std::make_shared<Event>(init);
    EXPECT_EQ((InvitationItem{InvitationItem::Kind::recurring, {loose, occurrence}}.id()), "recurring_e1");
    EXPECT_EQ((InvitationItem{InvitationItem::Kind::recurring, {occurrence, loose}}.id()),
              "recurring_weekly");
}

TEST_F(InvitationsModelTest, ABurstOfReloadsMakesOneLoadAndNoneRunsWhileInactive) {
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    context().save();
    makeModel().appear();
    settle();
    const int jobs = readerJobs.load();

    for (int i = 0; i < 5; ++i) {
        center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
        clock->advance(10ms);
    }
    settle();
    EXPECT_EQ(readerJobs.load(), jobs + 1);

    activity.setActive(false);
    center.post(QStringLiteral("orvu.syncFinished"));
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    clock->advance(5s);
    EXPECT_EQ(readerJobs.load(), jobs + 1);
    EXPECT_TRUE(model->hasDeferredRefresh());

    activity.setActive(true);
    settle();
    EXPECT_EQ(readerJobs.load(), jobs + 2);
}

TEST_F(InvitationsModelTest, AnAnsweredInvitationLeavesNewAtTheNextPassBeforeAnySync) {
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    seeds().invitation("weekly_1", work, inDays(2), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("weekly_2", work, inDays(9), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("weekly_3", work, inDays(16), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    context().save();
    makeModel().appear();
    settle();
    ASSERT_EQ(idsOf(model->upcoming()), (QStringList{"lunch", "recurring_weekly"}));
    const int loads = model->loadsApplied();

    const auto lunch = model->upcoming()[0].first();
    const auto secondWeekly = model->upcoming()[1].events[1];
    model->respond(lunch, QStringLiteral("accepted"));
    model->respond(secondWeekly, QStringLiteral("declined"));
    clock->advance(InvitationsModel::kFilterThrottle);
    // One occurrence answered leaves the series' other occurrences waiting.
    ASSERT_EQ(idsOf(model->upcoming()), QStringList{"recurring_weekly"});
    QStringList waiting;
    for (const auto& event : model->upcoming().front().events) waiting << event->id();
    EXPECT_EQ(waiting, (QStringList{"weekly_1", "weekly_3"}));
    EXPECT_EQ(model->loadsApplied(), loads);  // nothing was read again
    EXPECT_EQ(withdrawn, (QList<QStringList>{{"lunch"}, {"weekly_2"}}));
    EXPECT_FALSE(responded->ids().contains("weekly"));
    // The toolbar's count reads the same answered set and still counts the series.
    auto reader = m_container->makeContext();
    EXPECT_EQ(
        PendingInvitationQueries::keys(*reader, PendingInvitationRule(clock->now(), {}, responded->ids()),
                                       OwnReplies({QString::fromLatin1(kMe)})),
        QSet<QString>{"weekly"});

    // An answer to the whole series takes all of it out.
    const auto series = model->upcoming().front().events;
    model->respondAll(series, QStringLiteral("accepted"));
    clock->advance(InvitationsModel::kFilterThrottle);
    EXPECT_TRUE(model->upcoming().empty());
    EXPECT_TRUE(responded->ids().contains("weekly"));
    EXPECT_TRUE(PendingInvitationQueries::keys(*reader,
                                               PendingInvitationRule(clock->now(), {}, responded->ids()),
                                               OwnReplies({QString::fromLatin1(kMe)}))
                    .isEmpty());
}

// As at quit, once the event loop has ended: the load's fill of the index on
// the sync actor, or its read, can no longer have its result delivered, and
// the model's going must still end the load and let go of the store,
// wherever the load is.
TEST_F(InvitationsModelTest, AModelDestroyedWhileItsReadIsUndeliveredLetsGoOfTheStore) {
    struct Case {
        const char* name;
        bool filling;  // waits on the sync actor's fill, else on the read
        bool queued;   // behind another job when the model goes
    };
    const Case cases[] = {
        {"fill queued behind another sync job", true, true},
        {"read queued behind another read", false, true},
        {"read, its result not yet delivered", false, false},
    };
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    context().save();
    run(actor->runJob([](ModelContext&) {}));  // the actor's own context holds the store from here on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long storeOwners = m_container.use_count();
        InvitationsModel::Dependencies deps = modelDependencies(mainContext);
        if (!c.filling) deps.syncActor = {};
        auto owner = std::make_unique<InvitationsModel>(std::move(deps));
        std::promise<void> gate;
        const auto opened = gate.get_future().share();
        std::optional<QCoro::Task<void>> syncJob;
        if (c.filling)
            syncJob.emplace(actor->runJob([opened](ModelContext&) { opened.wait(); }));
        else
            reader->post([opened] { opened.wait(); });
        if (!c.queued) gate.set_value();
        owner->appear();
        clock->advance(InvitationsModel::kLoadDebounce);
        if (!c.queued) reader->drain();
        owner.reset();
        EXPECT_EQ(actor->callsInFlight(), c.filling ? 1 : 0);  // only the other job
        if (c.queued) gate.set_value();
        reader->drain();
        EXPECT_EQ(m_container.use_count(), storeOwners);
        // Whatever was posted for the dead model finds nothing to run.
        EXPECT_TRUE(spinUntil([&] { return actor->callsInFlight() == 0; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_container.use_count(), storeOwners);
    }
}

}  // namespace
}  // namespace orvu::test
