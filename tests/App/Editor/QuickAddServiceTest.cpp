/*
 * Drives QuickAddService through refine() and reads the outcome from its properties straight after
 * the call, with no event loop in between. The first test uses the service's own parser, the
 * others pass in a scripted one, which shows what context the service builds and lets a parse fail
 * on demand. Signal spies count the changes, so a superfluous or missing notification fails as
 * surely as a wrong draft.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <stdexcept>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Editor/QuickAddService.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

// A fixed now keeps relative words stable: "tomorrow" is always 4 March 2026.
const Date kNow = Date::fromUnixSeconds(1772535600);  // 2026-03-03 11:00 UTC

// A draft with only a title, so two drafts made here differ only by that title.
EventDraft draftTitled(const QString& title) {
    return EventDraft(title, QString(), QString(), false, std::nullopt, {}, {}, {}, std::nullopt, false);
}

TEST(QuickAddService, PublishesTheParsersDraftAndClearsItForABlankText) {
    QuickAddService service;
    EXPECT_FALSE(service.fmAvailable());
    EXPECT_EQ(service.partial(), PartialDraft::empty());
    // Created after the checks of the initial state and never reset, so the counts below add up: 1
    // after the sentence, 2 after the blank text.
    QSignalSpy changed(&service, &QuickAddService::partialChanged);
    const std::vector<std::shared_ptr<Calendar>> calendars{std::make_shared<Calendar>(
        "w__ada@example.com", "w", "Work", "#039BE5", true, true, "owner", 0, "ada@example.com")};

    service.refine("Lunch with ada@example.com tomorrow at noon", kNow, TimeZone::utc(), calendars, "w");
    ASSERT_TRUE(service.partial().draft.has_value());
    EXPECT_TRUE(service.partial().isFinal);
    EXPECT_EQ(service.partial().draft->attendeeEmails, QStringList({"ada@example.com"}));
    EXPECT_FALSE(service.partial().draft->startISO.isEmpty());
    EXPECT_FALSE(service.isRefining()) << "no language model: no title refinement";
    EXPECT_EQ(changed.count(), 1);

    // Text holding only whitespace and a line break counts as blank, and the earlier draft must
    // not survive it.
    service.refine(" \n ", kNow, TimeZone::utc(), calendars, std::nullopt);
    EXPECT_EQ(service.partial(), PartialDraft::empty());
    EXPECT_EQ(changed.count(), 2);
}

TEST(QuickAddService, HandsTheScriptedParserItsContextAndReportsAFailedParse) {
    QStringList seen;
    // The checks inside the parser run on each of the three refinements below, while seen is
    // compared only after the first, when it holds exactly four entries.
    QuickAddService service([&](const QString& text, const SentenceParseContext& context) {
        seen << text << context.calendarNames.join(",") << context.userFirstName << context.zone.identifier();
        EXPECT_EQ(context.now, kNow);
        EXPECT_NE(context.patterns, nullptr);
        // Thrown out of the parser; the service has to catch it and turn it into lastError instead
        // of letting it reach the caller of refine().
        if (text == u"bad") throw std::runtime_error("unreadable");
        return PartialDraft(draftTitled(text), {}, true);
    });
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    const std::vector<std::shared_ptr<Calendar>> calendars{
        std::make_shared<Calendar>("a__x", "a", "Home", "#039BE5", true, true, "owner", 0, "x"),
        std::make_shared<Calendar>("b__x", "b", "Team", "#039BE5", true, false, "reader", 1, "x")};

    service.refine("Standup", kNow, warsaw, calendars, "a");
    // The parser is told of both calendars, in list order and including the one with the "reader"
    // role. refine() is given no user name, and the parser then sees "Me".
    EXPECT_EQ(seen, QStringList({"Standup", "Home,Team", "Me", "Europe/Warsaw"}));
    EXPECT_EQ(service.partial().draft->title, "Standup");
    EXPECT_EQ(service.lastError(), std::nullopt);

    // Attached after the first success, so it counts two changes: the error being set by "bad" and
    // cleared by the next "Standup".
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
    // Its title differs from the text passed to refine(), so a draft parsed from that text could
    // not be mistaken for this one.
    const PartialDraft made(draftTitled("Standup, as the editor read it"), {}, true);
    service.refine("Standup", kNow, TimeZone::utc(), {}, std::nullopt, made);
    EXPECT_EQ(parses, 0);
    EXPECT_EQ(service.partial(), made);
    EXPECT_EQ(changed.count(), 1);
    // A blank text publishes the empty draft whatever it is handed.
    service.refine(" ", kNow, TimeZone::utc(), {}, std::nullopt, made);
    EXPECT_EQ(service.partial(), PartialDraft::empty());
}

}  // namespace
}  // namespace orvu
