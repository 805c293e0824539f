/*
 * Keeps a tab bar, a stack of pages and a stored preference on the same tab. A click stores its
 * tab, a write to the preference comes back through UserDefaults::changed, and both lead to
 * selectTab(), which moves the bar, builds the pane if it is still missing and then turns to its
 * page. The appearance key arrives by the same signal and leads to applyTheme(). The panes come
 * from the factories in the environment, with built-in ones where a factory is absent or gives
 * null.
 */
#include "orvu_Calendar/Settings/SettingsWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppearanceMode.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Shared/PopupColours.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Shared/WindowPlacement.h"

namespace orvu {

namespace {

constexpr double kTabIconSize = 16;
constexpr double kWindowFontSize = 13;

// The enum's value is the index into the tab bar, the page stack, m_panes and the icons.
// SettingsTabs::allCases has to list the tabs in the enum's order, because it turns an index back
// into a tab.
int indexOf(SettingsTab tab) {
    return static_cast<int>(tab);
}

QString pageName(SettingsTab tab) {
    return QStringLiteral("settings-content-") + SettingsTabs::rawValue(tab);
}

// The pane of a tab whose own part has not landed: its header alone.
QWidget* headerOnlyPane(SettingsTab tab, QWidget* parent) {
    const char* description = "";
    switch (tab) {
        case SettingsTab::calendars:
            description =
                QT_TRANSLATE_NOOP("Settings", "Which calendars Orvu shows and how new events start.");
            break;
        case SettingsTab::notifications:
            description =
                QT_TRANSLATE_NOOP("Settings", "Alerts for events, invitations and the time to leave.");
            break;
        case SettingsTab::focus:
            description =
                QT_TRANSLATE_NOOP("Settings", "Focus sessions, breaks and the desktop's focus mode.");
            break;
        case SettingsTab::tasks:
            description =
                QT_TRANSLATE_NOOP("Settings", "Your task lists and how tasks show in the calendar.");
            break;
        // makePane() does not come here with these two, as both of its cases return a pane of
        // their own.
        case SettingsTab::general:
        case SettingsTab::accounts:
            break;
    }
    auto* form = new SettingsForm(parent);
    form->addRow(new SettingsScrollableHeader(SettingsTabs::label(tab),
                                              QCoreApplication::translate("Settings", description),
                                              SettingsTabs::symbolName(tab)));
    return form;
}

}  // namespace

SettingsWindow::SettingsWindow(Environment environment, QWidget* parent)
    : QWidget(parent, Qt::Window), m_env(std::move(environment)) {
    setObjectName(QString::fromLatin1(kObjectName));
    // Closing this window does not end the application, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Its sheets, alerts and popups show in its colours.
    PopupColours::shareColoursWithOwnWindows(this);
    m_systemIsDark = m_env.systemIsDark && m_env.systemIsDark();
    setFixedWidth(kContentWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    m_pages = new QStackedWidget(this);
    for (const SettingsTab tab : SettingsTabs::allCases) {
        m_tabs->addTab(SettingsTabs::label(tab));
        auto* page = new QWidget(m_pages);
        page->setObjectName(pageName(tab));
        page->setAccessibleName(pageName(tab));
        page->setMinimumHeight(kPageLowestHeight);
        auto* holder = new QVBoxLayout(page);
        holder->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(page);
    }
    column->addWidget(m_tabs, 0, Qt::AlignHCenter);
    column->addWidget(m_pages, 1);
    // A first estimate from the tab bar's size hint; open() corrects it once the real heights are
    // known.
    resize(kContentWidth, m_tabs->sizeHint().height() + kPageMinimumHeight);

    // Connected after the tabs are added: the first addTab() makes index 0 current and emits
    // currentChanged, which would otherwise store General over the user's choice.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(SettingsTabs::allCases.size())) return;
        const SettingsTab tab = SettingsTabs::allCases[static_cast<size_t>(index)];
        // m_selecting is set while selectTab() moves the bar itself, so only a change made on the
        // bar by the user is stored.
        if (!m_selecting && m_env.defaults)
            m_env.defaults->set(QString::fromLatin1(kSelectedTabKey), SettingsTabs::rawValue(tab));
        selectTab(tab);
    });
    // Without defaults the window still switches tabs, but nothing is stored or followed.
    if (m_env.defaults)
        connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(AppearanceModes::storageKey)) applyTheme();
            if (key == QLatin1String(kSelectedTabKey)) followStoredTab();
        });
    // The theme comes first, so that the first pane, built by followStoredTab(), is created with
    // the window's palette and font already set.
    applyTheme();
    followStoredTab();
    auto* closeKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    closeKey->setObjectName(QStringLiteral("settingsCloseShortcut"));
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

