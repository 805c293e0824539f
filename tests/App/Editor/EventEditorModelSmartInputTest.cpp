// Smart input: a typed sentence fills the fields, and one undo puts back
// everything it changed.

#include "EditorModelFixture.h"
#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Event/PartialDraft.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu::test {
namespace {

// These tests run the editor for a new event with a scripted parser and scripted contacts, so a
// reading and its guest matches are known in advance. applySmartInput() fills the fields and keeps
// a snapshot, contact answers arrive as the shared clock advances, and undoSmartInput() goes back
// to the snapshot. One test uses the real parser instead.
class EditorModelSmartInput : public EditorModelTest {
protected:
    // A parser that reads every sentence as lunch tomorrow 12:00-13:00 at the
    // harbour with Kim (by address) and Lee (by name).
    static PartialDraft lunch(const QString&, const SentenceParseContext&) {
        const auto& iso = EventDraft::isoFormatter();
        // Kim comes with an address and can become a guest directly. Lee comes as a bare name and
        // has to be looked up in the contacts. The capitals in Kim's address are deliberate input,
        // not a normalised form.
        EventDraft draft(text("Lunch"), iso.string(warsaw("2026-03-03T12:00:00")),
                         iso.string(warsaw("2026-03-03T13:00:00")), false, text("Harbour"),
                         {text("Kim@Y.example")}, {text("Lee")}, {}, std::nullopt, false);
        return PartialDraft(draft, {}, true);
    }

    // Passing false for fakeParser leaves the parser that the fixture's environment already has,
    // while the contacts are scripted in either case. The null event makes this a new item from
    // 10:00 to 11:00 on 2 March, and load() has run by the time it is returned.
    std::unique_ptr<EventEditorModel> sentenceModel(const QString& title, bool fakeParser = true) {
        auto environment = EditorModelTest::environment();
        environment.contacts = contacts;
        if (fakeParser) environment.sentenceParser = &lunch;
        auto model = std::make_unique<EventEditorModel>(
            nullptr, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false,
            EventEditorEventType::event, title, calendarList(), shared, environment);
        model->load();
        return model;
    }

