// The tray panel's quick-add row for a person to look at, light and dark, at
// scales 1 and 2: a sentence read by the real editor model whose time
// overlaps a stored event (a warning notice under the tokens), and a
// sentence typed while the store is still opening (the warning alone). With
// ORVU_SCREENSHOT_DIR set the PNGs land in its "tray-quick-add" folder:
//   scripts/screenshots 'MenuBarQuickAddScreenshots*'
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "../../Editor/EditorModelFixture.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"

namespace orvu::test {
namespace {

class MenuBarQuickAddScreenshots : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        auto standup = timed("standup", warsaw("2026-03-05T19:00:00"), warsaw("2026-03-05T20:00:00"));
        standup.title = QStringLiteral("Design standup");
        storeEvent(standup);
    }
    void TearDown() override {
        setCurrentLocaleForTesting(std::nullopt);
        EditorModelTest::TearDown();
    }

    // The row on a stand-in of the panel's backdrop, with `sentence` typed and read.
    std::unique_ptr<QWidget> row(const AppTheme& theme, const QString& sentence, bool storeOpen) {
        auto backdrop = std::make_unique<QWidget>();
        QPalette palette = backdrop->palette();
        palette.setColor(QPalette::Window, theme.palette.surfaceElevated);
        backdrop->setPalette(palette);
        backdrop->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(backdrop.get());
        layout->setContentsMargins(0, 4, 0, 4);
        MenuBarQuickAddView::Services services;
        services.clock = clock;
        services.defaults = m_defaults;
        services.makeModel = MenuBarQuickAddView::editorModelFactory(
            [this, storeOpen] { return storeOpen ? shared : nullptr; }, [this] { return environment(); });
        if (!storeOpen)
            services.writeReadiness = [] {
                return std::optional<QString>(
                    QStringLiteral("Orvu is still opening its calendar store. Try again in a moment."));
            };
        auto* view = new MenuBarQuickAddView(true, calendarList(), std::move(services), backdrop.get());
        view->setTheme(theme);
        layout->addWidget(view);
        backdrop->resize(MenuBarQuickAddView::kDefaultWidth, 40);
        backdrop->show();
        QTest::keyClicks(view->field(), sentence);
        clock->advance(MenuBarQuickAddView::kDebounce);
        QApplication::processEvents();
        EXPECT_TRUE(view->shownPreview());
        backdrop->adjustSize();
        backdrop->resize(MenuBarQuickAddView::kDefaultWidth, backdrop->sizeHint().height());
        view->field()->setCursorPosition(0);
        return backdrop;
    }

    void save(QWidget& widget, const QString& name) {
        QApplication::processEvents();
        const QString failed = saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    QTemporaryDir temporary;
    QString folder = screenshotFolder(temporary, QStringLiteral("tray-quick-add"));
};

TEST_F(MenuBarQuickAddScreenshots, PreviewWithAWarning) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        auto overlap = row(theme, QStringLiteral("Book club thursday 7:30pm with kim@y.example"), true);
        save(*overlap, "quick-add-overlap-" + suffix);
        auto opening = row(theme, QStringLiteral("Book club thursday 7:30pm"), false);
        save(*opening, "quick-add-store-opening-" + suffix);
    }
}

}  // namespace
}  // namespace orvu::test
