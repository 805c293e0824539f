/*
 * Checks how one event is drawn as a block into a given rectangle. An event from planning() is
 * drawn, usually through block(), and the parts of the single resulting element are read back; the
 * two size rules are also called directly. The size decides the number of title lines and whether
 * a time row appears, the calendar's colour and the rendering mode decide the fills and text
 * colours, and the event's id and start go into the link.
 */
#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetTimelineEventBlock.h"
#include "TimelineTestSupport.h"

namespace orvu {
namespace {

using test::TimelineTest;

class WidgetTimelineEventBlockTest : public TimelineTest {
public:
    // The block is placed at (40, 100), while its parts are measured from its own corner, so a
    // test sees the title at a left of 6 and not 46.
    GridElement block(const WidgetEvent& event, double width, double height,
                      QString timeFormat = "24h") const {
        WidgetAppearanceSnapshot appearance;
        appearance.timeFormatRaw = timeFormat;
        WidgetScene scene;
        WidgetTimelineEventBlock::add(event, QRectF(40, 100, width, height), QStringLiteral("b"), appearance,
                                      m_context, scene);
        EXPECT_EQ(scene.scene.elements.size(), 1);
        EXPECT_EQ(scene.links.size(), 1);
        // value(0) gives an empty element if nothing was drawn, so a wrong count above does not
        // become an access out of range.
        return scene.scene.elements.value(0);
    }
    WidgetEvent planning(bool meeting) const {
        // The space in the id lets the link test check escaping, and 9:05 shows that in the time
        // row minutes keep a leading zero and hours do not.
        WidgetEvent e = event(QStringLiteral("id 1"), at(6, 10, 9, 5), at(6, 10, 10));
        e.title = QStringLiteral("Planning review");  // 90 points: two lines in any block here
        // The conference link is what makes the event a meeting, and with it the video symbol
        // appears.
        if (meeting) e.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
        return e;
    }
};

// The insets take 9 points of the width: 71 leaves the 62 needed, 70 leaves one too few. A meeting
// needs 10 more, so 81 passes and 80 fails. Width and height must both be met, as 200 x 25 shows.
TEST_F(WidgetTimelineEventBlockTest, TheTimeRowNeeds26PointsAnd62Or72InsideTheInsets) {
    struct Row {
        double width;
        double height;
        bool meeting;
        bool shows;
    };
    const Row rows[] = {
        {70, 100, false, false}, {71, 100, false, true},  {71, 100, true, false}, {80, 100, true, false},
        {81, 100, true, true},   {200, 25, false, false}, {200, 26, false, true}, {200, 26, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.width << " x " << row.height << (row.meeting ? " meeting" : ""));
        EXPECT_EQ(WidgetTimelineEventBlock::showsTimeRow(row.width, row.height, row.meeting), row.shows);
    }
    // The limit changes exactly at 42, which itself already allows two lines.
    EXPECT_EQ(WidgetTimelineEventBlock::titleLineLimit(41.9), 1);
    EXPECT_EQ(WidgetTimelineEventBlock::titleLineLimit(42), 2);
}

TEST_F(WidgetTimelineEventBlockTest, ContentFollowsTheBlocksSize) {
    struct Row {
        const char* name;
        double width;
        double height;
        bool meeting;
        int titleLines;
        bool timeRow;
    };
    // A block 33 high passes the 26-point rule, yet with the title ending at 2 + 15 = 17 the row
    // would end at 32, past the 33 - 2 = 31 available. At 34 the limit is 32 and the row just
    // fits.
    const Row rows[] = {
        {"25 high: one title line only", 200, 25, false, 1, false},
        {"42 high: the title wraps", 70, 42, false, 2, false},
        {"70 wide never has the time row", 70, 100, false, 2, false},
        {"71 wide has it", 71, 100, false, 2, true},
        {"71 wide with a meeting has not", 71, 100, true, 2, false},
        {"81 wide with a meeting has it", 81, 100, true, 2, true},
        {"high enough by the rule but the row does not fit under the title", 200, 33, false, 1, false},
        {"the row just fits", 200, 34, false, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GridElement shown = block(planning(row.meeting), row.width, row.height);
        const QList<GridText> textParts = partsOf<GridText>(shown);
        // The title is required at each of these sizes; what gives way in a small block is the
        // time row.
        ASSERT_GE(textParts.size(), 1);
        EXPECT_EQ(textParts.front().string, QStringLiteral("Planning review"));
        EXPECT_EQ(textParts.front().lines, row.titleLines);
        EXPECT_EQ(textParts.front().rect.left(), 6);
        // The text keeps 6 points free on the left and 3 on the right.
        EXPECT_EQ(textParts.front().rect.width(), row.width - 9);
        ASSERT_EQ(textParts.size(), row.timeRow ? 2 : 1);
        // The symbol belongs to the time row, so a meeting in a block 71 wide shows neither of
        // them.
        const bool video = !partsOf<GridSymbol>(shown).isEmpty();
        EXPECT_EQ(video, row.timeRow && row.meeting);
        if (row.timeRow) {
            EXPECT_EQ(textParts.at(1).string, QStringLiteral("9:05 \u2013 10:00"));
            // The row follows directly under the title lines in use, at 2 + 15 x 2 = 32 for a
            // wrapped title.
            EXPECT_EQ(textParts.at(1).rect.top(), 2 + kLine * row.titleLines);
            EXPECT_LE(textParts.at(1).rect.bottom(), row.height - 2);
        }
        if (video) {
            EXPECT_EQ(partsOf<GridSymbol>(shown).front().name, QStringLiteral("video.fill"));
        }
    }
}

TEST_F(WidgetTimelineEventBlockTest, ColoursComeFromTheCalendarAsIfAcceptedWithTheAccentAsFallback) {
    const AppThemePalette& palette = m_context.palette();
    struct Row {
        const char* hex;
        const char* response;
        QColor brand;
    };
    // Spaces around the digits and a missing hash are accepted. The three-digit form and text that
    // is not hexadecimal fall back to the accent.
    const Row rows[] = {
        {"#3366CC", "accepted", QColor(0x33, 0x66, 0xcc)},
        {"#3366CC", "declined", QColor(0x33, 0x66, 0xcc)},
        {"  3366cc ", "tentative", QColor(0x33, 0x66, 0xcc)},
        {"#36C", "accepted", palette.accent},
        {"zzzzzz", "declined", palette.accent},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hex);
        WidgetEvent e = planning(false);
        e.calendarColorHex = QString::fromLatin1(row.hex);
        e.responseStatus = QString::fromLatin1(row.response);
        // The expected colours are resolved as accepted for each row, so a declined or tentative
        // event must look the same as an accepted one.
        const EventTilePalette tile =
            EventTileColors::resolve(row.brand, m_context.theme().scheme, TileState::accepted);
        // 100 x 60 has room for the time row even under two title lines, 2 + 30 + 15 = 47 of 58
        // points, so the second text read below exists.
        const GridElement shown = block(e, 100, 60);
        const QList<GridShape> shapes = partsOf<GridShape>(shown);
        ASSERT_EQ(shapes.size(), 2);
        EXPECT_EQ(shapes.at(0).fill->qt, tile.bg);
        EXPECT_EQ(shapes.at(0).form, GridShape::Form(GridShape::RoundedRect{6}));
        EXPECT_EQ(shapes.at(1).fill->qt, tile.accent);
        // The bar is 3 wide over the full height. Two of its corners carry the background's radius
        // of 6, the other two are square.
        EXPECT_EQ(shapes.at(1).rect, QRectF(0, 0, 3, 60));
        EXPECT_EQ(shapes.at(1).form, GridShape::Form(GridShape::Uneven{{6, 6, 0, 0}}));
        const QList<GridText> textParts = partsOf<GridText>(shown);
        EXPECT_EQ(textParts.at(0).color.qt, tile.fg);
        EXPECT_EQ(textParts.at(1).color.qt, tile.fgSecondary);
    }
}

TEST_F(WidgetTimelineEventBlockTest, AccentedBlocksArePrimaryWithAnAccentBar) {
    // Set before block() is called, which hands on the context as it is at that moment.
    m_context.renderingMode = WidgetRenderingMode::accented;
    const GridElement shown = block(planning(false), 100, 60);
    const QList<GridShape> shapes = partsOf<GridShape>(shown);
    ASSERT_EQ(shapes.size(), 2);
    // The calendar's colour plays no part in this mode; the background is the primary colour with
    // its opacity replaced by 0.14.
    QColor background = WidgetDrawing::primary(m_context);
    background.setAlphaF(0.14);
    EXPECT_EQ(shapes.at(0).fill->qt, background);
    // The bar takes the accent tint at the primary colour's opacity.
    QColor tinted = m_context.palette().accent;
    tinted.setAlphaF(WidgetDrawing::primary(m_context).alphaF());
    EXPECT_EQ(shapes.at(1).fill->qt, tinted);
    const QList<GridText> textParts = partsOf<GridText>(shown);
    EXPECT_EQ(textParts.at(0).color.qt, WidgetDrawing::primary(m_context));
    // Only the title takes the primary colour; the time row stays in the palette's secondary text
    // colour.
    EXPECT_EQ(textParts.at(1).color.qt, m_context.palette().textSecondary);
}

TEST_F(WidgetTimelineEventBlockTest, TheBlockIsOneLinkToTheEventWithItsTimesInTheClockMode) {
    WidgetAppearanceSnapshot appearance;
    appearance.timeFormatRaw = QStringLiteral("12h");
    WidgetScene scene;
    const WidgetEvent e = planning(true);
    // Called directly and not through block(), which returns the element but not the link.
    WidgetTimelineEventBlock::add(e, QRectF(40, 100, 120, 60), QStringLiteral("b"), appearance, m_context,
                                  scene);
    ASSERT_EQ(scene.links.size(), 1);
    // The link covers the whole block in scene coordinates, so title, time row and symbol need no
    // links of their own.
    EXPECT_EQ(scene.links.front().rect, QRectF(40, 100, 120, 60));
    EXPECT_EQ(scene.links.front().url, OrvuDeepLink::eventURL(OrvuDeepLink::directScheme, e.id, e.startDate));
    EXPECT_TRUE(scene.links.front().url.toString(QUrl::FullyEncoded).contains(QStringLiteral("id%201")));
    const GridElement& shown = scene.scene.elements.front();
    EXPECT_TRUE(shown.isInteractive);
    // A narrow no-break space stands before AM, so an expected text with an ordinary space would
    // not match. value(1) gives an empty string if the time row is missing, which fails without
    // stopping the test.
    EXPECT_EQ(texts(shown).value(1), QStringLiteral("9:05\u202FAM \u2013 10:00\u202FAM"));
    // The video symbol carries no text, so the label has to say it in words.
    EXPECT_TRUE(shown.accessibilityLabel->endsWith(QStringLiteral("Video call")));
}

}  // namespace
}  // namespace orvu
