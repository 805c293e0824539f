// The prompt card and the ready-context line: what they say, how a long
// text fits, and what the prompt's buttons look like.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPromptCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroReadyContextLine.h"
#include "tests/App/Sidebars/Pomodoro/PomodoroPanelFixture.h"

namespace orvu::test {
namespace {

FocusBlockSnapshot startedBlock(const QString& title) {
    FocusBlockSnapshot block;
    block.eventID = QStringLiteral("block2");
    block.title = title;
    block.start = panelAt(10, 0);
    block.end = panelAt(11, 0);
    return block;
}

TEST(PomodoroPromptCard, EachPromptHasItsQuestionAndAnswersAndANoteHasNone) {
    using Content = PomodoroPromptCard::Content;
    const std::pair<PomodoroPrompt, Content> cases[] = {
        {PomodoroPrompt::switchToBlock(startedBlock(QStringLiteral("Deep work"))),
         {QStringLiteral("Focus block started: Deep work. Switch?"), false, QStringLiteral("Switch"),
          QStringLiteral("Keep current")}},
        {PomodoroPrompt::freeRest(QStringLiteral("block1"), panelAt(10, 10), panelAt(10, 50)),
         {QStringLiteral("Free the rest of the block?"), false, QStringLiteral("Free"),
          QStringLiteral("Keep")}},
        {PomodoroPrompt::note(QStringLiteral("Block removed")),
         {QStringLiteral("Block removed"), true, {}, {}}},
    };
    for (const auto& [prompt, expected] : cases) {
        EXPECT_EQ(PomodoroPromptCard::contentFor(prompt), expected) << expected.text.toStdString();
        PomodoroPromptCard card(prompt, {}, panelTheme());
        EXPECT_EQ(card.textLabel()->text(), expected.text);
        EXPECT_EQ(card.confirmButton() != nullptr, !expected.isNote);
        EXPECT_EQ(card.declineButton() != nullptr, !expected.isNote);
    }
}

TEST(PomodoroPromptCard, TheConfirmCapsuleIsFocusOrangeWithDarkInkAndTheNoteIsSecondaryText) {
    const AppTheme theme = panelTheme(ColorScheme::dark);
    PomodoroPromptCard question(
        PomodoroPrompt::freeRest(QStringLiteral("b"), panelAt(10, 10), panelAt(10, 50)), {}, theme);
    ASSERT_NE(question.confirmButton(), nullptr);
    EXPECT_EQ(question.confirmButton()->fill(), PomodoroWidgetModel::focusColor());
    EXPECT_EQ(PomodoroPhaseButton::labelColor(question.confirmButton()->fill()), AppThemePalette::darkInk());
    EXPECT_EQ(question.declineButton()->tint(), theme.palette.textPrimary);

    PomodoroPromptCard note(PomodoroPrompt::note(QStringLiteral("Block moved")), {}, theme);
    EXPECT_EQ(note.textLabel()->palette().color(QPalette::WindowText), theme.palette.textSecondary);
    EXPECT_EQ(note.layout()->contentsMargins(), QMargins()) << "a note stands bare";
}

TEST(PomodoroPromptCard, ALongBlockTitleWrapsInsteadOfBeingCut) {
    const QString title = QStringLiteral("Quarterly planning with the whole product team and the designers");
    PomodoroPromptCard card(PomodoroPrompt::switchToBlock(startedBlock(title)), {}, panelTheme());
    card.resize(240, card.heightForWidth(240));
    card.show();
    QCoreApplication::processEvents();
    const QLabel& text = *card.textLabel();
    EXPECT_TRUE(text.wordWrap());
    EXPECT_GT(text.height(), 2 * text.fontMetrics().height()) << "three lines or more";
    EXPECT_TRUE(text.text().contains(title));
    EXPECT_LE(text.geometry().bottom(), card.confirmButton()->geometry().top()) << "nothing overlaps";
}

TEST(PomodoroReadyContextLine, ALongTextKeepsItsBeginningAndItsEndOnOneLine) {
    const QString text = QStringLiteral("Quarterly planning with the whole team at 10:30 · 30 min free");
    PomodoroReadyContextLine line(text, panelTheme());
    line.resize(160, line.sizeHint().height());
    line.show();
    QCoreApplication::processEvents();
    const QString shown = line.text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Quarterly"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("free"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << "the middle gives way";
    EXPECT_FALSE(line.wordWrap());
    EXPECT_EQ(line.accessibleName(), text);
    line.resize(1000, line.height());
    EXPECT_EQ(line.text(), text) << "the whole text when it fits";
}

}  // namespace
}  // namespace orvu::test