    // This initialiser runs after the base fixture is constructed but before SetUp(), so clock
    // must exist by then. Using the same clock lets a test decide when a delayed answer arrives.
    std::shared_ptr<ScriptedContacts> contacts = std::make_shared<ScriptedContacts>(clock);
};

TEST_F(EditorModelSmartInput, ReturnReadsTheSentenceOnceAndTheServiceShowsThatReading) {
    // A static variable needs no capture, so the counting lambda stays a plain function like
    // lunch(). It outlives one run of the test, which is why it is set to zero again on the next
    // line.
    static int parses = 0;
    parses = 0;
    auto environment = EditorModelTest::environment();
    environment.contacts = contacts;
    environment.sentenceParser = [](const QString& sentence, const SentenceParseContext& context) {
        ++parses;
        EXPECT_NE(context.detector, nullptr);
        return lunch(sentence, context);
    };
    // The model is built by hand because sentenceModel() would install lunch() without the
    // counter. It starts with an empty title, so the sentence arrives through setTitle() as if
    // typed.
    EventEditorModel model(nullptr, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false,
                           EventEditorEventType::event, QString(), calendarList(), shared, environment);
    model.load();
    model.setTitle(text("lunch tomorrow with kim"));
    ASSERT_TRUE(model.applySmartInput());
    // Typing the title and applying it share one reading; a count of 2 would mean that the
    // sentence was parsed again on Return.
    EXPECT_EQ(parses, 1);
    EXPECT_EQ(model.smartInputService().partial(), lunch(QString(), SentenceParseContext()));
    EXPECT_EQ(model.title(), text("Lunch"));
}

TEST_F(EditorModelSmartInput, UndoPutsBackEveryFieldTheSentenceChanged) {
    // The leading number is the delay of the answer in seconds, here none. Two people match the
    // name Lee, so the editor cannot pick one and has to ask.
    contacts->answers.insert(text("Lee"),
                             {0,
                              {Suggestion{text("c1"), text("Lee Ann"), text("lee@y.example"), std::nullopt,
                                          ContactsService::ContactSource::google},
                               Suggestion{text("c2"), text("Lee Bo"), text("bo@y.example"), std::nullopt,
                                          ContactsService::ContactSource::google}}});
    auto model = sentenceModel(text("lunch tomorrow with kim"));
    // From here on the fields get values that differ from what the sentence brings, so that an
    // undo which forgot one of them would be noticed.
    model->setLocation(text("Office"));
    model->setAttendees({EventAttendee(text("ann@y.example"), {}, {}, {}, {}, {}, {}, {})});
    model->setAttendeeEmail(text("an"));
    model->setContactSuggestions({Suggestion{text("c9"), text("Ann"), text("ann@y.example"), std::nullopt,
                                             ContactsService::ContactSource::local}});
    model->setContactSources({{text("ann@y.example"), {ContactsService::ContactSource::local}}});
    model->setConferenceOption(EventEditorConferenceOption::custom);
    model->setManualConferenceLink(text("https://example.com/room"));
    model->setPreviousTimedStartDate(warsaw("2026-03-02T09:00:00"));
    model->setSmartInputGuestMessage(text("earlier"));
    // The lambda reads the model anew on each call, so the same expression gives the state before,
    // during and after. Guests are compared by their number alone.
    const auto before = [&] {
        return std::make_tuple(
            model->title(), model->isAllDay(), model->startDate(), model->endDate(),
            model->previousStartDate(), model->previousTimedStartDate(), model->previousTimedDuration(),
            model->selectedCalendarID(), model->location(), model->attendees().size(), model->attendeeEmail(),
            model->contactSuggestions(), model->contactSources(), model->conferenceOption(),
            model->manualConferenceLink(), model->showPermissions(), model->smartInputGuestMessage());
    };
    const auto original = before();

    // Whether a sentence can be applied is worked out by this explicit refresh, so it comes before
    // the check on the flag.
    model->refreshSmartInputCanApply(model->title());
    EXPECT_TRUE(model->smartInputCanApply());
    ASSERT_TRUE(model->applySmartInput());
    EXPECT_FALSE(model->applySmartInput()) << "a second Return saves instead";
    EXPECT_EQ(model->title(), text("Lunch"));
    EXPECT_EQ(model->startDate(), warsaw("2026-03-03T12:00:00"));
    EXPECT_EQ(model->location(), text("Harbour"));
    // The two guests are Ann, who was there before, and Kim, whose address is in the reading. Lee
    // is not added while the choice between two contacts is open.
    EXPECT_EQ(model->attendees().size(), 2);
    // Advancing by zero seconds moves no time but lets the answer that is already due be
    // delivered.
    clock->advance(std::chrono::seconds(0));
    EXPECT_FALSE(model->smartInputIsResolvingGuests());
    EXPECT_EQ(model->contactSuggestions().size(), 2);
    EXPECT_EQ(model->smartInputGuestMessage(), text("Choose a contact for Lee"));
    // Without this check the comparison after the undo could pass simply because nothing had
    // changed.
    EXPECT_NE(before(), original);

    model->undoSmartInput();
    EXPECT_EQ(before(), original);
    EXPECT_FALSE(model->smartInputUndoSnapshot());
    EXPECT_TRUE(model->smartInputAppliedFields().isEmpty());
    EXPECT_TRUE(model->smartInputCanApply()) << "the sentence is offered again";
}

TEST_F(EditorModelSmartInput, AGuestMatchThatOutlivesItsSentenceWritesNothing) {
    // The answer takes five seconds and holds a single match, so there is time to undo the
    // sentence while the lookup is under way.
    contacts->answers.insert(text("Lee"),
                             {5,
                              {Suggestion{text("c1"), text("Lee Ann"), text("lee@y.example"), std::nullopt,
                                          ContactsService::ContactSource::google}}});
    auto model = sentenceModel(text("lunch with lee"));
    ASSERT_TRUE(model->applySmartInput());
    EXPECT_TRUE(model->smartInputIsResolvingGuests());
    model->undoSmartInput();
    EXPECT_FALSE(model->smartInputIsResolvingGuests());
    // The clock now reaches the moment when the answer is due. Its sentence is gone, so the late
    // match must add neither a guest nor a suggestion nor a message.
    clock->advance(std::chrono::seconds(5));
    EXPECT_TRUE(model->attendees().isEmpty());
    EXPECT_TRUE(model->contactSuggestions().isEmpty());
    EXPECT_FALSE(model->smartInputGuestMessage());
}

TEST_F(EditorModelSmartInput, ARefinedTitleNeverReplacesAnEditedOne) {
    auto model = sentenceModel(text("lunch"));
    ASSERT_TRUE(model->applySmartInput());
    const auto& iso = EventDraft::isoFormatter();
    // The spaces around the title are there to show that it is trimmed before it is put in the
    // field.
    const PartialDraft refined(EventDraft(text(" Team lunch "), iso.string(warsaw("2026-03-03T12:00:00")),
                                          QString(), false, std::nullopt, {}, {}, {}, std::nullopt, false),
                               {}, true);
    // The title is still the "Lunch" that the sentence produced, so the refinement may replace it.
    // After the edit to "My lunch" below, the same draft is passed again and has no effect.
    model->applyRefinedTitle(refined);
    EXPECT_EQ(model->title(), text("Team lunch"));
    model->setTitle(text("My lunch"));
    model->applyRefinedTitle(refined);
    EXPECT_EQ(model->title(), text("My lunch"));
}

TEST_F(EditorModelSmartInput, OnlyANewRegularEventReadsItsTitleAsASentence) {
    auto opened = sentenceModel(text("lunch tomorrow"));
    opened->applyInitialTitleAsSmartInput();
    EXPECT_TRUE(opened->smartInputUndoSnapshot());
    // By now the title field reads "Lunch". If this second call took it for a new sentence, the
    // raw phrase would change, yet it stays "lunch tomorrow".
    opened->applyInitialTitleAsSmartInput();
    EXPECT_EQ(opened->smartInputRawPhrase(), text("lunch tomorrow"));

    opened->setSelectedEventType(EventEditorEventType::focusTime);
    // The setter and this call go together: the first changes the value, and the second is told
    // the old and the new type and drops the undo snapshot.
    opened->eventTypeDidChange(EventEditorEventType::event, EventEditorEventType::focusTime);
    EXPECT_FALSE(opened->smartInputUndoSnapshot()) << "another kind drops the undo";
    EXPECT_EQ(opened->location(), text("Harbour")) << "and keeps the filled values";

    auto stored =
        modelFor(storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    stored->setTitle(text("lunch tomorrow at noon"));
    // The title alone would do for a sentence, but the event is already stored, so Return is left
    // to mean an ordinary save.
    EXPECT_FALSE(stored->applySmartInput());
}

TEST_F(EditorModelSmartInput, TheRealParserFillsDatesAndAddresses) {
    // With false the scripted reading is not installed, so the date and the address have to come
    // out of the text itself: "tomorrow at 3pm" becomes 3 March at 15:00.
    auto model = sentenceModel(text("Coffee with kim@y.example tomorrow at 3pm"), false);
    ASSERT_TRUE(model->applySmartInput());
    EXPECT_EQ(model->startDate(), warsaw("2026-03-03T15:00:00"));
    // This has to stop the test on a mismatch, since front() on an empty list is not valid.
    ASSERT_EQ(model->attendees().size(), 1);
    EXPECT_EQ(model->attendees().front().email(), text("kim@y.example"));
    model->undoSmartInput();
    EXPECT_EQ(model->startDate(), warsaw("2026-03-02T10:00:00"));
    EXPECT_TRUE(model->attendees().isEmpty());
}

}  // namespace
}  // namespace orvu::test
