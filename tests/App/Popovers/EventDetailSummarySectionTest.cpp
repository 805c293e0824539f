#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>

#include "EventDetailContentColumnTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/Popovers/EventDetailSummarySection.h"

namespace orvu {
namespace {

using State = EventDescriptionTLDRSection::State;

class EventDetailSummarySectionTest : public ::testing::Test, public test::ContentColumnFixture {
protected:
    // The event as another context reads it back from the store.
    std::shared_ptr<Event> stored(const QString& id) {
        auto reader = store.container->makeContext();
        m_readers.push_back(std::move(reader));
        for (const auto& event : m_readers.back()->fetch<Event>())
            if (event->id() == id) return event;
        return nullptr;
    }
    std::vector<std::unique_ptr<ModelContext>> m_readers;
};

// A sentence-shaped text of exactly `length` characters.
QString textOf(qsizetype length) {
    QString text;
    while (text.size() < length) text += QStringLiteral("Plan the launch review. ");
    text.truncate(length);
    if (text.endsWith(u' ')) text[text.size() - 1] = u'x';
    return text;
}

// Opening the card brings the cached summary in line with the description:
// more than 220 characters get one, 220 or fewer lose a stale one; the
// change is in the store, with no pending change and no change notification.
TEST_F(EventDetailSummarySectionTest, SummaryFollowsTheDescriptionLengthAndStaysLocal) {
    struct Case {
        const char* name;
        std::optional<QString> description;
        bool withOldSummary;
        bool expectsSummary;
    };
    const std::vector<Case> cases = {
        {"220 characters", textOf(220), true, false},
        {"221 characters", textOf(221), false, true},
        {"221 characters with a stale summary", textOf(221), true, true},
        {"no description", std::nullopt, true, false},
    };
    int posted = 0;
    const auto token = NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("app.quillet.orvu.calendarDidMutate"), [&](const Notification&) { ++posted; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QString::fromLatin1(c.name);
        auto event = makeEvent(id);
        if (c.withOldSummary) {
            event->setEventDescription(QStringLiteral("an older description"));
            event->cacheEventDescriptionSummary(QStringLiteral("old summary"));
        }
        event->setValue(Event::kEventDescription, c.description);  // keeps the old summary: stale
        context->save();
        ASSERT_EQ(EventDescriptionSummary::normalizedPlainText(c.description).value_or(QString()).size(),
                  c.description.value_or(QString()).size());

        auto inputs = inputsFor(event);
        inputs.context = context.get();
        show(inputs);

        const auto reread = stored(id);
        ASSERT_NE(reread, nullptr);
        EXPECT_EQ(reread->eventDescriptionSummary().has_value(), c.expectsSummary);
        EXPECT_EQ(reread->hasFreshEventDescriptionSummary(), c.expectsSummary);
        if (c.expectsSummary) {
            EXPECT_EQ(reread->eventDescriptionSummary(),
                      EventDescriptionSummary::fallbackSummary(c.description));
        }
        auto* section =
            column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary"));
        EXPECT_EQ(section != nullptr, c.expectsSummary);
        if (section) {
            EXPECT_EQ(section->state(), State::summary);
            EXPECT_EQ(texts(section, "eventDetailSummaryText"),
                      QStringList{*reread->eventDescriptionSummary()});
        }
    }
    EXPECT_EQ(context->fetchCount<PendingSyncMutation>(), 0);
    EXPECT_EQ(posted, 0);
}

// A summary made for another description is never shown; while a summary
// is being made the working row shows.
TEST_F(EventDetailSummarySectionTest, StaleSummaryHiddenLoadingShown) {
    auto event = makeEvent();
    event->setEventDescription(textOf(300));
    event->cacheEventDescriptionSummary(QStringLiteral("Launch review."));
    EXPECT_EQ(EventDescriptionTLDRSection::stateFor(*event, false), State::summary);
    event->setValue(Event::kEventDescription, std::optional(textOf(301)));
    EXPECT_EQ(EventDescriptionTLDRSection::stateFor(*event, false), State::hidden);
    EXPECT_EQ(EventDescriptionTLDRSection::stateFor(*event, true), State::loading);

    // The working row while the card says a summary is being made.
    auto inputs = inputsFor(event);
    inputs.context = context.get();
    inputs.isLoadingDescriptionSummary = true;
    inputs.clock = std::make_shared<ManualClock>();
    event->setValue(Event::kEventDescription, std::optional(QStringLiteral("short")));
    context->save();
    show(inputs);
    auto* section = column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary"));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->state(), State::loading);
    column().setLoadingDescriptionSummary(false);
    settle();
    EXPECT_EQ(column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary")),
              nullptr);

    // Without a store context the column leaves the summary alone and shows none.
    event->setValue(Event::kEventDescription, std::optional(textOf(301)));
    event->setValue(Event::kEventDescriptionSummary, std::optional(QStringLiteral("Launch review.")));
    show(event);
    EXPECT_EQ(column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary")),
              nullptr);
    EXPECT_EQ(event->eventDescriptionSummary(), QStringLiteral("Launch review."));
}

// The working badge turns on the clock's frames only while the desktop lets
// things move, and follows a change of the desktop's choice while it shows.
TEST_F(EventDetailSummarySectionTest, TheWorkingBadgeTurnsOnlyWhileTheDesktopAllowsMotion) {
    StoredReduceMotionSetting desktop(true);
    ReduceMotionSetting::setDesktop(&desktop);
    const auto uninstall = qScopeGuard([] { ReduceMotionSetting::setDesktop(nullptr); });
    auto event = makeEvent();
    auto inputs = inputsFor(event);
    inputs.context = context.get();
    inputs.isLoadingDescriptionSummary = true;
    auto clock = std::make_shared<ManualClock>();
    inputs.clock = clock;
    event->setValue(Event::kEventDescription, std::optional(QStringLiteral("short")));
    context->save();
    show(inputs);
    ASSERT_NE(column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary")),
              nullptr);
    const std::size_t still = clock->pendingTimerCount();
    desktop.setReduceMotionOn(false);
    EXPECT_EQ(clock->pendingTimerCount(), still + 1) << "the badge did not start turning";
    desktop.setReduceMotionOn(true);
    EXPECT_EQ(clock->pendingTimerCount(), still) << "the badge kept turning";
    column().setLoadingDescriptionSummary(false);
    settle();
}

// A fresh summary is kept as it is: nothing is written.
TEST_F(EventDetailSummarySectionTest, FreshSummaryIsNotRewritten) {
    auto event = makeEvent();
    event->setEventDescription(textOf(300));
    event->cacheEventDescriptionSummary(QStringLiteral("Launch review."));
    context->save();
    EXPECT_FALSE(EventDescriptionTLDRSection::needsRefresh(*event));
    EXPECT_FALSE(
        EventDescriptionTLDRSection::refreshSummary(*event, *store.container, std::nullopt).has_value());
    EXPECT_EQ(stored(event->id())->eventDescriptionSummary(), QStringLiteral("Launch review."));
}

// The summary is written on a context of its own: what the card's context
// holds unsaved (an edit the repository has not taken yet) stays unsaved.
TEST_F(EventDetailSummarySectionTest, SummarySaveWritesNothingElse) {
    auto event = makeEvent();
    auto other = makeEvent(QStringLiteral("evt-2"));
    event->setValue(Event::kEventDescription, std::optional(textOf(300)));
    context->save();
    event->setTitle(QStringLiteral("Renamed, not saved"));
    other->setLocation(QStringLiteral("Unsaved place"));

    auto inputs = inputsFor(event);
    inputs.context = context.get();
    show(inputs);

    const auto reread = stored(event->id());
    EXPECT_TRUE(reread->hasFreshEventDescriptionSummary());
    EXPECT_EQ(reread->title(), QStringLiteral("Sync"));
    EXPECT_EQ(stored(QStringLiteral("evt-2"))->location(), std::nullopt);
    EXPECT_TRUE(context->hasChanges());
    EXPECT_EQ(event->title(), QStringLiteral("Renamed, not saved"));
    ASSERT_NE(column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary")),
              nullptr);
}

}  // namespace
}  // namespace orvu
