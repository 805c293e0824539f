// The task card (open and placed, completed, in a focus block), the time
// picker and a column of focus tiles, light and dark, at scales 1 and 2.
// The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='TaskChipScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "TaskChipViewFixture.h"
#include "orvu_Calendar/Grids/FocusTaskMenu.h"
#include "orvu_Calendar/Grids/FocusTile.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");

// Meant for literals that are valid ISO 8601 times, as the result of the parse is dereferenced
// unchecked.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Gives the scheme's part of the image file names. A change here renames the committed images.
QString schemeName(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

class TaskChipScreenshots : public test::TaskChipViewFixture {
protected:
    TaskChipScreenshots() : TaskChipViewFixture("shots.store") {}

    // The bundled fonts are registered before a widget is built, so text is drawn with them and
    // not with whatever the machine has. The list "L1" is stored because the tasks refer to it and
    // the cards look up its title.
    void SetUp() override {
        TaskChipViewFixture::SetUp();
        AppFontRegistry::shared().registerBundledFonts();
        context().insert(std::make_shared<TaskList>("L1", kAda, "Errands", std::nullopt, true));
        context().save();
    }

    // The task is saved before it is scheduled, and the chip is made last so that it carries the
    // placement. A start gives 50 minutes, so 10:00 runs to 10:50; without one the chip has no
    // placement.
    TaskChip addTask(const QString& googleID, const QString& title, const QString& status,
                     std::optional<Date> start, const std::optional<QString>& notes) {
        auto task = std::make_shared<TaskItem>(googleID, "L1", kAda, title, notes, status,
                                               at("2026-12-15T00:00:00Z"), std::nullopt, false, false,
                                               std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        if (start) TaskScheduleStore::setSchedule(*task, *start, 50, context(), m_clock->now());
        return TaskChip::make(*task, context(), m_utc);
    }

    // The scheme is passed in, so both looks can be drawn in one run whatever the desktop is set
    // to.
    static AppTheme themeFor(ColorScheme scheme) {
        return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
    }

    // `content` in a popover host pointing down at a chip, saved as
    // "<name>-<scheme>@<scale>x.png".
    void shoot(const QString& folder, const QString& name, ColorScheme scheme, QWidget* content) {
        // The host lives on the stack, so deleting itself on close has to be switched off or it
        // would be destroyed twice. Callers pass a newly made widget each time and do not delete
        // it themselves.
        PopoverHost host;
        host.setDeleteOnClose(false);
        host.setTheme(themeFor(scheme));
        // A fixed answer keeps the look of the popover from depending on the machine that runs the
        // test.
        host.setTranslucencyCheck([] { return true; });
        host.setContent(content);
        host.showFor(QRect(200, 40, 80, 20), PopoverEdge::bottom);
        // Pending show and layout events are handled before the size is adjusted, and those caused
        // by the new size before drawing. Without both rounds an image could show a half-finished
        // layout.
        QApplication::processEvents();
        host.adjustSize();
        QApplication::processEvents();
        for (const int scale : {1, 2}) {
            const QImage image = test::renderAtScale(host, scale);
            // The bound grows with the scale: more than 200 pixels at scale 1 and more than 400 at
            // scale 2. It catches an empty or collapsed card as well as a scale that was ignored.
            EXPECT_GT(image.width(), 200 * scale) << name.toStdString();
            const QString path =
                folder + QStringLiteral("/%1-%2@%3x.png").arg(name, schemeName(scheme)).arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
        // Closed by hand before the host goes out of scope, so no open popup is left for the next
        // picture.
        host.closeAs(PopoverCloseReason::program);
    }

    GregorianCalendar m_utc{TimeZone::utc(), QStringLiteral("en_US")};
};

TEST_F(TaskChipScreenshots, CardsAndPicker) {
    // The folder is deleted together with this object, so it has to live until the last image is
    // saved.
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    const TaskChip open =
        addTask("open", "Send the quarterly report to finance", "needsAction", at("2026-12-15T10:00:00Z"),
                QStringLiteral("Attach the budget sheet.\nCc Grace."));
    const TaskChip completed = addTask("done", "Buy milk", "completed", std::nullopt, std::nullopt);
    // Carries the ID of the open task, so the card for the focus block reads the same stored task,
    // notes included, but is shown inside a block.
    const TaskChip inBlock = focusTaskChip({"work__f1", open.id, "open", "L1", kAda, open.title, false});
    // Four widgets in two schemes at two scales make 16 images. Each widget is built anew for its
    // picture, since a theme is given at construction and each host takes its own content.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const TaskChipPopover::Dependencies card{&context(), m_actions.get(), m_utc,
                                                 TimeDisplayMode::twentyFourHour, themeFor(scheme)};
        shoot(folder, "task-card-open", scheme,
              new TaskChipPopover({open, [] {}, [] {}, std::nullopt}, card));
        shoot(folder, "task-card-completed", scheme,
              new TaskChipPopover({completed, [] {}, [] {}, std::nullopt}, card));
        // The pair is the block's own interval, 9:00 to 10:30, which differs from the 10:00 to
        // 10:50 placement of the task, so the picture tells which of them is shown.
        shoot(folder, "task-card-focus-block", scheme,
              new TaskChipPopover(
                  {inBlock, [] {}, [] {}, std::pair(at("2026-12-15T09:00:00Z"), at("2026-12-15T10:30:00Z"))},
                  card));
        shoot(folder, "task-time-picker", scheme,
              new TaskTimePicker(open, {&context(), m_clock, m_defaults, &m_center, m_actions.get(), m_utc,
                                        themeFor(scheme)}));
    }
}

TEST_F(TaskChipScreenshots, FocusTiles) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme = themeFor(scheme);
        // The page is the parent of the layout and of the tiles, so they go with it at the end of
        // each turn and the next scheme starts empty.
        QWidget page;
        page.setAutoFillBackground(true);
        QPalette palette = page.palette();
        // The window colour is set to the theme's canvas and filled in, so the tiles stand on the
        // background that belongs to their scheme.
        palette.setColor(QPalette::Window, theme.palette.canvas);
        page.setPalette(palette);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);
        const QColor indigo(QStringLiteral("#3F51B5"));
        // The cases cover a meta line that is shown, missing and hidden for lack of height, a
        // title too long for the column and the dashed draft border. Heights 15 and 30 hide the
        // meta line; 40, 60 and no given height leave it visible.
        const FocusTile::Inputs tiles[] = {
            {"Focus block", QStringLiteral("Tue 9:00 – 10:30 · Write report"), indigo, false, std::nullopt},
            {"Focus block", std::nullopt, QColor(QStringLiteral("#0B8043")), false, std::nullopt},
            {"Focus block", QStringLiteral("hidden at 15 points"), indigo, false, 15},
            {"Focus block", QStringLiteral("hidden at 30 points"), QColor(QStringLiteral("#D50000")), false,
             30},
            {"Deep work on the migration plan and its long title", QStringLiteral("Shown at 60 points"),
             indigo, false, 60},
            {"Draft block", QStringLiteral("Dashed border"), QColor(QStringLiteral("#F4511E")), true, 40},
        };
        for (const FocusTile::Inputs& inputs : tiles) column->addWidget(new FocusTile(inputs, theme, &page));
        // The height is asked for after the last tile is added, so that all of them fit. A width
        // of 260 less two margins of 12 leaves 236 for each tile, whatever its title would like.
        page.resize(260, page.sizeHint().height());
        page.show();
        QApplication::processEvents();
        for (const int scale : {1, 2}) {
            const QString path =
                folder + QStringLiteral("/focus-tiles-%1@%2x.png").arg(schemeName(scheme)).arg(scale);
            ASSERT_TRUE(test::renderAtScale(page, scale).save(path)) << path.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
