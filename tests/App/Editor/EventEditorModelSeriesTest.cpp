// Whole-series saves that load the series master first.

#include "EditorModelFixture.h"

namespace orvu::test {
namespace {

// These tests open the editor on one occurrence whose series master is known to the fake Google
// but not to the local store, so a save to the whole series has to fetch the master before it can
// write. The usual path is to put a master, store an occurrence that names it, start a series
// save, run settleSeriesLoad(), and then read either the stored master or the error state. Results
// checked before settling describe a load still in flight.
class EditorModelSeries : public EditorModelTest {
protected:
    // A weekly master on the fake only (the store lacks it, so a load fetches it).
    void putRemoteMaster(const char* googleID, bool allDay = false) {
        nlohmann::ordered_json body = {{"id", googleID},
                                       {"summary", "Standup"},
                                       {"eventType", "default"},
                                       {"recurrence", {"RRULE:FREQ=WEEKLY"}}};
        if (allDay) {
            // Google treats an all-day end date as exclusive, so 2 March to 3 March is a single
            // day.
            body["start"] = {{"date", "2026-03-02"}};
            body["end"] = {{"date", "2026-03-03"}};
        } else {
            body["start"] = {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T09:00:00"))}};
            body["end"] = {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T09:15:00"))}};
        }
        calendars.putEvent("primary", body);
    }

    // The occurrence lies one weekly step after the master, on 9 March at 09:00, and
    // recurringEventID ties the two together. It is timed even when putRemoteMaster() made an
    // all-day master, which is how the mismatch test gets its conflict.
    std::shared_ptr<Event> storeOccurrence(const char* series) {
        auto init = timed((std::string(series) + "_20260309").c_str(), warsaw("2026-03-09T09:00:00"),
                          warsaw("2026-03-09T09:15:00"));
        init.recurringEventID = text(series);
        return storeEvent(init, false);
    }

    // The result is null until a load has stored the master, so callers assert on it before they
    // dereference it.
    std::shared_ptr<Event> storedMaster(const std::shared_ptr<Event>& occurrence) {
        return shared->storedSeriesMaster(*occurrence);
    }
};

TEST_F(EditorModelSeries, ALoadDisablesSaveAndASecondStartIsIgnored) {
    putRemoteMaster("s1");
    auto occurrence = storeOccurrence("s1");
    auto model = modelFor(occurrence);
    model->setTitle(text("Daily sync"));
    // True here means that the load has begun; the title reaches the master once
    // settleSeriesLoad() has run.
    EXPECT_TRUE(model->commit(EventEditorModel::CommitScope::allEvents));
    EXPECT_TRUE(model->isResolvingRecurringMaster());
    EXPECT_TRUE(model->isSaveDisabled());
    EXPECT_FALSE(model->commit(EventEditorModel::CommitScope::allEvents)) << "Save is disabled meanwhile";
    // This second start goes in by another entry point than commit(), so the running load has to
    // be recognised there as well. The list of sent modes at the end would hold two entries if it
    // were not.
    model->saveRecurringSeries(occurrence);
    settleSeriesLoad(*model);
    EXPECT_FALSE(model->isSaveDisabled());
    EXPECT_FALSE(model->showRecurringMasterError());
    EXPECT_TRUE(model->didFinish());
    ASSERT_TRUE(storedMaster(occurrence));
    EXPECT_EQ(storedMaster(occurrence)->title(), text("Daily sync"));
    // The master in the store is already changed at this point, while the write to Google is
    // counted after this further settling.
    settle();
    EXPECT_EQ(sentModes("s1"), std::vector<std::string>{"none"}) << "one write for one load";
}

TEST_F(EditorModelSeries, CancellingMidFetchWritesAndShowsNothing) {
    putRemoteMaster("s1");
    auto occurrence = storeOccurrence("s1");
    auto model = modelFor(occurrence);
    model->setTitle(text("Daily sync"));
    model->saveRecurringSeries(occurrence);
    model->cancelBackgroundWork();
    // Cancelling twice must be harmless, and the second call finds the load cancelled but not yet
    // resumed.
    model->cancelBackgroundWork();
    EXPECT_TRUE(model->isResolvingRecurringMaster()) << "the cancelled load lowers it when it resumes";
    settleSeriesLoad(*model);
    EXPECT_FALSE(model->showRecurringMasterError());
    EXPECT_FALSE(model->didFinish());
    // An empty list of pending updates shows that the typed title was not queued for Google
    // either.
    EXPECT_TRUE(pendingRows("update").empty());
}

TEST_F(EditorModelSeries, ALoadThatFindsNoMasterSaysSo) {
    // No master is put on the fake for this series, so the fetch itself comes back without one.
    auto occurrence = storeOccurrence("gone");
    auto model = modelFor(occurrence);
    model->setTitle(text("Daily sync"));
    model->setSelectedEventType(EventEditorEventType::event);
    model->saveRecurringSeries(occurrence);
    settleSeriesLoad(*model);
    EXPECT_TRUE(model->showRecurringMasterError());
    EXPECT_EQ(model->recurringMasterErrorMessage(),
              QString::fromUtf8("Orvu couldn’t load the recurring series. No changes were saved."));
    EXPECT_FALSE(model->didFinish());
}

TEST_F(EditorModelSeries, AnAllDayMismatchIsRefusedWithTheLoadsText) {
    // The field complete picks the entry point: false takes saveRecurringSeries(), whose text also
    // advises choosing a single occurrence, and true takes saveCompleteRecurringSeries(), whose
    // text leaves that advice out.
    struct Case {
        const char* series;
        bool complete;
        const char* message;
    };
    const Case cases[] = {
        {"s1", false,
         "Changing All Day for an entire recurring series isn’t supported yet. No changes were saved. Choose "
         "This "
         "event only to change a single occurrence."},
        {"s2", true,
         "Changing All Day for an entire recurring series isn’t supported yet. No changes were saved."},
    };
    for (const auto& c : cases) {
        // Each row has its own series, so the second one also starts with a master the store
        // lacks. The master is all day and the occurrence lasts 15 minutes, so the two disagree
        // without any edit in the editor.
        putRemoteMaster(c.series, true);
        auto occurrence = storeOccurrence(c.series);
        auto model = modelFor(occurrence);
        if (c.complete)
            model->saveCompleteRecurringSeries(occurrence);
        else
            model->saveRecurringSeries(occurrence);
        settleSeriesLoad(*model);
        EXPECT_TRUE(model->showRecurringMasterError()) << c.series;
        EXPECT_EQ(model->recurringMasterErrorMessage(), QString::fromUtf8(c.message)) << c.series;
        EXPECT_FALSE(model->isResolvingRecurringMaster());
        EXPECT_FALSE(model->didFinish());
    }
    // Checked after both rows, so a refused save of either kind that still queued an update would
    // show here.
    EXPECT_TRUE(pendingRows("update").empty());
}

TEST_F(EditorModelSeries, AnEmptyRuleSavedToTheSeriesClearsItsLines) {
    putRemoteMaster("s1");
    auto occurrence = storeOccurrence("s1");
    auto model = modelFor(occurrence);
    // With this off, a save that succeeds leaves didFinish() false, as the check after the second
    // settling confirms.
    model->setFinishesOnSave(false);
    settleSeriesLoad(*model);
    model->recurrenceState().setMode(EventEditorRecurrenceMode::never);
    ASSERT_TRUE(model->saveRecurrenceToSeries());
    settleSeriesLoad(*model);
    const auto master = storedMaster(occurrence);
    ASSERT_TRUE(master);
    // The master came with a weekly rule, so the mode "never" must have removed its recurrence
    // lines rather than left them as they were.
    EXPECT_FALSE(master->isRecurring());
    EXPECT_FALSE(model->didFinish());

    // This event is stored without a recurringEventID, so there is no series to write to and the
    // call reports false at once.
    auto single =
        modelFor(storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    EXPECT_FALSE(single->saveRecurrenceToSeries()) << "an event of no series";
}

TEST_F(EditorModelSeries, AFocusTimeSeriesIsSavedAtLeastFifteenMinutesLong) {
    // The master is written out here because putRemoteMaster() makes default events, and this one
    // needs the focus time type and its properties. It runs daily from 14:00 to 15:00, starting on
    // 2 March.
    calendars.putEvent("primary",
                       {{"id", "f1"},
                        {"summary", "Focus"},
                        {"eventType", "focusTime"},
                        {"focusTimeProperties", {{"autoDeclineMode", "declineNone"}}},
                        {"recurrence", {"RRULE:FREQ=DAILY"}},
                        {"start", {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T14:00:00"))}}},
                        {"end", {{"dateTime", FakeGoogle::rfc3339(warsaw("2026-03-02T15:00:00"))}}}});
    auto init = timed("f1_20260303", warsaw("2026-03-03T14:00:00"), warsaw("2026-03-03T15:00:00"));
    init.recurringEventID = text("f1");
    init.eventType = text("focusTime");
    init.googleStatusPropertiesHydrated = true;
    auto occurrence = storeEvent(init, false);
    auto model = modelFor(occurrence);
    // The edit moves the occurrence of 3 March to 16:00 and shortens it to five minutes. On the
    // master the new time of day is combined with its own date, giving 2 March 16:00, and the end
    // is pushed from 16:05 to 16:15 to reach the minimum length.
    model->setStartDate(warsaw("2026-03-03T16:00:00"));
    model->setEndDate(warsaw("2026-03-03T16:05:00"));
    EXPECT_TRUE(model->commit(EventEditorModel::CommitScope::allEvents));
    settleSeriesLoad(*model);
    const auto master = storedMaster(occurrence);
    ASSERT_TRUE(master);
    EXPECT_FALSE(model->showRecurringMasterError()) << model->recurringMasterErrorMessage().toStdString();
    EXPECT_EQ(master->startDate(), warsaw("2026-03-02T16:00:00")) << "the master keeps its day";
    EXPECT_EQ(master->endDate(), warsaw("2026-03-02T16:15:00"));
    EXPECT_EQ(occurrence->startDate(), warsaw("2026-03-03T14:00:00"))
        << "the occurrence itself is not written";
}

}  // namespace
}  // namespace orvu::test
