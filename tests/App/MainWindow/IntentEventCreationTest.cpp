#include <gtest/gtest.h>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "orvu_Calendar/MainWindow/IntentEventCreation.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using Outcome = IntentEventCreation::Outcome;
using Target = IntentEventCreation::Target;

class IntentEventCreationTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        shown = {work, team, home};
        creation = std::make_unique<IntentEventCreation>(
            IntentEventCreation::Window{[this] { return hasRepository ? sharedRepository() : nullptr; },
                                        [this] { return shown; }, [this](Date date) { selected = date; },
                                        [this] { return windowAccounts; }},
            buffer, center, clock);
    }
    void TearDown() override {
        creation.reset();
        MainWindowStoreTest::TearDown();
    }

    QVariantMap payload(const QString& title) {
        return {{AppNotificationNames::titleKey, title},
                {AppNotificationNames::startDateKey, QVariant::fromValue(at("2027-04-09T12:00:00+02:00"))},
                {AppNotificationNames::endDateKey, QVariant::fromValue(at("2027-04-09T13:00:00+02:00"))}};
    }
    std::vector<std::shared_ptr<Event>> allEvents() { return mainContext->fetch<Event>(); }

    IntentEventBuffer buffer;
    std::unique_ptr<IntentEventCreation> creation;
    std::vector<std::shared_ptr<Calendar>> shown;
    bool hasRepository = true;
    std::optional<Date> selected;
    QStringList windowAccounts;  // the window's own, as demo mode's
};

TEST_F(IntentEventCreationTest, PayloadIsHandledOnceThroughNotificationAndDrain) {
    creation->calendarsLoaded();
    buffer.submit(payload(QStringLiteral("Call mum")), center);  // queued and posted
    ASSERT_EQ(allEvents().size(), 1u);
    creation->prepareWindow();
    EXPECT_EQ(allEvents().size(), 1u) << "the drain does not create it again";

    // The same payload met again: queued once more behind the window's back,
    // and posted twice.
    const QVariantMap dentist = buffer.enqueue(payload(QStringLiteral("Dentist")));
    center.post(AppNotificationNames::createEventFromIntent, dentist);
    ASSERT_EQ(allEvents().size(), 2u);
    buffer.enqueue(dentist);
    creation->prepareWindow();
    center.post(AppNotificationNames::createEventFromIntent, dentist);
    EXPECT_EQ(allEvents().size(), 2u) << "a handled id is never handled again";
    EXPECT_TRUE(buffer.isEmpty());

    const auto event = stored(allEvents().front()->id());
    EXPECT_TRUE(event->id().startsWith(QStringLiteral("orvu-temp-")));
    EXPECT_EQ(event->googleEventID(), event->id());
    EXPECT_EQ(event->calendarID(), QStringLiteral("work"));
    EXPECT_FALSE(event->isAllDay());
    EXPECT_EQ(event->syncState(), SyncState::pending);
    EXPECT_EQ(event->lastModified(), clock->now());
    EXPECT_EQ(selected, at("2027-04-09T12:00:00+02:00"));
}

// What "orvu.intentEventHandled" said, one line per notice:
// "<intentID> event <eventID>" or "<intentID> <failureName>: <failureMessage>".
QStringList handledNotices(const std::vector<Notification>& notices) {
    QStringList lines;
    for (const Notification& notice : notices) {
        const QVariantMap& info = notice.userInfo;
        const QString id = info.value(AppNotificationNames::intentIDKey).toString();
        if (info.contains(AppNotificationNames::eventIDKey))
            lines.append(id + " event " + info.value(AppNotificationNames::eventIDKey).toString());
        else
            lines.append(id + " " + info.value(AppNotificationNames::failureNameKey).toString() + ": " +
                         info.value(AppNotificationNames::failureMessageKey).toString());
    }
    return lines;
}

TEST_F(IntentEventCreationTest, EachHandledPayloadIsAnsweredOnceWithItsEventOrItsFailure) {
    auto orphan = insertCalendar(QStringLiteral("orphan"), QString(), QStringLiteral("Orphan"));
    mainContext->save();
    shown = {work, team, home, orphan};
    std::vector<Notification> notices;
    const auto observer = center.addObserver(AppNotificationNames::intentEventHandled,
                                             [&](const Notification& notice) { notices.push_back(notice); });
    creation->calendarsLoaded();

    QVariantMap created = payload(QStringLiteral("Review"));
    created.insert(AppNotificationNames::intentIDKey, QStringLiteral("one"));
    buffer.submit(created, center);
    buffer.enqueue(created);  // met again in a drain: no second notice
    creation->prepareWindow();
    center.post(AppNotificationNames::createEventFromIntent, payload(QStringLiteral("No id: no notice")));

    QVariantMap broken = payload(QStringLiteral("Broken"));
    broken.remove(AppNotificationNames::startDateKey);
    broken.insert(AppNotificationNames::intentIDKey, QStringLiteral("two"));
    buffer.submit(broken, center);

    QVariantMap refused = payload(QStringLiteral("Refused"));
    refused.insert(AppNotificationNames::calendarIDKey, QStringLiteral("orphan"));
    refused.insert(AppNotificationNames::intentIDKey, QStringLiteral("three"));
    accounts->list = {};  // the repository knows no account to send it with
    buffer.submit(refused, center);

    QVariantMap nowhere = payload(QStringLiteral("Nowhere"));
    nowhere.insert(AppNotificationNames::intentIDKey, QStringLiteral("four"));
    buffer.submit(nowhere, center);

    QString reviewID;
    for (const auto& event : allEvents())
        if (event->title() == QStringLiteral("Review")) reviewID = event->id();
    EXPECT_EQ(allEvents().size(), 2u) << "the review and the one without an id";
    EXPECT_EQ(
        handledNotices(notices),
        QStringList(
            {QStringLiteral("one event ") + reviewID,
             QStringLiteral("two NotSaved: Orvu couldn\u2019t save the event."),
             QStringLiteral("three NotSaved: ") + QString::fromLatin1(CalendarRepository::kNoAccountMessage),
             QStringLiteral("four NoWritableCalendar: Orvu has no writable calendar to add this to.")}));
    EXPECT_TRUE(buffer.isEmpty());
}

