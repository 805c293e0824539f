// The editor sheet as the main window presents it, over the demo store: the
// section contents the window registers, with the window's own services
// (the demo "Find a time" loader, the defaults, the clock), and the sheet
// for a meeting with guests as a person sees it. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='EditorSheetSections*Screenshots*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Editor/EditorAlertsSection.h"
#include "orvu_Calendar/Editor/EditorAutoDeclineSection.h"
#include "orvu_Calendar/Editor/EditorCustomAlert.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Drives a real main window over the demo store and checks the event editor sheet it puts up, from
// the sections and their widgets to the values a pick writes into the draft. A test calls window()
// first, which builds the shared DemoWindow, then meeting() to choose a stored event, then open()
// or openEvent(), which sets the window model's editor item and returns the sheet the presenter
// made for it. meeting() and the tests read the clock and store through that same DemoWindow, so
// window() has to come before them. Clearing the editor item takes the sheet down again.
class EditorSheetSectionsTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    // The window goes first, while the demo time zone is still in force; only then is the
    // process-wide override lifted for later tests.
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Builds the window on the first call and returns the same one afterwards. A scheme passed
    // while a window exists is ignored, so a caller that wants another scheme must reset shown
    // first.
    MainWindow& window(ColorScheme scheme = ColorScheme::light) {
        if (!shown) shown = std::make_unique<test::DemoWindow>(scheme);
        return *shown->window;
    }

    // The demo week's next timed meeting with at least two guests.
    std::shared_ptr<Event> meeting() {
        // Reads through shown, so window() must have run. Keeps the earliest start in the
        // half-open range from now to now plus 432000 seconds (5 days): a meeting starting exactly
        // now counts, one starting exactly five days on does not. Returns null when none fits,
        // which callers assert against.
        const Date now = shown->clock->now();
        std::shared_ptr<Event> next;
        for (const auto& event : shown->context->fetch<Event>(FetchDescriptor{}))
            if (!event->isAllDay() && !event->isDeleted() && event->attendees().size() >= 2 &&
                event->startDate() >= now && event->startDate() < now.addingSeconds(5 * 86400) &&
                (!next || event->startDate() < next->startDate()))
                next = event;
        return next;
    }

    // The sheet the window shows for `item`.
    EventEditorSheet* open(MainWindow& main, EventEditorItem item) {
        // The sheet is reached only through the model, as in the running app. Events are processed
        // before asking the presenter, so that work queued by the change has run; the result is
        // null if no sheet is up, and callers check it before use.
        main.model().setEditorItem(std::move(item));
        QApplication::processEvents();
        return main.editorSheet()->sheet();
    }
    EventEditorSheet* openEvent(MainWindow& main, const std::shared_ptr<Event>& event) {
        return open(main, EventEditorItem(event, event->startDate(), std::nullopt, false,
                                          EventEditorEventType::event, QString()));
    }

    std::unique_ptr<test::DemoWindow> shown;
};

TEST_F(EditorSheetSectionsTest, AMeetingShowsEverySectionTheWindowRegistersWithItsWidgets) {
    MainWindow& main = window();
    const auto event = meeting();
    ASSERT_NE(event, nullptr);
    EventEditorSheet* sheet = openEvent(main, event);
    ASSERT_NE(sheet, nullptr);
    sheet->setShowEventOptions(true);
    QApplication::processEvents();

    struct Case {
        EditorSectionID id;
        const char* content;  // the section widget's object name
        // Null where the section has no particular widget to look for; the loop then skips that
        // lookup.
        const char* part;     // one of its widgets
    };
    const Case cases[] = {
        {EditorSectionID::people, "editor-people-section", "find-a-time"},
        {EditorSectionID::guestPermissions, "editor-guest-permissions-section", "guest-permissions-collapsed"},
        {EditorSectionID::videoConferencing, "editor-video-section", "conference-picker"},
        {EditorSectionID::location, "editor-location-section", "location-field"},
        {EditorSectionID::description, "editor-description-section", "description-collapsed"},
        {EditorSectionID::statusAndVisibility, "editor-status-section", nullptr},
        {EditorSectionID::notification, "editor-alerts-section", "use-calendar-default"},
    };
    for (const Case& c : cases) {
        const QString name = editorSectionName(c.id);
        QFrame* box = sheet->sectionBox(c.id);
        ASSERT_NE(box, nullptr) << name.toStdString();
        EXPECT_EQ(box->objectName(), QStringLiteral("editorSection-") + name);
        EXPECT_TRUE(box->isVisible()) << name.toStdString();
        // Searched inside this section's own box, so content registered under the wrong section id
        // fails here even if it exists elsewhere in the sheet.
        QWidget* content = box->findChild<QWidget*>(QString::fromLatin1(c.content));
        ASSERT_NE(content, nullptr) << name.toStdString();
        EXPECT_TRUE(content->isVisible()) << name.toStdString();
        if (c.part) {
            // Only presence is required of the part, while the box and its content must also be
            // visible.
            EXPECT_NE(content->findChild<QWidget*>(QString::fromLatin1(c.part)), nullptr) << c.part;
        }
    }
    // The guests are the stored meeting's, under the window's store.
    auto* people = sheet->sectionBox(EditorSectionID::people)->findChild<EditorPeopleSection*>();
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(people->findChildren<QWidget*>(QStringLiteral("guest-row")).size(),
              qsizetype(event->attendees().size()));

    // "Custom…" opens the sheet's one custom-alert dialog, the same each time.
    auto* alerts = sheet->sectionBox(EditorSectionID::notification)->findChild<EditorAlertsSection*>();
    ASSERT_NE(alerts, nullptr);
    QAction* custom = alerts->addMenu()->findChild<QAction*>(QStringLiteral("add-alert-custom"));
    ASSERT_NE(custom, nullptr);
    // Triggered directly on the action, so the menu itself never has to pop up and hold the event
    // loop.
    custom->trigger();
    const auto dialogs = sheet->findChildren<EditorCustomAlert*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first()->isVisible());
    dialogs.first()->reject();
    custom->trigger();
    // Compares the pointers found now with those of the first round: a second dialog, or a new one
    // replacing the first, would make the lists differ. The reject in between closes the dialog,
    // so its being visible below comes from the second trigger.
    EXPECT_EQ(sheet->findChildren<EditorCustomAlert*>(), dialogs);
    EXPECT_TRUE(dialogs.first()->isVisible());
    dialogs.first()->reject();
}

