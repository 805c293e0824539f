// The settings window as a user meets it: which tab a stored text opens,
// what a click stores, the window's own light or dark and theme, the pages'
// size and names, and the panes that other parts hand it.
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

constexpr const char* kStoredTab = "selectedSettingsTab";

class SettingsWindowTest : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    std::unique_ptr<SettingsWindow> make(bool systemIsDark = false) {
        SettingsWindow::Environment environment;
        environment.defaults = defaults;
        environment.systemIsDark = [this, systemIsDark] {
            ++desktopReads;
            return systemIsDark;
        };
        environment.makeSidebarPane = makeSidebarPane;
        environment.makeTasksPane = makeTasksPane;
        environment.makeDataAndSyncSections = makeDataAndSyncSections;
        return std::make_unique<SettingsWindow>(std::move(environment));
    }

    QString stored() const { return defaults->string(QString::fromLatin1(kStoredTab)).value_or(QString()); }

    static void click(QTabBar* tabs, SettingsTab tab) {
        const QRect rect = tabs->tabRect(static_cast<int>(tab));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, rect.center());
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    int desktopReads = 0;
    std::function<QWidget*(QWidget*)> makeSidebarPane;
    std::function<QWidget*(QWidget*)> makeTasksPane;
    std::function<QWidget*(QWidget*)> makeDataAndSyncSections;
};

TEST_F(SettingsWindowTest, AStoredTextOpensItsTabAndStaysStoredUntilAClick) {
    struct Case {
        const char* stored;
        SettingsTab opens;
    };
    const Case cases[] = {
        {"sidebar", SettingsTab::general},
        {"dataSync", SettingsTab::accounts},
        {"foo", SettingsTab::general},
        {"", SettingsTab::general},
        {"tasks", SettingsTab::tasks},
        {"General", SettingsTab::general},
        {"notifications", SettingsTab::notifications},
    };
    for (const Case& c : cases) {
        defaults->set(QString::fromLatin1(kStoredTab), QString::fromLatin1(c.stored));
        auto window = make();
        window->open(QString());
        EXPECT_EQ(window->currentTab(), c.opens) << c.stored;
        EXPECT_EQ(window->tabBar()->currentIndex(), static_cast<int>(c.opens)) << c.stored;
        EXPECT_EQ(stored(), QString::fromLatin1(c.stored)) << "reading writes nothing: " << c.stored;

        const SettingsTab other = c.opens == SettingsTab::focus ? SettingsTab::calendars : SettingsTab::focus;
        click(window->tabBar(), other);
        EXPECT_EQ(window->currentTab(), other) << c.stored;
        EXPECT_EQ(stored(), SettingsTabs::rawValue(other)) << c.stored;
    }
    EXPECT_FALSE(defaults->contains(QStringLiteral("appearanceMode")));
}

TEST_F(SettingsWindowTest, OpeningOnATabShowsItAndAnEmptyTabShowsTheLastOne) {
    auto window = make();
    window->open(QStringLiteral("accounts"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentTab(), SettingsTab::accounts);
    EXPECT_EQ(stored(), QStringLiteral("accounts"));

    click(window->tabBar(), SettingsTab::calendars);
    window->close();
    window->open(QString());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentTab(), SettingsTab::calendars);

    window->open(QStringLiteral("notifications"));
    EXPECT_EQ(window->currentTab(), SettingsTab::notifications);
    // A text naming no tab opens General and stores nothing.
    window->open(QStringLiteral("bogus"));
    EXPECT_EQ(window->currentTab(), SettingsTab::general);
    EXPECT_EQ(stored(), QStringLiteral("notifications"));
}

