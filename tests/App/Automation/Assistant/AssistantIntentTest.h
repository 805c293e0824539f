#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <string>
#include <vector>

#include "../../../OrvuSync/EventWriteTest.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Automation/Assistant/AssistantConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventIntentSupport.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu::test {

// The ground of the assistant's event intent tests: EventWriteTest's store
// and fake Google (a@x's "primary" and "team", b@x's "team", the event "e1"),
// a read-only calendar "holidays" of a@x, and an intent environment in
// Berlin over the repository and the manual clock.
class AssistantIntentTest : public EventWriteTest {
protected:
    void SetUp() override {
        EventWriteTest::SetUp();
        readOnly = insertCalendar("holidays", "a@x", "Holidays");
        readOnly->setAccessRole("reader");
        mainContext->save();
        google.server().clearRequests();
        OrvuScripting::Environment scriptingEnvironment;
        scriptingEnvironment.clock = clock;
        scriptingEnvironment.defaults = m_defaults;
        scripting = std::make_unique<OrvuScripting>(scriptingEnvironment);
        configureScripting();
    }
    void TearDown() override {
        scripting.reset();
        EventWriteTest::TearDown();
    }

    // The configuration the application's post-bootstrap step installs.
    void configureScripting() {
        OrvuScripting::Configuration configuration;
        configuration.repository =
            std::shared_ptr<CalendarRepository>(repository.get(), [](CalendarRepository*) {});
        configuration.container = m_container;
        configuration.accounts = [this] { return accounts->list; };
        scripting->configure(std::move(configuration));
    }

    AssistantEventIntentEnvironment environment() {
        return {repository.get(), scripting.get(), clock, berlin()};
    }
    static GregorianCalendar berlin() {
        return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Berlin")), QStringLiteral("en_GB"));
    }
    static Date at(const char* iso) { return *Date::fromIso8601(QString::fromLatin1(iso)); }

    std::vector<RecordedRequest> requests(const std::string& method) {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == method) found.push_back(r);
        return found;
    }
    qint64 storedEvents() { return mainContext->fetchCount<Event>(); }

    // The case of the AssistantEventError `task` throws; fails when it throws
    // none or another error.
    template <typename T>
    std::optional<AssistantEventError> errorOf(QCoro::Task<T> task) {
        try {
            drive(std::move(task));
        } catch (const AssistantEventError& error) {
            return error;
        }
        return std::nullopt;
    }

    std::shared_ptr<Calendar> readOnly;
    std::unique_ptr<OrvuScripting> scripting;
};

}  // namespace orvu::test
