#pragma once

#include <QtCore/QDate>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuDateIcon/AppIconStyle.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

class Clock;
class DesktopColorScheme;
class DateIconRenderer;
class SessionPresenceSource;
class UserDefaults;

// Keeps Orvu's icon showing today's date (or the plain icon) in the style
// the user chose, light or dark, while Orvu runs: it sets the windows' icon
// and hands the tray its small images. It also announces the choice to
// orvu-date-icon, which keeps the installed icon file current while Orvu is
// closed: at its first update and whenever (style, shows date) changes.
//
// When what the icon shows changes under an unchanged choice (a new day, the
// other appearance), it has orvu-date-icon update the icon file too, so the
// launcher's icon never shows the day before while Orvu runs.
//
// It refreshes on "orvu.calendarDayChanged", on resume from sleep, on a
// change of the desktop's colour scheme (the scheme's notice or the
// application's activation) and on a change of "appIconStyle" or "appIconShowsDate";
// the icon is set only when the style, the day or the appearance changed.
// A tile that cannot be drawn restores the application's own icon; the
// state is still kept, so the same state is not tried again.
//
// Main thread only. The application owns one for the run.
//
//   DateIcon icon({.clock = clock, .defaults = defaults, .presence = &presence});
//   icon.start();
class DateIcon : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kStyleKey = "appIconStyle";
    static constexpr const char* kShowsDateKey = "appIconShowsDate";
    // The tray's image sizes in pixels.
    static constexpr int kTraySizes[] = {22, 32, 48};

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        // Resume from sleep refreshes (absent: not watched).
        SessionPresenceSource* presence = nullptr;
        // The desktop's scheme, followed on its changes (absent: light).
        DesktopColorScheme* colorScheme = nullptr;
        // Takes the place of `colorScheme`'s answer where set.
        std::function<bool()> isDark;
        // Runs orvu-date-icon --choice (absent: the program beside this one).
        std::function<void(const AppIconChoice&)> announce;
        // Runs orvu-date-icon --update, so the installed icon file follows a
        // new day or appearance under an unchanged choice (absent: the
        // program beside this one).
        std::function<void()> updateIconFile;
        // Sets the application's icon (absent: QGuiApplication::setWindowIcon
        // and the tray's dated icon).
        std::function<void(const QIcon&)> setIcon;
        // Absent: a renderer for each refresh and each plainIconImage(),
        // kept no longer than that call.
        DateIconRenderer* renderer = nullptr;
    };

    // What the icon shows: the style, the day for a date tile (none for the
    // plain one) and the appearance.
    struct Shown {
        AppIconStyle style = AppIconStyle::modern;
        std::optional<QDate> day;
        bool dark = false;
        bool operator==(const Shown&) const = default;
    };

    explicit DateIcon(Environment environment, QObject* parent = nullptr);
    ~DateIcon() override;

    // "appIconShowsDate" true and "appIconStyle" "modern".
    static void registerDefaults(UserDefaults& defaults);
    // The stored choice: the style only when the text is exactly a style's
    // word (else modern), the date unless the flag is false.
    static AppIconChoice storedChoice(const UserDefaults& defaults);

    // Installs the observers once and refreshes.
    void start();
    // Reads the choice, the day and the appearance; announces a changed
    // choice and sets the icon when what it shows changed.
    void refresh();

    std::optional<Shown> shown() const { return m_shown; }
    std::optional<AppIconChoice> announcedChoice() const { return m_announced; }
    // The tray's images of the icon shown (22, 32 and 48 px); empty before
    // the first refresh or when no tile could be drawn.
    const std::vector<QImage>& trayImages() const { return m_trayImages; }

    // The plain icon of a style (absent: the stored one) in an appearance
    // (absent: the desktop's), for the views that show Orvu's icon; the
    // application's own icon when no tile can be drawn.
    QImage plainIconImage(std::optional<AppIconStyle> style = std::nullopt,
                          std::optional<bool> dark = std::nullopt) const;

    // The program that remembers the choice: orvu-date-icon beside this
    // program (installed), else in the build's tools folder; empty when neither exists.
    static QString updaterPath();
    // The application's own icon, for when no tile can be drawn.
    static QIcon applicationIcon();

Q_SIGNALS:
    // The icon was set (a new tile, or the application's icon).
    void iconChanged();

private:
    bool isDark() const;
    QDate today() const;
    void announce(const AppIconChoice& choice);
    void updateIconFile();

    Environment m_env;
    NotificationCenter* m_notifications;
    std::vector<NotificationCenter::Token> m_tokens;
    std::vector<QMetaObject::Connection> m_connections;
    bool m_started = false;
    bool m_wasAsleep = false;
    std::optional<AppIconChoice> m_announced;
    std::optional<Shown> m_shown;
    std::vector<QImage> m_trayImages;
};

}  // namespace orvu
