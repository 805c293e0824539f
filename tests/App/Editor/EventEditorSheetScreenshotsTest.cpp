// The editor sheet for a new event, focus time, out of office, working
// location and a task, a new event and a task at the compact and huge text
// scales, an applied sentence (status line and chips), an occurrence's scope
// question and the zone list opened from the sheet's zone field, light and
// dark, at scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='EditorSheetScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "EditorModelFixture.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Editor/EditorSheetLayout.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

// Sets the locale after the base set-up and puts it back before the base tear-down. Dates and
// names drawn in the pictures then read the same on every machine, and later tests in the same
// process get the system's locale again.
class EditorSheetScreenshots : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        EditorModelTest::TearDown();
    }

    static EventEditorSheet::Options optionsFor(ColorScheme scheme,
                                                AppTextScale scale = AppTextScale::standard) {
        EventEditorSheet::Options options;
        options.theme = AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, scale);
        return options;
    }

    // Height in points of the title strip that saveShots draws above a dialog, so the dialog's y
    // must be at least this much for the strip to fit in the picture.
    static constexpr int kTitleStrip = 24;

    static QString schemeName(ColorScheme scheme) {
        return scheme == ColorScheme::dark ? text("dark") : text("light");
    }

    // The sheet with `over` (a window above it: a dialog or a popup) drawn
    // at `at` in the sheet's points, at scales 1 and 2, as
    // "<name>-<scheme>@<scale>x.png".
    static void saveShots(const QString& folder, const QString& name, ColorScheme scheme, QWidget& sheet,
                          QWidget* over = nullptr, QPoint at = {}) {
        // Both scales use the same position for the window above. That relies on the image
        // carrying its device pixel ratio, because Qt then scales what the painter draws.
        for (const int scale : {1, 2}) {
            QImage image = renderAtScale(sheet, scale);
            if (over) {
                // The painter lives only in this block, so painting has ended before the image is
                // saved.
                QPainter painter(&image);
                // A dialog's title lives in the window frame: drawn as a
                // strip above its content so the picture shows it.
                if (over->isWindow() && !over->windowTitle().isEmpty() && over->windowType() != Qt::Popup) {
                    // For the scope dialog, placed at y 96, the strip covers y 72 to 96. A popup
                    // such as the zone list has no frame and gets no strip.
                    const QRect strip(at.x(), at.y() - kTitleStrip, over->width(), kTitleStrip);
                    painter.fillRect(strip, over->palette().color(QPalette::Window).darker(108));
                    QFont bold = over->font();
                    bold.setBold(true);
                    painter.setFont(bold);
                    painter.setPen(over->palette().color(QPalette::WindowText));
                    painter.drawText(strip, Qt::AlignCenter, over->windowTitle());
                    painter.setPen(over->palette().color(QPalette::Mid));
                    // The frame goes round strip and dialog together. drawRect paints its right
                    // and bottom lines one point outside the rectangle's size, hence the minus one
                    // on those sides.
                    painter.drawRect(strip.united(QRect(at, over->size())).adjusted(0, 0, -1, -1));
                }
                over->render(&painter, at);
            }
            const QString path =
                folder + QStringLiteral("/%1-%2@%3x.png").arg(name, schemeName(scheme)).arg(scale);
            // A failed assertion leaves only this function, not the calling test, which goes on
            // with its next picture.
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            EXPECT_EQ(image.width(), sheet.width() * scale) << path.toStdString();
        }
    }

    // Several widgets can share an object name, so it takes the first one visible within the root.
    // It returns a pointer, which rules out a fatal assertion: it records a failure and returns
    // null, and a caller that uses the result at once must expect that.
    template <typename T>
    static T* shown(const QWidget& root, const char* name) {
        for (T* widget : root.findChildren<T*>(text(name)))
            if (widget->isVisibleTo(&root)) return widget;
        ADD_FAILURE() << "no shown " << name;
        return nullptr;
    }
};

