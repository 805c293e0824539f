/*
 * Checks how the event card's summary section works with a language model whose answers the test
 * holds back and releases by hand. The section is read through the column for what the user sees
 * and through a separate store context for what was saved. Answers are queued on the model before
 * the card shows the event that asks for them.
 */
#include <gtest/gtest.h>

#include "EventDetailContentColumnTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/Popovers/EventDetailSummarySection.h"

namespace orvu {
namespace {

using State = EventDescriptionTLDRSection::State;

class EventDetailModelSummaryTest : public ::testing::Test, public test::ContentColumnFixture {
protected:
    EventDescriptionTLDRSection* section() {
        return column().findChild<EventDescriptionTLDRSection*>(QStringLiteral("eventDetailSummary"));
    }
    // Reads through a new context, so it sees what has been saved to the store, not just changed
    // in the test's own context. An unknown id and an event without a summary both give nullopt.
    std::optional<QString> storedSummary(const QString& id) {
        auto reader = store.container->makeContext();
        for (const auto& event : reader->fetch<Event>())
            if (event->id() == id) return event->eventDescriptionSummary();
        return std::nullopt;
    }
};

// With a usable model the card shows the working row until the model
// answers, then shows and stores the model's sentence; an answer for an
// event the card no longer shows is dropped.
TEST_F(EventDetailModelSummaryTest, TheCardWaitsForTheModelsSummaryAndDropsALateOne) {
    auto model = std::make_shared<test::ScriptedLanguageModel>();
    model->push(test::ScriptedLanguageModel::held(QStringLiteral("Launch review with the owners.")));
    auto event = makeEvent(QStringLiteral("long"));
    event->setEventDescription(QStringLiteral("Plan the launch review with every owner present. ").repeated(6));
    // The event is saved before the card shows it, so the later lookup by id finds it in the
    // store.
    context->save();
    auto inputs = inputsFor(event);
    inputs.context = context.get();
    inputs.clock = std::make_shared<ManualClock>();
    inputs.languageModel = model;
    show(inputs);
    ASSERT_NE(section(), nullptr);
    EXPECT_EQ(section()->state(), State::loading);
    EXPECT_EQ(storedSummary(event->id()), std::nullopt);

    ASSERT_TRUE(model->release());
    settle();
    ASSERT_NE(section(), nullptr);
    EXPECT_EQ(section()->state(), State::summary);
    EXPECT_EQ(texts(section(), "eventDetailSummaryText"), QStringList{"Launch review with the owners."});
    EXPECT_EQ(storedSummary(event->id()), QStringLiteral("Launch review with the owners."));

    // A second event whose answer comes after the card moved on.
    model->push(test::ScriptedLanguageModel::heldIgnoringCancellation(QStringLiteral("Too late.")));
    auto other = makeEvent(QStringLiteral("other"));
    other->setEventDescription(QStringLiteral("Quarterly numbers and the hiring plan, item by item. ").repeated(6));
    context->save();
    column().setEvent(other);
    settle();
    ASSERT_NE(section(), nullptr);
    EXPECT_EQ(section()->state(), State::loading);
    // The card goes back to the first event while the second answer is still held; releasing it
    // before this step would not test a late one.
    column().setEvent(event);
    settle();
    ASSERT_TRUE(model->release());
    settle();
    EXPECT_EQ(storedSummary(other->id()), std::nullopt);
    ASSERT_NE(section(), nullptr);
    EXPECT_EQ(section()->state(), State::summary);
}

}  // namespace
}  // namespace orvu
