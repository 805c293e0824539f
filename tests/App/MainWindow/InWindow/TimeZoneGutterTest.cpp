// The head of the time gutter: its width, the edits of the extra zones it
// makes through the two settings, and its menu and picker on the day page
// and the week page in real offscreen windows. The committed screenshots
// come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='TimeZoneGutterScreenshots.*'
// (without the variable they go to a temporary folder).
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <cmath>

#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "App/MainWindow/InWindow/GutterPageFixtures.h"

namespace orvu {
namespace {

// The list of extra zones is stored under the first key as the text of a JSON array. The second
// key holds just the first zone of that list, so an edit that changes which zone comes first has
// to change both.
const QString kStoredKey = QString::fromLatin1(AdditionalTimeZones::storageKey);
const QString kLegacyKey = QString::fromLatin1(AdditionalTimeZones::legacyKey);

// The width the local column gives a word of its labels.
double wordWidth(const QString& word) {
    // The result is compared with `measuredGutterWidth` by exact equality, so family, pixel size,
    // rounding and padding must all match what the header uses. The advance is rounded up before
    // the padding is added: 40.2 becomes 41, then 55.
    QFont font(AppFontRegistry::shared().systemFamilyName(FontDesign::standard));
    font.setPixelSize(11);
    return std::ceil(QFontMetricsF(font).horizontalAdvance(word)) + 14;
}

// Adds readers for the raw settings and the drawn scene, so the tests can check an edit by its
// stored text and by what the page shows for it.
class TimeZoneGutterTest : public test::GutterPageFixture {
protected:
    // The placeholder keeps a key that was never written apart from one holding an empty text. The
    // check after removing the last zone depends on that difference.
    QString stored() const { return defaults->string(kStoredKey).value_or(QStringLiteral("<absent>")); }
    QString legacy() const { return defaults->string(kLegacyKey).value_or(QStringLiteral("<absent>")); }
    // Builds the expected text through the list type itself, so the cases compare against the
    // spelling the list writes and not one typed by hand.
    static QString canonical(const QStringList& ids) {
        return AdditionalTimeZones(ids, TimeZone::current()).stored();
    }

