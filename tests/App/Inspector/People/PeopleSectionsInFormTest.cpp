// The people makers in the inspector's real form: an EventInspectorView
// made with the shell's makers and these, offscreen, places the Guests,
// Location & Video and Notes sections in their slots and shows or hides
// them by the kind of item.

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "PeopleSectionsFixture.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"

namespace orvu::test {
namespace {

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
        dependencies.sections.openExternalLink = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        EventInspectorForm::addShellSections(dependencies.makers);
        addPeopleAndPlaceSections(dependencies.makers);
        dependencies.center = &center;
        dependencies.accounts = [] { return QStringList{text("a@x")}; };
        auto view = std::make_unique<EventInspectorView>(
            InspectedEvent{event, std::nullopt, QUuid::createUuid()}, std::move(dependencies));
        view->resize(320, 900);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }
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
        view.reset();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace orvu::test
