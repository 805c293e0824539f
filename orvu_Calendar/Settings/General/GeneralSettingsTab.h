#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "orvu_Calendar/Settings/General/GeneralSettingsModel.h"
#include "orvu_Calendar/Settings/SettingsForm.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace orvu {

class AppIconOptionButton;
class DateIconRenderer;
class SettingsAdvanced;
class SettingsLabel;
class SettingsSection;

// The settings window's General pane, top to bottom: the header; "Appearance"
// (the Auto / Light / Dark segments, the theme picker over the themes the
// effective scheme offers, the six text sizes, and the "Icon" row with the
// modern and classic icons drawn by the dated-icon renderer for today, the
// date switch and the effective scheme); "Right Sidebar" (the names of the
// widgets the sidebar shows, " · " between them, "None" for none, and
// "Customize…", which opens the right-sidebar pane in a 520 × 520
// window-modal sheet closed by its default button "Done"); the tray item's
// switches and "Run in the background at login"; and the "Advanced" group
// ("settingsAdvancedExpanded.general") with "Typography & Language",
// "Widgets", "Contacts" and "Privacy".
//
// GeneralSettingsModel does the writing and the follow-ups; the controls
// show what it reads and follow every write of their keys, and are set
// without writing, so building the pane writes nothing. Each time the pane is
// shown it runs the model's syncOnAppear(); each change of its palette (the
// window's scheme) the theme check. Main thread only.
class GeneralSettingsTab : public SettingsForm {
    Q_OBJECT
public:
    static inline constexpr QSize kSidebarSheetSize{520, 520};
    static constexpr int kSheetInset = 12;
    static constexpr int kIconDividerHeight = 72;
    static constexpr const char* kAdvancedPane = "general";

    struct Environment : GeneralSettingsModel::Environment {
        // The right-sidebar pane the sheet shows (absent: an empty form).
        std::function<QWidget*(QWidget* parent)> makeSidebarPane;
        // Draws the icon previews (absent: the process's renderer).
        DateIconRenderer* renderer = nullptr;
        // Opens a link in the browser (absent: the desktop's handler).
        std::function<void(const QUrl&)> openUrl;
    };

    explicit GeneralSettingsTab(Environment environment, QWidget* parent = nullptr);
    ~GeneralSettingsTab() override;

    GeneralSettingsModel& model() const { return *m_model; }

    QString sidebarSummary() const;
    QPushButton* customizeButton() const { return m_customize; }
    // The sheet while it is open; null otherwise.
    QDialog* sidebarSheet() const { return m_sheet; }
    void showSidebarSheet();

    QAbstractButton* appearanceSegment(AppearanceMode mode) const;
    QComboBox* themePicker() const { return m_theme; }
    QAbstractButton* textSizeSegment(AppTextScale scale) const;
    AppIconOptionButton* iconOption(AppIconStyle style) const;
    // The "Icon" row's help text.
    QString iconHelp() const;

    // The tray section's switches, in their order.
    enum class TraySwitch { showItem, showDate, showCountdown, showEventTitle, iconShowsDate };
    QCheckBox* traySwitch(TraySwitch which) const;
    // "Run in the background at login"; hidden without a login entry.
    QCheckBox* autostartSwitch() const { return m_autostart; }
    QLabel* autostartError() const { return m_autostartError; }

    SettingsAdvanced* advanced() const { return m_advanced; }
    QComboBox* fontPicker() const { return m_font; }
    QComboBox* languagePicker() const { return m_language; }
    // "Restart Orvu to apply the language change."; hidden until a change.
    QWidget* restartHint() const { return m_restartHint; }
    QCheckBox* widgetsThemeSwitch() const { return m_widgetsTheme; }
    QCheckBox* localContactsSwitch() const { return m_localContacts; }
    QCheckBox* crashReportsSwitch() const { return m_crashReports; }
    QCheckBox* usageCountsSwitch() const { return m_usageCounts; }
    QCheckBox* liveUpdatesSwitch() const { return m_liveUpdates; }
    // "Privacy Policy"; hidden without an https address.
    QPushButton* privacyPolicyLink() const { return m_privacyLink; }

    // The tray section's title ("Tray and App Icon" in the desktop's words).
    static QString traySectionTitle();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildAppearance();
    void buildTray();
    void buildAdvanced();
    void refresh();
    void refreshSummary();
    void refreshPreviews();
    QImage preview(AppIconStyle style, bool dark);

    Environment m_env;
    GeneralSettingsModel* m_model = nullptr;
    bool m_built = false;
    bool m_refreshing = false;

    SettingsSection* m_appearanceSection = nullptr;
    std::array<QAbstractButton*, 3> m_appearance{};
    QComboBox* m_theme = nullptr;
    std::array<QAbstractButton*, 6> m_textSizes{};
    SettingsLabel* m_iconLabel = nullptr;
    std::array<AppIconOptionButton*, 2> m_iconOptions{};
    QDate m_previewDay;

    QLabel* m_summary = nullptr;
    QPushButton* m_customize = nullptr;
    QPointer<QDialog> m_sheet;

    SettingsSection* m_traySection = nullptr;
    std::array<QCheckBox*, 5> m_tray{};
    QCheckBox* m_autostart = nullptr;
    QLabel* m_autostartError = nullptr;

    SettingsAdvanced* m_advanced = nullptr;
    SettingsSection* m_typographySection = nullptr;
    QComboBox* m_font = nullptr;
    QComboBox* m_language = nullptr;
    QWidget* m_restartHint = nullptr;
    QCheckBox* m_widgetsTheme = nullptr;
    QCheckBox* m_localContacts = nullptr;
    SettingsSection* m_privacySection = nullptr;
    QCheckBox* m_crashReports = nullptr;
    QCheckBox* m_usageCounts = nullptr;
    QCheckBox* m_liveUpdates = nullptr;
    QPushButton* m_privacyLink = nullptr;
};

}  // namespace orvu
