#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <algorithm>

#include "TestRecords.h"
#include "WorkerThread.h"

namespace orvu::test {
namespace {

using P = Predicate;

VersionedSchema meetingSchema() {
    return {{1, 0, 0}, {&Meeting::entitySchema(), &Note::entitySchema(), &Folder::entitySchema()}};
}

// A main context on the test's thread and a worker context on a thread with
// its own event loop, over one store file.
class ModelObservationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_container =
            ModelContainer::open(StoreConfiguration::file(m_dir.filePath("observe.store")), meetingSchema());
        m_main = m_container->makeContext();
        m_main->insert(std::make_shared<Meeting>("m1", "Standup", "Room 1"));
        m_main->insert(std::make_shared<Meeting>("m2", "Retro", "Room 2"));
        m_main->save();
        m_worker.run([this] { m_workerContext = m_container->makeContext(); });
    }
    void TearDown() override {
        m_worker.run([this] {
            m_workerTokens.clear();
            m_workerContext.reset();
        });
    }

    static std::shared_ptr<Meeting> fetchMeeting(ModelContext& context, const QString& id) {
        const auto rows = context.fetch<Meeting>({P::field("id") == id});
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    // Changes one meeting in the worker context and saves.
    void workerSaves(const QString& id, void (*change)(Meeting&)) {
        m_worker.run([&] {
            auto meeting = fetchMeeting(*m_workerContext, id);
            change(*meeting);
            m_workerContext->save();
        });
    }

    static void deliverOnMain() { QCoreApplication::processEvents(); }

    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_main;
    WorkerThread m_worker;
    std::unique_ptr<ModelContext> m_workerContext;
    std::vector<ObservationToken> m_workerTokens;
};

TEST_F(ModelObservationTest, ARecordObserverIsToldWhichFieldsChangedByEitherContextAndNothingElse) {
    auto meeting = fetchMeeting(*m_main, "m1");
    std::vector<RecordChange> told;
    ObservationToken token =
        m_main->observe(meeting, [&](const RecordChange& change) { told.push_back(change); });

    struct Step {
        const char* rule;
        std::function<void()> act;
        QStringList expectedFields;  // empty with `expectDeleted` false: nothing told
        bool expectDeleted = false;
    };
    const Step steps[] = {
        {"another context's save of its title",
         [&] { workerSaves("m1", [](Meeting& m) { m.setTitle("Worker's title"); }); },
         {"title"}},
        {"another context's save of another record",
         [&] { workerSaves("m2", [](Meeting& m) { m.setTitle("Other"); }); },
         {}},
        {"a write in its own context", [&] { meeting->setTitle("Own title"); }, {"title"}},
        {"its own context's save of that write", [&] { m_main->save(); }, {}},
        {"another context's save of its location",
         [&] { workerSaves("m1", [](Meeting& m) { m.setLocation("Room 9"); }); },
         {"location"}},
        {"a rollback of an unsaved write",
         [&] {
             meeting->setLocation("Scratch");
             m_main->rollback();
         },
         {"location"}},
        {"another context's deletion",
         [&] {
             m_worker.run([&] {
                 m_workerContext->remove(fetchMeeting(*m_workerContext, "m1"));
                 m_workerContext->save();
             });
         },
         {},
         true},
    };
    for (const Step& step : steps) {
        told.clear();
        step.act();
        EXPECT_TRUE(told.empty()) << step.rule << ": told before the event loop ran";
        deliverOnMain();
        if (step.expectedFields.isEmpty() && !step.expectDeleted) {
            EXPECT_TRUE(told.empty()) << step.rule;
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << step.rule;
        EXPECT_EQ(told[0].fields, step.expectedFields) << step.rule;
        EXPECT_EQ(told[0].deleted, step.expectDeleted) << step.rule;
        EXPECT_EQ(told[0].identifier, meeting->persistentIdentifier()) << step.rule;
    }
    EXPECT_EQ(meeting->title(), "Own title");
    EXPECT_EQ(meeting->location(), "Room 9");
}

TEST_F(ModelObservationTest, ARecordObserverOnAnotherThreadIsToldOnItsOwnThreadAfterTheChangeIsVisible) {
    struct Seen {
        QStringList fields;
        QThread* thread = nullptr;
        QString titleThen;
    };
    auto seen = std::make_shared<std::vector<Seen>>();
    m_worker.run([&] {
        auto meeting = fetchMeeting(*m_workerContext, "m1");
        m_workerTokens.push_back(
            m_workerContext->observe(meeting, [seen, meeting](const RecordChange& change) {
                seen->push_back({change.fields, QThread::currentThread(), meeting->title()});
            }));
    });
    auto meeting = fetchMeeting(*m_main, "m1");
    meeting->setTitle("Renamed");
    m_main->save();
    m_worker.run([] {});  // the wake-up was posted before this call, so it has run

    const auto result = m_worker.run([&] { return *seen; });
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].fields, QStringList{"title"});
    EXPECT_EQ(result[0].thread, m_worker.thread());
    EXPECT_EQ(result[0].titleThen, "Renamed");

