// The left sidebar's calendar list for a person to look at, light and dark,
// at scales 1 and 2: two accounts with their task lists and calendars
// without an account, a calendar dragged with its insertion line, a
// calendar's context menu, the connect state and the delete confirmation.
// With ORVU_SCREENSHOT_DIR set the PNGs land in its "calendar-list" folder:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='CalendarListScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/RepositoryTest.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDrop.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

using namespace test;

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

class CalendarListScreenshots : public RepositoryTest {
protected:
    // The zone is pinned before the base SetUp runs, so whatever the base creates already sees UTC
    // and the images do not depend on the machine's own zone.
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        RepositoryTest::SetUp();
        struct Row {
            const char* id;
            const char* account;
            const char* name;
            const char* hex;
            const char* role;
            bool shown;
        };
        // The rows mix owner, writer and reader roles, shown and hidden calendars, a pure white
        // color, and two calendars whose account is empty.
        const Row rows[] = {
            {"ann@example.com", "ann@example.com", "Ann Lee", "#039BE5", "owner", true},
            {"work-ann", "ann@example.com", "Design reviews", "#F4511E", "owner", true},
            {"gym-ann", "ann@example.com", "Gym", "#33B679", "writer", false},
            {"holidays-ann", "ann@example.com", "Holidays in Poland", "#0B8043", "reader", true},
            {"ben@example.com", "ben@example.com", "Ben Ortiz", "#8E24AA", "owner", true},
            {"team-ben", "ben@example.com", "Platform team", "#F6BF26", "writer", true},
            {"shared-ben", "ben@example.com", "Office rota", "#FFFFFF", "reader", true},
            {"local-1", "", "Imported trip", "#E67C73", "owner", true},
            {"local-2", "", "Family", "#7986CB", "owner", false},
        };
        for (const auto& row : rows) {
            auto calendar = std::make_shared<Calendar>(Calendar::compoundID(row.id, row.account), row.id, row.name,
                                                       row.hex, true, QString(row.id) == row.account, row.role, 0,
                                                       row.account);
            calendar->setShowEvents(row.shown);
            mainContext->insert(calendar);
        }
        mainContext->insert(std::make_shared<TaskList>("tl-1", "ann@example.com", "Errands", std::nullopt, true));
        // This list has an empty title, and it is also the one that gets a color of its own
        // through the taskListColorHexes default below.
        mainContext->insert(std::make_shared<TaskList>("tl-2", "ann@example.com", "", std::nullopt, false));
        mainContext->save();
        m_defaults->set("defaultCalendarID", "work-ann");
        m_defaults->set("taskListColorHexes", "tl-2=#8E24AA");
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{.defaults = m_defaults, .clock = clock});
        // With a repository the account headers offer "+".
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
        model->setRepository(shared);
    }
    // Undoes SetUp from the top down: the model goes before the repository it was given, both go
    // before the base takes its store apart, and the zone override is lifted last.
    void TearDown() override {
        model.reset();
        shared.reset();
        RepositoryTest::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Builds a themed page with a sidebar filling it. The page owns the sidebar through its
    // layout, so the pointer written to `made` is valid no longer than the returned page. The
    // model and the notification center are passed as raw pointers to fixture members, which
    // outlive each page.
    std::unique_ptr<QWidget> pageWith(const AppTheme& theme, bool withStore, CalendarListSidebar** made) {
        auto page = std::make_unique<QWidget>();
        page->setPalette(themedPalette(page->palette(), theme, theme.palette.surface));
        page->setAutoFillBackground(true);
        page->resize(260, withStore ? 900 : 640);
        auto* layout = new QVBoxLayout(page.get());
        layout->setContentsMargins(0, 0, 0, 0);
        CalendarListSidebar::Dependencies dependencies;
        dependencies.model = model.get();
        dependencies.defaults = m_defaults;
        dependencies.clock = clock;
        dependencies.notifications = &center;
        dependencies.container = m_container;
        // Without a store the context stays unset and the accounts below are empty; the two
        // together give the connect state something to stand in for.
        if (withStore) dependencies.mainContext = mainContext;
        dependencies.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
        dependencies.accounts = [withStore] {
            return withStore ? QStringList{"ann@example.com", "ben@example.com"} : QStringList();
        };
        // Ann has a display name and Ben gets a null string, so both kinds of account header
        // appear in one image.
        dependencies.displayName = [](const QString& account) {
            return account.startsWith("ann") ? QStringLiteral("Ann Lee") : QString();
        };
        auto* sidebar = new CalendarListSidebar(std::move(dependencies));
        sidebar->setTheme(theme);
        layout->addWidget(sidebar);
        *made = sidebar;
        page->show();
        // Lets the pending show and layout events run, so the callers can ask the outline for row
        // rectangles straight away.
        QApplication::processEvents();
        return page;
    }

    // Shows the widget first because menus and message boxes come here without having been shown
    // by the test. The assertion leaves this helper alone, not the calling test, so after one
    // failed image the test still tries the following ones.
    void save(QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    std::shared_ptr<CalendarRepository> shared;
    std::unique_ptr<MainWindowModel> model;
    QTemporaryDir temporary;
    // Must stay declared after `temporary`: members are initialized in declaration order, and this
    // initializer is handed the temporary directory.
    QString folder = screenshotFolder(temporary, QStringLiteral("calendar-list"));
};

// Theme, font and text scale are fixed, so two shots of the same state differ by color scheme
// alone.
AppTheme themeFor(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

TEST_F(CalendarListScreenshots, TwoAccountsTaskListsAndLocalCalendars) {
    for (const Shot& shot : kShots) {
        CalendarListSidebar* sidebar = nullptr;
        auto page = pageWith(themeFor(shot.scheme), true, &sidebar);
        CalendarOutlineView* outline = sidebar->outline();
        // Row IDs are made from the section as well as the calendar, here Ben's owned section and
        // "team-ben", even though his role on that calendar is writer.
        const QModelIndex team = outline->indexForNode(CalendarListContent::rowID("ben@example.com|owned", "team-ben"));
        ASSERT_TRUE(team.isValid());
        outline->selectionModel()->setCurrentIndex(team, QItemSelectionModel::ClearAndSelect);
        save(*page, QStringLiteral("calendar-list-%1").arg(shot.name));

        // Design reviews dragged over the lower half of Ann Lee's own calendar.
        QMimeData drag;
        // The payload names the dragged calendar and the section it comes from. The row under the
        // pointer lies in that same section, and a different section would offer no target.
        drag.setData(CalendarOutlineDrop::kCalendarMimeType,
                     CalendarOutlineDrop::encodeCalendar("work-ann", "ann@example.com|owned"));
        const QRect over = outline->rectForNode(CalendarListContent::rowID("ann@example.com|owned", "ann@example.com"));
        // Three quarters of the way down is in the lower half, so the line falls under the row: in
        // a row 32 pixels high the point is 24 pixels from its top. The `true` marks the drag as
        // coming from the outline itself, without which the private type would be ignored.
        const auto target = outline->dropTarget(drag, true, QPoint(over.center().x(), over.top() + over.height() * 3 / 4));
        ASSERT_NE(target.kind, CalendarOutlineDrop::Target::Kind::none);
        // The line is put up directly from the computed target, so no real drag with a mouse loop
        // is needed to photograph it.
        outline->showInsertionLine(target);
        save(*page, QStringLiteral("calendar-list-drag-%1").arg(shot.name));
    }
}

TEST_F(CalendarListScreenshots, ContextMenuAndDeleteConfirmation) {
    for (const Shot& shot : kShots) {
        const AppTheme theme = themeFor(shot.scheme);
        CalendarListSidebar* sidebar = nullptr;
        auto page = pageWith(theme, true, &sidebar);
        CalendarOutlineView* outline = sidebar->outline();
        // menuFor hands back a menu the caller has to delete, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(
            outline->menuFor(outline->indexForNode(CalendarListContent::rowID("ann@example.com|owned", "work-ann"))));
        ASSERT_TRUE(menu);
        menu->setPalette(themedPalette(menu->palette(), theme, theme.palette.surfaceElevated));
        menu->adjustSize();
        save(*menu, QStringLiteral("calendar-list-menu-%1").arg(shot.name));
        // Relies on the color submenu being the first entry of the calendar's menu. Another entry
        // placed above it makes the assertion below fail.
        QMenu* colors = menu->actions().front()->menu();
        ASSERT_TRUE(colors);
        // The submenu is photographed as a window of its own, so it is given the themed palette
        // explicitly and sized again before saving.
        colors->setPalette(menu->palette());
        colors->adjustSize();
        save(*colors, QStringLiteral("calendar-list-menu-colors-%1").arg(shot.name));
        // Saving left both menus open, so they are closed, the submenu first, before the message
        // box is shown.
        colors->close();
        menu->close();

        std::shared_ptr<Calendar> work;
        // Takes the record from the list's own content, so that confirmDelete receives the very
        // object the sidebar is showing.
        for (const auto& calendar : sidebar->content().calendars())
            if (calendar->googleID() == "work-ann") work = calendar;
        ASSERT_TRUE(work);
        // Returns with the box still open instead of waiting for an answer, which is what lets the
        // test fetch, recolor and save it.
        sidebar->confirmDelete(work);
        QMessageBox* box = sidebar->deleteConfirmation();
        ASSERT_TRUE(box);
        box->setPalette(themedPalette(box->palette(), theme, theme.palette.surfaceElevated));
        box->adjustSize();
        save(*box, QStringLiteral("calendar-list-delete-%1").arg(shot.name));
        box->close();
    }
}

// No accounts and no store leave nothing to list, so the connect state takes the list's place. The
// page is 640 high here instead of 900.
TEST_F(CalendarListScreenshots, ConnectState) {
    for (const Shot& shot : kShots) {
        CalendarListSidebar* sidebar = nullptr;
        auto page = pageWith(themeFor(shot.scheme), false, &sidebar);
        save(*page, QStringLiteral("calendar-list-connect-%1").arg(shot.name));
    }
}

}  // namespace
}  // namespace orvu