TEST_F(EditorSheetScreenshots, NewItemsOfEachKindLightAndDark) {
    AppFontRegistry::shared().registerBundledFonts();
    // The folder is deleted at the end of the test, so with the variable unset the pictures are
    // gone once they are checked.
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    // QImage::save does not create folders, so the target is made first.
    QDir().mkpath(folder);

    struct Case {
        const char* name;
        EventEditorEventType type;
        const char* title;
    };
    const Case cases[] = {{"new-event", EventEditorEventType::event, "Design review"},
                          {"focus-time", EventEditorEventType::focusTime, ""},
                          {"out-of-office", EventEditorEventType::outOfOffice, ""},
                          {"working-location", EventEditorEventType::workingLocation, ""},
                          {"task", EventEditorEventType::task, "Send the slides"}};
    // Five kinds in two schemes at two scales give twenty pictures. The sheet takes over its
    // model, so each scheme needs a new one.
    for (const auto& c : cases) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            EventEditorSheet::Options options;
            options.theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            auto model =
                newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false, c.type);
            EventEditorSheet sheet(std::move(model), options);
            // An empty title in the table leaves the one the model chose for that kind; setting it
            // would overwrite that with nothing.
            if (*c.title) sheet.model().setTitle(text(c.title));
            sheet.show();
            // Lets pending layout and focus events run, so the picture shows the sheet as it
            // settles.
            QApplication::processEvents();
            for (const int scale : {1, 2}) {
                QImage image(sheet.size() * scale, QImage::Format_ARGB32_Premultiplied);
                // With the ratio set, the render call keeps working in points while the image has
                // scale times as many pixels each way.
                image.setDevicePixelRatio(scale);
                // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
                image.fill(Qt::transparent);
                sheet.render(&image);
                const QString path =
                    folder +
                    QStringLiteral("/editor-sheet-%1-%2@%3x.png")
                        .arg(text(c.name), scheme == ColorScheme::dark ? text("dark") : text("light"))
                        .arg(scale);
                ASSERT_TRUE(image.save(path)) << path.toStdString();
                // The standard width is 520 points, so the picture is 520 or 1040 pixels wide.
                EXPECT_EQ(image.width(), EditorSheetLayout::width(AppTextScale::standard) * scale);
                EXPECT_EQ(image.height(), EditorSheetLayout::kNewItemHeight * scale);
                // Below the head the canvas follows the scheme.
                EXPECT_EQ(image.pixelColor(QPoint(3 * scale, image.height() - 60 * scale)).rgb(),
                          options.theme.palette.canvas.rgb())
                    << c.name;
            }
        }
    }
}

TEST_F(EditorSheetScreenshots, NewEventAndTaskAtTheSmallestAndLargestTextScales) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary);
    struct Case {
        const char* name;
        EventEditorEventType type;
        const char* title;
    };
    const Case kinds[] = {{"new-event", EventEditorEventType::event, "Design review"},
                          {"task", EventEditorEventType::task, "Send the slides"}};
    const std::pair<AppTextScale, const char*> scales[] = {{AppTextScale::compact, "compact"},
                                                           {AppTextScale::huge, "huge"}};
    // Two kinds, two text scales, two schemes and two pixel scales give sixteen pictures. Text
    // scale changes the sheet's own width, 474 points at compact and 751 at huge, while the pixel
    // scale only multiplies the image.
    for (const auto& c : kinds)
        for (const auto& [scale, scaleName] : scales)
            for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
                EventEditorSheet sheet(
                    newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false, c.type),
                    optionsFor(scheme, scale));
                sheet.model().setTitle(text(c.title));
                sheet.show();
                QApplication::processEvents();
                EXPECT_EQ(sheet.width(), EditorSheetLayout::width(scale));
                saveShots(folder, QStringLiteral("editor-sheet-%1-%2").arg(text(c.name), text(scaleName)),
                          scheme, sheet);
            }
}

TEST_F(EditorSheetScreenshots, AnAppliedSentenceWithItsStatusAndChips) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        EventEditorSheet sheet(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")),
                               optionsFor(scheme));
        sheet.show();
        QApplication::processEvents();
        auto* title = shown<QLineEdit>(sheet, "editorTitleField");
        title->setFocus();
        // Typed into the field rather than set on the model, so the sentence is read as it would
        // be for a user. Return then applies it instead of saving, which leaves the sheet open for
        // the picture.
        QTest::keyClicks(title, text("Lunch with kim@y.example tomorrow at noon at Cafe Luna"));
        QTest::keyClick(title, Qt::Key_Return);
        // The notice is added directly, so the picture does not wait for a lookup of anyone's
        // calendar.
        sheet.model().smartInputFacts().addNotice(text("busy"), text("Kim busy then"));
        QApplication::processEvents();
        // An undo snapshot exists once a sentence has been applied; without this check the picture
        // could show only the typed text.
        ASSERT_TRUE(sheet.model().smartInputUndoSnapshot());
        EXPECT_TRUE(shown<QWidget>(sheet, "smartInputStatus"));
        EXPECT_TRUE(shown<QWidget>(sheet, "smartInputChips"));
        saveShots(folder, text("editor-sheet-smart-input"), scheme, sheet);
    }
}

