// Paints every state of the timed event block at every size step, and the
// all-day pills with their continuations, offscreen at scales 1 and 2 for the
// themes a person checks: system and catppuccin in light and dark, and
// dracula. The committed sheets come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_ui_tests --gtest_filter='TileSheetScreenshots.*'
// (without the variable they go to a temporary folder and are only checked).
//
// The symbols are the bundled icons, drawn through the tiles' symbol painter.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <functional>

#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Blocks/AllDayEventPill.h"
#include "OrvuUI/Blocks/BundledTileSymbols.h"
#include "OrvuUI/Blocks/WeekEventBlock.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "tests/OrvuUI/Blocks/BlockTestSupport.h"

namespace orvu {
namespace {

using block_test::at;
using block_test::kMe;
using block_test::kOwn;

// Every date on the sheets, including the current time, is a fixed one in this calendar, so the
// pictures do not depend on the day or the zone of the machine.
const GregorianCalendar kCalendar = block_test::warsaw();
Date may(int day, int hour = 0, int minute = 0) {
    return at(kCalendar, 2026, 5, day, hour, minute);
}

struct SheetTheme {
    // The name appears in the sheet's heading and in its file name, so it must be unique: two
    // equal names would write to the same file.
    const char* name;
    AppThemeID id;
    ColorScheme scheme;
};
const SheetTheme kThemes[] = {
    {"system-light", AppThemeID::system, ColorScheme::light},
    {"system-dark", AppThemeID::system, ColorScheme::dark},
    {"catppuccin-light", AppThemeID::catppuccin, ColorScheme::light},
    {"catppuccin-dark", AppThemeID::catppuccin, ColorScheme::dark},
    {"dracula", AppThemeID::dracula, ColorScheme::dark},
};

QColor eventColor(GoogleEventColor::Case value) {
    return GoogleEventColor(value).color();
}

// One row of the sheet: a tile look, shown at every size step.
struct Row {
    QString label;
    // Changes a freshly built block just before it is painted. As each cell has its own block, a
    // change never carries over to the next cell or row.
    std::function<void(WeekEventBlock&)> adjust;
};

// With a reply given, the user is the first guest, and the reply helper in rows() depends on that
// order.
CalendarEventTilePresentation rowPresentation(Date start, Date end, std::optional<QString> reply) {
    return block_test::presentation(start, end, QStringLiteral("Design review with the platform team"),
                                    std::move(reply));
}

// Each row states only how it differs from the starting block, which is accepted, blue and begins
// at 09:00 on 12 May. The order here is the order on the sheet, and the first row must stay
// accepted and blue because the final pixel check reads it.
std::vector<Row> rows() {
    using Presentation = CalendarEventTilePresentation;
    // Returns a function that overwrites the user's own reply. It keeps only the pointer to the
    // status, so callers must pass text that outlives the rows, such as a literal. The guest list
    // must not be empty when it runs, so it cannot follow attendees.clear().
    const auto reply = [](const char* status) {
        return [status](WeekEventBlock& block) {
            block.presentation.attendees.front().responseStatus = QString::fromLatin1(status);
        };
    };
    return {
        {"Accepted, video", [](WeekEventBlock& b) { b.presentation.hasConference = true; }},
        {"Tentative, repeating",
         [reply](WeekEventBlock& b) {
             // Builds the reply change and applies it at once. The helper is captured by copy
             // because this function runs after rows() has returned, when a reference would
             // dangle.
             reply("tentative")(b);
             b.presentation.isRecurring = true;
             b.presentation.colorID = QStringLiteral("3");
         }},
        {"Pending invitation", reply("needsAction")},
        {"Free",
         [](WeekEventBlock& b) {
             // Removing the guests also removes the user's reply, so the row shows an event
             // without an answer instead of the accepted one it started from.
             b.presentation.attendees.clear();
             b.presentation.isFree = true;
             b.calColor = eventColor(GoogleEventColor::sage);
         }},
        {"Declined", reply("declined")},
        {"Selected", [](WeekEventBlock& b) { b.isSelected = true; }},
        {"Out of office",
         [](WeekEventBlock& b) {
             b.presentation.attendees.clear();
             b.presentation.isOutOfOffice = true;
             b.presentation.displayTitle = QStringLiteral("Out of office");
             b.calColor = eventColor(GoogleEventColor::graphite);
         }},
        {"Travel",
         [](WeekEventBlock& b) {
             b.presentation.attendees.clear();
             b.presentation.isTravelBlock = true;
             b.presentation.displayTitle = QStringLiteral("Train to Kraków");
             b.calColor = eventColor(GoogleEventColor::peacock);
         }},
        {"Routine",
         [](WeekEventBlock& b) {
             b.presentation.attendees.clear();
             b.presentation.isRoutine = true;
             b.presentation.displayTitle = QStringLiteral("Lunch");
             b.calColor = eventColor(GoogleEventColor::basil);
         }},
        {"Focus, running",
         [](WeekEventBlock& b) {
             b.presentation.attendees.clear();
             b.presentation.focusTask = Presentation::FocusTask{QStringLiteral("Write the quarterly report"),
                                                                false, QColor(232, 120, 40)};
             // Ten minutes after the start is 09:10. Even the shortest step, 09:00 to 09:15, is
             // still running then, so this row shows a running task at every size.
             b.nowOverride = b.presentation.startDate.addingSeconds(600);
         }},
        {"Focus, done",
         [](WeekEventBlock& b) {
             b.presentation.attendees.clear();
             // Differs from the running row in the second field, which marks the task as done, and
             // sets no time of its own.
             b.presentation.focusTask = Presentation::FocusTask{QStringLiteral("Write the quarterly report"),
                                                                true, QColor(232, 120, 40)};
         }},
        {"Stacked over another",
         [](WeekEventBlock& b) {
             // This flag also makes the sheet loop paint a second tile underneath first.
             b.isStacked = true;
             b.presentation.colorID = QStringLiteral("11");
         }},
        {"Being moved (+2 h)",
         [](WeekEventBlock& b) {
             // Both ends move by the same 7200 s, so the length is kept: 09:00 to 10:00 previews
             // as 11:00 to 12:00. The block's position on the sheet comes from the caller, so it
             // stays in its row.
             b.previewStartDate = b.presentation.startDate.addingSeconds(7200);
             b.previewEndDate = b.presentation.endDate.addingSeconds(7200);
         }},
    };
}

struct Step {
    const char* label;
    // Decides the tile's height through kHourHeight: at 60 points an hour, one minute is one
    // point, so 45 minutes are 45 points high.
    int minutes;
    double width;
};
// The order matters beyond the layout: the pixel check at the end finds the 60-minute column by
// adding up the first four widths. A step put before it or moved would shift the probe to another
// tile.
const Step kSteps[] = {
    {"narrow", 60, 40},
    {"tiny (15 min)", 15, 150},
    {"one line (30 min)", 30, 150},
    {"title + meta (45 min)", 45, 150},
    {"tall (60 min)", 60, 150},
    {"tall (100 min)", 100, 150},
};

// These measures are in points before scaling, so the same layout serves scales 1 and 2.
constexpr double kMargin = 16;
constexpr double kLabelWidth = 130;
constexpr double kGap = 12;
constexpr double kHourHeight = 60;
// Sized for the longest step: 100 minutes at 60 points an hour plus the gap make 112. A longer
// step would need a larger value here, or its tile would run into the next row.
constexpr double kRowHeight = 100 * kHourHeight / 60 + kGap;
constexpr double kPillWidth = 226;
// The caption takes the top 20 points, which leaves 26 for the pill and the space below it.
constexpr double kPillRowHeight = 46;

// With the current steps this gives 1024: 162 for margins and labels, 52 for the narrow column and
// 162 for each of the five others. The four pill columns end at 926 and so fit within it.
double sheetWidth() {
    double width = 2 * kMargin + kLabelWidth;
    for (const Step& step : kSteps) width += step.width + kGap;
    return width;
}

// The all-day pills, each with its caption.
struct PillCase {
    QString caption;
    AllDayEventPill pill;
};

// Builds pills in reading order, four to a row on the sheet. The helper sets what they share, and
// flags it has no parameter for are set on the result before it is stored.
std::vector<PillCase> pills() {
    const auto pillOf = [](const QString& title, Date start, Date end, std::optional<Date> day,
                           std::optional<QString> reply = QStringLiteral("accepted"),
                           QColor color = block_test::blue()) {
        return AllDayEventPill{.presentation = block_test::presentation(start, end, title, std::move(reply)),
                               .color = color,
                               .accountEmails = {kMe},
                               .day = day};
    };
    std::vector<PillCase> out;
    const QString offsite = QStringLiteral("Team offsite in Gdańsk");
    out.push_back({"3 days: first", pillOf(offsite, may(12), may(15), may(12))});
    out.push_back({"3 days: middle", pillOf(offsite, may(12), may(15), may(13))});
    out.push_back({"3 days: last", pillOf(offsite, may(12), may(15), may(14))});
    out.push_back({"One day", pillOf(QStringLiteral("Release day"), may(12), may(13), may(12))});

    // The middle day is used because an ordinary pill would be square on all sides there, which
    // makes the curved top corners stand out. No reply means no guests.
    auto away = pillOf(QStringLiteral("Out of office"), may(12), may(15), may(13), std::nullopt,
                       eventColor(GoogleEventColor::graphite));
    away.presentation.isOutOfOffice = true;
    out.push_back({"Out of office (middle day)", away});
    out.push_back({"Declined", pillOf(QStringLiteral("Conference"), may(12), may(13), may(12),
                                      QStringLiteral("declined"))});
    out.push_back(
        {"Pending invitation", pillOf(QStringLiteral("Hackathon"), may(12), may(13), may(12),
                                      QStringLiteral("needsAction"), eventColor(GoogleEventColor::grape))});
    auto readOnly = pillOf(QStringLiteral("Public holiday"), may(12), may(13), may(12),
                           QStringLiteral("accepted"), eventColor(GoogleEventColor::basil));
    // An accepted reply with this flag is drawn in the free state, as the caption says.
    readOnly.isReadOnly = true;
    out.push_back({"Accepted, read-only (free)", readOnly});

    auto selected = pillOf(offsite, may(12), may(15), may(13));
    selected.isSelected = true;
    out.push_back({"Selected (middle day)", selected});
    auto routine = pillOf(QStringLiteral("Gym"), may(12), may(13), may(12), std::nullopt,
                          eventColor(GoogleEventColor::tangerine));
    routine.presentation.isRoutine = true;
    out.push_back({"Routine", routine});
    // Without a day both ends are round. Both badge flags are set below, and the conference one is
    // the one shown.
    auto video = pillOf(QStringLiteral("All-hands with a video link"), may(12), may(13), std::nullopt);
    video.presentation.hasConference = true;
    video.presentation.isRecurring = true;
    out.push_back({"Video and repeating, no day", video});
    auto repeating =
        pillOf(QStringLiteral("Sprint planning and a very long title that stays on one line"), may(12),
               may(13), may(12), QStringLiteral("tentative"), eventColor(GoogleEventColor::flamingo));
    repeating.presentation.isRecurring = true;
    out.push_back({"Tentative, repeating, long title", repeating});
    return out;
}

class TileSheetScreenshots : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no sheet is painted without the
    // bundled fonts. They must be registered before any text is measured or drawn.
    void SetUp() override {
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
        const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
        // An unset or empty variable selects the temporary folder.
        m_folder = target.isEmpty() ? m_temporary.path() : QString::fromLocal8Bit(target);
        // Creates missing parent folders too, since saving an image does not create them.
        QDir().mkpath(m_folder);
    }