    // The pointer leads into the view's scene, so look the element up again after any step that
    // may rebuild the scene. Null means that no element has this id, which some tests expect.
    const GridElement* element(const WeekSceneView& view, const QString& id) const {
        for (const GridElement& each : view.scene().elements)
            if (each.id == id) return &each;
        return nullptr;
    }
    // Collects the first text of each zone head in scene order. The prefix test leaves out
    // "add-zone" and "local-zone", which contain the word but do not begin with it.
    QStringList zoneAbbreviations(const TimeZoneGutterHeader& header) const {
        QStringList result;
        for (const GridElement& each : header.scene().elements) {
            if (!each.id.startsWith(QStringLiteral("zone-"))) continue;
            for (const GridPart& part : each.parts)
                if (const auto* text = std::get_if<GridText>(&part)) {
                    result.append(text->string);  // the abbreviation, over the offset
                    break;
                }
        }
        return result;
    }
};

// The expected widths come from `wordWidth` at run time, because the advance of a word depends on
// the font of the machine running the test.
TEST_F(TimeZoneGutterTest, LocalColumnIsTheWidestWordOfItsRowLabelsPlusFourteenAndAtLeast52) {
    struct Case {
        QStringList labels;
        double expected;
    };
    // The last three cases reach the floor of 52: single letters plus 14 stay below it, and an
    // empty list or a blank label has no word to measure. The doubled space in "c  d" must not
    // count as a word of its own.
    const Case cases[] = {
        {{QStringLiteral("all-day"), QStringLiteral("location")},
         std::max({52.0, wordWidth(QStringLiteral("all-day")), wordWidth(QStringLiteral("location"))})},
        // A translation of several words: its widest single word, not the whole text.
        {{QStringLiteral("Ganztägige Veranstaltungen"), QStringLiteral("Arbeitsort")},
         wordWidth(QStringLiteral("Veranstaltungen"))},
        {{QStringLiteral("a b"), QStringLiteral("c  d")}, 52},
        {{}, 52},
        {{QStringLiteral("   ")}, 52},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeZoneGutterHeader::measuredGutterWidth(c.labels), c.expected)
            << c.labels.join(QLatin1Char('|')).toStdString();
    // Makes sure the translated case can tell the two readings apart: if the whole label were no
    // wider than its longest word, measuring either would pass.
    EXPECT_LT(wordWidth(QStringLiteral("Veranstaltungen")),
              wordWidth(QStringLiteral("Ganztägige Veranstaltungen")));
    // English has no table: the process's width is that of the English labels.
    EXPECT_EQ(TimeZoneGutterHeader::gutterWidth(), cases[0].expected);
}

// Each case starts from the same two settings, runs one edit and compares the raw texts
// afterwards. Refused edits must leave the odd spacing as it was; accepted ones replace it with
// the list's own spelling.
TEST_F(TimeZoneGutterTest, EditsWriteBothSettingsOnlyForWhatTheListAccepts) {
    const std::optional<TimeZone> local = TimeZone::current();  // Warsaw
    // A stored text in another spelling than the list writes shows whether
    // an edit wrote it back.
    const QString spaced = QStringLiteral(R"([ "Europe/London" , "Asia/Tokyo" ])");
    const QString london = QStringLiteral("Europe/London");
    const QString tokyo = QStringLiteral("Asia/Tokyo");
    struct Case {
        const char* name;
        // Returns whether the edit wrote. `addZone` and `replaceZone` report this themselves; the
        // cases that move or remove return true by hand, as they expect a write each time.
        std::function<bool(UserDefaults&)> edit;
        QString stored, legacy;  // afterwards
    };
    const Case cases[] = {
        {"adding the local zone",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::addZone(d, "Europe/Warsaw", local); }, spaced,
         london},
        {"adding a listed zone",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::addZone(d, tokyo, local); }, spaced, london},
        {"adding no zone",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::addZone(d, "Mars/Olympus", local); }, spaced,
         london},
        {"adding a third",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::addZone(d, "America/New_York", local); },
         canonical({london, tokyo, QStringLiteral("America/New_York")}), london},
        {"changing to a listed zone",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::replaceZone(d, 1, london, local); }, spaced,
         london},
        {"changing to the local zone",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::replaceZone(d, 0, "Europe/Warsaw", local); },
         spaced, london},
        {"changing the first",
         [&](UserDefaults& d) { return TimeZoneGutterHeader::replaceZone(d, 0, "Australia/Sydney", local); },
         canonical({QStringLiteral("Australia/Sydney"), tokyo}), QStringLiteral("Australia/Sydney")},
        {"moving the second left",
         [&](UserDefaults& d) {
             // Column 1 goes one place left, so London, Tokyo becomes Tokyo, London. The first
             // zone is now Tokyo, and the second setting has to follow it.
             TimeZoneGutterHeader::moveZone(d, 1, -1, local);
             return true;
         },
         canonical({tokyo, london}), tokyo},
        {"moving a stale column",
         [&](UserDefaults& d) {
             // With two zones the columns are 0 and 1, so 5 names none. The order stays, yet the
             // list is written back, which shows as the canonical spelling in place of the spaced
             // one.
             TimeZoneGutterHeader::moveZone(d, 5, -1, local);
             return true;
         },
         canonical({london, tokyo}), london},
        {"removing a stale column",
         [&](UserDefaults& d) {
             // Column 2 is one past the last of two zones, the nearest index that must remove
             // nothing.
             TimeZoneGutterHeader::removeZone(d, 2, local);
             return true;
         },
         canonical({london, tokyo}), london},
        {"removing the first",
         [&](UserDefaults& d) {
             TimeZoneGutterHeader::removeZone(d, 0, local);
             return true;
         },
         canonical({tokyo}), tokyo},
    };
    for (const Case& c : cases) {
        // Both settings are put back before the signal is connected, so `written` records just the
        // keys the edit itself changes.
        defaults->set(kStoredKey, spaced);
        defaults->set(kLegacyKey, london);
        QStringList written;
        const auto connection = QObject::connect(defaults.get(), &UserDefaults::changed,
                                                 [&](const QString& key) { written << key; });
        const bool wrote = c.edit(*defaults);
        // The lambda refers to `written`, which ends with this round of the loop. The connection
        // has to go first, or the next round's resets would call into a dead list.
        QObject::disconnect(connection);
        // A write is recognised by the text no longer being the spaced one. This works because the
        // canonical spelling differs from it even when the zones and their order are the same.
        EXPECT_EQ(wrote, c.stored != spaced) << c.name;
        EXPECT_EQ(stored(), c.stored) << c.name;
        EXPECT_EQ(legacy(), c.legacy) << c.name;
        // The order of the two signals is checked just where the first zone changed, as there both
        // keys are certain to get a new value.
        if (c.legacy != london) {
            EXPECT_EQ(written, (QStringList{kStoredKey, kLegacyKey}))
                << c.name << ": the list, then its first";
        }
    }

    // Removing the only zone leaves both settings empty, not absent.
    setZones({tokyo});
    TimeZoneGutterHeader::removeZone(*defaults, 0, local);
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(legacy(), QString());
}