SettingsWindow::~SettingsWindow() = default;

// Escape held with Shift, Ctrl or Alt is passed on to QWidget. The keypad flag is masked out, so
// it alone does not stop the window from closing.
void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    // An Escape that no field, list or sheet of the window took for itself.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A text that fromRawValue() does not know counts as automatic, and only the mode together with
// the desktop's scheme decides between light and dark.
AppTheme SettingsWindow::windowTheme(const UserDefaults* defaults, bool systemIsDark) {
    const QString stored =
        defaults ? defaults->string(QString::fromLatin1(AppearanceModes::storageKey)).value_or(QString())
                 : QString();
    const AppearanceMode mode = AppearanceModes::fromRawValue(stored).value_or(AppearanceMode::automatic);
    const ColorScheme scheme =
        AppearanceModes::effectiveScheme(mode, systemIsDark ? ColorScheme::dark : ColorScheme::light);
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

void SettingsWindow::applyTheme() {
    const AppTheme theme = windowTheme(m_env.defaults.get(), m_systemIsDark);
    m_theme = theme;
    // Starts from the application's palette each time, not from the window's own, so no colour of
    // the previous theme carries over.
    setPalette(themedPalette(QGuiApplication::palette(), theme, theme.palette.canvas));
    setAutoFillBackground(true);
    setFont(theme.typography.font(kWindowFontSize, QFont::Normal));
    // The tab icons only when the symbol set has all of them.
    std::array<QIcon, SettingsTabs::allCases.size()> icons;
    // All icons are made before the first is set, because one missing symbol leaves every tab
    // without an icon. They are drawn in the theme's text colour, so each change of theme makes
    // them again.
    bool complete = true;
    for (const SettingsTab tab : SettingsTabs::allCases) {
        icons[static_cast<size_t>(indexOf(tab))] =
            symbolIcon(SettingsTabs::symbolName(tab), kTabIconSize, theme.palette.textPrimary);
        complete = complete && !icons[static_cast<size_t>(indexOf(tab))].isNull();
    }
    for (const SettingsTab tab : SettingsTabs::allCases)
        m_tabs->setTabIcon(indexOf(tab), complete ? icons[static_cast<size_t>(indexOf(tab))] : QIcon());
}

void SettingsWindow::followStoredTab() {
    const QString stored =
        m_env.defaults ? m_env.defaults->string(QString::fromLatin1(kSelectedTabKey)).value_or(QString())
                       : QString();
    selectTab(SettingsTabs::fromStoredValue(stored));
}

void SettingsWindow::selectTab(SettingsTab tab) {
    // When the index changes, setCurrentIndex() emits currentChanged at once and the handler calls
    // selectTab() a second time. The flag keeps that handler from storing the tab, which is how an
    // older text such as "sidebar" stays stored. The inner call does the whole switch and the
    // outer one then repeats it without effect.
    m_selecting = true;
    m_tabs->setCurrentIndex(indexOf(tab));
    m_selecting = false;
    // Built before the page is turned to, so the page does not show up empty.
    buildPane(tab);
    m_pages->setCurrentIndex(indexOf(tab));
    setWindowTitle(SettingsTabs::label(tab));
}

void SettingsWindow::open(const QString& tab, const QWidget* over) {
    if (!tab.isEmpty()) {
        const std::optional<SettingsTab> named = SettingsTabs::fromRawValue(tab);
        // Only a text that names a tab is stored; any other shows General and leaves the
        // preference alone.
        if (named && m_env.defaults)
            m_env.defaults->set(QString::fromLatin1(kSelectedTabKey), SettingsTabs::rawValue(*named));
        selectTab(named.value_or(SettingsTab::general));
    }
    // Read before show(), since the window is visible afterwards and the second placement below
    // depends on the earlier state.
    const bool opening = !isVisible();
    if (opening) {
        WindowPlacement::fitToScreen(this, over);
        WindowPlacement::centreOver(this, over);
    }
    QWidget::show();
    // Once shown, the tab bar's own height and the frame the window system
    // gave it are known: the pages open 588 tall, and the window fits and
    // centres again with them.
    if (opening) {
        // Done only at the first opening, so a height the user chose later survives closing and
        // reopening. If the window is 628 tall and its pages got 596, it becomes 628 + 588 - 596 =
        // 620: the 32 for the bar stays and the pages get 588. The fit to the screen has to
        // follow, because this resize may make the window too tall again.
        if (!m_sized) {
            m_sized = true;
            resize(width(), height() + kPageMinimumHeight - m_pages->height());
        }
        WindowPlacement::fitToScreen(this, over);
        WindowPlacement::centreOver(this, over);
    }
    // A window already on screen keeps its place and size and is only brought to the front.
    raise();
    activateWindow();
}

SettingsTab SettingsWindow::currentTab() const {
    const int index = m_pages->currentIndex();
    // A stack without pages has the index -1, which must not reach the array.
    return index < 0 ? SettingsTab::general : SettingsTabs::allCases[static_cast<size_t>(index)];
}

QWidget* SettingsWindow::page(SettingsTab tab) const {
    return m_pages->widget(indexOf(tab));
}

QWidget* SettingsWindow::pane(SettingsTab tab) const {
    return m_panes[static_cast<size_t>(indexOf(tab))];
}

void SettingsWindow::buildPane(SettingsTab tab) {
    // A reference into m_panes, so the assignment below fills the tab's slot and later calls
    // return early. The page owns the pane through Qt's parent link and the array merely points to
    // it, so a pane must not be deleted while the window is in use.
    QWidget*& slot = m_panes[static_cast<size_t>(indexOf(tab))];
    if (slot) return;
    QWidget* holder = page(tab);
    slot = makePane(tab, holder);
    holder->layout()->addWidget(slot);
}

QWidget* SettingsWindow::makePane(SettingsTab tab, QWidget* parent) {
    // Treats an absent factory and one that returns null alike, so each case below can go on to
    // its fallback.
    const auto fromFactory = [parent](const std::function<QWidget*(QWidget*)>& factory) -> QWidget* {
        return factory ? factory(parent) : nullptr;
    };
    switch (tab) {
        case SettingsTab::general: {
            if (QWidget* pane = fromFactory(m_env.makeGeneralPane)) return pane;
            // The fallback gets only the preferences and the factory for the part it hosts, not
            // the services a full pane may use.
            GeneralSettingsTab::Environment general;
            general.defaults = m_env.defaults;
            general.makeSidebarPane = m_env.makeSidebarPane;
            return new GeneralSettingsTab(std::move(general), parent);
        }
        case SettingsTab::accounts: {
            if (QWidget* pane = fromFactory(m_env.makeAccountsPane)) return pane;
            AccountsSettingsTab::Environment accounts;
            accounts.defaults = m_env.defaults;
            accounts.makeDataAndSyncSections = m_env.makeDataAndSyncSections;
            return new AccountsSettingsTab(std::move(accounts), parent);
        }
        // From here on a case without a pane leaves the switch and ends at the header-only pane,
        // so buildPane() still gets a widget to add.
        case SettingsTab::tasks:
            if (QWidget* pane = fromFactory(m_env.makeTasksPane)) return pane;
            break;
        case SettingsTab::calendars:
            if (QWidget* pane = fromFactory(m_env.makeCalendarsPane)) return pane;
            break;
        case SettingsTab::notifications:
            if (QWidget* pane = fromFactory(m_env.makeNotificationsPane)) return pane;
            break;
        case SettingsTab::focus:
            if (QWidget* pane = fromFactory(m_env.makeFocusPane)) return pane;
            break;
    }
    return headerOnlyPane(tab, parent);
}

}  // namespace orvu
