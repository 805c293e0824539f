// One name, one clock form and one zone name in the composed window, light
// and dark, at scales 1 and 2, for a person to look at: the demo week in the
// 24-hour form with a New York column and a one-block focus plan; the
// inspector and the editor of a New York meeting in July; and the Share
// Availability sheet with a result in a 12-hour locale. scripts/screenshots
// writes them to docs/screenshots/one-name-one-clock/ as
// after-<picture>-<light|dark>@<scale>x.png.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/EnglishTable.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// The text of each pair goes into the picture's file name, so the two must differ or the dark
// pictures would overwrite the light ones.
const std::pair<ColorScheme, const char*> kSchemes[] = {{ColorScheme::light, "light"},
                                                        {ColorScheme::dark, "dark"}};

AppTheme themeFor(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

// A failed ASSERT_TRUE returns only from this helper: the test is marked as failed, but the caller
// runs on.
void settle() {
    ASSERT_TRUE(test::settleEvents());
}

// A QTemporaryDir deletes its folder when it is destroyed, so the caller passes the fixture's
// member, which lasts for the whole test, and not a local of its own.
QString folderIn(const QTemporaryDir& temporary) {
    return test::screenshotFolder(temporary, QStringLiteral("one-name-one-clock"));
}

// `widget` at scales 1 and 2 as after-<name>-<scheme>@<scale>x.png, with
// `popup` drawn where it stands on the screen.
void save(QWidget& widget, const QString& folder, const QString& name, const char* scheme,
          QWidget* popup = nullptr) {
    for (const int scale : {1, 2}) {
        QImage image = test::renderAtScale(widget, scale);
        if (popup) {
            // The difference of the two global origins is the popup's place inside the widget's
            // picture: a popup at (300, 200) over a window at (100, 50) is drawn at (200, 150).
            const QPoint offset = popup->mapToGlobal(QPoint(0, 0)) - widget.mapToGlobal(QPoint(0, 0));
            QPainter painter(&image);
            // Only DrawChildren is passed, without DrawWindowBackground, so whatever the popup
            // leaves unpainted keeps the window's pixels drawn before it.
            popup->render(&painter, offset, QRegion(), QWidget::DrawChildren);
        }
        const QString path =
            QStringLiteral("%1/after-%2-%3@%4x.png").arg(folder, name, QLatin1String(scheme)).arg(scale);
        // EXPECT and not ASSERT, so one picture that cannot be written does not keep the others
        // from being made.
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }
}

class NamesClocksZonesScreenshots : public ::testing::Test {
protected:
    // The zone and locale are set here, before a test builds its window or sheet, so the times in
    // the pictures do not depend on the machine's own settings. If the table did not load, the
    // test body is skipped, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(english.loaded);
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        AppFontRegistry::shared().registerBundledFonts();
    }
    // The overrides are not tied to the fixture object, so they have to be cleared by hand or they
    // would reach later tests.
    void TearDown() override {
        setCurrentLocaleForTesting(std::nullopt);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    QTemporaryDir temporary;
    // The English table the launch installs: "1 block", not "1 blocks".
    const test::EnglishTable english;
};

// The demo week with the 24-hour clock chosen in a 12-hour locale, a New
// York column beside the hours, and one focus block planned on the Saturday.
TEST_F(NamesClocksZonesScreenshots, TheDemoWeekInThe24HourFormWithANewYorkColumn) {
    const QString folder = folderIn(temporary);
    for (const auto& [scheme, name] : kSchemes) {
        test::DemoWindow demoWindow(scheme);
        // The window already exists when these preferences change; settle() below lets it take
        // them up before anything else is done with it.
        demoWindow.defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey), QStringLiteral("24h"));
        const AdditionalTimeZones zones({QStringLiteral("America/New_York")}, TimeZone::current());
        demoWindow.defaults->set(QString::fromLatin1(AdditionalTimeZones::storageKey), zones.stored());
        demoWindow.defaults->set(QString::fromLatin1(AdditionalTimeZones::legacyKey), zones.legacy());
        settle();
        demoWindow.window->model().setIsFocusSelectionMode(true);
        settle();
        const GregorianCalendar calendar = demo::demoCalendar();
        // Counted from the demo anchor, so this is a Saturday only while the anchor is a Thursday.
        const Date saturday = *calendar.adding(CalendarComponent::Day, 2, demo::demoAnchor());
        // A cast to a reference throws std::bad_cast if the state has another type, so the test
        // fails here and never works on a null pointer.
        auto& planning = dynamic_cast<FocusPlanModel&>(
            demoWindow.window->contentHost()->weekView()->popoverPresenter().focusPlanState());
        // The plan is made by the steps of a drag, without mouse events: start, set the draft
        // range, end. The single range runs from 16:00 to 17:45, 105 minutes. The popover is
        // looked up only after the drag has ended and events have settled.
        ASSERT_TRUE(planning.dragChanged(true));
        planning.setDraftRanges({{*calendar.dateBySettingHour(16, 0, 0, saturday),
                                  *calendar.dateBySettingHour(17, 45, 0, saturday)}});
        planning.endDrag();
        settle();
        PopoverHost* popover = demoWindow.window->contentHost()->weekView()->popoverPresenter().popover();
        ASSERT_NE(popover, nullptr);
        save(*demoWindow.window, folder, QStringLiteral("demo-week-24h"), name, popover);
        // Closed while its window still exists, since demoWindow is destroyed at the end of this
        // pass.
        popover->closeAs(PopoverCloseReason::program);
    }
}