TEST_F(IntentEventCreationTest, PayloadsWaitForTheRepositoryAndTheFirstCalendarSnapshot) {
    hasRepository = false;
    buffer.submit(payload(QStringLiteral("Early")), center);
    creation->prepareWindow();
    EXPECT_TRUE(allEvents().empty());

    hasRepository = true;
    creation->prepareWindow();  // no calendars yet: nothing is dropped
    center.post(AppNotificationNames::createEventFromIntent, payload(QStringLiteral("Without id")));
    EXPECT_TRUE(allEvents().empty());
    EXPECT_FALSE(buffer.isEmpty());

    creation->calendarsLoaded();
    const auto events = allEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->title(), QStringLiteral("Early"));
    EXPECT_EQ(events[1]->title(), QStringLiteral("Without id"));
    EXPECT_TRUE(buffer.isEmpty());
}

TEST_F(IntentEventCreationTest, PayloadsWithMissingOrMistypedFieldsCreateNothing) {
    creation->calendarsLoaded();
    QVariantMap onlyTwo = payload(QStringLiteral("Lunch"));
    onlyTwo.remove(AppNotificationNames::endDateKey);
    QVariantMap textDate = payload(QStringLiteral("Lunch"));
    textDate.insert(AppNotificationNames::startDateKey, QStringLiteral("2027-04-09T12:00:00Z"));
    QVariantMap numberTitle = payload(QStringLiteral("Lunch"));
    numberTitle.insert(AppNotificationNames::titleKey, 42);
    for (const QVariantMap& bad : {QVariantMap{}, onlyTwo, textDate, numberTitle}) {
        EXPECT_EQ(creation->handleCreateEventIntent(bad), Outcome::missingFields);
        center.post(AppNotificationNames::createEventFromIntent, bad);
    }
    EXPECT_TRUE(allEvents().empty());
    EXPECT_FALSE(selected);
}

TEST_F(IntentEventCreationTest, TargetIsTheNamedCalendarElseTheAccountsPrimaryAmongWritableCalendars) {
    auto readOnly =
        insertCalendar(QStringLiteral("holidays"), QStringLiteral("a@x"), QStringLiteral("Holidays"));
    readOnly->setAccessRole(QStringLiteral("reader"));
    auto readOnlyPrimary =
        insertCalendar(QStringLiteral("b-main"), QStringLiteral("b@y"), QStringLiteral("B"));
    readOnlyPrimary->setAccessRole(QStringLiteral("reader"));
    readOnlyPrimary->setIsPrimary(true);
    mainContext->save();
    shown = {readOnly, work, team, readOnlyPrimary, home};

    struct Case {
        const char* name;
        std::optional<QString> calendarID, account;
        QStringList signedIn;
        std::optional<Target> target;
    };
    const Target workTarget{"work", "a@x"}, teamTarget{"team", "a@x"}, homeTarget{"home", "b@y"};
    const Case cases[] = {
        {"a named calendar wins over another account", "team", "b@y", {"a@x", "b@y"}, teamTarget},
        {"an unknown calendar goes to the first account's primary",
         "nope",
         std::nullopt,
         {"a@x", "b@y"},
         workTarget},
        {"the given account's primary", std::nullopt, "a@x", {"b@y", "a@x"}, workTarget},
        {"an account not signed in counts as none", std::nullopt, "c@z", {"a@x"}, workTarget},
        {"a read-only primary is skipped for the account's first writable calendar",
         std::nullopt,
         "b@y",
         {"a@x", "b@y"},
         homeTarget},
        {"a read-only named calendar is no target", "holidays", std::nullopt, {"a@x"}, workTarget},
        {"nobody signed in", std::nullopt, "a@x", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        accounts->list = c.signedIn;
        EXPECT_EQ(creation->intentTargetCalendar(c.calendarID, c.account), c.target) << c.name;
    }
    // Demo mode's accounts are the window's alone: they stand in for none.
    accounts->list = {};
    windowAccounts = {QStringLiteral("b@y")};
    EXPECT_EQ(creation->intentTargetCalendar(std::nullopt, std::nullopt), homeTarget);
    windowAccounts.clear();

    shown.clear();  // before the first snapshot there is no calendar at all
    accounts->list = {QStringLiteral("a@x")};
    EXPECT_EQ(creation->intentTargetCalendar(QStringLiteral("work"), std::nullopt), std::nullopt);
}

TEST_F(IntentEventCreationTest, OverTheModelTheFirstCalendarsReleaseWaitingPayloadsAndSelectTheStart) {
    creation.reset();
    MainWindowModel model({m_defaults, clock, false, {}});
    IntentEventCreation overModel(model, buffer, center);
    buffer.submit(payload(QStringLiteral("Early")), center);
    model.setRepository(sharedRepository());
    overModel.prepareWindow();
    EXPECT_TRUE(allEvents().empty()) << "no calendars yet";

    model.setAllCalendars({work, team});
    ASSERT_EQ(allEvents().size(), 1u);
    EXPECT_EQ(allEvents().front()->calendarID(), QStringLiteral("work"));
    EXPECT_EQ(model.selectedDate(), at("2027-04-09T12:00:00+02:00"));
}

}  // namespace
}  // namespace orvu
