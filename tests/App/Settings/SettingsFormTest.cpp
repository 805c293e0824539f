/*
 * Builds the single parts of a settings pane without the settings window and compares their
 * geometry, visibility, stored values and pixels with expected ones. Widget tests mostly show a
 * part, let the event loop deliver pending layout work and then measure, because a size read
 * earlier can belong to the old layout. The look of a section is checked by painting the expected
 * surface separately and reducing the comparison to the largest channel difference. The
 * collapsible groups share one in-memory defaults object, so a click, the stored value and the
 * visible content can be checked against each other.
 */
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsFormScrollConfigurator.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Settings/SettingsSectionHeader.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {
namespace {

TEST(SettingsFormScrollConfigurator, ADocumentMoreThanHalfAPointOffTheViewportTakesItsWidth) {
    struct Case {
        double document, viewport, expected;
    };
    // A document 0.6 off a 600 viewport, either way, is fitted to 600, while one 0.4 off keeps its
    // own 600.4 or 599.6. A viewport of 0 or below has no usable width, so 320 stays 320. The
    // exact half-point difference is not pinned down here.
    const Case cases[] = {
        {600.6, 600, 600}, {599.4, 600, 600}, {600.4, 600, 600.4}, {599.6, 600, 599.6},
        {320, 600, 600},   {900, 600, 600},   {320, 0, 320},       {320, -5, 320},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SettingsFormScrollConfigurator::fittedWidth(c.document, c.viewport), c.expected)
            << c.document << " in " << c.viewport;
}

TEST(SettingsForm, TheDocumentFollowsTheViewportWidthAndItsContentHeight) {
    SettingsForm form;
    SettingsSection* section = form.addSection(QStringLiteral("Sync"));
    section->addRow(QStringLiteral("Interval"), new QLabel(QStringLiteral("5 minutes")));
    form.resize(420, 300);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.document()->width(), form.viewport()->width());
    EXPECT_EQ(form.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With the vertical bar always on, the viewport's width does not depend on whether the content
    // overflows, so adding rows cannot change the wrapping width.
    EXPECT_EQ(form.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(form.viewport()->autoFillBackground());

    // The second width shows that the document follows a later resize and not just the first
    // layout.
    form.resize(610, 300);
    QApplication::processEvents();
    EXPECT_EQ(form.document()->width(), form.viewport()->width());
    EXPECT_EQ(section->geometry().left(), SettingsForm::kContentMargins.left());
    // QRect::right() is left + width - 1, hence the extra 1. In a document 600 wide with a right
    // margin of 20, the section's last column is 579.
    EXPECT_EQ(section->geometry().right(),
              form.document()->width() - 1 - SettingsForm::kContentMargins.right());
    EXPECT_EQ(section->geometry().top(), SettingsForm::kContentMargins.top());

    // Content added later makes the document taller and scrollable.
    const int before = form.document()->height();
    for (int i = 0; i < 12; ++i)
        section->addRow(QStringLiteral("Row %1").arg(i), new QLabel(QStringLiteral("x")));
    // The new rows reach the document's height through posted layout events. The test stops here
    // if these do not settle, since the heights below would be meaningless.
    ASSERT_TRUE(test::settleEvents());
    EXPECT_GT(form.document()->height(), before);
    // A maximum above 0 means that part of the document lies beyond the viewport.
    EXPECT_GT(form.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(form.document()->width(), form.viewport()->width());
}

TEST(SettingsSection, ARowHiddenByItsControlTakesItsLabelAndItsHeightAlong) {
    SettingsSection section(QStringLiteral("Sync"));
    auto* interval = new QLabel(QStringLiteral("5 minutes"));
    section.addRow(QStringLiteral("Interval"), interval);
    auto* progress = new QLabel(QStringLiteral("Syncing…"));
    // A row without a title, so the hiding below covers both forms of addRow.
    section.addRow(progress);
    section.addRow(QStringLiteral("Mode"), new QLabel(QStringLiteral("Live")));
    section.show();
    QApplication::processEvents();
    // The height with all three rows visible is the baseline for the hidden state and for the
    // restored one.
    const int full = section.sizeHint().height();
    QLabel* title = nullptr;
    // The title label is created inside addRow, so the test finds it by its buddy link to the
    // control. A title without that link would leave the pointer null and stop the test.
    for (QLabel* label : section.findChildren<QLabel*>())
        if (label->buddy() == interval) title = label;
    ASSERT_NE(title, nullptr);

    // Rows are addressed by their control, not by an index.
    section.setRowVisible(interval, false);
    section.setRowVisible(progress, false);
    QApplication::processEvents();  // the layouts settle on the event loop
    // isVisibleTo looks at the hidden state up to the section, so the answer does not depend on
    // the section's own window.
    EXPECT_FALSE(title->isVisibleTo(&section)) << "the label goes with its control";
    EXPECT_FALSE(progress->isVisibleTo(&section));
    // Three widgets disappear but just two rows: the title and its control share one, so two row
    // heights go, not three.
    EXPECT_EQ(section.sizeHint().height(), full - 2 * SettingsSection::kRowHeight);

    QLabel outside(QStringLiteral("elsewhere"));
    outside.show();
    section.setRowVisible(&outside, false);
    EXPECT_TRUE(outside.isVisible()) << "a widget of no row is left alone";
    section.setRowVisible(interval, true);
    section.setRowVisible(progress, true);
    QApplication::processEvents();
    EXPECT_TRUE(title->isVisibleTo(&section));
    EXPECT_EQ(section.sizeHint().height(), full);
}

// The group's surface as one antialiased drawing over the window's colour
// (which rendering a child widget starts from): its rounded rectangle filled
// and outlined, and the rule above each row after the first.
QImage drawnSurface(QSize size, int scale, const QPalette& palette, const QList<int>& ruleRows) {
    // The image holds size times scale pixels while the painter keeps working in points: a width
    // of 523 becomes 1046 pixels at scale 2, and the coordinates below stay the same.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Moving the path in by half a point centres the 1-point pen inside the edge, so the outline
    // covers 0 to 1 instead of being half cut off.
    path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5),
                        SettingsSection::kCornerRadius, SettingsSection::kCornerRadius);
    QColor rule = palette.color(QPalette::WindowText);
    rule.setAlphaF(0.1);
    // The fill has to come before the outline. The pen straddles the path, and a later fill would
    // cover its inner half.
    painter.fillPath(path, palette.color(QPalette::Base));
    painter.setPen(QPen(rule, 1));
    painter.drawPath(path);
    // Each y is the top of a row. The half point puts the line on whole pixels: a row starting at
    // 40 gets a rule centred on 40.5, covering 40 to 41.
    for (const int y : ruleRows)
        painter.drawLine(QPointF(SettingsSection::kRowMargins.left(), y + 0.5),
                         QPointF(size.width() - 1, y + 0.5));
    return image;
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The maximum, not an average, lets one wrong pixel show. (44, 44, 46) against (44,
            // 45, 49) at equal alpha gives 3; identical images give 0. The loops run over the
            // first image's size, so the second must not be smaller.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

TEST(SettingsSection, TheGroupLooksAsOneDrawingOfItsSurfaceAtEachScaleAndInEachScheme) {
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Base, QColor(255, 255, 255));
    light.setColor(QPalette::WindowText, QColor(20, 20, 20));
    // The schemes differ in the two roles set here. The window's colour is shared, so a difference
    // between them comes from the surface, the outline or the rules.
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(44, 44, 46));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 245));
    SettingsSection section;
    section.addRow(new QWidget);
    section.addRow(new QWidget);
    auto* hidden = new QWidget;
    section.addRow(hidden);
    section.addRow(new QWidget);
    section.setRowVisible(hidden, false);
    // Four rows are added, but the height is for three because the third is hidden.
    section.resize(523, 3 * SettingsSection::kRowHeight);
    section.show();
    QApplication::processEvents();
    // The section's one child without a header is its group.
    const auto groupOf = [](SettingsSection& of) {
        // More or fewer than one direct child gives null, so the test stops instead of comparing
        // some other widget.
        const QList<QWidget*> children = of.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return children.size() == 1 ? children.first() : nullptr;
    };
    QWidget* group = groupOf(section);
    ASSERT_NE(group, nullptr);
    QList<int> ruleRows;
    // The tops come from the real layout, so the expected rules sit where the rows ended up. The
    // hidden row is skipped because no rule belongs to it.
    for (QWidget* row : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!row->isHidden()) ruleRows.append(row->geometry().top());
    // The first visible row has no rule above it: of three tops, such as 0, h and 2h, h and 2h
    // remain.
    ruleRows.removeFirst();
    ASSERT_EQ(ruleRows.size(), 2) << "no rule for the hidden row";

    // Each scheme twice, so a surface kept from the other scheme would show.
    for (const QPalette* palette : {&light, &dark, &light, &dark}) {
        section.setPalette(*palette);
        for (const int scale : {1, 2}) {
            const QImage shown = test::renderAtScale(*group, scale);
            // One step per channel is allowed for rounding when the translucent lines and
            // antialiased corners are blended.
            EXPECT_LE(largestDifference(shown, drawnSurface(group->size(), scale, *palette, ruleRows)), 1)
                << "at " << scale << "x, " << (palette == &light ? "light" : "dark");
        }
    }
    // A group smaller than two corners is drawn as a whole.
    SettingsSection small;
    small.setPalette(dark);
    small.addRow(new QWidget);
    QWidget* smallGroup = groupOf(small);
    ASSERT_NE(smallGroup, nullptr);
    smallGroup->setFixedSize(14, 14);
    EXPECT_LE(largestDifference(test::renderAtScale(*smallGroup, 2), drawnSurface({14, 14}, 2, dark, {})), 1);
}

