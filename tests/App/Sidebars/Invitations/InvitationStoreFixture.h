#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <atomic>
#include <memory>

#include "../../../OrvuSync/InvitationStoreSeeds.h"
#include "../../../OrvuSync/SyncStoreTest.h"
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Sidebars/Invitations/ApplicationActivity.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsModel.h"

namespace orvu::test {

// The invitations' world in a test: the app's real store in a temp dir, a
// sync actor over it, the manual clock, a center and an answered set of
// their own, an activity switched by hand (active at first) and a record of
// the reader jobs and the threads they ran on.
class InvitationStoreFixture : public SyncStoreTest {
protected:
    static constexpr const char* kMe = "ann@work.com";

    InvitationStoreFixture() : SyncStoreTest("invitations.store") {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        actor = std::make_unique<SyncActor>(m_container, clock, m_defaults);
        responded = std::make_shared<RespondedInvitationsStore>(m_defaults);
        activity.setActive(true);
    }
    void TearDown() override {
        reader.reset();
        actor.reset();
        SyncStoreTest::TearDown();
    }

    Date inDays(double days) const { return clock->now().addingSeconds(days * InvitationStoreSeeds::kDay); }
    std::function<SyncActor*()> actorSource() {
        return [this] { return actor.get(); };
    }
    // What a list over this store reads and writes through, for the user kMe;
    // `main` is the list's main context.
    InvitationsModel::Dependencies modelDependencies(std::shared_ptr<ModelContext> main) {
        InvitationsModel::Dependencies deps;
        deps.container = m_container;
        deps.mainContext = std::move(main);
        deps.clock = clock;
        deps.center = &center;
        deps.defaults = m_defaults;
        deps.responded = responded;
        deps.accounts = [] { return QStringList{QString::fromLatin1(kMe)}; };
        deps.syncActor = actorSource();
        deps.activity = &activity;
        deps.reader = reader;
        deps.readerJobHook = readerHook();
        return deps;
    }
    std::function<void()> readerHook() {
        return [this] {
            ++readerJobs;
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) readerRanOnMain = true;
        };
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    std::unique_ptr<SyncActor> actor;
    std::shared_ptr<RespondedInvitationsStore> responded;
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("test.invitations"));
    ApplicationActivity activity;
    InvitationStoreSeeds seeds() { return InvitationStoreSeeds(context()); }
    std::atomic<int> readerJobs{0};
    std::atomic<bool> readerRanOnMain{false};
};

}  // namespace orvu::test
