// The program's own windows around the widgets (the gallery, the edit
// dialog, a widget's menu) in the colours of the theme the widgets draw in,
// for the desktop's scheme, whatever Qt's own palette says: offscreen, Qt's
// palette is light.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <memory>

#include "OrvuUI/Typography/AppFontRegistry.h"
#include "OrvuWidgets/Program/WidgetGallery.h"
#include "OrvuWidgets/Program/WidgetProgram.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"

namespace orvu {
namespace {

double lightness(QRgb pixel) {
    return QColor::fromRgb(pixel).lightnessF();
}

// What `area` of `part` (all of it when empty) shows as `window` draws it:
// the colour at `background` (a point of the area with nothing drawn on it)
// and the pixel furthest from it in lightness (its text, its glyphs).
struct Drawn {
    double background = 0;
    double ink = 0;
};

Drawn drawn(QWidget& window, const QWidget& part, QPoint background, QRect area = {}) {
    area = area.isEmpty() ? part.rect() : area & part.rect();
    const QImage image = window.grab(area.translated(part.mapTo(&window, QPoint(0, 0)))).toImage();
    Drawn seen;
    if (image.isNull()) return seen;
    const QPoint at(std::clamp(background.x(), 0, image.width() - 1),
                    std::clamp(background.y(), 0, image.height() - 1));
    seen.background = lightness(image.pixel(at));
    seen.ink = seen.background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double here = lightness(image.pixel(x, y));
            if (std::abs(here - seen.background) > std::abs(seen.ink - seen.background)) seen.ink = here;
        }
    return seen;
}

// Dark: a dark ground; light: a light one.
void expectGround(double background, bool dark, const char* what) {
    if (dark)
        EXPECT_LT(background, 0.3) << what;
    else
        EXPECT_GT(background, 0.75) << what;
}

// Dark: a dark ground under light ink; light: the other way round.
void expectScheme(const Drawn& seen, bool dark, const char* what) {
    expectGround(seen.background, dark, what);
    if (dark)
        EXPECT_GT(seen.ink, 0.6) << what << ": the text";
    else
        EXPECT_LT(seen.ink, 0.35) << what << ": the text";
}

void expectColours(const QPalette& palette, const QColor& background, const AppTheme& theme) {
    EXPECT_EQ(palette.color(QPalette::Window), background);
    EXPECT_EQ(palette.color(QPalette::WindowText), theme.palette.textPrimary);
    EXPECT_EQ(palette.color(QPalette::ButtonText), theme.palette.textPrimary);
    EXPECT_EQ(palette.color(QPalette::Text), theme.palette.textPrimary);
    EXPECT_EQ(palette.color(QPalette::Base), theme.palette.surface);
}

// A program over an empty snapshot folder whose desktop scheme the test
// sets, as the desktop's scheme reader tells the program of a change.
class WidgetProgramColours : public ::testing::Test {
protected:
    void SetUp() override {
        AppFontRegistry::shared().registerBundledFonts();
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_GT(QGuiApplication::palette().color(QPalette::Window).lightnessF(), 0.75)
            << "Qt's own palette is light";
    }

    WidgetProgram& program() {
        if (m_program) return *m_program;
        m_program = std::make_unique<WidgetProgram>(test::programEnvironment(
            m_clock, m_time.calendar, m_folder.path(), UserDefaults::inMemory(), [this] { return m_dark; }));
        return *m_program;
    }
    void setDark(bool dark) {
        m_dark = dark;
        if (m_program) m_program->styles().invalidate();
    }
    AppTheme theme() const { return m_program->styles().theme(WidgetAppearanceSnapshot::fallback()); }

