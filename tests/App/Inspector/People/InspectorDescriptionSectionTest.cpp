// The inspector's Notes section over a real controller and store,
// offscreen: rendered and raw forms, "Show more", the debounced save, and
// descriptions as other people's HTML. Also: Gmail events show none of the
// three sections.

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "PeopleSectionsFixture.h"
#include "orvu_Calendar/Popovers/EventDetailDescriptionSection.h"

namespace orvu::test {
namespace {

// Opens events in the inspector and checks how their description is shown, edited and saved. The
// accessors find two notes widgets by object name: a rendered view, used for markup and for an
// event that may not be edited, and a plain editor for the raw text. A test stores an event with
// the description it needs, calls inspect() and reads which widget is shown. The event and its
// calendar are set up before inspect(), and closeInspector() separates the cases of a loop. Saves
// are counted as Google writes while the clock is moved by hand.
class InspectorDescriptionSectionTest : public PeopleSectionsTest {
protected:
    EventDescriptionTextView* rendered() const {
        return child<EventDescriptionTextView>("inspectorNotesRendered");
    }
    QPlainTextEdit* editor() const { return child<QPlainTextEdit>("inspectorNotesEditor"); }
    // The click goes to the viewport because a Qt scroll area takes its mouse input there. The
    // default point lies on the first line, to the right of a short text, so a click on empty
    // space counts too.
    void clickRendered(QPoint at = QPoint(200, 5)) {
        QTest::mouseClick(rendered()->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
};

TEST_F(InspectorDescriptionSectionTest, ALineBreakTagRendersAndAClickEditsTheRawText) {
    inspect(storedEvent("e1", [](Event::Init& init) { init.eventDescription = text("one<br>two"); }));
    ASSERT_TRUE(isShown("inspectorNotesRendered"));
    EXPECT_FALSE(isShown("inspectorNotesEditor"));
    const QString shown = rendered()->document()->toPlainText();
    // Qt keeps a line break inside a block as U+2028 and separates blocks with a newline, so
    // either form proves that the tag became a second line.
    EXPECT_TRUE(shown == text("one\ntwo") || shown == text("one") + QChar(0x2028) + text("two"))
        << shown.toStdString();

    clickRendered();
    ASSERT_TRUE(isShown("inspectorNotesEditor"));
    EXPECT_FALSE(isShown("inspectorNotesRendered"));
    // The editor holds the stored text with its tag, not the two rendered lines, so switching to
    // editing keeps the markup.
    EXPECT_EQ(editor()->toPlainText(), text("one<br>two"));
    EXPECT_TRUE(editor()->hasFocus());

    // Moving the focus to another field is enough to end raw editing; no key or button is needed.
    focus(child("inspectorGuestField"));
    EXPECT_TRUE(isShown("inspectorNotesRendered")) << "leaving the editor renders again";
    EXPECT_FALSE(notes->editsRawNotes());
}

TEST_F(InspectorDescriptionSectionTest, TypingSavesOnceAfterThePause) {
    const auto event = storedEvent("e1", [](Event::Init& init) { init.eventDescription = text("3 < 4"); });
    inspect(event);
    ASSERT_TRUE(isShown("inspectorNotesEditor")) << "a comparison is no markup: edited directly";
    focus(editor());
    for (const char* keys : {" and", " 5", " > 2"}) {
        // Keys go in at the cursor, so it is moved to the end before each part; otherwise the
        // pieces would not join up as "3 < 4 and 5 > 2".
        editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(), text(keys));
        // One second after each part is too short for a save: by the end of the loop three seconds
        // have passed and there are still no writes.
        clock->advance(std::chrono::seconds(1));
    }
    EXPECT_EQ(googleWrites(), 0u);
    // Five more seconds without a key let the pause run out, and the three parts arrive together
    // in one write.
    clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(googleWrites(), 1u);
    EXPECT_EQ(event->eventDescription(), text("3 < 4 and 5 > 2"));
}

TEST_F(InspectorDescriptionSectionTest, ShowMoreFollowsTheShownTextsLength) {
    struct Case {
        const char* name;
        QString description;
        bool offersMore;
    };
    const QString sixLines = text("1\n2\n3\n4\n5\n6");
    // Both the number of lines and the number of characters count. Six lines fit and the seventh
    // does not; 241 characters are too many even on a single line. The last case has over 400
    // characters of markup but shows just "x", so the raw length must not decide.
    const Case cases[] = {
        {"six short lines", sixLines, false},
        {"seven short lines", sixLines + text("\n7"), true},
        {"241 characters", QString(241, u'x'), true},
        {"long markup, short text",
         text("<a href=\"https://x.example/") + QString(400, u'a') + text("\">x</a>"), false},
    };
    for (const Case& c : cases) {
        inspect(storedEvent("e1", [&](Event::Init& init) { init.eventDescription = c.description; }));
        EXPECT_EQ(isShown("inspectorNotesToggle"), c.offersMore) << c.name;
        closeInspector();
    }
    // Seven plain lines carry no markup, so it is the raw editor whose height changes here.
    inspect(storedEvent("e2", [&](Event::Init& init) { init.eventDescription = sixLines + text("\n7"); }));
    auto* toggle = child<QPushButton>("inspectorNotesToggle");
    EXPECT_EQ(toggle->text(), text("Show more"));
    // The height is read before the click, since the same widget grows in place.
    const int collapsed = editor()->height();
    toggle->click();
    EXPECT_EQ(toggle->text(), text("Show less"));
    EXPECT_GT(editor()->height(), collapsed);
}

// The rendered description is as tall as its text at the view's width, six
// lines of it until "Show more", all of it after.
TEST_F(InspectorDescriptionSectionTest, TheRenderedTextIsSixLinesTallUntilShowMore) {
    const struct {
        const char* name;
        QString description;
        bool isLong;
    } cases[] = {
        {"one line of markup", text("<b>Bring</b> the slides"), false},
        {"a long paragraph of markup",
         text("<p>") + text("A long agenda, item by item. ").repeated(60) + text("</p>"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inspect(storedEvent("e1", [&](Event::Init& init) { init.eventDescription = c.description; }));
        ASSERT_TRUE(isShown("inspectorNotesRendered"));
        QCoreApplication::processEvents();
        // The expected heights come from the view's own font, so the test does not depend on which
        // font the machine has.
        const double line = QFontMetricsF(rendered()->font()).lineSpacing();
        QTextDocument* document = rendered()->document();
        // The document's height depends on the width it wraps at, so a layout at another width
        // would make the heights below meaningless.
        EXPECT_EQ(document->textWidth(), rendered()->viewport()->width()) << "laid out at the view's width";
        // The full text height is rounded up to whole pixels, plus 2. It is taken while the view
        // is still collapsed and must match the height after "Show more".
        const int whole = int(std::ceil(document->size().height())) + 2;
        if (!c.isLong) {
            EXPECT_EQ(rendered()->height(), whole);
            EXPECT_LT(rendered()->height(), 2 * line + 3);
            closeInspector();
            continue;
        }
        // With a line spacing of 15.4, for example, six lines are 92.4, rounded up to 93, which
        // gives a height of 95.
        EXPECT_EQ(rendered()->height(), int(std::ceil(line * 6)) + 2);
        auto* toggle = child<QPushButton>("inspectorNotesToggle");
        ASSERT_TRUE(isShown("inspectorNotesToggle"));
        toggle->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(rendered()->height(), whole);
        // Makes sure the paragraph really is longer than six lines; if it were not, the equality
        // above would also hold for a view that did not grow.
        EXPECT_GT(rendered()->height(), 6 * line + 2);
        closeInspector();
    }
}

TEST_F(InspectorDescriptionSectionTest, OtherPeoplesHtmlLoadsNothingAndItsLinksGoThroughTheOpener) {
    // The address points at the test's own server, so an attempt to load it would show up among
    // the recorded requests. The image and the stylesheet share the path, and one check covers
    // both.
    const std::string image = "http://127.0.0.1:" + std::to_string(google.server().port()) + "/pixel.png";
    const QString description =
        QString::fromStdString("<p>Agenda</p><img src=\"" + image +
                               "\"><a href=\"javascript:alert(1)\">run</a> "
                               "<a href=\"https://docs.example.org/plan\">plan</a><script>alert(2)</script>"
                               "<link rel=\"stylesheet\" href=\"" +
                               image + "\">");
    inspect(storedEvent("e1", [&](Event::Init& init) { init.eventDescription = description; }));
    ASSERT_TRUE(isShown("inspectorNotesRendered"));
    // Loading would happen asynchronously, so the requests are read after things have settled.
    settle();
    for (const auto& request : google.server().requests()) EXPECT_NE(request.path, "/pixel.png");
    EXPECT_FALSE(notes->renderedHtml().contains(text("<img"), Qt::CaseInsensitive));
    EXPECT_FALSE(notes->renderedHtml().contains(text("javascript"), Qt::CaseInsensitive));
    EXPECT_FALSE(notes->renderedHtml().contains(text("<script"), Qt::CaseInsensitive));
    // Asks the view for the image directly, which tests its refusal apart from the removal of the
    // image tag.
    EXPECT_TRUE(
        rendered()->loadResource(QTextDocument::ImageResource, QUrl(QString::fromStdString(image))).isNull());

    // The signal is emitted by hand, so the test need not find the link's position on screen. The
    // web address reaches the opener and the file address is dropped, which leaves exactly one
    // entry.
    Q_EMIT rendered()->linkActivated(QUrl(text("https://docs.example.org/plan")));
    Q_EMIT rendered()->linkActivated(QUrl(text("file:///etc/passwd")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(text("https://docs.example.org/plan"))});
    EXPECT_FALSE(notes->editsRawNotes()) << "a link is no edit";
}

TEST_F(InspectorDescriptionSectionTest, AReadOnlyPlainDescriptionLinksItsAddressesAndNeverEdits) {
    const auto event = storedEvent("ro1", [](Event::Init& init) {
        init.eventDescription = text("Slides: https://slides.example.org/q1");
    });
    // The role is changed and saved before inspect(). With this text and a writable calendar the
    // raw editor would be shown, as for "3 < 4" above.
    primary->setAccessRole(text("reader"));
    mainContext->save();
    inspect(event);
    ASSERT_TRUE(isShown("inspectorNotesRendered"));
    EXPECT_TRUE(notes->renderedHtml().contains(text("href=\"https://slides.example.org/q1\"")));
    // This point is on the word "Slides", away from the link, so the click would start editing if
    // the event allowed it.
    clickRendered(QPoint(2, 5));
    EXPECT_FALSE(isShown("inspectorNotesEditor"));
}

TEST_F(InspectorDescriptionSectionTest, GmailEventsShowNoGuestsPlaceOrNotes) {
    // Place and notes are both filled in, so empty fields cannot be the reason that the sections
    // stay hidden.
    const auto event = storedEvent("g1", [](Event::Init& init) {
        init.eventType = text("fromGmail");
        init.location = text("Hotel Bristol");
        init.eventDescription = text("Reservation <b>4411</b>");
    });
    inspect(event);
    EXPECT_FALSE(guests->isShown());
    EXPECT_FALSE(place->isShown());
    EXPECT_FALSE(notes->isShown());
    // The single widgets are checked as well, in case one is shown although its section reports
    // itself hidden.
    for (const char* name : {"inspectorGuestField", "inspectorLocationText", "inspectorLocationField",
                             "inspectorNotesRendered", "inspectorVideoRow"})
        EXPECT_FALSE(isShown(name)) << name;
}

}  // namespace
}  // namespace orvu::test
