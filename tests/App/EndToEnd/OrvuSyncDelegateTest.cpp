// The application's sync delegate announces each sync's start and end, and
// the process hands it to the sync manager.
#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {
namespace {

// Runs a delegate on a private notification center and reads back what it posts. The observer has
// an empty name filter, so heard collects the names in posting order. The doubled start and finish
// calls show that the delegate neither merges nor pairs them: four calls give four entries.
TEST(OrvuSyncDelegate, PostsStartAndFinishWithoutUserInfoAndLeavesTheReminderCallsEmpty) {
    NotificationCenter center;
    QStringList heard;
    auto token = center.addObserver({}, [&heard](const Notification& notification) {
        EXPECT_TRUE(notification.userInfo.isEmpty());
        heard << notification.name;
    });
    OrvuSyncDelegate delegate(&center);
    delegate.syncDidStart();
    delegate.syncDidStart();
    delegate.syncDidFinish();
    delegate.syncDidFinish();  // a finish without a start still announces it
    EXPECT_EQ(heard, (QStringList{"orvu.syncStarted", "orvu.syncStarted", "orvu.syncFinished",
                                  "orvu.syncFinished"}));

    // test::run drives each of these coroutines to its end before the next one starts. They get
    // null or empty arguments, and the size check after them shows that none posts: heard stays at
    // 4.
    EXPECT_TRUE(test::run(delegate.invitationSnapshot(nullptr)).isEmpty());
    test::run(delegate.processInvitations(nullptr, {}));
    test::run(delegate.rescheduleNotifications(nullptr));
    test::run(delegate.removeNotifications({}));
    EXPECT_EQ(heard.size(), 4);
}

TEST(OrvuSyncDelegate, TheProcessGivesTheSyncManagerOneThatPostsOnTheDefaultCenter) {
    ProcessServices::Environment environment;
    environment.demoModeEnabled = true;
    environment.defaults = UserDefaults::inMemory();
    ProcessServices process(environment);
    const ApplicationServices services = process.applicationServices();
    // The services hold the delegate weakly, so lock() gives null unless something else still owns
    // it.
    const std::shared_ptr<SyncDelegate> delegate = services.syncDelegate.lock();
    ASSERT_NE(delegate, nullptr);
    int finished = 0;
    // The default center is shared by the whole process, so this observer asks for the finish name
    // alone and the count goes from 0 to exactly 1.
    auto token =
        NotificationCenter::defaultCenter().addObserver(QString::fromLatin1(OrvuSyncDelegate::kSyncFinished),
                                                        [&finished](const Notification&) { ++finished; });
    delegate->syncDidFinish();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace orvu
