// The right-sidebar sheet and the tasks pane for a person to look at, light
// and dark, at scales 1 and 2: ORVU_SCREENSHOT_DIR=docs/screenshots writes
// them to docs/screenshots/settings-shell/pane-*.png.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsTab.h"
#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

AppTheme themeFor(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

class PaneScreenshotsTest : public ::testing::Test {
protected:
    void save(QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    QTemporaryDir temporary;
    QString folder = test::screenshotFolder(temporary, QStringLiteral("settings-shell"));
};

TEST_F(PaneScreenshotsTest, SidebarSheet) {
    using Entry = RightSidebarLayout::Entry;
    const auto defaults = UserDefaults::inMemory();
    // Focus moved above the hidden Tasks, the agenda switched on.
    defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                  RightSidebarLayout({Entry(RightSidebarWidget::agenda, true, 1),
                                      Entry(RightSidebarWidget::pomodoro, true, 1),
                                      Entry(RightSidebarWidget::tasks, false, 1)})
                      .rawValue());
    for (const Shot& shot : kShots) {
        const AppTheme theme = themeFor(shot.scheme);
        // The sheet as the general pane presents it: the pane, a divider and "Done".
        QDialog sheet;
        sheet.setPalette(themedPalette(sheet.palette(), theme, theme.palette.canvas));
        sheet.setFixedSize(520, 520);
        auto* column = new QVBoxLayout(&sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new SidebarSettingsTab(SidebarSettingsTab::Environment{defaults}, &sheet), 1);
        auto* divider = new QFrame(&sheet);
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setForegroundRole(QPalette::Mid);
        column->addWidget(divider);
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(12, 12, 12, 12);
        buttons->addStretch(1);
        auto* done = new QPushButton(QStringLiteral("Done"), &sheet);
        done->setDefault(true);
        buttons->addWidget(done);
        column->addLayout(buttons);
        save(sheet, QStringLiteral("pane-sidebar-sheet-%1").arg(shot.name));
    }
}

TEST_F(PaneScreenshotsTest, TasksPane) {
    QTemporaryDir storeDir;
    const auto container = ModelContainer::open(StoreConfiguration::file(storeDir.filePath("orvu.store")),
                                                OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    {
        ModelContext writer(container);
        const struct {
            const char *googleID, *account, *title;
            bool shows;
        } lists[] = {
            {"w1", "ada@work.example", "Sprint 10", true}, {"w2", "ada@work.example", "Sprint 9", true},
            {"w3", "ada@work.example", "Reviews", false},  {"h1", "ada.home@x.example", "Groceries", true},
            {"h2", "ada.home@x.example", "Garden", false},
        };
        for (const auto& list : lists)
            writer.insert(std::make_shared<TaskList>(list.googleID, list.account, list.title, std::nullopt,
                                                     list.shows));
        writer.save();
    }
    const auto defaults = UserDefaults::inMemory();
    defaults->set("accounts", QStringList{"ada@work.example", "ada.home@x.example"});
    defaults->set(QString::fromLatin1(TaskDisplayPreferences::defaultListKey), "w2");
    AuthenticationService::Environment auth;
    auth.clock = std::make_shared<ManualClock>();
    auth.defaults = defaults;
    auth.keychain = makeInMemoryKeychain();
    const auto authentication = AuthenticationService::create(auth);
    authentication->setDisplayName("Ada at Work", "ada@work.example");
    NotificationCenter center;

    for (const Shot& shot : kShots) {
        const AppTheme theme = themeFor(shot.scheme);
        QWidget page;
        page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
        page.setAutoFillBackground(true);
        page.resize(680, 760);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        TasksSettingsTab::Environment environment;
        environment.defaults = defaults;
        environment.container = [container] { return container; };
        environment.authentication = authentication;
        environment.notifications = &center;
        column->addWidget(new TasksSettingsTab(std::move(environment), &page));
        save(page, QStringLiteral("pane-tasks-%1").arg(shot.name));
    }
}

}  // namespace
}  // namespace orvu
