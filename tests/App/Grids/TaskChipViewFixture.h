#pragma once

#include <QtCore/QLocale>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/SyncStoreTest.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"

namespace orvu::test {

// The task chip views over a real store file in US English, a manual clock
// at 2026-01-05 09:00 UTC and task actions that reach no Google account.
class TaskChipViewFixture : public SyncStoreTest {
protected:
    explicit TaskChipViewFixture(const char* fileName) : SyncStoreTest(fileName) {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TaskChipActions::Dependencies dependencies;
        dependencies.clock = m_clock;
        dependencies.notificationCenter = &m_center;
        dependencies.defaults = m_defaults;
        m_actions = std::make_unique<TaskChipActions>(std::move(dependencies));
    }
    void TearDown() override {
        m_actions.reset();
        QLocale::setDefault(QLocale::system());
        SyncStoreTest::TearDown();
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    NotificationCenter m_center;
    std::unique_ptr<TaskChipActions> m_actions;
};

}  // namespace orvu::test
