#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Shared/OpenSourceLicenses.h"

class QLabel;
class QPushButton;

namespace orvu {

class UserDefaults;

// The About window: Orvu's plain icon, its name, a tagline, the version and
// the build (selectable, so it can be copied), "Website" (only when the build
// has an https website) and "Licenses", which shows the open-source licences
// as a sheet over the window. 320 points wide and as tall as its content; it
// writes nothing, and nothing reopens it at the next launch.
//
// It draws light or dark as "appearanceMode" says (with Auto, as the
// desktop's scheme is), like the settings window, and shows the icon of the
// stored "appIconStyle": both read again each time it is presented, when
// either key is written and on refreshLook(). Main thread only.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "about";
    static constexpr int kWidth = 320;
    static constexpr int kIconSize = 128;
    // What shows when the application gives no version or build.
    static constexpr const char* kFallbackName = "Orvu";
    static constexpr const char* kFallbackVersion = "0.0.1";
    static constexpr const char* kFallbackBuild = "0";

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The desktop's scheme, asked each time the look is read (absent: light).
        std::function<bool()> systemIsDark;
        // The plain application icon of the chosen style for a light or dark
        // window (absent, or a null image: the application's window icon).
        std::function<QImage(bool dark)> icon;
        // Shown verbatim; empty gives the fallbacks above.
        QString name;
        QString version;
        QString build;
        // The product website; "Website" shows only for an https address.
        QUrl website;
        // Opens the website (absent: the desktop's browser, https only).
        std::function<void(const QUrl&)> openLink;
        // What the licences sheet lists (absent: the bundled licences).
        std::optional<QList<OpenSourceLicense>> licenses;
    };

    explicit AboutWindow(Environment environment, QWidget* parent = nullptr);
    ~AboutWindow() override;

    // Shows the window, raised above the window it belongs to and active; a
    // window not on screen opens centred on that window.
    void present();
    // Reads the scheme and the icon style again: for a change of the
    // desktop's scheme while the window is open.
    void refreshLook();

    // The licences sheet, while it shows (null otherwise).
    OpenSourceLicensesView* licensesSheet() const { return m_licensesSheet; }
    void showLicenses();

    QLabel* iconView() const { return m_icon; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* versionValue() const { return m_version; }
    QLabel* buildValue() const { return m_build; }
    // Hidden when the build has no https website.
    QPushButton* websiteButton() const { return m_website; }
    QPushButton* licensesButton() const { return m_licenses; }
    const AppTheme& theme() const { return m_theme; }

    // The address "Website" opens: `website` when it is https with a host, else empty.
    static QUrl shownWebsite(const QUrl& website);

private:
    void applyTheme();
    void refreshIcon();
    void fitHeight();

    Environment m_env;
    // The scheme and style the shown icon was drawn for.
    std::optional<std::pair<bool, QString>> m_iconDrawnFor;
    AppTheme m_theme;
    QLabel* m_icon = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_tagline = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_build = nullptr;
    QList<QLabel*> m_captions;
    QPushButton* m_website = nullptr;
    QPushButton* m_licenses = nullptr;
    QPointer<OpenSourceLicensesView> m_licensesSheet;
};

}  // namespace orvu