    test::WarsawTime m_time;
    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(m_time.at(2026, 6, 10, 9, 10));
    bool m_dark = false;
    std::unique_ptr<WidgetProgram> m_program;
};

// The gallery's background, headings, descriptions, buttons and scroll bar
// (they kept Qt's light grey and black around dark previews), opened dark,
// then as the desktop turns light and dark again while it is open.
TEST_F(WidgetProgramColours, TheGalleryWindowFollowsTheDesktopsSchemeWhileOpen) {
    setDark(true);
    program().showGallery();
    WidgetGallery* gallery = program().gallery();
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(test::spinUntilExposed(*gallery));
    QLabel* heading = nullptr;
    QLabel* description = nullptr;
    for (QLabel* label : gallery->findChildren<QLabel*>()) {
        if (label->text() == WidgetKinds::displayName(WidgetKind::agenda)) heading = label;
        if (label->text() == WidgetKinds::description(WidgetKind::agenda)) description = label;
    }
    ASSERT_TRUE(heading && description);
    QPushButton* button = gallery->addButton(WidgetKind::agenda, WidgetFamily::small);
    ASSERT_NE(button, nullptr);
    QScrollBar* scrollBar = gallery->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_TRUE(scrollBar->isVisible());

    for (const bool dark : {true, false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setDark(dark);
        QCoreApplication::sendPostedEvents();
        expectColours(gallery->palette(), theme().palette.surface, theme());
        EXPECT_EQ(theme().scheme, dark ? ColorScheme::dark : ColorScheme::light);
        // Text at the left, nothing at the far end of its row.
        expectScheme(drawn(*gallery, *heading, QPoint(heading->width() - 2, heading->height() / 2)), dark,
                     "the heading");
        expectScheme(drawn(*gallery, *description, QPoint(description->width() - 2, 1)), dark,
                     "the description");
        expectScheme(drawn(*gallery, *button, QPoint(5, button->height() / 2)), dark, "the button");
        // The groove below the handle.
        expectGround(
            drawn(*gallery, *scrollBar, QPoint(scrollBar->width() / 2, scrollBar->height() - 30)).background,
            dark, "the scroll bar");
    }
}

// The edit dialog (its list and drop-down list too) and a widget's menu in
// the colours of the widget they serve; the open dialog follows the
// desktop's scheme.
TEST_F(WidgetProgramColours, TheEditDialogAndAWidgetsMenuTakeTheWidgetsColours) {
    setDark(true);
    WidgetWindow* window = program().place(WidgetKind::agenda, WidgetFamily::medium);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::spinUntilExposed(*window));

    std::unique_ptr<QMenu> menu(window->makeContextMenu(nullptr));
    expectColours(menu->palette(), window->theme().palette.surfaceElevated, window->theme());
    expectScheme(drawn(*menu, *menu, QPoint(menu->width() - 3, menu->height() / 2)), true, "the menu");

    program().editWidget(window->placed().id);
    AgendaConfigurationDialog* dialog = program().editDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(test::spinUntilExposed(*dialog));
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setDark(dark);
        QCoreApplication::sendPostedEvents();
        expectColours(dialog->palette(), window->theme().palette.canvas, window->theme());
        // The drop-down list's first range, the one not chosen.
        QComboBox* range = dialog->dateRangeBox();
        ASSERT_NE(range->currentIndex(), 0);
        range->showPopup();
        QWidget* items = range->view()->viewport();
        ASSERT_TRUE(test::spinUntilExposed(*items->window()));
        const QRect first = range->view()->visualRect(range->model()->index(0, 0)) & items->rect();
        expectScheme(drawn(*items->window(), *items, QPoint(first.width() - 3, first.height() / 2), first),
                     dark, "the drop-down list");
        range->hidePopup();
        expectScheme(drawn(*dialog, *dialog->allDayBox(),
                           QPoint(dialog->allDayBox()->width() - 2, dialog->allDayBox()->height() / 2)),
                     dark, "the all-day check box");
        QListWidget* calendars = dialog->calendarList();
        expectGround(
            drawn(*dialog, *calendars, QPoint(calendars->width() / 2, calendars->height() / 2)).background,
            dark, "the calendar list");
    }
}

}  // namespace
}  // namespace orvu