// The Share Availability sheet with a result, in a 12-hour locale with the
// locale's clock kept.
TEST_F(NamesClocksZonesScreenshots, TheShareAvailabilitySheetWithAResult) {
    const QString folder = folderIn(temporary);
    // The parsed date is dereferenced unchecked, so the text must be a valid ISO 8601 time.
    const auto at = [](const char* iso) { return *Date::fromIso8601(QString::fromLatin1(iso)); };
    auto clock = std::make_shared<ManualClock>(at("2027-04-01T07:41:00Z"));
    AvailabilityFinder::Environment env{{}, nullptr, clock, true};
    // The busy times are the same whatever range is asked for: 90 minutes on 1 April and four
    // hours on 2 April. Their calendar id, "work", matches the one calendar handed to the search
    // below.
    env.localEvents = [at](Date, Date) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
        co_return std::vector<AvailabilityFinder::LocalEvent>{
            {"work", at("2027-04-01T08:00:00Z"), at("2027-04-01T09:30:00Z")},
            {"work", at("2027-04-02T07:00:00Z"), at("2027-04-02T11:00:00Z")},
        };
    };
    for (const auto& [scheme, name] : kSchemes) {
        const AppTheme theme = themeFor(scheme);
        auto defaults = UserDefaults::inMemory();
        MainWindowModel model({defaults, clock, true, {}});
        NotificationCenter center;
        QWidget host;
        // A plain QWidget host shows the theme's canvas colour behind the sheet only with its
        // background filled and its Window colour set.
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, theme.palette.canvas);
        host.setPalette(palette);
        host.resize(560, 620);
        host.show();
        OverlayDialogs::Dependencies deps{&model, &center, GregorianCalendar::current()};
        deps.defaults = defaults;
        deps.availability.clock = clock;
        // The search runs the real finder over the fixed events. It holds its own copy of env.
        deps.availability.search = [env](Date from, Date to, int ws, int we, int minimum) {
            return AvailabilityFinder::findFreeSlots({{"work", "Work", ""}}, env, from, to, ws, we, minimum);
        };
        // Declared after the host, model and notification center it is given pointers to, so it is
        // destroyed before them.
        OverlayDialogs dialogs(&host, deps);
        dialogs.setTheme(theme);
        model.setShowAvailabilitySheet(true);
        AvailabilitySheet* sheet = dialogs.availabilitySheet();
        ASSERT_TRUE(sheet);
        // The range starts at the manual clock's own time and covers both busy periods, so the
        // result has to work around each.
        sheet->setRange(at("2027-04-01T07:41:00Z"), at("2027-04-02T20:00:00Z"));
        sheet->generate();
        // The search is asynchronous; a picture taken earlier could show the loading state. The
        // check for free slots below keeps an empty result from being saved.
        ASSERT_TRUE(test::spinUntil([&] { return !sheet->isLoading(); }));
        ASSERT_FALSE(sheet->freeSlots().empty());
        settle();
        save(host, folder, QStringLiteral("share-availability"), name);
    }
}

// The inspector and the editor of a meeting held in New York in July, seen
// from Warsaw with the 24-hour clock chosen.
class NamesClocksZonesInspectorScreenshots : public test::InspectorWindowTest {
protected:
    void SetUp() override {
        InspectorWindowTest::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        AppFontRegistry::shared().registerBundledFonts();
    }
    // Undoes SetUp in reverse: this class's locale first, the base fixture last.
    void TearDown() override {
        setCurrentLocaleForTesting(std::nullopt);
        InspectorWindowTest::TearDown();
    }
    QTemporaryDir temporary;
};

TEST_F(NamesClocksZonesInspectorScreenshots, TheInspectorAndEditorOfANewYorkMeetingInJuly) {
    const QString folder = folderIn(temporary);
    m_defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey), QStringLiteral("24h"));
    makeWindow();
    // The offset fixes only the instant: 09:30 at -04:00 is 13:30 UTC, or 15:30 in Warsaw's summer
    // time. The zone the event is held in is set separately through init.timeZone.
    auto init = timed("ny-july", *Date::fromIso8601(QStringLiteral("2026-07-14T09:30:00-04:00")),
                      *Date::fromIso8601(QStringLiteral("2026-07-14T10:30:00-04:00")));
    init.title = QStringLiteral("Quarterly review");
    init.timeZone = QStringLiteral("America/New_York");
    const std::shared_ptr<Event> event = storeEvent(init);
    // Both passes share one window and one event, so the theme is changed in place and the event
    // inspected again.
    for (const auto& [scheme, name] : kSchemes) {
        window->setTheme(themeFor(scheme));
        inspect(event);
        pump();
        save(*view(), folder, QStringLiteral("inspector-new-york"), name);

        // The editor is opened through the model; the sheet is read only after pump() has let the
        // window react.
        window->model().setEditorItem(EventEditorItem(event, event->startDate(), std::nullopt, false,
                                                      EventEditorEventType::event, QString()));
        pump();
        EventEditorSheet* sheet = window->editorSheet()->sheet();
        ASSERT_NE(sheet, nullptr);
        sheet->setShowDateTimeDetails(true);
        pump();
        // findChildren also returns hidden buttons, so only those that would show within the sheet
        // are clicked.
        for (QToolButton* more : sheet->findChildren<QToolButton*>(QStringLiteral("editorMoreOptions")))
            if (more->isVisibleTo(sheet)) more->click();
        pump();
        save(*sheet, folder, QStringLiteral("editor-new-york"), name);
        // Clearing the item ends this pass's editing, so the next scheme sets it afresh under its
        // own theme.
        window->model().setEditorItem(std::nullopt);
        pump();
    }
}

}  // namespace
}  // namespace orvu