// The help icons of every row come from the kept symbol icons.
TEST(SymbolIcon, AKeptIconIsTheOneOfItsNameSizeAndColour) {
    const QColor grey(128, 128, 128);
    const QIcon help = symbolIcon(u"questionmark.circle", 13, grey);
    ASSERT_FALSE(help.isNull());
    // Equal cache keys mean that both calls return the same icon data, not two equal drawings.
    EXPECT_EQ(symbolIcon(u"questionmark.circle", 13, grey).cacheKey(), help.cacheKey());
    // The one pixmap has twice the requested points: 13 gives 26 pixels and 20 gives 40.
    EXPECT_EQ(help.availableSizes(), QList<QSize>{QSize(26, 26)});
    EXPECT_EQ(symbolIcon(u"questionmark.circle", 20, grey).availableSizes(), QList<QSize>{QSize(40, 40)});
    EXPECT_NE(symbolIcon(u"plus", 13, grey).cacheKey(), help.cacheKey());

    const QImage red = symbolIcon(u"questionmark.circle", 13, QColor(255, 0, 0)).pixmap(26, 26).toImage();
    int opaque = 0;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            if (const QRgb pixel = red.pixel(x, y); qAlpha(pixel) == 255) {
                ++opaque;
                EXPECT_EQ(pixel, qRgb(255, 0, 0)) << x << "," << y;
            }
    // Without this count an empty image would pass, as the loop would have compared nothing.
    EXPECT_GT(opaque, 0);
    EXPECT_TRUE(symbolIcon(u"no.such.symbol", 13, grey).isNull());
}

