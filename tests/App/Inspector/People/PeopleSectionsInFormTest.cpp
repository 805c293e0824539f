// The people makers in the inspector's real form: an EventInspectorView
// made with the shell's makers and these, offscreen, places the Guests,
// Location & Video and Notes sections in their slots and shows or hides
// them by the kind of item.

#include <QtWidgets/QLabel>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "PeopleSectionsFixture.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"

namespace orvu::test {
namespace {

// Gives the controller's editor and the sections the same contacts, rooms and clock source objects
// from the people fixture, so a guest or room that a section looks up is one the editor knows too.
class PeopleSectionsInFormTest : public PeopleSectionsTest {
protected:
    std::unique_ptr<EventInspectorView> open(const std::shared_ptr<Event>& event) {
        EventInspectorView::Dependencies dependencies;
        dependencies.calendars = [this] { return calendarList(); };
        dependencies.repository = shared;
        dependencies.controller.editor = EditorModelTest::environment();
        dependencies.controller.editor.contacts = contacts;
        dependencies.controller.editor.rooms = rooms;
        dependencies.sections.modelContext = mainContext.get();
        dependencies.sections.clock = clock;
        dependencies.sections.contacts = contacts;
        dependencies.sections.rooms = rooms;
        // The opener records the address in a list and reports success, so a click on a link can
        // be checked without starting a browser.
        dependencies.sections.openExternalLink = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        // Both calls add to the same makers, and both must come before the dependencies are moved
        // into the view below. A maker added after that would not reach it.
        EventInspectorForm::addShellSections(dependencies.makers);
        addPeopleAndPlaceSections(dependencies.makers);
        dependencies.center = &center;
        // The account a@x is also the address that the second test gives to the organizer and to
        // one attendee.
        dependencies.accounts = [] { return QStringList{text("a@x")}; };
        auto view = std::make_unique<EventInspectorView>(
            InspectedEvent{event, std::nullopt, QUuid::createUuid()}, std::move(dependencies));
        view->resize(320, 900);
        view->show();
        // Lets the show event and the layout work it posts run, so that a test reads visibility
        // from a form that has been laid out.
        QCoreApplication::processEvents();
        return view;
    }
    // A section that was not made counts as not shown, so a false result covers both a missing and
    // a hidden section. Visibility is asked relative to the view, which also catches a hidden
    // parent between the two.
    static bool shows(QWidget& view, const char* name) {
        QWidget* section = view.findChild<QWidget*>(QString::fromLatin1(name));
        return section && section->isVisibleTo(&view);
    }
};

TEST_F(PeopleSectionsInFormTest, TheFormShowsThePeopleSectionsForAnEventAndNoneForGmail) {
    struct Case {
        const char* googleID;
        const char* eventType;
        bool shown;
    };
    // Both events carry the same location and notes, so the kind of item alone explains why the
    // sections appear for one and not for the other.
    const Case cases[] = {{"e1", "default", true}, {"g1", "fromGmail", false}};
    for (const Case& c : cases) {
        const auto event = storedEvent(c.googleID, [&](Event::Init& init) {
            init.eventType = text(c.eventType);
            init.location = text("Hotel Bristol");
            init.eventDescription = text("Booking <b>4411</b>");
        });
        auto view = open(event);
        ASSERT_TRUE(view->form()) << c.eventType;
        for (const char* name :
             {"inspectorGuestsSection", "inspectorLocationVideoSection", "inspectorDescriptionSection"})
            EXPECT_EQ(shows(*view, name), c.shown) << c.eventType << " " << name;
        // The old view goes first and its queued events are handled, so nothing from this case
        // runs into the view opened for the next one.
        view.reset();
        QCoreApplication::processEvents();
    }
}

// The sections are made once, so a later theme (dark mode switched on while
// the inspector is open, or the sidebar's first render) must restyle them,
// and the form's scroll area must not squeeze a row taller than its minimum.
TEST_F(PeopleSectionsInFormTest, ALaterThemeRestylesThePeopleSectionsAndNoRowIsSqueezed) {
    const auto event = storedEvent("e1", [&](Event::Init& init) { init.location = text("Room 4.2"); });
    event->setOrganizerEmail(text("a@x"));
    // A second guest besides the account's own address makes this a real guest list. The
    // permissions row checked at the end has to be visible for this event.
    event->setAttendees({EventAttendee(text("a@x"), std::nullopt, std::nullopt, text("accepted"), true,
                                       std::nullopt, std::nullopt, true),
                         EventAttendee(text("kim@y.example"), std::nullopt, std::nullopt, text("accepted"),
                                       false, std::nullopt, std::nullopt, std::nullopt)});
    // The organizer and the attendees are set after the event was stored, so they are saved before
    // the inspector opens on it.
    mainContext->save();
    auto view = open(event);
    ASSERT_TRUE(view->form());
    // From 900 down to 400 pixels: with less height to share out, a layout that squeezes its rows
    // would show it in the height check below.
    view->resize(320, 400);
    const AppTheme dark =
        AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system, AppTextScale::standard);
    // Guards the colour checks: if dark and fallback text had the same colour, they would pass
    // even when no section was restyled.
    ASSERT_NE(dark.palette.textPrimary, AppTheme::fallback().palette.textPrimary);
    // The theme is set on the form's state while the sections already exist, so the new colours
    // can reach them only through their own restyling.
    view->form()->state().setTheme(dark);
    ASSERT_TRUE(test::settleEvents());  // nested layouts settle

    for (const char* name :
         {"inspectorGuestsSection", "inspectorLocationVideoSection", "inspectorDescriptionSection"}) {
        auto* section = view->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(section, nullptr) << name;
        auto* frame = section->findChild<InspectorSection*>();
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->titleLabel()->palette().color(QPalette::WindowText), dark.palette.textPrimary) << name;
    }
    // The link error takes the danger colour rather than the title colour, so this catches a
    // restyle that stops at the section titles.
    auto* error = view->findChild<QWidget*>(text("inspectorLinkError"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->palette().color(QPalette::WindowText), dark.palette.danger);

    auto* permissions = view->findChild<QWidget*>(text("inspectorGuestsCan"));
    ASSERT_NE(permissions, nullptr);
    ASSERT_TRUE(permissions->isVisibleTo(view.get()));
    // The first check alone would mean little if the minimum were tiny, so the second one makes
    // sure that the minimum itself has room for more than a single line.
    EXPECT_GE(permissions->height(), permissions->minimumSizeHint().height());
    EXPECT_GT(permissions->minimumSizeHint().height(), 26);  // three check boxes
}

}  // namespace
}  // namespace orvu::test
