// The sidebar kit for a person to look at, light and dark, at scales 1 and
// 2: a sheet of chips, action buttons (normal, pressed, disabled), the join
// button, an overflowing scroll with "More below", a disclosure closed and
// open, the empty state and two search result rows; the mini calendar at
// the compact, standard and huge text scales with and without week numbers;
// the go-to-date sheet over its window. With ORVU_SCREENSHOT_DIR set the
// PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='KitScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRowDelegate.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarChip.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarOverflowScroll.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Kit/WidgetEmptyState.h"

namespace orvu {
namespace {

// One pass of each test below. The name ends the PNG's file name and the scheme picks the theme,
// so an entry added to kShots adds a picture per test and needs a name of its own.
struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

// Built on UTC, the zone utc() makes its dates in, so the day of a date such as 19 March is the
// same in the calendar and in the test.
const GregorianCalendar kCalendar(TimeZone::utc(), QStringLiteral("en_GB"));

Date utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC));
}

AppTheme themeFor(ColorScheme scheme, AppTextScale scale = AppTextScale::standard) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, scale);
}

// A page in the theme's canvas colour.
std::unique_ptr<QWidget> page(const AppTheme& theme) {
    // The caller owns the page, and widgets later added through its layout become its children and
    // are deleted with it.
    auto widget = std::make_unique<QWidget>();
    widget->setPalette(themedPalette(widget->palette(), theme, theme.palette.canvas));
    widget->setAutoFillBackground(true);
    return widget;
}

// The children come without a parent: the layout hands them to the holder, which belongs to the
// given parent.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> children) {
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    // Centring keeps a child at its own height instead of stretching it to the tallest one, and
    // the stretch after the loop takes the spare width, so the row packs to the left.
    for (QWidget* child : children) line->addWidget(child, 0, Qt::AlignVCenter);
    line->addStretch(1);
    return holder;
}

QLabel* plainLabel(const QString& text, const AppTheme& theme) {
    auto* label = new QLabel(text);
    // Without this QLabel guesses the format and may read text with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.typography.font(12, QFont::Normal));
    return label;
}

