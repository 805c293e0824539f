#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <optional>

struct _GSettings;

namespace orvu {

// The desktop's do-not-disturb while Orvu's Focus is on. GNOME: the
// "show-banners" key of org.gnome.desktop.notifications (only when that
// schema is installed) is turned off, and turned on again only while the
// value is still the one Orvu wrote: Orvu turned it off, and nobody has
// changed the key since. A change by anyone else (the user turning banners
// on, or on and off again) while Orvu holds the key lets go of it, and the
// banners stay as they were set. That Orvu holds the key is kept in a 0600
// state file, so a run that was killed is mended by reconcile() at the next
// start, which turns banners on only when they are still off. KDE (any
// notification server that has them): Inhibit on
// org.freedesktop.Notifications, UnInhibit with its cookie; a server without
// them is left alone. Main thread only (GSettings tells of changes on the
// main context); nothing here ever throws.
class DesktopDoNotDisturb : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kSchema = "org.gnome.desktop.notifications";
    static constexpr const char* kShowBannersKey = "show-banners";

    struct Environment {
        // Empty: <XdgPaths::orvuConfigDir()>/system-focus-state.json.
        QString stateFile;
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The desktop entry named in the inhibition: the installed entry's id.
        QString desktopEntry = QStringLiteral("app.quillet.orvu");
    };

    explicit DesktopDoNotDisturb(Environment environment, QObject* parent = nullptr);
    // Leaves the desktop as it is: the state file lets the next start mend it.
    ~DesktopDoNotDisturb() override;

    // On: banners off, notifications inhibited. Off: both restored. Repeating
    // the current state does nothing.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Switches off at once, waiting briefly for the server's answer (quitting).
    void deactivateNow();
    // Turns banners on again when the state file says a run that ended
    // without switching off had turned them off.
    void reconcile();

    bool hasBannerSetting() const { return m_settings != nullptr; }
    const QString& stateFile() const { return m_stateFile; }

private:
    static void bannersChanged(_GSettings* settings, char* key, void* self);
    void turnBannersOff();
    void restoreBanners();
    bool stateSaysTurnedOff() const;
    void writeState(bool turnedOff);
    void inhibit();
    void unInhibit(bool wait);

    QString m_stateFile;
    QDBusConnection m_bus;
    QString m_desktopEntry;
    _GSettings* m_settings = nullptr;
    unsigned long m_changedHandler = 0;
    bool m_writingBanners = false;  // the key's change signals are Orvu's own
    bool m_active = false;
    std::optional<uint> m_cookie;
    bool m_inhibitPending = false;
};

}  // namespace orvu
