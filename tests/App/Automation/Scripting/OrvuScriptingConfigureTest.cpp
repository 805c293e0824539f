#include <gtest/gtest.h>

#include "OrvuCore/Store/TaskList.h"
#include "OrvuSync/SyncManagerTestFixture.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu::test {
namespace {

// configure() over the app's real sync manager: its repository, its accounts
// and a sync cycle after each added task.
class ScriptingConfigure : public SyncManagerTest {
protected:
    template <typename T>
    T call(QCoro::Task<T> task) {
        return drive(std::move(task));
    }

    FakeGoogleTasks fakeTasks{google};
};

TEST_F(ScriptingConfigure, TheSyncManagersRepositoryAccountsAndSyncServeTheOperations) {
    addCalendar("primary", true);
    insertCalendar("primary", "a@x", "Me")->setIsPrimary(true);
    fakeTasks.addList("l1", "Groceries");
    mainContext->insert(std::make_shared<TaskList>(QStringLiteral("l1"), QStringLiteral("a@x"),
                                                   QStringLiteral("Groceries"), std::nullopt, true));
    mainContext->save();

    OrvuScripting scripting(OrvuScripting::Environment{.clock = clock, .defaults = m_defaults});
    scripting.configure(manager.get(), m_container);
    EXPECT_FALSE(scripting.writeBlockingFailure());
    EXPECT_EQ(scripting.writableCalendar(std::nullopt, mainContext->fetch<Calendar>())->googleID(),
              "primary");

    const int cycles = delegate->count("start");
    call(scripting.addTask(QStringLiteral("Milk"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt));
    EXPECT_EQ(delegate->count("start"), cycles + 1);
    EXPECT_EQ(fakeTasks.tasks("l1").size(), 1u);

    // Without a connected account nothing is chosen for a new event.
    accounts->list = {};
    EXPECT_THROW(scripting.writableCalendar(std::nullopt, mainContext->fetch<Calendar>()),
                 OrvuScripting::Failure);
}

}  // namespace
}  // namespace orvu::test
