// The tasks widget for a person to look at: the full layout with every
// section, a hovered row and the add row open with a slot, the compact and
// the summary layouts, light and dark, at scales 1 and 2. With
// ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='TasksScreenshots*'
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "Support/Screenshots.h"
#include "TasksFixture.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"

namespace orvu::test {
namespace {

// Fills the store with overdue, current, later and undated tasks, then renders the widget once for
// each mix of layout, colour scheme and scale. SetUp prepares data that every picture shares, and
// shoot builds a new page for each scheme, lets a callback put the widget in the wanted state and
// saves the result. Nothing compares the images: the test fails only when one can't be saved or
// something it calls fails.
class TasksScreenshots : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        // The fixed locale and 24-hour clock keep dates and times in the pictures the same
        // whatever the machine's own settings are.
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        addTask(QStringLiteral("o1"), QStringLiteral("Send the March invoice"), dueDay("2026-03-01"));
        addTask(QStringLiteral("o2"), QStringLiteral("Book the dentist"), dueDay("2026-02-20"));
        addTask(QStringLiteral("t1"), QStringLiteral("Review the quarterly plan with the team before Friday"),
                dueDay("2026-03-02"));
        addTask(QStringLiteral("t2"), QStringLiteral("Water the plants"), dueDay("2026-03-02"),
                QStringLiteral("L1"), true, clock->now());
        auto placed = addTask(QStringLiteral("m1"), QStringLiteral("Draft the talk"), dueDay("2026-03-03"));
        addTask(QStringLiteral("l1"), QStringLiteral("Renew the passport"), dueDay("2026-03-06"));
        addTask(QStringLiteral("l2"), QStringLiteral("Plan the summer trip"), dueDay("2026-03-14"));
        addTask(QStringLiteral("u1"), QStringLiteral("Read the new book"), std::nullopt);
        addTask(QStringLiteral("u2"), QStringLiteral("Learn the chords"), std::nullopt);
        addFocusBlock(QStringLiteral("b1"), QStringLiteral("l1"), warsaw("2026-03-04T09:00:00"),
                      warsaw("2026-03-04T09:45:00"));
        mainContext->save();
        TaskScheduleStore::setSchedule(*placed, warsaw("2026-03-03T14:00:00"), 45, *mainContext,
                                       clock->now());
    }
    void TearDown() override {
        // The locale override is set outside the fixture's members, so it's dropped here to keep
        // it from reaching the next test.
        setCurrentLocaleForTesting(std::nullopt);
        TasksTest::TearDown();
    }

    struct Shot {
        const char* name;
        ColorScheme scheme;
    };

    void shoot(const char* layout, int height, const std::function<void(TasksWidget&)>& arrange) {
        for (const Shot shot : {Shot{"light", ColorScheme::light}, Shot{"dark", ColorScheme::dark}}) {
            const AppTheme theme = AppTheme::resolve(AppThemeID::system, shot.scheme, AppFontFamily::system,
                                                     AppTextScale::standard);
            QWidget page;
            page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
            page.setAutoFillBackground(true);
            auto* column = new QVBoxLayout(&page);
            column->setContentsMargins(12, 12, 12, 12);
            auto* tasks = new TasksWidget(widgetDependencies(), &page);
            RightSidebarEnvironment environment;
            environment.modelContext = mainContext;
            environment.theme = theme;
            tasks->setEnvironment(environment);
            column->addWidget(tasks);
            // The margins take 12 pixels above and 12 below, so adding 24 leaves the widget
            // exactly the height asked for. Its width becomes 300 - 24 = 276.
            page.resize(300, height + 24);
            page.show();
            // Showing the page queues layout work. It has to run before arrange looks up rows, and
            // again afterwards so that arrange's own changes are in the picture.
            QApplication::processEvents();
            arrange(*tasks);
            QApplication::processEvents();
            for (const int scale : {1, 2}) {
                const QImage image = renderAtScale(page, scale);
                const QString path =
                    QStringLiteral("%1/tasks-widget-%2-%3@%4x.png")
                        .arg(folder, QString::fromLatin1(layout), QString::fromLatin1(shot.name))
                        .arg(scale);
                // A failed save ends only this call to shoot; the test goes on to the next layout.
                ASSERT_TRUE(image.save(path)) << path.toStdString();
            }
        }
    }

    QTemporaryDir temporary;
    // Initialised from temporary, so it must stay declared after it.
    QString folder = screenshotFolder(temporary);
};

TEST_F(TasksScreenshots, Layouts) {
    // The heights pick the layouts at standard text size: 560 is at least 260, 200 lies between
    // 170 and 259, and 60 is under 170.
    shoot("full", 560, [](TasksWidget& tasks) {
        if (auto* noDate = tasks.findChild<SidebarDisclosure*>(QStringLiteral("taskNoDateSection")))
            noDate->setExpanded(true);
        // value(2) gives null instead of asserting when fewer than three rows are shown.
        if (TaskRowView* row = tasks.shownRows().value(2)) row->setHovering(true);
        TaskAddRow& add = *tasks.addRow();
        add.field()->setFocus();
        add.field()->setText(QStringLiteral("Call the bank"));
        add.timeChip()->click();
    });
    shoot("compact", 200, [](TasksWidget&) {});
    shoot("summary", 60, [](TasksWidget&) {});
}

}  // namespace
}  // namespace orvu::test
