#pragma once

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "App/Editor/EditorModelFixture.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorDescriptionSection.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestsSection.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorLocationVideoSection.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSections.h"

namespace orvu::test {

// Contacts that answer every query of two or more characters with the
// people whose name or address starts with it, at once; access as set.
class DirectoryContacts : public ContactsService {
public:
    QList<Suggestion> people;
    AuthorizationStatus status = AuthorizationStatus::authorized;
    int accessRequests = 0;
    AuthorizationStatus authorizationStatus() const override { return status; }
    // Counts the request and grants it, so a test can start with another status and see both the
    // call and its effect.
    QCoro::Task<void> requestAccess() override {
        ++accessRequests;
        status = AuthorizationStatus::authorized;
        co_return;
    }

protected:
    // Compares the start of the whole name or address, ignoring case: "rob" finds all five Robins,
    // "robin3" finds one by address, and "3" finds nobody. An empty query would match everyone.
    QCoro::Task<QList<Suggestion>> lookUp(QString query, std::optional<QString>) override {
        QList<Suggestion> found;
        for (const auto& person : people)
            if (person.name.startsWith(query, Qt::CaseInsensitive) ||
                person.email.startsWith(query, Qt::CaseInsensitive))
                found.append(person);
        co_return found;
    }
};

// The guests, location and notes sections of one inspector, made through
// their makers over a real controller of an event stored in a temp store
// (FakeGoogle on 127.0.0.1, manual clock), in one offscreen window that is
// active, so the fields take the focus. a@x owns "primary"; five rooms
// "Room 1..5" of a@x are in the directory and five people "Robin 1..5" in
// the contacts. Links and settings are recorded instead of opened.
class PeopleSectionsTest : public EditorModelTest {
protected:
    void SetUp() override {
        // The base comes first, because the defaults, the clock and the store used below are its
        // members.
        EditorModelTest::SetUp();
        rooms = std::make_shared<DirectoryRoomCache>(m_defaults, clock, nullptr);
        m_defaults->set(text("directory.buildings.a@x"), QByteArray(R"({"hq":"1 Main St, Oslo"})"));
        // The fetch time is the manual clock's current time, the same moment the rooms below are
        // stamped with.
        m_defaults->set(text("directory.rooms.lastFetch.a@x"), clock->now().unixSeconds());
        // Each room names the building "hq", the key of the address stored above. The number 4 + i
        // runs from 5 to 9, so no two rooms share it.
        for (int i = 1; i <= 5; ++i) {
            mainContext->insert(std::make_shared<DirectoryRoom>(
                QStringLiteral("room%1@resource.calendar.google.com").arg(i), text("a@x"),
                QStringLiteral("Room %1").arg(i), text("hq"), std::nullopt, 4 + i, std::nullopt, std::nullopt,
                clock->now()));
            contacts->people.append({QString::number(i), QStringLiteral("Robin %1").arg(i),
                                     QStringLiteral("robin%1@x.com").arg(i), std::nullopt});
        }
        mainContext->save();
    }

    void TearDown() override {
        // The sections and the controller use the base's store and clock, so they go before the
        // base is torn down.
        closeInspector();
        EditorModelTest::TearDown();
    }

