#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuFoundation/Undo/UndoManager.h"

namespace orvu {
namespace {

// A value whose every change registers its own inverse, the way the
// repository's edits do, under a name of its own (the undo of "Create Event"
// is a deletion, which registers "Delete Event").
struct Document {
    UndoManager& undo;
    QString title;

    void setTitle(const QString& newTitle, const QString& actionName = QStringLiteral("Edit Event")) {
        const QString old = title;
        undo.registerUndo(
            actionName, [this, old] { setTitle(old, QStringLiteral("Inverse")); }, this);
        title = newTitle;
    }
};

struct State {
    QString title;
    bool canUndo, canRedo;
    QString undoName, redoName;
};

void expectState(const Document& document, const State& expected, const char* step) {
    EXPECT_EQ(document.title, expected.title) << step;
    EXPECT_EQ(document.undo.canUndo(), expected.canUndo) << step;
    EXPECT_EQ(document.undo.canRedo(), expected.canRedo) << step;
    EXPECT_EQ(document.undo.undoActionName(), expected.undoName) << step;
    EXPECT_EQ(document.undo.redoActionName(), expected.redoName) << step;
}

TEST(UndoManager, StepsRegisteredDuringUndoAndRedoFormAnEndlessChain) {
    UndoManager undo;
    Document document{undo, QStringLiteral("a")};
    document.setTitle(QStringLiteral("b"), QStringLiteral("Create Event"));
    document.setTitle(QStringLiteral("c"), QStringLiteral("Move Event"));

    const QString create = QStringLiteral("Create Event"), move = QStringLiteral("Move Event");
    struct Step {
        const char* what;
        bool (UndoManager::*act)();
        bool acted;
        State after;
    };
    const Step steps[] = {
        {"undo move", &UndoManager::undo, true, {QStringLiteral("b"), true, true, create, move}},
        {"undo create", &UndoManager::undo, true, {QStringLiteral("a"), false, true, QString(), create}},
        {"nothing left to undo",
         &UndoManager::undo,
         false,
         {QStringLiteral("a"), false, true, QString(), create}},
        {"redo create", &UndoManager::redo, true, {QStringLiteral("b"), true, true, create, move}},
        {"redo move", &UndoManager::redo, true, {QStringLiteral("c"), true, false, move, QString()}},
        {"nothing left to redo",
         &UndoManager::redo,
         false,
         {QStringLiteral("c"), true, false, move, QString()}},
        {"undo move again", &UndoManager::undo, true, {QStringLiteral("b"), true, true, create, move}},
        {"redo move again", &UndoManager::redo, true, {QStringLiteral("c"), true, false, move, QString()}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ((undo.*step.act)(), step.acted) << step.what;
        expectState(document, step.after, step.what);
    }
}

// A client that keeps its own account of a change takes the window's step
// for it back itself: only while that step is the newest, and what it
// registers meanwhile is the redo, never a new step.
// The inspector's way: its save is a group of the store's actions that the
// inspector takes back itself while it lives, and the store's actions undo
// once it has gone.
TEST(UndoManager, AGroupTakenBackByItsOwnerIsUndoneOnceAndItsRedoIsWhatTheTakeBackRegistered) {
    UndoManager undo;
    Document document{undo, QStringLiteral("Morning run")};
    int ran = 0, ownerRan = 0;
    QObject::connect(&undo, &UndoManager::stepRan, [&] { ++ran; });
    const int owner = 0;
    const auto ownEdit = [&](const QString& title) {
        undo.beginGrouping();
        document.setTitle(title);
        undo.takeBackGroupWith(
            [&] {
                ++ownerRan;
                EXPECT_FALSE(undo.undo()) << "an undo inside the take-back";
                document.setTitle(QStringLiteral("Morning run"), QStringLiteral("Typing"));
            },
            &owner);
        undo.endGrouping();
    };
    ownEdit(QStringLiteral("Riverside run"));
    // A newer step comes first.
    document.setTitle(QStringLiteral("Riverside"), QStringLiteral("Move Event"));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(document.title, QStringLiteral("Riverside run"));
    EXPECT_EQ(ownerRan, 0);
    EXPECT_EQ(ran, 1);

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ownerRan, 1) << "the owner's take-back ran in the step's place";
    EXPECT_EQ(ran, 2);
    expectState(document,
                {QStringLiteral("Morning run"), false, true, QString(), QStringLiteral("Edit Event")},
                "taken back by its owner");
    ASSERT_TRUE(undo.redo());
    expectState(document,
                {QStringLiteral("Riverside run"), true, true, QStringLiteral("Edit Event"),
                 QStringLiteral("Move Event")},
                "redone");
    EXPECT_EQ(ran, 3);
    ASSERT_TRUE(undo.undo());
    expectState(document,
                {QStringLiteral("Morning run"), false, true, QString(), QStringLiteral("Edit Event")},
                "the redo's inverse undone by the store's action");
    EXPECT_EQ(ownerRan, 1) << "a redo files no take-back";

    // The owner gone: the store's own actions undo its step.
    undo.removeAllActions();
    ownEdit(QStringLiteral("Lake run"));
    undo.removeAllActions(&owner);
    ASSERT_TRUE(undo.canUndo()) << "the step stays with its store's actions";
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(ownerRan, 1);
    EXPECT_EQ(document.title, QStringLiteral("Morning run"));

    // A group that filed nothing gets no step of the take-back alone.
    UndoManager empty;
    empty.beginGrouping();
    empty.takeBackGroupWith([&] { ++ownerRan; }, &owner);
    empty.endGrouping();
    EXPECT_FALSE(empty.canUndo());
}

// Edit's Undo and Redo are one pair: the focused text field's while it has
// typing to take back or bring again, else the window's steps, the holder's
// unfiled edit first and nothing while the holder holds them.
TEST(UndoManager, TheOfferIsTheFieldsTypingElseTheHoldersUnfiledEditElseTheNewestStep) {
    UndoManager window;
    Document document{window, QStringLiteral("a")};
    document.setTitle(QStringLiteral("b"), QStringLiteral("Move Event"));
    document.setTitle(QStringLiteral("c"));
    window.undo();  // "Edit Event" to redo, "Move Event" to undo
    std::optional<QString> unfiled;
    bool holds = false;
    int filed = 0;
    const int inspector = 0;
    window.setHolder(&inspector, {.unfiledEdit = [&] { return unfiled; },
                                  .fileEdit =
                                      [&] {
                                          ++filed;
                                          document.setTitle(QStringLiteral("typed"));
                                          unfiled.reset();
                                      },
                                  .holdsSteps = [&] { return holds; }});
    using Text = UndoManager::TextHistory;
    const auto shown = [&](bool redo, std::optional<Text> text) {
        const auto offer = UndoManager::offer(&window, redo, text);
        if (!offer) return QStringLiteral("(off)");
        return offer->isTyping ? QStringLiteral("Typing") : offer->stepName;
    };
    struct Case {
        const char* where;
        std::optional<Text> text;
        std::optional<QString> unfiled;
        bool holds;
        QString undo, redo;
    };
    const QString off = QStringLiteral("(off)"), typing = QStringLiteral("Typing");
    const Case cases[] = {
        {"no field", std::nullopt, std::nullopt, false, QStringLiteral("Move Event"),
         QStringLiteral("Edit Event")},
        {"a field without typing", Text{}, std::nullopt, false, QStringLiteral("Move Event"),
         QStringLiteral("Edit Event")},
        {"a field with typing to undo", Text{true, false}, std::nullopt, false, typing, off},
        {"a field with typing to redo", Text{false, true}, std::nullopt, false, off, typing},
        {"an unfiled edit", std::nullopt, QStringLiteral("Edit Event"), false, QStringLiteral("Edit Event"),
         QStringLiteral("Edit Event")},
        {"the holder holds the steps", std::nullopt, QStringLiteral("Edit Event"), true, off,
         QStringLiteral("Edit Event")},
        {"typing while the holder holds", Text{true, true}, std::nullopt, true, typing, typing},
    };
    for (const Case& c : cases) {
        unfiled = c.unfiled;
        holds = c.holds;
        EXPECT_EQ(shown(false, c.text), c.undo) << c.where;
        EXPECT_EQ(shown(true, c.text), c.redo) << c.where;
        EXPECT_EQ(UndoManager::textOwnsUndoAndRedo(c.text), c.text && (c.text->canUndo || c.text->canRedo))
            << c.where;
    }

    holds = true;
    EXPECT_FALSE(window.undo()) << "held";
    holds = false;
    unfiled = QStringLiteral("Edit Event");
    ASSERT_TRUE(window.undo());
    EXPECT_EQ(filed, 1) << "filed first";
    EXPECT_EQ(document.title, QStringLiteral("b")) << "then taken back as the newest step";
    EXPECT_EQ(window.redoActionName(), QStringLiteral("Edit Event"));

    // Another holder replaces it; an old one's clearing leaves the new one.
    const int other = 0;
    window.setHolder(&other, {.unfiledEdit = {}, .fileEdit = {}, .holdsSteps = [] { return true; }});
    window.clearHolder(&inspector);
    EXPECT_FALSE(UndoManager::offer(&window, false, std::nullopt));
    window.clearHolder(&other);
    EXPECT_TRUE(UndoManager::offer(&window, false, std::nullopt));
    EXPECT_FALSE(UndoManager::offer(nullptr, false, std::nullopt)) << "no window steps yet";
}

TEST(UndoManager, ANewStepClearsTheRedoStack) {
    UndoManager undo;
    Document document{undo, QStringLiteral("a")};
    document.setTitle(QStringLiteral("b"));
    undo.undo();
    ASSERT_TRUE(undo.canRedo());
    document.setTitle(QStringLiteral("z"), QStringLiteral("Delete Event"));
    expectState(document, {QStringLiteral("z"), true, false, QStringLiteral("Delete Event"), QString()},
                "after new step");
}

TEST(UndoManager, AGroupIsOneStepUndoneNewestFirst) {
    UndoManager undo;
    QStringList log;
    undo.beginGrouping();
    undo.registerUndo(QStringLiteral("Delete This and Following"),
                      [&] { log << QStringLiteral("restore series end"); });
    undo.beginGrouping();  // nested groups join the outer one
    undo.registerUndo(QString(), [&] { log << QStringLiteral("restore occurrence"); });
    undo.endGrouping();
    EXPECT_EQ(undo.groupingLevel(), 1);
    undo.endGrouping();
    undo.endGrouping();  // unmatched: ignored

    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete This and Following"));
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(log, (QStringList{QStringLiteral("restore occurrence"), QStringLiteral("restore series end")}));
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());  // the actions registered no inverse
}

TEST(UndoManager, UndoClosesAnOpenGroupFirst) {
    UndoManager undo;
    int undone = 0;
    undo.beginGrouping();
    undo.registerUndo(QStringLiteral("Edit Event"), [&] { ++undone; });
    EXPECT_TRUE(undo.canUndo());
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(undo.groupingLevel(), 0);
    EXPECT_EQ(undone, 1);
}

TEST(UndoManager, LevelsLimitDropsTheOldestSteps) {
    UndoManager undo;
    Document document{undo, QStringLiteral("0")};
    for (int i = 1; i <= 5; ++i) document.setTitle(QString::number(i));
    undo.setLevelsOfUndo(3);
    while (undo.undo()) {
    }
    EXPECT_EQ(document.title, QStringLiteral("2"));
    undo.setLevelsOfUndo(0);
    for (int i = 0; i < 10; ++i) document.setTitle(QStringLiteral("x"));
    int steps = 0;
    while (undo.undo()) ++steps;
    EXPECT_EQ(steps, 10);
}

TEST(UndoManager, RemovingATargetsActionsKeepsTheOthers) {
    UndoManager undo;
    Document first{undo, QStringLiteral("a")};
    Document second{undo, QStringLiteral("x")};
    first.setTitle(QStringLiteral("b"));
    second.setTitle(QStringLiteral("y"));
    first.setTitle(QStringLiteral("c"));
    undo.removeAllActions(&first);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Event"));
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(second.title, QStringLiteral("x"));
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(first.title, QStringLiteral("c"));

    undo.removeAllActions();
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, ChangedIsEmittedOncePerOperation) {
    UndoManager undo;
    int changes = 0;
    QObject::connect(&undo, &UndoManager::changed, [&] { ++changes; });
    Document document{undo, QStringLiteral("a")};

    document.setTitle(QStringLiteral("b"));
    EXPECT_EQ(changes, 1);
    undo.beginGrouping();
    document.setTitle(QStringLiteral("c"));
    document.setTitle(QStringLiteral("d"));
    EXPECT_EQ(changes, 1);
    undo.endGrouping();
    EXPECT_EQ(changes, 2);
    undo.undo();
    EXPECT_EQ(changes, 3);
    undo.redo();
    EXPECT_EQ(changes, 4);
    undo.removeAllActions();
    EXPECT_EQ(changes, 5);
    undo.removeAllActions();
    EXPECT_EQ(changes, 5);
}

TEST(UndoManager, AThrowingActionLeavesTheManagerUsable) {
    UndoManager undo;
    Document document{undo, QStringLiteral("a")};
    document.setTitle(QStringLiteral("b"));
    bool nestedUndoRan = true;
    undo.registerUndo(QStringLiteral("Broken"), [&] {
        nestedUndoRan = undo.undo();  // refused while an undo runs
        throw std::runtime_error("store failed");
    });
    EXPECT_THROW(undo.undo(), std::runtime_error);
    EXPECT_FALSE(nestedUndoRan);
    EXPECT_FALSE(undo.isUndoing());
    EXPECT_FALSE(undo.canRedo());
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(document.title, QStringLiteral("a"));
}

}  // namespace
}  // namespace orvu