TEST_F(TimeZoneGutterTest, OneZoneWidensTheGutterOfBothPagesByFortyPoints) {
    setZones({QStringLiteral("Asia/Tokyo")});
    // Each extra zone takes a column of 40 to the left of the local one. At the local column's
    // minimum of 52 this makes 92.
    const double width = 40 + TimeZoneGutterHeader::gutterWidth();
    {
        DayView& day = makeDay();
        EXPECT_EQ(day.timedGrid()->data().inputs.gutterWidth, width);
        EXPECT_EQ(day.gutterHeader()->headerWidth(), width);
        // A widget's width is a whole number while the header's own width may have a fraction, so
        // the widget is rounded up and does not cut off the last part.
        EXPECT_EQ(day.gutterHeader()->width(), std::ceil(width));
        EXPECT_EQ(day.gutterRow()->scene().elements.front().frame.left(), width) << "the gutter's hairline";
    }
    {
        WeekView& week = makeWeek();
        EXPECT_EQ(week.timeColumnWidth(), width);
        EXPECT_EQ(week.timedGrid()->data().inputs.gutterWidth, width);
        EXPECT_EQ(week.gutterHeader()->headerWidth(), width);
        // The first chip starts where the gutter ends.
        EXPECT_EQ(week.header()->scene().elements.front().frame.left(), width);
    }
}

TEST_F(TimeZoneGutterTest, ZoneHeadOpensItsMenuOnTheDayPageAndOnTheWeekPage) {
    const QString london = QStringLiteral("Europe/London");
    const QString tokyo = QStringLiteral("Asia/Tokyo");
    // Both pages go through the same steps. The zones are set anew each time because a round ends
    // with one of them moved and the other removed.
    for (const bool weekPage : {false, true}) {
        setZones({london, tokyo});
        TimeZoneGutterHeader* header = weekPage ? makeWeek().gutterHeader() : makeDay().gutterHeader();
        const char* page = weekPage ? "week" : "day";
        ASSERT_TRUE(header->isVisible()) << page;

        // Hovering a head marks it.
        QTest::mouseMove(header, centreOf(*header, QStringLiteral("zone-1")));
        EXPECT_EQ(header->hoveredColumn(), 1) << page;
        // The mark is a shape drawn before the head's texts, so the type of the first part tells a
        // marked head from a plain one.
        EXPECT_TRUE(
            std::holds_alternative<GridShape>(element(*header, QStringLiteral("zone-1"))->parts.front()))
            << page;
        EXPECT_FALSE(
            std::holds_alternative<GridShape>(element(*header, QStringLiteral("zone-0"))->parts.front()))
            << page;

        QTest::mouseClick(header, Qt::LeftButton, {}, centreOf(*header, QStringLiteral("zone-1")));
        QMenu* menu = header->zoneMenu();
        ASSERT_NE(menu, nullptr) << page;
        EXPECT_TRUE(menu->isVisible()) << page;
        QStringList texts;
        QList<bool> enabled;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            enabled << action->isEnabled();
        }
        // The separator counts as an action with an empty text. The positions used below therefore
        // are 1 for left, 2 for right and 4 for removing, not 3.
        EXPECT_EQ(texts, (QStringList{"Change time zone…", "Move left", "Move right", "", "Remove"})) << page;
        EXPECT_EQ(enabled, (QList<bool>{true, true, false, true, true}))
            << page << ": the last column moves left only";
        // The open menu's column is marked.
        const GridElement* head = element(*header, QStringLiteral("zone-1"));
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(std::holds_alternative<GridShape>(head->parts.front())) << page;

        // Triggering the action runs the edit without needing the menu's position on screen. The
        // menu is closed and the events are settled before the settings and the rebuilt head are
        // read.
        menu->actions().at(1)->trigger();
        menu->close();
        settle();
        EXPECT_EQ(storedZones(), (QStringList{tokyo, london})) << page;
        EXPECT_EQ(defaults->string(kLegacyKey), tokyo) << page;
        // The page rebuilt the head from the settings, in the new order.
        const TimeZoneOffsetTable first(clock->now(), TimeZone::current(), tokyo);
        // The expected abbreviation is computed for the page's own clock time, since it can change
        // with daylight saving. `value(0)` gives an empty text if no head was drawn, so the check
        // fails instead of reading past the end.
        EXPECT_EQ(zoneAbbreviations(*header).value(0), first.secondaryAbbreviation()) << page;
        EXPECT_FALSE(
            std::holds_alternative<GridShape>(element(*header, QStringLiteral("zone-1"))->parts.front()))
            << page << ": the mark goes with the menu";

        // The first column's menu cannot move it left.
        QTest::mouseClick(header, Qt::LeftButton, {}, centreOf(*header, QStringLiteral("zone-0")));
        ASSERT_NE(header->zoneMenu(), nullptr);
        EXPECT_FALSE(header->zoneMenu()->actions().at(1)->isEnabled()) << page;
        EXPECT_TRUE(header->zoneMenu()->actions().at(2)->isEnabled()) << page;
        // Tokyo was moved to the front above, so removing column 0 must leave London.
        header->zoneMenu()->actions().at(4)->trigger();
        header->zoneMenu()->close();
        settle();
        EXPECT_EQ(storedZones(), QStringList{london}) << page;
        EXPECT_EQ(zoneAbbreviations(*header).size(), 1) << page;
        window.reset();
    }
}

