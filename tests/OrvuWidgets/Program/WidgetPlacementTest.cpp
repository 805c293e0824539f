// Where new desktop widgets open on an X11 desktop without a window manager
// (where the program places its windows itself), and what the gallery
// shows: the user's own events once the app has exported them, in a window
// that scrolls only up and down. The screenshots (light and dark, scales 1
// and 2) land in docs/screenshots/window-placement/:
//   scripts/screenshots 'WidgetPlacement*'
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Program/WidgetGallery.h"
#include "OrvuWidgets/Program/WidgetProgram.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"
#include "tests/Support/ScreenGeometry.h"
#include "tests/Support/Screenshots.h"

namespace orvu {
namespace {

const QRect kScreen(0, 0, 1440, 900);
// The free area leaves out a strip of 32 pixels at the top (32 + 868 = 900) and reaches the
// screen's other three edges.
const QRect kFreeArea(0, 32, 1440, 868);

class WidgetPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        AppFontRegistry::shared().registerBundledFonts();
        ASSERT_TRUE(m_folder.isValid());
    }

    // `dark` counts just for the call that builds the program; later calls return the existing one
    // whatever they pass. A test that wants the other scheme has to reset m_program first.
    WidgetProgram& program(bool dark = false) {
        if (m_program) return *m_program;
        WidgetProgram::Environment environment = test::programEnvironment(
            m_clock, m_time.calendar, m_folder.path(), m_defaults, [dark] { return dark; });
        environment.placesItself = true;
        m_program = std::make_unique<WidgetProgram>(std::move(environment));
        return *m_program;
    }
    // Two of the user's events today, as the app exports them.
    void writeEvents() {
        // Both events lie on the fixture's day and after its 09:10, from 10:00 to 11:00 and from
        // 15:30 to 16:15, so neither is over at the clock's present.
        std::vector<WidgetEvent> events;
        WidgetEvent planning = test::makeEvent(QStringLiteral("a"), m_time.at(2026, 6, 10, 10, 0),
                                               m_time.at(2026, 6, 10, 11, 0));
        planning.title = QStringLiteral("Sprint planning");
        planning.calendarColorHex = QStringLiteral("#8E24AA");
        WidgetEvent dentist = test::makeEvent(QStringLiteral("b"), m_time.at(2026, 6, 10, 15, 30),
                                              m_time.at(2026, 6, 10, 16, 15));
        dentist.title = QStringLiteral("Dentist");
        dentist.calendarColorHex = QStringLiteral("#F4511E");
        events = {planning, dentist};
        ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetPayload{events, m_clock->now()}));
    }

    test::ScreenGeometry m_screen{kScreen, kFreeArea};
    test::WarsawTime m_time;
    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(m_time.at(2026, 6, 10, 9, 10));
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    // Declared last, so the program and its windows go before the clock, the folder and the
    // defaults they were given.
    std::unique_ptr<WidgetProgram> m_program;
};

TEST_F(WidgetPlacement, EachNewWidgetOpensBesideTheLastOneInsideTheFreeAreaAndKeepsItsPlace) {
    // At the widths the command line test expects, 170 for small and 364 for medium and large, the
    // five need 170 + 4 * 364 = 1626 pixels. One row of the 1440 wide screen cannot hold them, so
    // the placing has to use the height too.
    const std::pair<WidgetKind, WidgetFamily> added[] = {
        {WidgetKind::agenda, WidgetFamily::small},       {WidgetKind::agenda, WidgetFamily::large},
        {WidgetKind::focus, WidgetFamily::medium},       {WidgetKind::monthAgenda, WidgetFamily::large},
        {WidgetKind::focusReport, WidgetFamily::medium},
    };
    std::vector<QRect> frames;
    for (const auto& [kind, family] : added) {
        WidgetWindow* window = program().place(kind, family);
        ASSERT_NE(window, nullptr);
        // The frame is read once the window is on the screen, when its final place and size are
        // known.
        ASSERT_TRUE(test::spinUntilExposed(*window));
        frames.push_back(window->frameGeometry());
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(kFreeArea.contains(frames[i])) << i;
        // Compares each frame with those before it, so each pair is checked once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(frames[i].intersects(frames[j])) << i << " covers " << j;
    }
    EXPECT_EQ(frames[1].top(), frames[0].top()) << "the second stands beside the first";
    // QRect::right() is the last column inside the rectangle (left + width - 1), so a greater left
    // edge means that the two share no column.
    EXPECT_GT(frames[1].left(), frames[0].right());
    // Each keeps its place for the next start.
    for (WidgetWindow* window : program().windows()) {
        // The store is asked by the widget's id. The stored position is compared with pos(), which
        // for a top-level window is the corner of its frame.
        const std::optional<PlacedWidget> stored = program().store().widget(window->placed().id);
        ASSERT_TRUE(stored && stored->position);
        EXPECT_EQ(*stored->position, window->pos());
    }
}

