/*
 * Checks how FocusPlanTitles merges generated and typed titles for planned blocks. Generated
 * titles arrive keyed by slot id, and apply() uses the slot list passed with them to file each one
 * under that slot's time range, which is how the tests look them up. A typed title outranks later
 * generated ones for its range, so the order of typing and applying matters. The last test covers
 * what comes out: the one text common to a set of ranges, and the final title for each block to
 * create.
 */
#include <gtest/gtest.h>

#include "App/Focus/Titles/TitlesTestSupport.h"
#include "orvu_Calendar/Focus/Titles/FocusPlanTitles.h"

namespace orvu {
namespace {

using namespace test::titles;

// Drops the slot's id, so two slots with equal times give the same key.
FocusTimeRange rangeOf(const FocusTimeSlot& slot) {
    return {slot.startDate, slot.endDate};
}

// Pairs texts[i] with slots[i].id and a reason numbered from 1. Fewer texts than slots leaves the
// remaining slots without an entry; more texts would index past the end of slots.
FocusTimeTitle::Titles generated(const std::vector<FocusTimeSlot>& slots, const QStringList& texts) {
    FocusTimeTitle::Titles titles;
    for (qsizetype i = 0; i < texts.size(); ++i)
        titles.insert(slots[std::size_t(i)].id, {texts[i], QStringLiteral("Reason %1").arg(i + 1)});
    return titles;
}

class FocusPlanTitlesTest : public ::testing::Test {
protected:
    std::vector<FocusTimeSlot> slots{slot("09:00", "10:00"), slot("11:00", "12:00"), slot("14:00", "15:00")};
    // Built from slots, which therefore has to stay declared above it.
    std::vector<FocusTimeRange> ranges{rangeOf(slots[0]), rangeOf(slots[1]), rangeOf(slots[2])};
    FocusPlanTitles titles = FocusPlanTitles::initial();
};

TEST_F(FocusPlanTitlesTest, TypedTitlesSurviveLaterGenerationAndOthersTakeIt) {
    titles.typeOwn(ranges[1], QStringLiteral("My own"));
    titles.apply(generated(slots, {QStringLiteral("Focus: A"), QStringLiteral("Focus: B"),
                                   QStringLiteral("Focus: C")}),
                 slots);
    EXPECT_EQ(titles.titleOf(ranges[0]), QStringLiteral("Focus: A"));
    EXPECT_EQ(titles.reasonOf(ranges[0]), QStringLiteral("Reason 1"));
    EXPECT_EQ(titles.titleOf(ranges[1]), QStringLiteral("My own"));
    // The generated "Reason 2" belonged to "Focus: B", so it is not attached to the typed title.
    EXPECT_EQ(titles.reasonOf(ranges[1]), std::nullopt);
    EXPECT_EQ(titles.titleOf(ranges[2]), QStringLiteral("Focus: C"));

    // Typing the title for all blocks protects every block there is now; a
    // block added later still takes a generated title.
    titles.typeShared(QStringLiteral("Deep work"), ranges);
    std::vector<FocusTimeSlot> more = slots;
    more.push_back(slot("16:00", "17:00"));
    titles.apply(generated(more, {QStringLiteral("Focus: A2"), QStringLiteral("Focus: B2"),
                                  QStringLiteral("Focus: C2"), QStringLiteral("Focus: D2")}),
                 more);
    for (const FocusTimeRange& range : ranges) EXPECT_EQ(titles.titleOf(range), QStringLiteral("Deep work"));
    EXPECT_EQ(titles.titleOf(rangeOf(more[3])), QStringLiteral("Focus: D2"));
}

TEST_F(FocusPlanTitlesTest, EmptyGeneratedTextsAndForeignSlotsChangeNothing) {
    titles.apply(generated(slots, {QStringLiteral("Focus: A")}), slots);
    const FocusPlanTitles before = titles;
    // The entry has an empty title but still carries "Reason 1"; block 1 keeps "Focus: A".
    titles.apply(generated(slots, {QString()}), slots);
    const std::vector<FocusTimeSlot> elsewhere{slot("18:00", "19:00")};
    titles.apply(generated(elsewhere, {QStringLiteral("Focus: X")}), slots);
    EXPECT_EQ(titles, before);

    // Two slots of one range share one entry: the later slot wins.
    std::vector<FocusTimeSlot> twins{slots[0], slots[0]};
    // The copy needs its own id, or the second insert in generated() would replace the first entry
    // and no conflict would be left to test.
    twins[1].id = QUuid::createUuid();
    titles.apply(generated(twins, {QStringLiteral("Focus: First"), QStringLiteral("Focus: Second")}), twins);
    EXPECT_EQ(titles.titleOf(ranges[0]), QStringLiteral("Focus: Second"));
}

TEST_F(FocusPlanTitlesTest, TheCommonTitleAndTheTitlesToCreate) {
    EXPECT_EQ(titles.sharedText({}), QStringLiteral("Focus"));
    EXPECT_EQ(titles.sharedText(ranges), QStringLiteral("Focus"));
    titles.apply(
        generated(slots, {QStringLiteral("Focus"), QStringLiteral("Focus"), QStringLiteral("Focus")}), slots);
    EXPECT_EQ(titles.sharedText(ranges), QStringLiteral("Focus")) << "identical own titles";
    // Blank text counts as a title of its own here: it differs from the other two "Focus" titles,
    // so there is no common text, although titlesToCreate() below turns it into "Focus".
    titles.typeOwn(ranges[2], QStringLiteral("   "));
    EXPECT_EQ(titles.sharedText(ranges), std::nullopt);

    const auto created = titles.titlesToCreate(ranges);
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created.at(ranges[0]), QStringLiteral("Focus"));
    EXPECT_EQ(created.at(ranges[2]), QStringLiteral("Focus")) << "a blank title becomes Focus";
    titles.typeShared(QStringLiteral("  Deep work \n"), ranges);
    EXPECT_EQ(titles.titlesToCreate(ranges).at(ranges[1]), QStringLiteral("Deep work"));
}

}  // namespace
}  // namespace orvu