// Drives the picker by emitting its signals, which covers how the header answers them without
// searching for a row in the popover.
TEST_F(TimeZoneGutterTest, ChangeShowsThePickerAndKeepsTheColumnOnARefusedZone) {
    setZones({QStringLiteral("Europe/London"), QStringLiteral("Asia/Tokyo")});
    TimeZoneGutterHeader* header = makeDay().gutterHeader();
    header->openZoneMenu(0);
    ASSERT_NE(header->zoneMenu(), nullptr);
    header->zoneMenu()->actions().at(0)->trigger();
    header->zoneMenu()->close();
    ASSERT_NE(header->picker(), nullptr);
    EXPECT_TRUE(header->pickerPopover()->isOpen());

    // Tokyo already stands in column 1, so putting it in column 0 would list it twice. The refusal
    // leaves both zones, and the picker still serves column 0 for the next pick.
    Q_EMIT header->picker()->picked(QStringLiteral("Asia/Tokyo"));  // listed already
    EXPECT_EQ(storedZones(), (QStringList{"Europe/London", "Asia/Tokyo"}));
    Q_EMIT header->picker()->picked(QStringLiteral("Australia/Sydney"));
    EXPECT_EQ(storedZones(), (QStringList{"Australia/Sydney", "Asia/Tokyo"}));
    EXPECT_EQ(defaults->string(kLegacyKey), QStringLiteral("Australia/Sydney"));
    Q_EMIT header->picker()->finished();
    // After finishing, the popover may be gone or merely closed; both are accepted, hence the null
    // check first.
    EXPECT_FALSE(header->pickerPopover() && header->pickerPopover()->isOpen());
}