TEST_F(SettingsWindowTest, TheStoredAppearanceWinsOverTheDesktopReadOnceAtCreation) {
    struct Case {
        const char* mode;  // nullptr: never written
        bool desktopDark;
        ColorScheme expected;
    };
    const Case cases[] = {
        {"Light", true, ColorScheme::light}, {"Dark", false, ColorScheme::dark},
        {"Auto", true, ColorScheme::dark},   {"Auto", false, ColorScheme::light},
        {nullptr, true, ColorScheme::dark},  {"dusk", true, ColorScheme::dark},
    };
    for (const Case& c : cases) {
        defaults = UserDefaults::inMemory();
        if (c.mode) defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(c.mode));
        desktopReads = 0;
        auto window = make(c.desktopDark);
        window->open(QString());
        const char* label = c.mode ? c.mode : "(unset)";
        EXPECT_EQ(window->theme().scheme, c.expected) << label;
        EXPECT_EQ(window->palette().color(QPalette::Window), window->theme().palette.canvas) << label;
        const bool darkWindow = window->palette().color(QPalette::Window).lightness() < 128;
        EXPECT_EQ(darkWindow, c.expected == ColorScheme::dark) << label;
        EXPECT_EQ(desktopReads, 1) << label;
    }

    // A new choice recolours the open window at once; the desktop is not asked again.
    defaults = UserDefaults::inMemory();
    desktopReads = 0;
    auto window = make(true);
    window->open(QString());
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Light"));
    EXPECT_EQ(window->theme().scheme, ColorScheme::light);
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Auto"));
    EXPECT_EQ(window->theme().scheme, ColorScheme::dark);
    EXPECT_EQ(desktopReads, 1);
}

TEST_F(SettingsWindowTest, TheAppsChosenThemeFontAndScaleStayOutOfTheWindow) {
    defaults->set(QStringLiteral("appThemeID"), QStringLiteral("catppuccin"));
    defaults->set(QStringLiteral("appFontFamily"), QStringLiteral("helvetica"));
    defaults->set(QStringLiteral("appTextScale"), QStringLiteral("huge"));
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Dark"));
    auto window = make();
    window->open(QString());
    const AppTheme expected = AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                                AppTextScale::standard);
    EXPECT_EQ(window->theme(), expected);
    EXPECT_EQ(window->font().pixelSize(), AppTypography::standard().font(13, QFont::Normal).pixelSize());
    EXPECT_EQ(window->font().family(), AppTypography::standard().font(13, QFont::Normal).family());
}

TEST_F(SettingsWindowTest, PagesAreNamed588TallAsTheScreenAllowsIn680WideAndBuiltWhenFirstShown) {
    int tasksBuilt = 0;
    makeTasksPane = [&tasksBuilt](QWidget* parent) -> QWidget* {
        ++tasksBuilt;
        auto* pane = new QLabel(QStringLiteral("tasks pane"), parent);
        pane->setObjectName(QStringLiteral("tasksPane"));
        return pane;
    };
    auto window = make();
    window->open(QString());
    QApplication::processEvents();
    EXPECT_EQ(window->width(), SettingsWindow::kContentWidth);
    EXPECT_EQ(tasksBuilt, 0);
    EXPECT_EQ(window->pane(SettingsTab::tasks), nullptr);
    for (const SettingsTab tab : SettingsTabs::allCases) {
        click(window->tabBar(), tab);
        QWidget* page = window->page(tab);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible()) << SettingsTabs::rawValue(tab).toStdString();
        // 588 tall where the screen has room, else as tall as its free area lets it be.
        const int room = window->screen()->availableGeometry().height() -
                         (window->frameGeometry().height() - window->height()) -
                         (window->height() - page->height());
        EXPECT_GE(page->height(), std::min(588, room)) << SettingsTabs::rawValue(tab).toStdString();
        EXPECT_EQ(page->width(), 680) << SettingsTabs::rawValue(tab).toStdString();
        EXPECT_EQ(page->accessibleName(), QStringLiteral("settings-content-") + SettingsTabs::rawValue(tab));
        EXPECT_NE(window->pane(tab), nullptr);
        EXPECT_EQ(window->tabBar()->tabText(static_cast<int>(tab)), SettingsTabs::label(tab));
    }
    EXPECT_EQ(window->pane(SettingsTab::tasks)->objectName(), QStringLiteral("tasksPane"));
    click(window->tabBar(), SettingsTab::general);
    click(window->tabBar(), SettingsTab::tasks);
    EXPECT_EQ(tasksBuilt, 1) << "a pane is built once";
}

