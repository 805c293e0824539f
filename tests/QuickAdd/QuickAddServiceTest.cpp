/*
 * Drives the quick-add service with a fixed clock and checks the drafts, errors and refining
 * states it publishes. refine() is expected to have its result ready on return, while parse() may
 * publish twice: first the parser's draft, then the same draft with a title cleaned by a language
 * model. Parser, contacts and model are injected, and a scripted model can hold its answer until
 * release(), which lets a test look at the state between the two. Signal counts are checked
 * exactly in many places, because an extra or missing publication is a failure even when the last
 * draft is right.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <stdexcept>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"
#include "Contacts/Local/FixedLocalContacts.h"
#include "Support/Coro.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

// Relative words in the sentences resolve against this instant, so "tomorrow" is 2026-03-04.
const Date kNow = Date::fromUnixSeconds(1772535600);  // 2026-03-03 11:00 UTC

// Sets nothing but the title, so tests can compare whole published drafts with == and differ only
// in the text that matters.
EventDraft draftTitled(const QString& title) {
    return EventDraft(title, QString(), QString(), false, std::nullopt, {}, {}, {}, std::nullopt, false);
}

TEST(QuickAddService, PublishesTheParsersDraftAndClearsItForABlankText) {
    QuickAddService service;
    EXPECT_FALSE(service.fmAvailable());
    EXPECT_EQ(service.partial(), PartialDraft::empty());
    // The spy is attached after the initial empty state was checked, so its count starts with the
    // first refine().
    QSignalSpy changed(&service, &QuickAddService::partialChanged);
    const std::vector<std::shared_ptr<Calendar>> calendars{std::make_shared<Calendar>(
        "w__ada@example.com", "w", "Work", "#039BE5", true, true, "owner", 0, "ada@example.com")};

    service.refine("Lunch with ada@example.com tomorrow at noon", kNow, TimeZone::utc(), calendars, "w");
    ASSERT_TRUE(service.partial().draft.has_value());
    EXPECT_TRUE(service.partial().isFinal);
    EXPECT_EQ(service.partial().draft->attendeeEmails, QStringList({"ada@example.com"}));
    EXPECT_FALSE(service.partial().draft->startISO.isEmpty());
    EXPECT_FALSE(service.isRefining()) << "no language model: no title refinement";
    // One signal, not two: the partial was already empty, so there was no earlier draft to clear.
    EXPECT_EQ(changed.count(), 1);

    // The tray's title is the parser's: the length goes with all its words.
    service.refine("Dentist tomorrow 4pm for 30 minutes", kNow, TimeZone::utc(), calendars, "w");
    ASSERT_TRUE(service.partial().draft.has_value());
    EXPECT_EQ(service.partial().draft->title.toStdString(), "Dentist");
    EXPECT_EQ(service.partial().draft->startISO.toStdString(), "2026-03-04T16:00:00Z");
    EXPECT_EQ(service.partial().draft->endISO.toStdString(), "2026-03-04T16:30:00Z");
    // This time a draft was showing, so the same call signals twice, 1 + 2 = 3. The blank text
    // below adds one more for the clearing.
    EXPECT_EQ(changed.count(), 3) << "cleared, then the new draft";

    service.refine(" \n ", kNow, TimeZone::utc(), calendars, std::nullopt);
    EXPECT_EQ(service.partial(), PartialDraft::empty());
    EXPECT_EQ(changed.count(), 4);
}

TEST(QuickAddService, HandsTheScriptedParserItsContextAndReportsAFailedParse) {
    QStringList seen;
    QuickAddService service([&](const QString& text, const SentenceParseContext& context) {
        // Each parser run appends four strings in this order, and the expected list below has to
        // follow it.
        seen << text << context.calendarNames.join(",") << context.userFirstName << context.zone.identifier();
        EXPECT_EQ(context.now, kNow);
        EXPECT_NE(context.patterns, nullptr);
        if (text == u"bad") throw std::runtime_error("unreadable");
        return PartialDraft(draftTitled(text), {}, true);
    });
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    const std::vector<std::shared_ptr<Calendar>> calendars{
        std::make_shared<Calendar>("a__x", "a", "Home", "#039BE5", true, true, "owner", 0, "x"),
        std::make_shared<Calendar>("b__x", "b", "Team", "#039BE5", true, false, "reader", 1, "x")};

    service.refine("Standup", kNow, warsaw, calendars, "a");
    // The first name comes from the primary calendar's account address ("x").
    EXPECT_EQ(seen, QStringList({"Standup", "Home,Team", "X", "Europe/Warsaw"}));
    EXPECT_EQ(service.partial().draft->title, "Standup");
    EXPECT_EQ(service.lastError(), std::nullopt);

    // Attached after the first successful run, so it counts just two changes: the error being set
    // by "bad" and being cleared by the next good text.
    QSignalSpy errors(&service, &QuickAddService::lastErrorChanged);
    service.refine("bad", kNow, warsaw, calendars, "a");
    EXPECT_EQ(service.partial(), PartialDraft::empty()) << "a failed parse publishes nothing stale";
    EXPECT_EQ(service.lastError(), QuickAddService::parseFailedMessage());
    service.refine("Standup", kNow, warsaw, calendars, "a");
    EXPECT_EQ(service.lastError(), std::nullopt) << "the next refinement clears the error";
    EXPECT_EQ(errors.count(), 2);
}

TEST(QuickAddService, PublishesAParseItIsHandedWithoutReadingTheTextAgain) {
    int parses = 0;
    QuickAddService service([&](const QString& text, const SentenceParseContext&) {
        ++parses;
        return PartialDraft(draftTitled(text), {}, true);
    });
    QSignalSpy changed(&service, &QuickAddService::partialChanged);
    // The title differs from the text passed along with it, so a partial equal to this one cannot
    // come from reading the text.
    const PartialDraft made(draftTitled("Standup, as the editor read it"), {}, true);
    service.refine("Standup", kNow, TimeZone::utc(), {}, std::nullopt, made);
    EXPECT_EQ(parses, 0);
    EXPECT_EQ(service.partial(), made);
    EXPECT_EQ(changed.count(), 1);
    // A blank text publishes the empty draft whatever it is handed.
    service.refine(" ", kNow, TimeZone::utc(), {}, std::nullopt, made);
    EXPECT_EQ(service.partial(), PartialDraft::empty());
}

// The service over a scripted parser (a draft titled as the text; "bad"
// throws, "nothing" gives no draft) and a scripted model.
struct ScriptedService {
    // Members are initialised in declaration order, and the service below takes this pointer, so
    // the model has to stay declared before it.
    std::shared_ptr<test::ScriptedLanguageModel> model = std::make_shared<test::ScriptedLanguageModel>();
    QuickAddService service{QuickAddService::Dependencies{
        [](const QString& text, const SentenceParseContext&) {
            if (text == u"bad") throw std::runtime_error("unreadable");
            if (text == u"nothing") return PartialDraft(std::nullopt, {}, true);
            return PartialDraft(draftTitled(text.trimmed()), {}, true);
        },
        {},
        {},
        model}};
    // Both lists store the value read at the moment of each signal, so tests can check the order
    // of states and not just the final one.
    QList<PartialDraft> published;
    QList<bool> refining;

    // The connected lambdas keep this pointer, so the object has to stay where it was built.
    ScriptedService() {
        QObject::connect(&service, &QuickAddService::partialChanged, [this] { published << service.partial(); });
        QObject::connect(&service, &QuickAddService::isRefiningChanged,
                         [this] { refining << service.isRefining(); });
    }
    void parse(const QString& text) { service.parse(text, kNow, TimeZone::utc(), {}, std::nullopt); }
};

PartialDraft finalDraft(const QString& title) {
    return PartialDraft(draftTitled(title), {}, true);
}

TEST(QuickAddService, WithoutAUsableModelPublishesOncePerParseAndNeverRefines) {
    ScriptedService scripted;
    scripted.model->setAvailability(
        LanguageModelAvailability::unavailable(LanguageModelAvailability::UnavailableReason::notEnabled));
    // The parser slot is left empty, yet the sentences below still have to yield drafts, so the
    // service must fall back to a parser of its own.
    QuickAddService unavailable(QuickAddService::Dependencies{{}, {}, {}, scripted.model});
    EXPECT_FALSE(unavailable.fmAvailable());
    QSignalSpy refining(&unavailable, &QuickAddService::isRefiningChanged);
    QSignalSpy changed(&unavailable, &QuickAddService::partialChanged);
    for (const char* text : {"Lunch tomorrow at noon", "Dinner friday 7pm"}) {
        unavailable.parse(QString::fromUtf8(text), kNow, TimeZone::utc(), {}, std::nullopt);
        ASSERT_TRUE(unavailable.partial().draft);
    }
    // Two parses, two signals: unlike refine(), parse() replaces the old draft directly without
    // publishing an empty one in between.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(refining.count(), 0);
    EXPECT_TRUE(scripted.model->calls().empty());
    EXPECT_FALSE(QuickAddService().fmAvailable()) << "this build's model";
}

TEST(QuickAddService, AUsableModelsTitleIsPublishedAgainAsFinal) {
    ScriptedService scripted;
    EXPECT_TRUE(scripted.service.fmAvailable());
    // The answer is queued before parse(), which starts the request, and stays held until
    // release(), so isRefining() can be seen as true.
    scripted.model->push(test::ScriptedLanguageModel::held(QStringLiteral("Title: Design review notes.")));
    scripted.parse(QStringLiteral("design review"));
    EXPECT_TRUE(scripted.service.isRefining());
    scripted.model->release();
    // The parser's draft is published first, already marked final. The second title shows the
    // cleaning: "Title: Design review notes." loses its label and its closing full stop.
    EXPECT_EQ(scripted.published, (QList<PartialDraft>{finalDraft("design review"), finalDraft("Design review notes")}));
    EXPECT_EQ(scripted.refining, (QList<bool>{true, false}));
    ASSERT_EQ(scripted.model->calls().size(), 1u);
    EXPECT_TRUE(scripted.model->calls().front().prompt.contains(u"Baseline title: \"design review\""));

    // An answer the cleaner rejects keeps the parser's draft.
    scripted.model->push(test::ScriptedLanguageModel::answer(QStringLiteral("12:00")));
    scripted.parse(QStringLiteral("lunch"));
    EXPECT_EQ(scripted.service.partial(), finalDraft("lunch"));
    EXPECT_FALSE(scripted.service.isRefining());

    // A reading without a draft is published and not refined.
    scripted.parse(QStringLiteral("nothing"));
    EXPECT_EQ(scripted.service.partial(), PartialDraft(std::nullopt, {}, true));
    // Still the two calls for "design review" and "lunch"; "nothing" adds no call and no
    // true/false pair to the refining list.
    EXPECT_EQ(scripted.model->calls().size(), 2u);
    EXPECT_EQ(scripted.refining, (QList<bool>{true, false, true, false}));
}

TEST(QuickAddService, ANewParseDropsTheRefinementAtOnceAndItsTitleNeverAppears) {
    struct Case {
        const char* rule;
        QString second;
        std::vector<test::ScriptedLanguageModel::Step> secondAnswer;
        PartialDraft expected;
    };
    // The answer list is empty where the second text should not reach the model, and the expected
    // draft is what must remain after the late first answer arrives.
    const std::vector<Case> cases = {
        {"a second sentence without a draft", QStringLiteral("nothing"), {}, PartialDraft(std::nullopt, {}, true)},
        {"a second sentence refined in turn", QStringLiteral("dinner"),
         {test::ScriptedLanguageModel::answer(QStringLiteral("Dinner with Bo"))}, finalDraft("Dinner with Bo")},
        {"a blank text", QStringLiteral(" \n "), {}, PartialDraft::empty()},
    };
    for (const auto& c : cases) {
        ScriptedService scripted;
        // The first answer comes late, after its task was cancelled.
        scripted.model->push(test::ScriptedLanguageModel::heldIgnoringCancellation(QStringLiteral("First cleaned")));
        // Pushed after the held answer, so the first request takes the held one and the second
        // request takes this one.
        for (const auto& step : c.secondAnswer) scripted.model->push(step);
        scripted.parse(QStringLiteral("first"));
        ASSERT_TRUE(scripted.service.isRefining()) << c.rule;
        const auto firstTask = scripted.service.currentTask();

        QSignalSpy dropped(&scripted.service, &QuickAddService::isRefiningChanged);
        scripted.parse(c.second);
        // Guards the index below: the first parse recorded true, and at least one more change is
        // needed before at(1) exists.
        ASSERT_GE(dropped.count(), 1) << c.rule;
        EXPECT_EQ(scripted.refining.at(1), false) << c.rule << ": dropped inside parse()";
        // The first answer is let out only now, after the second text has been handled, so a
        // service that still listened to it would overwrite the newer draft.
        EXPECT_TRUE(scripted.model->release()) << c.rule;
        EXPECT_FALSE(scripted.service.isRefining()) << c.rule;
        EXPECT_EQ(scripted.service.partial(), c.expected) << c.rule;
        // Looks through every published draft, since a stale title that appeared briefly and was
        // replaced would not show in the final partial.
        for (const PartialDraft& partial : scripted.published)
            EXPECT_NE(partial, finalDraft("First cleaned")) << c.rule;
        // The blank text is left out, as only a text with content is expected to bring a new task.
        if (!c.second.trimmed().isEmpty()) {
            EXPECT_NE(scripted.service.currentTask(), firstTask) << c.rule;
        }
    }
}

TEST(QuickAddService, AFailedParseSetsTheMessageAndKeepsTheDraft) {
    ScriptedService scripted;
    // The model's failure is not a parse error: the parser's draft stays as it is, which the next
    // assertion confirms before the failing parse begins.
    scripted.model->push(test::ScriptedLanguageModel::fail());
    scripted.parse(QStringLiteral("standup"));
    ASSERT_EQ(scripted.service.partial(), finalDraft("standup"));
    scripted.parse(QStringLiteral("bad"));
    EXPECT_EQ(scripted.service.lastError(),
              QStringLiteral("Parse failed \u2014 press Ctrl+Shift+Return for the full editor"));
    // Here parse() differs from refine(), which publishes the empty draft when the parser throws.
    EXPECT_EQ(scripted.service.partial(), finalDraft("standup"));
    EXPECT_EQ(scripted.model->calls().size(), 1u) << "no refinement after a failed parse";

    // A blank text clears both the error and the draft that the failed parse had kept.
    scripted.parse(QStringLiteral("  "));
    EXPECT_EQ(scripted.service.lastError(), std::nullopt);
    EXPECT_EQ(scripted.service.partial(), PartialDraft::empty());
}

TEST(QuickAddService, TheParserGetsTheOwnCardsNameReadOffTheMainThread) {
    auto contacts = std::make_shared<test::FixedLocalContacts>(QList<LocalContact>{
        test::card(QStringLiteral("u1"), QStringLiteral(" Ola "), QString(), {QStringLiteral("ola@x.example")})});
    contacts->setAccountAddresses({QStringLiteral("ola@x.example")});
    QStringList names;
    QuickAddService service(QuickAddService::Dependencies{
        [&](const QString& text, const SentenceParseContext& context) {
            names << context.userFirstName;
            return PartialDraft(draftTitled(text), {}, true);
        },
        {},
        contacts,
        {}});
    const std::vector<std::shared_ptr<Calendar>> calendars{std::make_shared<Calendar>(
        "w__kim@x.example", "w", "Work", "#039BE5", true, true, "owner", 0, "kim@x.example")};
    service.parse("Standup", kNow, TimeZone::utc(), calendars, std::nullopt);
    // parse() returns before the card has been read, so nothing is published yet; the draft
    // arrives while spinUntil() waits.
    EXPECT_EQ(service.partial(), PartialDraft::empty()) << "published once the card is read";
    ASSERT_TRUE(test::spinUntil([&] { return service.partial().draft.has_value(); }));
    EXPECT_EQ(names, QStringList{"Ola"});

    // A parse that a newer one replaced while the card was read publishes nothing.
    service.parse("Old", kNow, TimeZone::utc(), calendars, std::nullopt);
    service.parse("New", kNow, TimeZone::utc(), calendars, std::nullopt);
    // The optional is read without a check because the "Standup" draft is expected to stay
    // published until "New" replaces it.
    ASSERT_TRUE(test::spinUntil([&] { return service.partial().draft->title == u"New"; }));
    // Two names for three parses: one from "Standup" and one from "New". The replaced "Old" is
    // dropped before the parser runs, not merely kept from being published.
    EXPECT_EQ(names, (QStringList{"Ola", "Ola"}));
}

}  // namespace
}  // namespace orvu