TEST_F(EditorSheetScreenshots, TheScopeQuestionOfAnOccurrence) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary);
    // The series s1 starts on 2 March and its occurrence s1_a falls a week later, linked by the
    // recurring event id. Both are stored once and serve both schemes, because each round ends
    // with Cancel.
    storeEvent([&] {
        auto init = timed("s1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.recurrenceRule = text("RRULE:FREQ=WEEKLY");
        return init;
    }());
    auto occurrence = [&] {
        auto init = timed("s1_a", warsaw("2026-03-09T10:00:00"), warsaw("2026-03-09T11:00:00"));
        init.recurringEventID = text("s1");
        return storeEvent(init, false);
    }();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto model = std::make_unique<EventEditorModel>(occurrence, occurrence->startDate(), std::nullopt,
                                                        false, EventEditorEventType::event, QString(),
                                                        calendarList(), shared, environment());
        EventEditorSheet sheet(std::move(model), optionsFor(scheme));
        sheet.show();
        QApplication::processEvents();
        sheet.model().setTitle(text("Weekly sync, moved"));
        // The click returns while the question is still open, so the test can go on to fetch the
        // dialog and draw it.
        shown<QPushButton>(sheet, "editorPrimaryButton")->click();
        QMessageBox* dialog = sheet.scopeDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), text("This is a recurring event"));
        QApplication::processEvents();
        // The dialog takes its preferred size now, because the centring below uses its width.
        dialog->adjustSize();
        const QPoint at((sheet.width() - dialog->width()) / 2, 96);
        saveShots(folder, text("editor-scope-dialog"), scheme, sheet, dialog, at);
        // Closes the question before the sheet goes out of scope at the end of the round.
        dialog->findChild<QPushButton*>(text("editorScopeCancel"))->click();
        QApplication::processEvents();
    }
}

TEST_F(EditorSheetScreenshots, TheZoneListOpenedFromTheSheetsZoneField) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        EventEditorSheet sheet(newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")),
                               optionsFor(scheme));
        sheet.model().setTitle(text("Call with Lisbon"));
        // The zone fields sit behind two steps: the date details have to be open, and the more
        // button then reveals the fields.
        sheet.setShowDateTimeDetails(true);
        sheet.show();
        QApplication::processEvents();
        shown<QToolButton>(sheet, "editorMoreOptions")->click();
        QApplication::processEvents();
        auto* zone = shown<EventTimeZoneField>(sheet, "editorStartTimeZone");
        ASSERT_NE(zone, nullptr);
        saveShots(folder, text("editor-sheet-zone-fields"), scheme, sheet);
        auto* button = zone->findChild<QPushButton*>(text("zoneFieldButton"));
        button->click();
        QApplication::processEvents();
        PopoverHost* host = zone->popover();
        ASSERT_TRUE(host && host->isOpen());
        auto* picker = host->findChild<EventTimeZonePicker*>(text("zonePicker"));
        ASSERT_NE(picker, nullptr);
        // Three letters narrow the list, so the picture shows a search in progress and not the
        // whole list.
        QTest::keyClicks(picker->searchField(), text("lis"));
        QApplication::processEvents();
        // On the button's trailing edge, kept inside the sheet.
        QPoint at = button->mapTo(&sheet, QPoint(button->width(), 0));
        // With a sheet 520 wide and a popover 300 wide, x is at most 220, so the popover's right
        // side is not cut off.
        at.setX(std::min(at.x(), sheet.width() - host->width()));
        // Centres the popover on the button's top edge within the sheet. The inner max keeps the
        // upper bound from going below zero, which std::clamp does not allow; a popover taller
        // than the sheet then starts at y 0.
        at.setY(std::clamp(at.y() - host->height() / 2, 0, std::max(0, sheet.height() - host->height())));
        saveShots(folder, text("editor-sheet-zone-picker"), scheme, sheet, host, at);
        host->closeAs(PopoverCloseReason::program);
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace orvu::test