    // Deletes its folder when the fixture is destroyed, so it has to be a member to outlive the
    // saving and reading back in the test.
    QTemporaryDir m_temporary;
    QString m_folder;
};

// Leaves its font and pen set on the painter, so later drawing must set its own.
void caption(QPainter& painter, const AppTheme& theme, const QRectF& rect, const QString& text,
             QFont::Weight weight = QFont::DemiBold) {
    painter.setFont(theme.typography.paintFont(11, weight));
    painter.setPen(theme.palette.textSecondary);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

TEST_F(TileSheetScreenshots, EveryStateAtEverySizeStepAndThePills) {
    const auto sheetRows = rows();
    const auto pillCases = pills();
    const int pillColumns = 4;
    // Rounded up so that a partly filled last row still gets its height: 12 pills in 4 columns
    // make 3 rows, and a 13th would make 4.
    const double pillRows = std::ceil(static_cast<double>(pillCases.size()) / pillColumns);
    const double tilesTop = kMargin + 24 + 20;
    const double pillsTop = tilesTop + static_cast<double>(sheetRows.size()) * kRowHeight + 16;
    // The tiles begin at 60 and 13 rows of 112 put the pills at 1532. Adding the heading, three
    // pill rows of 46 and the margin gives a height of 1710.
    const QSizeF logical(sheetWidth(), pillsTop + 24 + pillRows * kPillRowHeight + kMargin);

    for (const SheetTheme& sheet : kThemes) {
        const AppTheme theme =
            AppTheme::resolve(sheet.id, sheet.scheme, AppFontFamily::system, AppTextScale::standard);
        // Stops before painting if another theme was resolved, since the sheet would otherwise
        // carry the wrong name.
        ASSERT_EQ(theme.id, sheet.id) << sheet.name;
        // The time is 09:10, which falls inside every tile before it is moved, as they all start
        // at 09:00 and last at least 15 minutes.
        WeekEventBlock::Environment blockEnvironment{.theme = theme,
                                                     .calendar = kCalendar,
                                                     .now = may(12, 9, 10),
                                                     .ownAddresses = kOwn,
                                                     .symbols = bundledTileSymbols()};
        const AllDayEventPill::Environment pillEnvironment{
            .theme = theme, .calendar = kCalendar, .ownAddresses = kOwn, .symbols = bundledTileSymbols()};

        for (const int scale : {1, 2}) {
            QImage image((logical * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            // Lets the painter work in points while the image holds scale times as many pixels
            // each way. It must be set before the painter is opened on the image.
            image.setDevicePixelRatio(scale);
            image.fill(theme.palette.canvas);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);

            caption(painter, theme, QRectF(kMargin, kMargin, logical.width(), 24),
                    QStringLiteral(
                        "Timed event blocks: %1, %2 pt per hour, narrow tiles 40 pt wide, Inter, scale %3")
                        .arg(QString::fromLatin1(sheet.name))
                        .arg(kHourHeight)
                        .arg(scale),
                    QFont::Bold);
            double x = kMargin + kLabelWidth;
            for (const Step& step : kSteps) {
                // The headings advance by the same width and gap as the tiles below, which keeps
                // each one over its column.
                caption(painter, theme, QRectF(x, kMargin + 24, step.width + kGap, 20),
                        QString::fromLatin1(step.label), QFont::Medium);
                x += step.width + kGap;
            }

            double y = tilesTop;
            for (const Row& row : sheetRows) {
                caption(painter, theme, QRectF(kMargin, y, kLabelWidth - 8, 30), row.label);
                x = kMargin + kLabelWidth;
                for (const Step& step : kSteps) {
                    WeekEventBlock block{.timeMode = TimeDisplayMode::twentyFourHour,
                                         .presentation = rowPresentation(
                                             may(12, 9), may(12, 9).addingSeconds(step.minutes * 60.0),
                                             QStringLiteral("accepted")),
                                         .day = may(12),
                                         .tileWidth = step.width,
                                         .hourHeight = kHourHeight,
                                         .calColor = block_test::blue(),
                                         .colorScheme = theme.scheme,
                                         .accountEmails = {kMe}};
                    // Has to run before the stacked check below, because the row's change is what
                    // sets that flag.
                    row.adjust(block);
                    if (block.isStacked) {
                        // The tile it lies over, peeking out on the left.
                        WeekEventBlock below = block;
                        // Copied after the row's change, so the lower tile has the same time and
                        // size. Clearing the flag draws it as an ordinary tile.
                        below.isStacked = false;
                        below.presentation.colorID = QStringLiteral("10");
                        below.presentation.displayTitle = QStringLiteral("Under");
                        // Painted first so that the stacked block covers it. The shift of 6 points
                        // to the left and down stays within the 12-point gaps between columns and
                        // rows.
                        below.paint(painter, QPointF(x - 6, y + 6), blockEnvironment);
                    }
                    block.paint(painter, QPointF(x, y), blockEnvironment);
                    x += step.width + kGap;
                }
                y += kRowHeight;
            }

            caption(painter, theme, QRectF(kMargin, pillsTop, logical.width(), 24),
                    QStringLiteral("All-day pills (day cells of %1 pt; continuing sides are square)")
                        .arg(kPillWidth),
                    QFont::Bold);
            // Pills fill the rows from the left: index 5 lands in column 1 of row 1, at x = 16 +
            // 228 = 244 and y = 1532 + 24 + 46 = 1602, with the pill itself 20 points lower.
            for (size_t i = 0; i < pillCases.size(); ++i) {
                const double left = kMargin + static_cast<double>(i % pillColumns) * (kPillWidth + 2);
                const double top =
                    pillsTop + 24 + std::floor(static_cast<double>(i) / pillColumns) * kPillRowHeight;
                caption(painter, theme, QRectF(left, top, kPillWidth, 18), pillCases[i].caption,
                        QFont::Medium);
                const AllDayEventPill& pill = pillCases[i].pill;
                // The height is asked of the pill, as it depends on the theme's text sizes in the
                // environment.
                pill.paint(painter, QRectF(left, top + 20, kPillWidth, pill.height(pillEnvironment)),
                           pillEnvironment);
            }
            // Finishes painting before the image is saved and its pixels are read.
            painter.end();

            const QString path =
                m_folder +
                QStringLiteral("/tile-sheet-%1@%2x.png").arg(QString::fromLatin1(sheet.name)).arg(scale);
            EXPECT_TRUE(image.save(path)) << path.toStdString();
            // Reading the file back shows that it can be decoded and has the full pixel size, 2048
            // x 3420 at scale 2.
            EXPECT_EQ(QImage(path).size(), (logical * scale).toSize()) << path.toStdString();

            // The accepted 60-minute tile's fill, right of its text, is the palette's fill.
            WeekEventBlock accepted{
                .timeMode = TimeDisplayMode::twentyFourHour,
                .presentation = rowPresentation(may(12, 9), may(12, 10), QStringLiteral("accepted")),
                .day = may(12),
                .tileWidth = 150,
                .hourHeight = kHourHeight,
                .calColor = block_test::blue(),
                .colorScheme = theme.scheme,
                .accountEmails = {kMe}};
            // Only the layout is computed here; nothing is painted. It gives the expected fill for
            // the same reply, colour and theme as the tile already on the sheet.
            const QColor fill = accepted.layout(blockEnvironment).look.palette.bg;
            double fillX = kMargin + kLabelWidth;
            for (int i = 0; i < 4; ++i) fillX += kSteps[i].width + kGap;
            // The fifth column starts at 146 + 52 + 3 * 162 = 684. The probe is 140 points into
            // that 150-point tile and 52 below its top, clear of the text and the edges.
            // pixelColor counts real pixels, so (824, 112) becomes (1648, 224) at scale 2.
            const QPoint probe(static_cast<int>((fillX + 140) * scale),
                               static_cast<int>((tilesTop + 52) * scale));
            EXPECT_TRUE(block_test::near(image.pixelColor(probe), fill)) << sheet.name << " @" << scale;
        }
    }
}

}  // namespace
}  // namespace orvu
