// Where new desktop widgets open on an X11 desktop without a window manager
// (where the program places its windows itself), and what the gallery
// shows: the user's own events once the app has exported them, in a window
// that scrolls only up and down. The screenshots (light and dark, scales 1
// and 2) land in docs/screenshots/window-placement/:
//   scripts/screenshots 'WidgetPlacement*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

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
const QRect kFreeArea(0, 32, 1440, 868);

class WidgetPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        AppFontRegistry::shared().registerBundledFonts();
        ASSERT_TRUE(m_folder.isValid());
    }

    WidgetProgram& program(bool dark = false) {
        if (m_program) return *m_program;
        WidgetProgram::Environment environment;
        environment.clock = m_clock;
        environment.calendar = m_time.calendar;
        environment.directory = m_folder.path();
        environment.urlScheme = QStringLiteral("orvu");
        environment.defaults = m_defaults;
        environment.platform = GridPlatform::standard();
        environment.isDark = [dark] { return dark; };
        environment.placesItself = true;
        m_program = std::make_unique<WidgetProgram>(std::move(environment));
        return *m_program;
    }
    // Two of the user's events today, as the app exports them.
    void writeEvents() {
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
    std::unique_ptr<WidgetProgram> m_program;
};

TEST_F(WidgetPlacement, EachNewWidgetOpensBesideTheLastOneInsideTheFreeAreaAndKeepsItsPlace) {
    const std::pair<WidgetKind, WidgetFamily> added[] = {
        {WidgetKind::agenda, WidgetFamily::small},       {WidgetKind::agenda, WidgetFamily::large},
        {WidgetKind::focus, WidgetFamily::medium},       {WidgetKind::monthAgenda, WidgetFamily::large},
        {WidgetKind::focusReport, WidgetFamily::medium},
    };
    std::vector<QRect> frames;
    for (const auto& [kind, family] : added) {
        WidgetWindow* window = program().place(kind, family);
        ASSERT_NE(window, nullptr);
        test::drainEvents(20);
        frames.push_back(window->frameGeometry());
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(kFreeArea.contains(frames[i])) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(frames[i].intersects(frames[j])) << i << " covers " << j;
    }
    EXPECT_EQ(frames[1].top(), frames[0].top()) << "the second stands beside the first";
    EXPECT_GT(frames[1].left(), frames[0].right());
    // Each keeps its place for the next start.
    for (WidgetWindow* window : program().windows()) {
        const std::optional<PlacedWidget> stored = program().store().widget(window->placed().id);
        ASSERT_TRUE(stored && stored->position);
        EXPECT_EQ(*stored->position, window->pos());
    }
}

// The agenda's preview in the gallery is the user's own day once the app
// has exported it.
TEST_F(WidgetPlacement, TheGalleryPreviewsTheUsersOwnEvents) {
    writeEvents();
    program().showGallery();
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr);
    QLabel* preview = gallery->preview(WidgetKind::agenda, WidgetFamily::medium);
    ASSERT_NE(preview, nullptr);

    const AgendaProvider provider(AgendaProvider::Kind::agenda, {m_clock, m_time.calendar, m_folder.path()});
    const AgendaEntry own = provider.snapshot(AgendaConfiguration{});
    ASSERT_EQ(own.events->size(), 2u);
    const double scale = gallery->devicePixelRatioF();
    const WidgetStyles::Drawing drawing = program().styles().drawing(own.appearance, scale);
    WidgetViewContext context;
    context.style = drawing.style;
    context.calendar = m_time.calendar;
    context.urlScheme = QStringLiteral("orvu");
    context.now = m_clock->now();
    const QImage expected = drawing.renderer->image(
        WidgetViews::scene(WidgetKind::agenda, WidgetFamily::medium, WidgetEntry(own), context), scale);
    EXPECT_EQ(preview->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(WidgetPlacement, TheGalleryScrollsOnlyUpAndDown) {
    program().showGallery();
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr);
    test::drainEvents(50);
    auto* scroll = gallery->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << "the content is " << scroll->widget()->width() << " wide in a view of "
        << scroll->viewport()->width();
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST_F(WidgetPlacement, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("window-placement"));
    for (const bool dark : {false, true}) {
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        m_program.reset();
        m_defaults = UserDefaults::inMemory();
        program(dark).showGallery();
        WidgetGallery* gallery = program().gallery();
        gallery->move(kFreeArea.topLeft() + QPoint(300, 60));
        test::drainEvents(20);
        QList<QWidget*> shown{gallery};
        for (const auto& [kind, family] : {std::pair{WidgetKind::agenda, WidgetFamily::small},
                                           std::pair{WidgetKind::focus, WidgetFamily::medium},
                                           std::pair{WidgetKind::agenda, WidgetFamily::large}})
            shown.append(program().place(kind, family));
        test::drainEvents(50);
        EXPECT_EQ(test::saveScreenAtScales(kScreen, shown, folder, QStringLiteral("widgets-added-") + suffix),
                  QString());
        EXPECT_EQ(test::saveAtScales(*gallery, folder, QStringLiteral("widget-gallery-") + suffix),
                  QString());
        writeEvents();
        gallery->redraw();
        EXPECT_EQ(test::saveAtScales(*gallery, folder, QStringLiteral("widget-gallery-own-events-") + suffix),
                  QString());
        QFile::remove(m_folder.filePath(QStringLiteral("widget-events.json")));
    }
}

}  // namespace
}  // namespace orvu
