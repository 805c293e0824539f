// What automation answers a caller (the bus interfaces' summaries, their
// refusals and confirmations, the assistant's errors and the scripting
// failures) names the program "Orvu" and no part of another platform.
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "OrvuDesktop/Bus/BusInterfaceSpec.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "Support/OtherPlatformWords.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {
namespace {

// Appends to the caller's list and calls itself on the keys of a nested form, so texts at any
// depth are gathered; a key without a form ends the descent.
void addKeyTexts(const QList<BusKeySpec>& keys, QStringList& texts) {
    for (const BusKeySpec& key : keys) {
        texts << key.summary;
        // Each refused choice holds a pair inside a pair, and only the innermost second value is
        // collected as text.
        for (const auto& refused : key.refusedChoices) texts << refused.second.second;
        if (key.form) addKeyTexts(key.form->keys, texts);
    }
}

QStringList automationTexts() {
    QStringList texts;
    for (const BusInterfaceSpec* interface : bus::automationInterfaces())
        for (const BusMethodSpec& method : interface->methods) {
            texts << method.summary << method.confirmationDialog;
            addKeyTexts(method.keys, texts);
        }
    using Case = AssistantEventError::Case;
    // Walks the enum by integer value, so it relies on the cases being consecutive and on these
    // two staying first and last; a case declared outside them would go unchecked.
    for (int c = int(Case::attendeeNeedsEmail); c <= int(Case::noWritableCalendar); ++c)
        texts << AssistantEventError(Case(c)).message();
    using Failure = OrvuScripting::Failure;
    // These failures are listed by hand, so a new one is covered only once it is added here.
    for (const Failure& failure :
         {Failure::noWritableCalendar(), Failure::noWritableCalendar(QStringLiteral("Work")),
          Failure::unparseable(QStringLiteral("soon")), Failure::eventNotFound(QStringLiteral("e1")),
          Failure::noConference(QStringLiteral("Standup")), Failure::noTaskList(),
          Failure::ambiguousTaskList(QStringLiteral("Home")), Failure::taskNotSaved(QStringLiteral("Quota")),
          Failure::notReady(), Failure::noAccount(), Failure::taskListAccountRequired(),
          Failure::unsupportedRecurrence(), Failure::notSaved(),
          Failure::unsupportedResponse(QStringLiteral("x"))})
        texts << failure.message();
    // A null QString compares equal to an empty one, so this drops every blank text and the size
    // checked below counts only real wording.
    texts.removeAll(QString());
    return texts;
}

TEST(AutomationWords, EveryAnswerNamesOrvuAndNoOtherPlatform) {
    // "orvu" as a word of its own: the program's name written as a command.
    static const QRegularExpression lowerCaseName(QStringLiteral("(?<![\\w./:-])orvu(?![\\w./:-])"));
    const QStringList texts = automationTexts();
    // Stops the test if few texts were gathered, since the loop below would pass on an empty list.
    ASSERT_GT(texts.size(), 40);
    for (const QString& text : texts) {
        EXPECT_FALSE(lowerCaseName.match(text).hasMatch()) << text.toStdString();
        EXPECT_EQ(test::otherPlatformWordsIn(text), QStringList()) << text.toStdString();
    }
    // Compares whole strings, so any rewording of this sentence must be repeated here.
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "Orvu can delete one event at a time from automation. Open Orvu to change a whole series.")));
}

}  // namespace
}  // namespace orvu