TEST_F(EditorSheetSectionsTest, FindATimeOpensTheDemoAvailabilityAndAPickMovesTheDraft) {
    MainWindow& main = window();
    const auto event = meeting();
    ASSERT_NE(event, nullptr);
    EventEditorSheet* sheet = openEvent(main, event);
    ASSERT_NE(sheet, nullptr);
    auto* people = sheet->sectionBox(EditorSectionID::people)->findChild<EditorPeopleSection*>();
    ASSERT_NE(people, nullptr);
    auto* find = people->findChild<QPushButton*>(QStringLiteral("find-a-time"));
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(people->canFindTime());
    find->click();
    PopoverHost* host = people->availabilityHost();
    ASSERT_NE(host, nullptr);
    auto* lanes = qobject_cast<AvailabilityPopover*>(host->content());
    ASSERT_NE(lanes, nullptr);
    // The lanes load asynchronously, so the event loop has to turn until loading ends; the lanes,
    // error and suggestions are read only after that.
    ASSERT_TRUE(test::spinUntil([lanes] { return !lanes->isLoading(); }));
    EXPECT_FALSE(lanes->errorMessage()) << lanes->errorMessage().value_or(QString()).toStdString();
    EXPECT_GE(lanes->lanes().size(), 2u);

    const auto chips = lanes->suggestionChips();
    // Chips and suggestions are matched by index, so the counts must agree before one index is
    // used for both.
    ASSERT_EQ(chips.size(), qsizetype(lanes->suggestions().size()));
    // The meeting's own time is passed over, since picking it would leave the draft where it was
    // and prove nothing. A negative result means there is no other suggestion.
    const qsizetype pick = test::firstOtherSuggestion(*lanes);
    ASSERT_GE(pick, 0) << "no suggestion other than the meeting's own time";
    // Taken as a copy before the click, so the expected times do not depend on what the popover
    // holds once the pick is handled.
    const auto slot = lanes->suggestions()[std::size_t(pick)];
    chips[pick]->click();
    EXPECT_EQ(sheet->model().startDate(), slot.start);
    EXPECT_EQ(sheet->model().endDate(), slot.end);
    // The pick changes the draft alone: the stored event keeps its start until the draft is saved.
    EXPECT_NE(event->startDate(), slot.start);
}

TEST_F(EditorSheetSectionsTest, EachStatusKindShowsItsOwnAutoDeclineSection) {
    MainWindow& main = window();
    struct Case {
        EventEditorEventType type;
        EditorSectionID shown;
        EditorSectionID hidden;
        EditorAutoDeclineSection::Kind kind;
    };
    // The two rows mirror each other: the section expected for one type is the one that must stay
    // out of sight for the other.
    const Case cases[] = {
        {EventEditorEventType::focusTime, EditorSectionID::focusTimeAutoDecline,
         EditorSectionID::outOfOfficeAutoDecline, EditorAutoDeclineSection::Kind::focusTime},
        {EventEditorEventType::outOfOffice, EditorSectionID::outOfOfficeAutoDecline,
         EditorSectionID::focusTimeAutoDecline, EditorAutoDeclineSection::Kind::outOfOffice},
    };
    const Date start = shown->clock->now();
    for (const Case& c : cases) {
        EventEditorSheet* sheet =
            open(main, EventEditorItem(nullptr, start, start.addingSeconds(3600), false, c.type, QString()));
        ASSERT_NE(sheet, nullptr);
        QFrame* box = sheet->sectionBox(c.shown);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        auto* section = box->findChild<EditorAutoDeclineSection*>();
        ASSERT_NE(section, nullptr);
        EXPECT_TRUE(section->isVisible());
        QFrame* other = sheet->sectionBox(c.hidden);
        // Either outcome is accepted, a box that was never made or one that exists but is hidden.
        EXPECT_TRUE(!other || !other->isVisible());
        // Takes the sheet down before the next type, so the second round cannot pass on the sheet
        // left from the first.
        main.model().setEditorItem(std::nullopt);
        QApplication::processEvents();
        EXPECT_EQ(main.editorSheet()->sheet(), nullptr);
    }
}