// The agenda's preview in the gallery is the user's own day once the app
// has exported it.
TEST_F(WidgetPlacement, TheGalleryPreviewsTheUsersOwnEvents) {
    // Written before the gallery opens, so its first drawing already has to show these events.
    writeEvents();
    program().showGallery();
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr);
    QLabel* preview = gallery->preview(WidgetKind::agenda, WidgetFamily::medium);
    ASSERT_NE(preview, nullptr);

    // Builds the expected picture without the gallery: a provider of the test's own reads the same
    // folder at the same instant, and the view is drawn in the program's styles.
    const AgendaProvider provider(AgendaProvider::Kind::agenda, {m_clock, m_time.calendar, m_folder.path()});
    const AgendaEntry own = provider.snapshot(AgendaConfiguration{});
    // Makes sure that the expected picture holds the two exported events, so that a match cannot
    // come from sample content.
    ASSERT_EQ(own.events->size(), 2u);
    // Both pictures have to be drawn at the gallery's pixel ratio, or their sizes would differ.
    const double scale = gallery->devicePixelRatioF();
    const WidgetStyles::Drawing drawing = program().styles().drawing(own.appearance, scale);
    WidgetViewContext context;
    context.style = drawing.style;
    context.calendar = m_time.calendar;
    context.urlScheme = QStringLiteral("orvu");
    context.now = m_clock->now();
    const QImage expected = drawing.renderer->image(
        WidgetViews::scene(WidgetKind::agenda, WidgetFamily::medium, WidgetEntry(own), context), scale);
    // QImage's comparison also looks at the pixel format, which the way through a QPixmap can
    // change, so both sides are converted to the same one.
    EXPECT_EQ(preview->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The gallery opens over the main window Orvu names, centred on it and
// kept inside the screen's free area (it opened at the screen's corner),
// and its month begins its weeks on the first weekday the app exported (the
// preference), else the locale's (it began on Sunday beside Orvu's Monday
// grid).
TEST_F(WidgetPlacement, TheGalleryOpensCentredOnTheMainWindowWithItsMonthsFirstWeekday) {
    const QRect mainWindow(300, 120, 1000, 700);
    program().showGallery(mainWindow);
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(test::spinUntilExposed(*gallery));
    // manhattanLength() adds the horizontal and the vertical distance. The 2 pixels allow for
    // rounding, as the centre of an even-sized rectangle falls between pixels: this main window's
    // is 799.5, 469.5 and QRect gives 799, 469.
    EXPECT_LE((gallery->frameGeometry().center() - mainWindow.center()).manhattanLength(), 2)
        << "the gallery's centre " << gallery->frameGeometry().center().x() << ","
        << gallery->frameGeometry().center().y();
    EXPECT_TRUE(kFreeArea.contains(gallery->frameGeometry()));

    // A main window half off the screen: as close as the free area allows.
    program().showGallery(QRect(1200, 700, 800, 600));
    EXPECT_TRUE(kFreeArea.contains(gallery->frameGeometry()));
    // The centre asked for is 1599, 999, beyond the screen's last pixel at 1439, 899, so the
    // gallery has to end up in the bottom right corner. The pointer from the first call is used
    // again: the open gallery is moved.
    EXPECT_EQ(gallery->frameGeometry().bottomRight(), kFreeArea.bottomRight());

    // Reads the label of the month's first weekday column from the drawn scene. A missing scene,
    // element or label gives an empty string, which matches none of the expected letters.
    const auto firstWeekday = [&] {
        const WidgetScene* scene = gallery->scene(WidgetKind::monthAgenda, WidgetFamily::large);
        if (!scene) return QString();
        for (const GridElement& element : scene->scene.elements)
            if (element.id == u"month.weekday.0") return element.accessibilityLabel.value_or(QString());
        return QString();
    };
    struct Case {
        const char* name;
        std::optional<qint64> weekStartDay;  // none: no appearance file
        const char* locale;
        const char* expected;
    };
    // As exported, 1 is Sunday, 2 is Monday and 0 leaves the choice to the locale. Where a
    // preference is set, the locale is the one with the other first day, so the letter shows which
    // of the two won.
    const Case cases[] = {
        {"the locale's Sunday", std::nullopt, "en_US", "S"},
        {"the locale's Monday", std::nullopt, "en_GB", "M"},
        {"the preference's Monday over the locale's Sunday", 2, "en_US", "M"},
        {"the preference's Sunday over the locale's Monday", 1, "en_GB", "S"},
        {"the preference left to the locale", 0, "en_GB", "M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before, so that a case without a preference really has
        // none.
        QFile::remove(m_folder.filePath(QStringLiteral("widget-appearance.json")));
        if (c.weekStartDay) {
            WidgetAppearanceSnapshot appearance;
            appearance.weekStartDay = *c.weekStartDay;
            ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetAppearancePayload{appearance, m_clock->now()}));
        }
        // Changes the locale and keeps the time zone. No redraw() comes before the next check, so
        // setCalendar() itself has to bring the month up to date, the new appearance file
        // included.
        gallery->setCalendar(GregorianCalendar(m_time.calendar.timeZone(), QString::fromLatin1(c.locale)));
        EXPECT_EQ(firstWeekday(), QString::fromLatin1(c.expected));
        // The samples and the user's own days alike.
        writeEvents();
        gallery->redraw();
        EXPECT_EQ(firstWeekday(), QString::fromLatin1(c.expected)) << "with the user's own events";
        // Puts the gallery's source back to the samples, so that the next case's first check runs
        // without the user's events.
        QFile::remove(m_folder.filePath(QStringLiteral("widget-events.json")));
    }
}