TEST_F(SettingsWindowTest, AccountsKeepsTheDataSectionsInItsClosedAdvancedGroup) {
    makeDataAndSyncSections = [](QWidget* parent) -> QWidget* {
        auto* sections = new QLabel(QStringLiteral("Sync"), parent);
        sections->setObjectName(QStringLiteral("dataAndSync"));
        return sections;
    };
    defaults->set(QString::fromLatin1(kStoredTab), QStringLiteral("dataSync"));
    auto window = make();
    window->open(QString());
    QApplication::processEvents();
    auto* accounts = qobject_cast<AccountsSettingsTab*>(window->pane(SettingsTab::accounts));
    ASSERT_NE(accounts, nullptr);
    auto* sections = accounts->findChild<QWidget*>(QStringLiteral("dataAndSync"));
    ASSERT_NE(sections, nullptr);
    EXPECT_FALSE(sections->isVisible());
    QTest::mouseClick(accounts->advanced()->toggle(), Qt::LeftButton, {}, QPoint(12, 8));
    EXPECT_TRUE(sections->isVisible());
    EXPECT_EQ(defaults->boolean(QStringLiteral("settingsAdvancedExpanded.accounts")),
              std::optional<bool>(true));
    EXPECT_EQ(stored(), QStringLiteral("dataSync")) << "expanding a group is no tab click";
}

TEST_F(SettingsWindowTest, CustomizeOpensTheSidebarPaneInAWindowModalSheetThatDoneCloses) {
    makeSidebarPane = [](QWidget* parent) -> QWidget* {
        auto* pane = new QLabel(QStringLiteral("sidebar pane"), parent);
        pane->setObjectName(QStringLiteral("sidebarPane"));
        return pane;
    };
    using Entry = RightSidebarLayout::Entry;
    defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                  RightSidebarLayout({Entry(RightSidebarWidget::pomodoro, true, 1),
                                      Entry(RightSidebarWidget::agenda, true, 1),
                                      Entry(RightSidebarWidget::tasks, false, 1)})
                      .rawValue());
    auto window = make();
    window->open(QStringLiteral("general"));
    QApplication::processEvents();
    auto* general = qobject_cast<GeneralSettingsTab*>(window->pane(SettingsTab::general));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->findChild<QLabel*>(QStringLiteral("sidebarSummary"))->text(),
              QStringLiteral("Focus · Agenda"));
    EXPECT_EQ(general->customizeButton()->text(), QStringLiteral("Customize…"));
    QAccessibleInterface* customize = QAccessible::queryAccessibleInterface(general->customizeButton());
    ASSERT_NE(customize, nullptr);
    EXPECT_EQ(customize->text(QAccessible::Name), QStringLiteral("Customize Right Sidebar"));

    QTest::mouseClick(general->customizeButton(), Qt::LeftButton);
    QDialog* sheet = general->sidebarSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->size(), QSize(520, 520));
    EXPECT_EQ(sheet->parentWidget(), window.get());
    EXPECT_EQ(sheet->palette().color(QPalette::Window), window->theme().palette.canvas);
    EXPECT_NE(sheet->findChild<QLabel*>(QStringLiteral("sidebarPane")), nullptr);

    // The sheet edits the same key: the summary follows.
    defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                  RightSidebarLayout({Entry(RightSidebarWidget::agenda, false, 1),
                                      Entry(RightSidebarWidget::tasks, false, 1),
                                      Entry(RightSidebarWidget::pomodoro, false, 1)})
                      .rawValue());
    EXPECT_EQ(general->findChild<QLabel*>(QStringLiteral("sidebarSummary"))->text(), QStringLiteral("None"));

    auto* done = sheet->findChild<QPushButton*>(QStringLiteral("sidebarSheetDone"));
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->isDefault());
    QTest::keyClick(sheet, Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(general->sidebarSheet(), nullptr);
}

TEST_F(SettingsWindowTest, WithoutTheirPartsThePanesShowTheirHeaderAndTheSheetAnEmptyForm) {
    auto window = make();
    window->open(QStringLiteral("general"));
    auto* general = qobject_cast<GeneralSettingsTab*>(window->pane(SettingsTab::general));
    ASSERT_NE(general, nullptr);
    general->showSidebarSheet();
    ASSERT_NE(general->sidebarSheet(), nullptr);
    EXPECT_NE(general->sidebarSheet()->findChild<SettingsForm*>(), nullptr);
    general->sidebarSheet()->reject();
    for (const SettingsTab tab : {SettingsTab::calendars, SettingsTab::notifications, SettingsTab::focus,
                                  SettingsTab::tasks, SettingsTab::accounts}) {
        window->open(SettingsTabs::rawValue(tab));
        EXPECT_NE(qobject_cast<SettingsForm*>(window->pane(tab)), nullptr)
            << SettingsTabs::rawValue(tab).toStdString();
    }
}

}  // namespace
}  // namespace orvu
