#include <gtest/gtest.h>

#include "orvu_Calendar/Focus/PomodoroPrompt.h"

namespace orvu {
namespace {

TEST(PomodoroPrompt, EqualOnlyInTheSameCaseWithTheSamePayload) {
    const FocusBlockSnapshot block{.eventID = QStringLiteral("e"),
                                   .accountEmail = QStringLiteral("a@b"),
                                   .title = QStringLiteral("Deep work"),
                                   .start = Date(0),
                                   .end = Date(3000)};
    FocusBlockSnapshot retitled = block;
    retitled.title = QStringLiteral("Other");
    const PomodoroPrompt prompts[] = {
        PomodoroPrompt::switchToBlock(block),
        PomodoroPrompt::switchToBlock(retitled),
        PomodoroPrompt::freeRest(QStringLiteral("e"), Date(600), Date(3000)),
        PomodoroPrompt::freeRest(QStringLiteral("e"), Date(660), Date(3000)),
        PomodoroPrompt::note(QStringLiteral("Block removed")),
        PomodoroPrompt::note(QStringLiteral("Block moved")),
        PomodoroPrompt::note(QStringLiteral("e")),
    };
    for (std::size_t i = 0; i < std::size(prompts); ++i)
        for (std::size_t j = 0; j < std::size(prompts); ++j)
            EXPECT_EQ(prompts[i] == prompts[j], i == j) << i << j;

    EXPECT_EQ(prompts[0].kind(), PomodoroPrompt::Kind::switchToBlock);
    ASSERT_NE(prompts[0].asSwitchToBlock(), nullptr);
    EXPECT_EQ(prompts[0].asSwitchToBlock()->block, block);
    EXPECT_EQ(prompts[0].asNote(), nullptr);
    EXPECT_EQ(prompts[2].kind(), PomodoroPrompt::Kind::freeRest);
    EXPECT_EQ(*prompts[2].asFreeRest(),
              (PomodoroPrompt::FreeRest{QStringLiteral("e"), Date(600), Date(3000)}));
    EXPECT_EQ(prompts[4].kind(), PomodoroPrompt::Kind::note);
    EXPECT_EQ(prompts[4].asNote()->text, QStringLiteral("Block removed"));
    EXPECT_EQ(prompts[4].asFreeRest(), nullptr);
}

}  // namespace
}  // namespace orvu
