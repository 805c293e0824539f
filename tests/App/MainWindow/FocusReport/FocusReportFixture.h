/*
 * Gives the report tests a temporary on-disk store, a fixed "now" and helpers that fill the store
 * with calendars and focus sessions. SetUp opens the container and its context first; the store
 * helpers then write through that one context, and environment() hands the same context, clock and
 * calendar to the report under test. The single-record helpers leave saving to the caller, while
 * the week helper saves once at its end.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/Report/FocusReportModel.h"

namespace orvu::test {

// A focus report over a real store file in Europe/Warsaw (en_US texts,
// Monday-first weeks) at Thursday 1 April 2027, 15:20, on a manual clock,
// with a week of sessions to report on when asked.
class FocusReportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on with a null
        // context.
        ASSERT_TRUE(m_folder.isValid());
        m_calendar.setFirstWeekday(2);
        m_container = OrvuModelContainerFactory::makePersistentContainer(
            m_folder.filePath(QStringLiteral("report.store")), Date(800'000'000));
        m_context = m_container->makeContext();
        m_clock->setNow(at(4, 1, 15, 20));
    }

    // Converts a wall-clock time in 2027 through m_calendar, so stored sessions and the clock's
    // "now" share one time zone. The result is dereferenced unchecked: pass only dates and times
    // that exist.
    Date at(int month, int day, int hour, int minute = 0) const {
        DateComponents components;
        components.year = 2027;
        components.month = month;
        components.day = day;
        components.hour = hour;
        components.minute = minute;
        return *m_calendar.date(components);
    }

    // Call it only after SetUp, as it hands out the raw context pointer. The sync callback
    // captures this fixture and reads m_syncOn when it is called, so the fixture must outlive
    // whatever holds the environment.
    FocusReportModel::Environment environment() {
        FocusReportModel::Environment environment;
        environment.context = m_context.get();
        environment.clock = m_clock;
        environment.calendar = m_calendar;
        environment.isFocusSyncOn = [this] { return m_syncOn; };
        return environment;
    }

    // The end is derived, not passed: 90 minutes of focus and 15 of break from 9:00 end at 10:45.
    // Any break time counts as exactly one break. The record is not saved here, so a test calling
    // this directly has to save m_context itself.
    void storeSession(const QString& name, Date start, qint64 focusSeconds, qint64 breakSeconds = 0,
                      std::optional<QString> calendarID = std::nullopt, qint64 pauses = 0, qint64 tasks = 0) {
        FocusSessionRecord record;
        record.recordName = name;
        record.startDate = start;
        record.endDate = start.addingSeconds(double(focusSeconds + breakSeconds));
        record.focusSeconds = focusSeconds;
        record.breakSeconds = breakSeconds;
        record.breakCount = breakSeconds > 0 ? 1 : 0;
        record.pauseCount = pauses;
        record.tasksCompleted = tasks;
        record.calendarID = std::move(calendarID);
        record.deviceID = QStringLiteral("this-computer");
        record.devicePlatform = QStringLiteral("linux");
        record.modifiedAt = record.endDate;
        FocusSessionStore::upsert(record, *m_context);
    }
    // Sessions point at a calendar by this googleID, not by the compound ID built from it and the
    // account.
    void storeCalendar(const QString& googleID, const QString& name, const QString& colorHex) {
        m_context->insert(std::make_shared<Calendar>(Calendar::compoundID(googleID, QStringLiteral("a@x")),
                                                     googleID, name, colorHex, true, false,
                                                     QStringLiteral("owner"), 0, QStringLiteral("a@x")));
    }

    // A working week: sessions each weekday from Monday 29 March over three
    // calendars (one no longer stored), and a lighter week before it.
    void storeWeekOfFocus() {
        storeCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#0B8043"));
        storeCalendar(QStringLiteral("writing"), QStringLiteral("Writing"), QStringLiteral("#8E24AA"));
        // Numbering the records s1 to s12 gives each session its own record name.
        int number = 0;
        const auto session = [&](int month, int day, int hour, int minute, qint64 focus, qint64 rest,
                                 std::optional<QString> calendar, qint64 pauses = 0, qint64 tasks = 0) {
            storeSession(QStringLiteral("s%1").arg(++number), at(month, day, hour, minute), focus, rest,
                         std::move(calendar), pauses, tasks);
        };
        // Monday to Friday of the week before, 50 minutes of focus a day.
        for (int day = 22; day <= 26; ++day) session(3, day, 9, 0, 50 * 60, 10 * 60, QStringLiteral("work"));
        session(3, 29, 9, 0, 90 * 60, 15 * 60, QStringLiteral("work"), 1, 2);
        session(3, 29, 14, 0, 45 * 60, 5 * 60, QStringLiteral("writing"));
        session(3, 30, 10, 0, 120 * 60, 20 * 60, QStringLiteral("work"), 0, 3);
        // No calendar with this ID is stored, which covers a session whose calendar is gone.
        session(3, 31, 8, 30, 60 * 60, 10 * 60, QStringLiteral("gone"));
        // The three sessions of "today" add up to 75 + 50 + 25 = 150 focus minutes and 2 + 0 + 1 =
        // 3 pauses; the view test expects these as "2h 30m" and "Came back 3×". The last one ends
        // at 14:00, before the clock's 15:20.
        session(4, 1, 9, 0, 75 * 60, 15 * 60, QStringLiteral("work"), 2, 1);
        session(4, 1, 11, 0, 50 * 60, 10 * 60, QStringLiteral("writing"));
        session(4, 1, 13, 30, 25 * 60, 5 * 60, std::nullopt, 1);
        m_context->save();
    }

    // Declaration order matters: members are destroyed in reverse, so the context goes before its
    // container, and both go before the folder holding the store file is removed.
    QTemporaryDir m_folder;
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    // Selects the report's closing line: "Sessions from this computer." when false, "Sessions from
    // your devices." when true. Set it before opening the view.
    bool m_syncOn = false;
};

}  // namespace orvu::test