TEST_F(WidgetPlacement, TheGalleryScrollsOnlyUpAndDown) {
    program().showGallery();
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(test::spinUntilExposed(*gallery));
    auto* scroll = gallery->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // A hidden bar alone could also mean content cut off at the side. A maximum of 0 says that the
    // content is no wider than the view.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << "the content is " << scroll->widget()->width() << " wide in a view of "
        << scroll->viewport()->width();
    // The content is taller than the view, so there is something to scroll.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST_F(WidgetPlacement, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("window-placement"));
    for (const bool dark : {false, true}) {
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The program goes first and then its defaults, so the dark round starts with a new
        // program and without the widgets placed in the light one.
        m_program.reset();
        m_defaults = UserDefaults::inMemory();
        program(dark).showGallery();
        WidgetGallery* gallery = program().gallery();
        gallery->move(kFreeArea.topLeft() + QPoint(300, 60));
        ASSERT_TRUE(test::spinUntilExposed(*gallery));
        QList<QWidget*> shown{gallery};
        for (const auto& [kind, family] : {std::pair{WidgetKind::agenda, WidgetFamily::small},
                                           std::pair{WidgetKind::focus, WidgetFamily::medium},
                                           std::pair{WidgetKind::agenda, WidgetFamily::large}})
            shown.append(program().place(kind, family));
        // Waits for the gallery and the three widgets alike, since the picture of the screen takes
        // in all four.
        for (QWidget* window : shown) ASSERT_TRUE(test::spinUntilExposed(*window));
        EXPECT_EQ(test::saveScreenAtScales(kScreen, shown, folder, QStringLiteral("widgets-added-") + suffix),
                  QString());
        EXPECT_EQ(test::saveAtScales(*gallery, folder, QStringLiteral("widget-gallery-") + suffix),
                  QString());
        // The events come after the first pictures, which therefore show the gallery without them;
        // redraw() then brings them in.
        writeEvents();
        gallery->redraw();
        EXPECT_EQ(test::saveAtScales(*gallery, folder, QStringLiteral("widget-gallery-own-events-") + suffix),
                  QString());
        // Otherwise the dark round would open with the user's events already in its first
        // pictures.
        QFile::remove(m_folder.filePath(QStringLiteral("widget-events.json")));
    }
}

// The gallery as Orvu's Window menu opens it over the main window of a
// demo run (the run exported its Monday-first week; the locale's weeks
// begin on Sunday): centred on the window, its month beginning on Monday.
// The main window stands in as a plain frame of its size and place.
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_widgets_program_tests
//   --gtest_filter='WidgetPlacement.GalleryOverTheMainWindowScreenshot'
TEST_F(WidgetPlacement, GalleryOverTheMainWindowScreenshot) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("widget-gallery-placement"));
    const QRect mainFrame(120, 60, 1200, 800);
    WidgetAppearanceSnapshot appearance;
    // 2 is Monday, as in the table of first weekdays above. Both files are written once, before
    // the loop, and serve the light and the dark round.
    appearance.weekStartDay = 2;
    ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetAppearancePayload{appearance, m_clock->now()}));
    writeEvents();
    for (const bool dark : {false, true}) {
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // Makes program(dark) below build a new program; the existing one would keep the scheme of
        // the round before.
        m_program.reset();
        QWidget main;
        main.setWindowTitle(QStringLiteral("Orvu"));
        main.setAutoFillBackground(true);
        QPalette palette = main.palette();
        palette.setColor(QPalette::Window, dark ? QColor(0x2b, 0x2d, 0x31) : QColor(0xf4, 0xf5, 0xf7));
        main.setPalette(palette);
        main.setGeometry(mainFrame);
        main.show();
        // The plain window is on the screen before the gallery opens over it.
        ASSERT_TRUE(test::spinUntilExposed(main));
        // Passes the same rectangle that the plain window was given, so the gallery is centred on
        // what the picture shows.
        program(dark).showGallery(mainFrame);
        WidgetGallery* gallery = program().gallery();
        ASSERT_TRUE(test::spinUntilExposed(*gallery));
        gallery->redraw();
        EXPECT_EQ(test::saveScreenAtScales(kScreen, {&main, gallery}, folder,
                                           QStringLiteral("gallery-over-main-window-") + suffix),
                  QString());
    }
}

}  // namespace
}  // namespace orvu