// Starts without extra zones, adds one through the button, then sets three directly to reach the
// limit.
TEST_F(TimeZoneGutterTest, LocalColumnAddsAZoneUntilThreeAreSet) {
    TimeZoneGutterHeader* header = makeDay().gutterHeader();
    // Taken once and used again for the click below. It stays right because toggling the week
    // number changes neither the column's width nor its place.
    const QPoint local = centreOf(*header, QStringLiteral("add-zone"));
    // Without the week number the column keeps its width and its button.
    defaults->set(QStringLiteral("showWeekNumbers"), false);
    EXPECT_EQ(element(*header, QStringLiteral("week-number")), nullptr);
    ASSERT_NE(element(*header, QStringLiteral("add-zone")), nullptr);
    EXPECT_EQ(element(*header, QStringLiteral("add-zone"))->frame.width(),
              TimeZoneGutterHeader::gutterWidth());
    defaults->set(QStringLiteral("showWeekNumbers"), true);

    // Hovering shows the plus in place of the week number.
    QTest::mouseMove(header, local);
    settle();
    EXPECT_EQ(header->hoveredColumn(), TimeZoneGutterHeader::kLocalColumn);
    ASSERT_NE(element(*header, QStringLiteral("add-zone")), nullptr);
    // `front()` on an empty list is undefined, so the parts are checked to exist before the first
    // is examined.
    ASSERT_FALSE(element(*header, QStringLiteral("add-zone"))->parts.isEmpty());
    EXPECT_TRUE(
        std::holds_alternative<GridSymbol>(element(*header, QStringLiteral("add-zone"))->parts.front()));
    // The week number stays in the scene and is made fully transparent, so look at its alpha and
    // not for a missing element.
    EXPECT_EQ(element(*header, QStringLiteral("week-number"))->alpha, 0);

    QTest::mouseClick(header, Qt::LeftButton, {}, local);
    ASSERT_NE(header->picker(), nullptr);
    Q_EMIT header->picker()->picked(QStringLiteral("Europe/Warsaw"));  // the local zone
    // The key must still be absent, not hold an empty list: a refused first pick leaves the
    // settings untouched.
    EXPECT_EQ(defaults->string(kStoredKey), std::nullopt) << "nothing is written";
    Q_EMIT header->picker()->picked(QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(storedZones(), QStringList{"Asia/Tokyo"});
    EXPECT_EQ(defaults->string(kLegacyKey), QStringLiteral("Asia/Tokyo"));
    Q_EMIT header->picker()->finished();
    settle();
    EXPECT_EQ(header->headerWidth(), 40 + TimeZoneGutterHeader::gutterWidth());

    // With three zones the local column takes no clicks and shows no plus.
    setZones(
        {QStringLiteral("Asia/Tokyo"), QStringLiteral("Europe/London"), QStringLiteral("America/New_York")});
    settle();
    EXPECT_EQ(element(*header, QStringLiteral("add-zone")), nullptr);
    // There is no "add-zone" element left to take a centre from, so the point is computed: past
    // three zone columns of 40 and half the local one. At a local width of 52 that is 120 + 26 =
    // 146.
    const QPoint localNow(static_cast<int>(3 * 40 + TimeZoneGutterHeader::gutterWidth() / 2),
                          header->height() / 2);
    QTest::mouseMove(header, localNow);
    QTest::mouseClick(header, Qt::LeftButton, {}, localNow);
    EXPECT_FALSE(header->pickerPopover() && header->pickerPopover()->isOpen());
    EXPECT_EQ(element(*header, QStringLiteral("local-zone"))->alpha, 1);
}

// A suite name of its own lets a test filter select the screenshots without the other gutter
// tests.
class TimeZoneGutterScreenshots : public TimeZoneGutterTest {};

// The week's pinned band (header with three extra zones, location and
// all-day rows) at each scale, then the same with the second zone's menu
// open below its head.
TEST_F(TimeZoneGutterScreenshots, WeekBandWithThreeZonesAndTheGutterMenu) {
    // The folder is deleted together with this object, so it is declared outside the loops and
    // lasts until the last image is saved.
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const int scale : {1, 2}) {
            setZones({QStringLiteral("Europe/London"), QStringLiteral("America/New_York"),
                      QStringLiteral("Asia/Tokyo")});
            WeekView& week = makeWeek(scheme, scale);
            // Maps the lower edge of the band into the page's coordinates, since the image is
            // rendered from the page's top left corner and not from the band's.
            const int bandBottom =
                week.pinnedBand()->mapTo(&week, QPoint(0, week.pinnedBand()->height())).y();
            const QSize band(1000, bandBottom);
            const QString suffix =
                QStringLiteral("%1@%2x.png").arg(scheme == ColorScheme::dark ? "dark" : "light").arg(scale);
            const auto shoot = [&](QSize size) {
                // The image has `scale` pixels per point, and its pixel ratio lets the drawing go
                // on in points. A band of 1000 by 200 at scale 2 gives 2000 by 400 pixels.
                QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                // A new `QImage` holds undefined pixels, so it is filled with the theme's canvas
                // in case the page leaves some of them unpainted.
                image.fill(AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system,
                                             AppTextScale::standard)
                               .palette.canvas);
                week.render(&image, QPoint(), QRegion(QRect(QPoint(), size)));
                return image;
            };
            const QImage plain = shoot(band);
            ASSERT_TRUE(plain.save(folder + QStringLiteral("/week-band-zones-") + suffix));
            // The three zone heads and the local column are drawn in the gutter.
            TimeZoneGutterHeader* header = week.gutterHeader();
            EXPECT_EQ(header->scene().elements.size(), 5u);

            header->openZoneMenu(1);
            QMenu* menu = header->zoneMenu();
            ASSERT_NE(menu, nullptr);
            settle();
            // The menu is a window of its own, so rendering the page does not include it. Its
            // global position is turned into page coordinates to paint it where it opened.
            const QPoint menuAt = week.mapFromGlobal(menu->pos());
            // Grows the picture when the menu reaches below the band, with 8 points to spare. A
            // band of 150 and a menu of 120 opened at 60 give a height of 188.
            QImage withMenu =
                shoot(QSize(band.width(), std::max(band.height(), menuAt.y() + menu->height() + 8)));
            {
                // The inner block ends the painter before the image is saved.
                QPainter painter(&withMenu);
                menu->render(&painter, menuAt);
            }
            ASSERT_TRUE(withMenu.save(folder + QStringLiteral("/gutter-menu-") + suffix));
            menu->close();
            window.reset();
        }
    }
}

}  // namespace
}  // namespace orvu