TEST(SettingsAdvanced, AnUnwrittenGroupStartsClosedAndAClickOpensOnlyItsPane) {
    auto defaults = UserDefaults::inMemory();
    auto* accountsContent = new QLabel(QStringLiteral("accounts"));
    SettingsAdvanced accounts(defaults, QStringLiteral("accounts"), accountsContent);
    SettingsAdvanced general(defaults, QStringLiteral("general"), new QLabel(QStringLiteral("general")));
    accounts.show();
    general.show();
    QApplication::processEvents();

    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(accounts.toggle());
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(accounts.toggle()->objectName(), QStringLiteral("settings-advanced-toggle"));
    EXPECT_FALSE(accounts.isExpanded());
    EXPECT_FALSE(accountsContent->isVisible());
    EXPECT_EQ(toggle->text(QAccessible::Value), QStringLiteral("Collapsed"));
    EXPECT_TRUE(defaults->snapshot().isEmpty()) << "showing a group writes nothing";

    QTest::mouseClick(accounts.toggle(), Qt::LeftButton, {}, QPoint(20, 10));
    // The value is an optional, so a stored false differs from a key never written. It is read
    // right after the click, with no events processed between.
    EXPECT_EQ(defaults->boolean(QStringLiteral("settingsAdvancedExpanded.accounts")),
              std::optional<bool>(true));
    EXPECT_TRUE(accountsContent->isVisible());
    EXPECT_EQ(toggle->text(QAccessible::Value), QStringLiteral("Expanded"));
    EXPECT_FALSE(defaults->contains(QStringLiteral("settingsAdvancedExpanded.general")));
    EXPECT_FALSE(general.isExpanded());
    EXPECT_FALSE(general.content()->isVisible());

    // A second click closes it again; a write from elsewhere is followed.
    toggle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(defaults->boolean(QStringLiteral("settingsAdvancedExpanded.accounts")),
              std::optional<bool>(false));
    EXPECT_FALSE(accountsContent->isVisible());
    // The general group is already shown, so writing its key is enough to make its content
    // visible.
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    EXPECT_TRUE(general.content()->isVisible());
    EXPECT_EQ(SettingsAdvancedToggle::chevronRotation(true), 90.0);
    EXPECT_EQ(SettingsAdvancedToggle::chevronRotation(false), 0.0);
}