    m_worker.run([this] { m_workerTokens.clear(); });
    meeting->setTitle("Renamed again");
    m_main->save();
    m_worker.run([] {});
    EXPECT_EQ(m_worker.run([&] { return seen->size(); }), 1u);  // a cancelled observer hears nothing
}

TEST_F(ModelObservationTest, ATypeObserverIsToldOfInsertsAndDeletesFromEitherContext) {
    std::vector<EntityChange> told;
    ObservationToken token =
        m_main->observe<Meeting>([&](const EntityChange& change) { told.push_back(change); });
    ObservationToken notes =
        m_main->observe<Note>([&](const EntityChange&) { ADD_FAILURE() << "told about notes"; });

    const qint64 workerKey = m_worker.run([this] {
        auto added = std::make_shared<Meeting>("w1", "From the worker", "Room 3");
        m_workerContext->insert(added);
        m_workerContext->save();
        return added->persistentIdentifier().rowKey;
    });
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].entityName, "Meeting");
    EXPECT_EQ(told[0].inserted, std::vector<qint64>{workerKey});
    EXPECT_TRUE(told[0].deleted.empty());

    told.clear();
    auto own = std::make_shared<Meeting>("own", "Own", "Room 4");
    m_main->insert(own);
    auto retro = fetchMeeting(*m_main, "m2");
    const qint64 retroKey = retro->persistentIdentifier().rowKey;
    m_main->remove(retro);
    m_main->save();
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].inserted, std::vector<qint64>{own->persistentIdentifier().rowKey});
    EXPECT_EQ(told[0].deleted, std::vector<qint64>{retroKey});

    told.clear();
    m_worker.run([this] {
        m_workerContext->remove(fetchMeeting(*m_workerContext, "w1"));
        m_workerContext->save();
    });
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].deleted, std::vector<qint64>{workerKey});
    EXPECT_TRUE(told[0].inserted.empty());
}

// An insert that lands on a held record's row makes the held object the
// inserted record; its observers follow it and are told what changed.
TEST_F(ModelObservationTest, ARecordObserverFollowsItsRecordWhenAnInsertLandsOnItsRow) {
    auto meeting = fetchMeeting(*m_main, "m1");
    std::vector<RecordChange> told;
    ObservationToken token =
        m_main->observe(meeting, [&](const RecordChange& change) { told.push_back(change); });
    m_main->insert(std::make_shared<Meeting>("m1", "Replacement", "Room 8"));
    m_main->save();
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].fields.contains("title"));
    EXPECT_TRUE(told[0].fields.contains("location"));
    EXPECT_EQ(told[0].identifier, meeting->persistentIdentifier());
    EXPECT_EQ(meeting->title(), "Replacement");

    told.clear();
    meeting->setTitle("Edited after");
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].fields, QStringList{"title"});
}

// A context on a thread without a running event loop takes the commits and
// delivers its observations when asked.
TEST_F(ModelObservationTest, ProcessPendingChangesDeliversWithoutAnEventLoop) {
    auto meeting = fetchMeeting(*m_main, "m1");
    QStringList told;
    ObservationToken token =
        m_main->observe(meeting, [&](const RecordChange& change) { told << change.fields; });
    workerSaves("m1", [](Meeting& m) { m.setLocation("Room 6"); });
    m_main->processPendingChanges();
    EXPECT_EQ(told, QStringList{"location"});
    EXPECT_EQ(meeting->location(), "Room 6");
}

}  // namespace
}  // namespace orvu::test
