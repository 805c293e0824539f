#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "OrvuSync/RepositoryTest.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu::test {

// A call started now and finished later: its value or its error once done.
template <typename T>
struct PendingCall {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    // The failure it ended with; fails the test when it did not end with one.
    OrvuScripting::Failure failure() const {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const OrvuScripting::Failure& failure) {
            return failure;
        } catch (const std::exception& other) {
            ADD_FAILURE() << "ended with another error: " << other.what();
        }
        ADD_FAILURE() << "ended without a failure";
        return OrvuScripting::Failure::notReady();
    }
};

template <typename T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::shared_ptr<PendingCall<T>> pending) {
    try {
        pending->value.emplace(co_await std::move(task));
    } catch (...) {
        pending->error = std::current_exception();
    }
    pending->done = true;
}

// Starts `task` (it runs up to its first suspension at once).
template <typename T>
std::shared_ptr<PendingCall<T>> start(QCoro::Task<T> task) {
    auto pending = std::make_shared<PendingCall<T>>();
    capture<T>(std::move(task), pending);
    return pending;
}

// The scripting operations over a real repository (store file in a temp dir,
// fake Google on loopback, manual clock), not yet configured.
class ScriptingTest : public RepositoryTest {
protected:
    ScriptingTest() : RepositoryTest("scripting.store") {}

    void SetUp() override {
        RepositoryTest::SetUp();
        sharedRepository = std::shared_ptr<CalendarRepository>(repository.get(), [](CalendarRepository*) {});
        scripting = std::make_unique<OrvuScripting>(environment());
    }
    void TearDown() override {
        scripting.reset();
        sharedRepository.reset();
        RepositoryTest::TearDown();
    }

    virtual OrvuScripting::Environment environment() {
        OrvuScripting::Environment env;
        env.clock = clock;
        env.defaults = m_defaults;
        env.center = &center;
        env.timeZone = [] { return TimeZone::utc(); };
        return env;
    }

    // The configuration the app's configure() installs, without a sync manager.
    void configure() {
        OrvuScripting::Configuration configuration;
        configuration.repository = sharedRepository;
        configuration.container = m_container;
        configuration.accounts = [this] { return accounts->list; };
        configuration.taskAdded = [this]() -> QCoro::Task<void> { return countTaskAdded(&tasksAdded); };
        scripting->configure(std::move(configuration));
    }
    static QCoro::Task<void> countTaskAdded(int* count) {
        ++*count;
        co_return;
    }

    int tasksAdded = 0;
    std::shared_ptr<CalendarRepository> sharedRepository;
    std::unique_ptr<OrvuScripting> scripting;
};

}  // namespace orvu::test