TEST(SettingsSectionHeader, TheDescriptionIsCutAfterItsSecondLine) {
    const QFont font = QApplication::font();
    const QString longText = QStringLiteral(
        "Choose which widgets the right sidebar shows, in which order, and how much room each takes when "
        "several are shown together, so the column fits the way you plan your day.");
    // The text needs more than two lines at 220 points, so the second line ends in an ellipsis
    // (U+2026), and that line with its ellipsis must still fit the width.
    const QStringList cut = SettingsSectionHeader::descriptionLines(longText, font, 220);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut.last().endsWith(QChar(0x2026))) << cut.last().toStdString();
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(cut.last()), 220);

    const QStringList whole = SettingsSectionHeader::descriptionLines(QStringLiteral("Short."), font, 220);
    EXPECT_EQ(whole, QStringList{QStringLiteral("Short.")});

    SettingsScrollableHeader row(QStringLiteral("Right Sidebar"), longText,
                                 QStringLiteral("sidebar.trailing"));
    // A widget without a height for its width reports a value of 0 or less; 80 then stands in.
    row.resize(300, row.heightForWidth(300) > 0 ? row.heightForWidth(300) : 80);
    row.show();
    QApplication::processEvents();
    EXPECT_EQ(row.header()->shownDescriptionLines().size(), 2);
    EXPECT_EQ(row.header()->title(), QStringLiteral("Right Sidebar"));
}

TEST(SettingsSectionHeader, TheGradientIsOrangeForTheSidebarAndLighterAtItsEndInDark) {
    const QColor accent(10, 132, 255);
    struct Case {
        const char* symbol;
        ColorScheme scheme;
        QColor base;
        double endOpacity;
    };
    // The sidebar's symbol takes a fixed orange whatever the accent is, and the others take the
    // accent. The end opacity depends on the scheme alone: 0.72 in light, 0.58 in dark.
    const Case cases[] = {
        {"sidebar.trailing", ColorScheme::light, QColor(255, 149, 0), 0.72},
        {"sidebar.trailing", ColorScheme::dark, QColor(255, 149, 0), 0.58},
        {"gear", ColorScheme::light, accent, 0.72},
        {"checklist", ColorScheme::dark, accent, 0.58},
    };
    for (const Case& c : cases) {
        const auto [start, end] =
            SettingsSectionHeader::gradientStops(QString::fromLatin1(c.symbol), accent, c.scheme);
        EXPECT_EQ(start, c.base) << c.symbol;
        // rgb() leaves the opacity out, so this compares the hue alone; the next check covers the
        // alpha.
        EXPECT_EQ(end.rgb(), c.base.rgb()) << c.symbol;
        EXPECT_NEAR(end.alphaF(), c.endOpacity, 0.005) << c.symbol;
    }
}

}  // namespace
}  // namespace orvu