// The window's sheet: Contacts access is on while Google accounts are
// connected, location access is off on this desktop (no prompt), "Open
// Settings" posts orvu's own settings command, and the model follows the
// window's calendar list.
TEST_F(EditorSheetSectionsTest, TheWindowsSheetTakesItsAccessesAndFollowsTheCalendars) {
    MainWindow& main = window();
    // Declared before the observer's token because the callback writes to it by reference; locals
    // are destroyed in reverse order, so the list outlives the token.
    QStringList settingsPosts;
    const NotificationCenter::Token watch = shown->center.addObserver(
        AppCommandNames::openSettings, [&settingsPosts](const Notification& posted) {
            settingsPosts.append(posted.userInfo.value(QStringLiteral("tab")).toString());
        });
    const Date start = shown->clock->now();
    EventEditorSheet* sheet = open(main, EventEditorItem(nullptr, start, start.addingSeconds(3600), false,
                                                         EventEditorEventType::event, QString()));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->contactsPermissionState(), EventEditorPermissionState::granted);
    EXPECT_EQ(sheet->locationPermissionState(), EventEditorPermissionState::restricted);
    sheet->model().setLocation(QStringLiteral("Office"));
    auto* prompt = sheet->findChild<QWidget*>(QStringLiteral("location-prompt"));
    ASSERT_NE(prompt, nullptr);
    // isVisibleTo asks about the prompt relative to the sheet, so the answer does not hinge on
    // whether the sheet itself is on screen.
    EXPECT_FALSE(prompt->isVisibleTo(sheet));

    sheet->setShowContactsSettingsExplanation(true);
    ASSERT_NE(sheet->contactsSettingsAlert(), nullptr);
    sheet->contactsSettingsAlert()->findChild<QPushButton*>(QStringLiteral("editorSettingsOpen"))->click();
    QApplication::processEvents();
    // Comparing whole lists also checks the count: one click gives exactly one post, with the
    // general tab.
    EXPECT_EQ(settingsPosts, QStringList{QStringLiteral("general")});

    const auto all = main.model().allCalendars();
    // Two are needed so that dropping the first still leaves one to compare. With three calendars,
    // fewer holds the second and third, and the open sheet's model must then list two, beginning
    // with the former second.
    ASSERT_GE(all.size(), 2u);
    const std::vector<std::shared_ptr<Calendar>> fewer(all.begin() + 1, all.end());
    main.model().setAllCalendars(fewer);
    ASSERT_EQ(sheet->model().calendars().size(), static_cast<qsizetype>(fewer.size()));
    EXPECT_EQ(sheet->model().calendars().first(), fewer.front());
}

TEST_F(EditorSheetSectionsTest, ScreenshotsOfAMeetingWithGuestsLightAndDark) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    // Without the variable the images go to the temporary folder, which is removed when the test
    // ends, so an ordinary run leaves no files behind.
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // window() would otherwise hand back the light window and ignore the dark scheme.
        shown.reset();
        MainWindow& main = window(scheme);
        const auto event = meeting();
        ASSERT_NE(event, nullptr);
        EventEditorSheet* sheet = openEvent(main, event);
        ASSERT_NE(sheet, nullptr);
        QApplication::processEvents();
        for (const int scale : {1, 2}) {
            // The image has scale times the sheet's pixels and a matching device pixel ratio, so
            // the sheet paints at its usual logical size but in finer detail: a 400 by 600 sheet
            // gives 800 by 1200 pixels at scale 2.
            QImage image(sheet->size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            sheet->render(&image);
            const QString path = folder + QStringLiteral("/editor-sheet-meeting-%1@%2x.png")
                                              .arg(scheme == ColorScheme::dark ? QStringLiteral("dark")
                                                                               : QStringLiteral("light"))
                                              .arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            // pixelColor counts device pixels, so both offsets are multiplied by scale to probe
            // the same logical point, 3 from the left and 60 up from the bottom; at scale 2 that
            // is x = 6 and 120 rows up. The transparent fill means the canvas colour found there
            // was painted by the sheet.
            EXPECT_EQ(image.pixelColor(QPoint(3 * scale, image.height() - 60 * scale)).rgb(),
                      sheet->theme().palette.canvas.rgb());
        }
        main.model().setEditorItem(std::nullopt);
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orvu
