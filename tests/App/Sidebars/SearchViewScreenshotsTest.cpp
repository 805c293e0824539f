// The right pane's search for a person to look at, light and dark, at scales
// 1 and 2: the start pane with recent queries, the placeholder rows of a slow
// first load, the no-match pane, and results in both sections. With
// ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='SearchViewScreenshots*'
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <future>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Search/SearchViewText.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// The clock below starts here, so the pictures show the same days on whatever date they are taken.
const Date kNow = test::at("2026-12-16T09:30:00+01:00");

class SearchViewScreenshots : public ::testing::Test {
protected:
    // The views are handed pointers into this fixture, such as the one to center, so each has to
    // be gone before the fixture is; they live in blocks of the test body.
    test::RenderStore store;
    std::shared_ptr<ModelContext> context = store.container->makeContext();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("search.reader"));
    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary);

    void SetUp() override {
        // The current time zone is set for the whole process, so TearDown() has to put it back, or
        // later tests in the same program would run in Warsaw time.
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        context->insert(
            std::make_shared<Calendar>("work", "work", "Work", "#3f7be0", true, true, "owner", 0, "a@x"));
        context->insert(
            std::make_shared<Calendar>("home", "home", "Home", "#2fa567", true, false, "owner", 1, "a@x"));
        // hours counts from now and may be negative, length is in hours too. "e1" starts half an
        // hour ago and lasts one hour, 09:00 to 10:00, so it is running in the picture. Titles and
        // locations are read as UTF-8 for names such as "Café Łódź".
        const auto add = [&](const char* id, const char* calendar, const char* title, double hours,
                             double length, const char* location = nullptr, const char* series = nullptr) {
            const Date start = kNow.addingSeconds(hours * 3600);
            Event::Init init =
                test::eventInit(QString::fromLatin1(id), QString::fromLatin1(calendar),
                                QString::fromUtf8(title), start, start.addingSeconds(length * 3600));
            if (location) init.location = QString::fromUtf8(location);
            if (series) init.recurringEventID = QString::fromLatin1(series);
            context->insert(std::make_shared<Event>(init));
        };
        add("e1", "work", "Design review", -0.5, 1, "Room 4.12");
        add("e2", "work", "Review quarterly budget", 5, 1.5);
        add("e3", "home", "Book review club", 24 + 9, 2, "Café Łódź");
        // Four half-hour events of one series, at 08:30 on 23 and 30 December and 6 and 13
        // January, so the results include a row that stands for a series.
        for (int week = 0; week < 4; ++week)
            add(qPrintable(QStringLiteral("s%1").arg(week)), "work", "Weekly review", 24 * 7 * (week + 1) - 1,
                0.5, nullptr, "weekly");
        add("p1", "work", "Code review", -26, 1);
        add("p2", "home", "Film review night", -24 * 9, 3);
        context->save();
        // Three recent queries, one to a line, stored before a view is made, so that the start
        // pane finds them.
        defaults->set(QString::fromLatin1(SearchRecentQueries::kKey), QStringLiteral("review\nbudget\nŁódź"));
    }

    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    // The view is declared last and so destroyed first, while the model it was given still exists.
    struct Shown {
        std::shared_ptr<InspectorSearchModel> search = std::make_shared<InspectorSearchModel>();
        std::unique_ptr<SearchPaneView> view;
    };
    Shown make(const AppTheme& theme, const QString& query) {
        Shown shown;
        // Set before the view exists, so the pane opens with this query and no typing has to be
        // played.
        shown.search->setQuery(query);
        SearchPaneView::Environment environment;
        environment.container = store.container;
        environment.modelContext = context;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.calendar = test::warsawCalendar();
        environment.reader = reader;
        environment.theme = theme;
        shown.view = std::make_unique<SearchPaneView>(
            environment, SearchPaneView::Callbacks{shown.search, {}, {}});
        shown.view->setAutoFillBackground(true);
        shown.view->resize(300, 560);
        return shown;
    }
    void save(QWidget& widget, const QString& name) {
        // Lets pending layout and show events run first, so the picture has the final geometry.
        // The assertion leaves only this function; the test goes on to the next picture.
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
};

TEST_F(SearchViewScreenshots, RecentsPlaceholdersNoMatchAndResults) {
    for (const auto& [name, scheme] :
         {std::pair{"light", ColorScheme::light}, std::pair{"dark", ColorScheme::dark}}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        const QString suffix = QString::fromLatin1(name);
        {
            Shown recents = make(theme, QString());
            recents.view->show();
            ASSERT_TRUE(test::spinUntil([&] { return recents.view->state().isLoaded(); }));
            ASSERT_EQ(recents.view->pane(), SearchPaneView::Pane::empty);
            save(*recents.view, QStringLiteral("search-recents-") + suffix);
        }
        {
            // The gate is queued before the view is shown, so its load cannot finish. Being
            // declared before the view, it also outlives it should an assertion end the test
            // early.
            std::promise<void> gate;
            reader->post([opened = gate.get_future().share()] { opened.wait(); });
            Shown slow = make(theme, QStringLiteral("review"));
            slow.view->show();
            // Moves the manual clock, so the placeholders appear at once without a real wait. The
            // clock is not set back, so the dark round runs one such delay later than the light
            // one.
            clock->advance(SearchPaneState::kSkeletonDelay);
            ASSERT_TRUE(slow.view->showsPlaceholderRows());
            save(*slow.view, QStringLiteral("search-placeholders-") + suffix);
            gate.set_value();
            // Lets the load finish before the view goes, so that no work is left in the queue for
            // the next picture.
            ASSERT_TRUE(test::spinUntil([&] { return slow.view->state().isLoaded(); }));
        }
        {
            Shown none = make(theme, QStringLiteral("zebra"));
            none.view->show();
            ASSERT_TRUE(test::spinUntil([&] { return none.view->state().isLoaded(); }));
            ASSERT_EQ(none.view->pane(), SearchPaneView::Pane::noMatch);
            save(*none.view, QStringLiteral("search-no-match-") + suffix);
        }
        {
            Shown results = make(theme, QStringLiteral("review"));
            results.view->show();
            ASSERT_TRUE(test::spinUntil([&] { return results.view->state().isLoaded(); }));
            ASSERT_EQ(results.view->pane(), SearchPaneView::Pane::results);
            // Every title in the store contains "review", so both sections have rows. The focus is
            // set for this picture alone, to show the search field in its active state.
            results.view->field()->setFocus();
            save(*results.view, QStringLiteral("search-results-") + suffix);
        }
    }
}

}  // namespace
}  // namespace orvu