    // Opens the inspector's sections for `event` (a stored event of "primary").
    void inspect(const std::shared_ptr<Event>& event, const AppTheme& theme = AppTheme::fallback()) {
        // With an inspector still open, call closeInspector() first: the controller and the form
        // are replaced below before the window is, and the old sections were given plain pointers
        // to them.
        EventInspectorController::Environment environment;
        environment.editor = EditorModelTest::environment();
        environment.editor.contacts = contacts;
        environment.editor.rooms = rooms;
        controller = std::make_unique<EventInspectorController>(event, calendarList(), shared, environment);
        controller->prepare(calendarList());
        InspectorFormState::Hooks hooks;
        // The hooks look the controller up when they are called, not now, so the form must not
        // outlive it.
        hooks.canEdit = [this] { return controller->canEdit(); };
        hooks.isDraft = [this] { return controller->isDraft(); };
        hooks.model = [this] { return &controller->model(); };
        hooks.scheduleDebouncedCommit = [this] { controller->scheduleSave(); };
        hooks.commitNow = [this] { controller->commitNow(); };
        form = std::make_unique<InspectorFormState>(hooks);
        form->setTheme(theme);

        sectionEnvironment.controller = controller.get();
        sectionEnvironment.form = form.get();
        sectionEnvironment.modelContext = mainContext.get();
        sectionEnvironment.clock = clock;
        sectionEnvironment.defaults = m_defaults;
        sectionEnvironment.contacts = contacts;
        sectionEnvironment.rooms = rooms;
        sectionEnvironment.accountEmail = [] { return text("a@x"); };
        sectionEnvironment.openExternalLink = [this](const QUrl& url) {
            // A refused link returns false and is not recorded, so `opened` holds only links that
            // passed the check.
            if (!isOpenableLink(url)) return false;
            opened.append(url);
            return true;
        };
        // Extras are handed over here, so a test sets its hooks before calling inspect().
        sectionEnvironment.extensions.insert(QString::fromLatin1(PeopleSectionExtras::kKey), extras);

        InspectorSectionMakers makers;
        addPeopleAndPlaceSections(makers);
        window = std::make_unique<QWidget>();
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, theme.palette.canvas);
        palette.setColor(QPalette::WindowText, theme.palette.textPrimary);
        palette.setColor(QPalette::Text, theme.palette.textPrimary);
        palette.setColor(QPalette::Base, theme.palette.surface);
        palette.setColor(QPalette::Button, theme.palette.surface);
        palette.setColor(QPalette::ButtonText, theme.palette.textPrimary);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(window.get());
        // The casts are unchecked and rely on each maker returning the section type that belongs
        // to its ID.
        guests = static_cast<InspectorGuestsSection*>(
            makers.value(InspectorSectionID::guests)(sectionEnvironment, window.get()));
        place = static_cast<InspectorLocationVideoSection*>(
            makers.value(InspectorSectionID::location)(sectionEnvironment, window.get()));
        notes = static_cast<InspectorDescriptionSection*>(
            makers.value(InspectorSectionID::description)(sectionEnvironment, window.get()));
        for (QWidget* section :
             {static_cast<QWidget*>(guests), static_cast<QWidget*>(place), static_cast<QWidget*>(notes)})
            column->addWidget(section);
        column->addStretch(1);
        window->resize(320, 900);
        window->show();
        // A widget gets the keyboard focus only in the active window; focus() and the tests that
        // leave a field depend on this.
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }

    void closeInspector() {
        // The window goes first and deletes its sections, then the form they use, then the
        // controller behind the form's hooks. guests, place and notes are not valid again until
        // the next inspect().
        window.reset();
        form.reset();
        controller.reset();
        QApplication::setActiveWindow(nullptr);
    }

    // An event of "primary" from 10:00 to 11:00 on 2 March, stored here and on Google.
    std::shared_ptr<Event> storedEvent(const char* googleID = "e1",
                                       std::function<void(Event::Init&)> shape = {}) {
        auto init = timed(googleID, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        // Runs after the defaults are filled in, so a test can override any of them, times
        // included.
        if (shape) shape(init);
        return storeEvent(init);
    }

    template <typename T = QWidget>
    T* child(const char* name) const {
        // Null when no widget has both this name and this type, so a wrong T looks the same as a
        // missing widget.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    bool isShown(const char* name) const {
        auto* widget = child(name);
        // Asks whether the widget would show inside the window, hidden parents included. A widget
        // that does not exist counts as not shown.
        return widget && widget->isVisibleTo(window.get());
    }
    void focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        // Lets whatever the focus change has queued run before the test goes on.
        QCoreApplication::processEvents();
    }
    void press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key);
        QCoreApplication::processEvents();
    }

    // The writes of the event that reached Google (one per save).
    size_t googleWrites(const std::string& googleID = "e1") {
        // Saves finish asynchronously, so they are settled before the count is taken.
        settle();
        return sentModes(googleID).size();
    }

    std::shared_ptr<DirectoryContacts> contacts = std::make_shared<DirectoryContacts>();
    std::shared_ptr<DirectoryRoomCache> rooms;
    PeopleSectionExtras extras;
    // Members are destroyed in reverse order, so the window still goes before the form and the
    // form before the controller.
    std::unique_ptr<EventInspectorController> controller;
    std::unique_ptr<InspectorFormState> form;
    InspectorSectionEnvironment sectionEnvironment;
    std::unique_ptr<QWidget> window;
    // The three sections are children of the window, which owns them.
    InspectorGuestsSection* guests = nullptr;
    InspectorLocationVideoSection* place = nullptr;
    InspectorDescriptionSection* notes = nullptr;
    QList<QUrl> opened;
};

}  // namespace orvu::test
