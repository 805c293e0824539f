// The answered invitations the list, the badge and the reminders leave out.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

TEST(RespondedInvitationsStore, MarksSurviveARestartAndAMalformedValueStartsEmpty) {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("defaults.json"));
    {
        // The store lives in its own block, so it is gone before the file is opened again and the
        // ids must come from disk.
        RespondedInvitationsStore store(UserDefaults::atPath(path));
        int changes = 0;
        QObject::connect(&store, &RespondedInvitationsStore::idsChanged, [&changes] { ++changes; });
        store.markResponded(QStringLiteral("lunch"));
        EXPECT_EQ(store.ids(), QSet<QString>{"lunch"});
        store.markResponded(QStringLiteral("weekly_1"), QStringLiteral("weekly"));
        // Both ids are already in the set, so no signal follows. The count stays at two: one for
        // "lunch" and one for the call that added an occurrence together with its series.
        store.markAllResponded({{QStringLiteral("weekly_1"), QStringLiteral("weekly")}});  // nothing new
        EXPECT_EQ(changes, 2);
    }
    RespondedInvitationsStore reopened(UserDefaults::atPath(path));
    EXPECT_EQ(reopened.ids(), (QSet<QString>{"lunch", "weekly_1", "weekly"}));

    auto malformed = UserDefaults::inMemory();
    // A bare text under the storage key is not the expected form and must read as no ids.
    malformed->set(QString::fromLatin1(RespondedInvitationsStore::kStorageKey), QStringLiteral("lunch"));
    EXPECT_TRUE(RespondedInvitationsStore(malformed).ids().isEmpty());
}

}  // namespace
}  // namespace orvu