// The zone and the locale are process-wide, so they are overridden for one test at a time and
// released in the destructor, which runs even when the test has failed.
class KitScreenshots : public ::testing::Test {
protected:
    KitScreenshots() {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    ~KitScreenshots() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // Shows the widget and runs the pending events first, so that layout is done before the
    // pictures are taken. An empty answer from saveAtScales means success. The assertion leaves
    // only this function, so after a failure the calling loop still goes on to the next scheme.
    void save(QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    // Must stay above the folder, whose initialiser uses it: members are initialised in the order
    // they are declared. The directory is removed along with the fixture.
    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary);
};

TEST_F(KitScreenshots, KitSheet) {
    for (const Shot& shot : kShots) {
        // Declared before the sheet so that it outlives the widgets built with it.
        const AppTheme theme = themeFor(shot.scheme);
        auto sheet = page(theme);
        // With margins of 16 on both sides the content gets 288 pixels. The height stays open
        // until adjustSize() at the end.
        sheet->setFixedWidth(320);
        auto* column = new QVBoxLayout(sheet.get());
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(10);

        column->addWidget(new SidebarSectionTitle(QStringLiteral("Chips"), theme));
        // The empty braces leave fields at their defaults to reach a later one: the first chip
        // sets a colour without a symbol, the third a tone without a colour.
        column->addWidget(row(
            sheet.get(), {new SidebarChip({QStringLiteral("Office"), {}, {}, QColor(Qt::darkCyan)}, theme),
                          new SidebarChip({QStringLiteral("Home"), QStringLiteral("house.fill")}, theme),
                          new SidebarChip({QStringLiteral("2 overlaps"),
                                           QStringLiteral("exclamationmark.triangle"),
                                           {},
                                           {},
                                           SidebarChip::Tone::caution},
                                          theme)}));

        column->addWidget(new SidebarSectionTitle(QStringLiteral("Buttons"), theme));
        auto* normal = new SidebarActionButton(QStringLiteral("Focus"), QStringLiteral("moon.fill"),
                                               focusAccentColor(), theme);
        auto* pressed = new SidebarActionButton(QStringLiteral("Pressed"), QStringLiteral("moon.fill"),
                                                focusAccentColor(), theme);
        // Holds the pressed look for the picture without a mouse press, so no click is sent.
        pressed->setDown(true);
        auto* disabled = new SidebarActionButton(QStringLiteral("Disabled"), QStringLiteral("moon.fill"),
                                                 focusAccentColor(), theme);
        disabled->setEnabled(false);
        column->addWidget(row(sheet.get(), {normal, pressed, disabled}));
        column->addWidget(row(sheet.get(), {new SidebarJoinButton(QColor(0x1a, 0x73, 0xe8), theme)}));

        column->addWidget(new SidebarSectionTitle(QStringLiteral("More below"), theme));
        auto* list = new QWidget();
        auto* lines = new QVBoxLayout(list);
        lines->setContentsMargins(0, 0, 0, 0);
        // Eight lines in the 110 pixels set below would have under 14 pixels each, spacing
        // included, so the list overflows and has something to scroll to.
        for (int i = 1; i <= 8; ++i)
            lines->addWidget(plainLabel(QStringLiteral("Task number %1").arg(i), theme));
        auto* scroll = new SidebarOverflowScroll(list, theme, theme.palette.canvas);
        scroll->setFixedHeight(110);
        column->addWidget(scroll);

        column->addWidget(new SidebarSectionTitle(QStringLiteral("Disclosure"), theme));
        column->addWidget(new SidebarDisclosure(QStringLiteral("Earlier today"), 0,
                                                plainLabel(QStringLiteral("Breakfast"), theme), theme));
        // The same content as the closed one above, so the two differ only in being expanded.
        auto* open = new SidebarDisclosure(QStringLiteral("Earlier today"), 0,
                                           plainLabel(QStringLiteral("Breakfast"), theme), theme);
        open->setExpanded(true);
        column->addWidget(open);

        column->addWidget(
            new WidgetEmptyState(QStringLiteral("calendar"), QStringLiteral("Nothing scheduled"), theme));

        column->addWidget(new SidebarSectionTitle(QStringLiteral("Search results"), theme));
        AgendaContext context;
        // Half past nine lies inside the 9:00 to 10:00 span that both rows use, so they are drawn
        // as events in progress at that moment.
        context.now = utc(2026, 3, 10, 9, 30);
        context.timeMode = TimeDisplayMode::twentyFourHour;
        // The key has to equal the rows' calendarID for the colour to be found.
        context.calendarColors.insert(QStringLiteral("work"), QColor(0x33, 0x99, 0x66));
        // A list view takes ownership of neither its delegate nor its model, so the sheet is made
        // the parent of both and frees them at the end of the pass.
        auto* delegate = new SearchResultRowDelegate(context, theme, sheet.get());
        auto* model = new QStandardItemModel(sheet.get());
        SearchResultRowInput first;
        first.calendarID = QStringLiteral("work");
        first.title = QStringLiteral("Budget review with finance");
        // A range is a start and a length: 0 and 6 cover "Budget".
        first.titleRanges = {{0, 6}};
        first.start = utc(2026, 3, 10, 9);
        first.end = utc(2026, 3, 10, 10);
        first.location = QStringLiteral("Room 4");
        first.replyState = TileState::pending;
        first.hasConferenceLink = true;
        first.isSelected = true;
        // The copy keeps the calendar, the times and the location. Whatever should differ has to
        // be reset below, such as the title range, which would otherwise mark the start of "Team
        // sync".
        SearchResultRowInput second = first;
        second.title = QStringLiteral("Team sync");
        second.titleRanges = {};
        second.replyState = TileState::declined;
        second.isSelected = false;
        second.hasConferenceLink = false;
        second.isRecurring = true;
        second.seriesRest = 3;
        second.cadence = SearchRowCadence::weekly;
        second.notesSnippet = QStringLiteral("\u2026go over the budget numbers\u2026");
        // The leading ellipsis counts as one character, so "budget" starts at 13 and runs for 6. A
        // change to the snippet's wording moves this range.
        second.notesRanges = {{13, 6}};
        for (const auto& input : {first, second}) {
            // The whole input travels as one variant under the delegate's own role. The model owns
            // the item once it is appended.
            auto* item = new QStandardItem();
            item->setData(QVariant::fromValue(input), SearchResultRowDelegate::kInputRole);
            model->appendRow(item);
        }
        auto* results = new QListView();
        results->setFrameShape(QFrame::NoFrame);
        results->setItemDelegate(delegate);
        results->setModel(model);
        results->setFixedHeight(130);
        // Lets the sheet's canvas colour show behind the rows instead of the list's own base
        // colour.
        results->viewport()->setAutoFillBackground(false);
        column->addWidget(results);
        sheet->adjustSize();
        save(*sheet, QStringLiteral("sidebar-kit-%1").arg(QString::fromLatin1(shot.name)));
    }
}

// Six calendars per scheme: the text scales run across the columns, with week numbers in the top
// row and without them in the bottom one.
TEST_F(KitScreenshots, MiniCalendarAtThreeScales) {
    for (const Shot& shot : kShots) {
        // Only the canvas colour of this theme is used, so the standard scale serves the page
        // while each column resolves its own theme.
        auto sheet = page(themeFor(shot.scheme));
        auto* grid = new QGridLayout(sheet.get());
        grid->setContentsMargins(12, 12, 12, 12);
        grid->setSpacing(16);
        int columnIndex = 0;
        for (const AppTextScale scale : {AppTextScale::compact, AppTextScale::standard, AppTextScale::huge}) {
            const AppTheme theme = themeFor(shot.scheme, scale);
            for (const bool numbers : {true, false}) {
                // The current day is the 10th and the selection below the 19th, so the two marks
                // fall on different cells.
                auto* mini = new MiniCalendarView(kCalendar, utc(2026, 3, 10, 9));
                mini->setTheme(theme);
                mini->setWeekStartDay(2);
                mini->setShowWeekNumbers(numbers);
                mini->setSelectedDate(utc(2026, 3, 19));
                // Asked of the view's geometry after the theme and the week numbers are set, so
                // the width follows that column's configuration. The cast drops any fraction of a
                // pixel.
                mini->setFixedWidth(static_cast<int>(mini->layoutGeometry().s(244)));
                grid->addWidget(mini, numbers ? 0 : 1, columnIndex, Qt::AlignTop);
            }
            ++columnIndex;
        }
        sheet->adjustSize();
        save(*sheet, QStringLiteral("mini-calendar-%1").arg(QString::fromLatin1(shot.name)));
    }
}

TEST_F(KitScreenshots, GoToDateSheet) {
    for (const Shot& shot : kShots) {
        const AppTheme theme = themeFor(shot.scheme);
        auto clock = std::make_shared<ManualClock>(utc(2026, 3, 10, 14));
        MainWindowModel model({UserDefaults::inMemory(), clock, false, {}});
        NotificationCenter center;
        auto host = page(theme);
        host->resize(520, 420);
        // The dialogs hold pointers to the model, the center and the host, so they are declared
        // last and destroyed first.
        OverlayDialogs dialogs(host.get(), {&model, &center, kCalendar});
        dialogs.setTheme(theme);
        // Set before the sheet is opened, so that it comes up on 19 March and not on the clock's
        // 10 March.
        model.setGoToDateValue(utc(2026, 3, 19));
        model.setShowGoToDate(true);
        save(*host, QStringLiteral("go-to-date-sheet-%1").arg(QString::fromLatin1(shot.name)));
    }
}

}  // namespace
}  // namespace orvu
