#pragma once

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <optional>

#include "OrvuDesktop/SettingsPortal.h"

namespace orvu {

// Whether the desktop asks applications for less motion: the one answer
// every animated view of Orvu follows.
//
// Read from each place a Linux desktop keeps the choice, and "reduced" when
// any of them asks for it:
// - the XDG settings portal's standard key "org.freedesktop.appearance"
//   "reduced-motion" (1 reduced; 0 and unknown numbers no preference);
// - what GNOME's portal backend carries of GSettings,
//   "org.gnome.desktop.interface" "enable-animations" (false: reduced);
// - what KDE's portal backend carries of kdeglobals, "org.kde.kdeglobals.KDE"
//   "AnimationDurationFactor" (0: reduced);
// - and where no portal gives KDE's factor, kdeglobals itself
//   ($XDG_CONFIG_HOME/kdeglobals, group [KDE]).
// Every source is followed live: the portal's SettingChanged (taken only
// from the portal name's current owner) and kdeglobals being rewritten.
//
// The portal is read while the object is made, blocking for at most
// kReadTimeoutMs per key, so the first answer is already the desktop's.
// Main thread only; `isReducedChanged` is emitted only when the answer
// changes.
//
//   DesktopReduceMotion motion;   // the session bus, the user's kdeglobals
//   connect(&motion, &DesktopReduceMotion::isReducedChanged, view, &View::restyle);
class DesktopReduceMotion : public QObject {
    Q_OBJECT

public:
    static inline const QString& kPortalService = settings_portal::kService;
    static inline const QString& kPortalPath = settings_portal::kPath;
    static inline const QString& kSettingsInterface = settings_portal::kInterface;
    static inline const QString& kAppearanceNamespace = settings_portal::kAppearanceNamespace;
    static inline const QString kReducedMotionKey = QStringLiteral("reduced-motion");
    static inline const QString kGnomeInterfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
    static inline const QString kGnomeAnimationsKey = QStringLiteral("enable-animations");
    static inline const QString kKdeGlobalsNamespace = QStringLiteral("org.kde.kdeglobals.KDE");
    static inline const QString kKdeAnimationFactorKey = QStringLiteral("AnimationDurationFactor");
    static constexpr int kReadTimeoutMs = settings_portal::kReadTimeoutMs;

    // The bus defaults to the session bus (a disconnected one: no portal);
    // `kdeGlobals` to $XDG_CONFIG_HOME/kdeglobals (an empty path: none).
    explicit DesktopReduceMotion(std::optional<QDBusConnection> sessionBus = std::nullopt,
                                 std::optional<QString> kdeGlobals = std::nullopt, QObject* parent = nullptr);
    ~DesktopReduceMotion() override;

    bool isReduced() const { return m_reduced; }

    // What each source said last (none: it said nothing).
    std::optional<uint> portalPreference() const { return m_portalPreference; }
    std::optional<bool> gnomeAnimations() const { return m_gnomeAnimations; }
    std::optional<double> kdeAnimationFactor() const {
        return m_portalKdeFactor ? m_portalKdeFactor : m_fileKdeFactor;
    }

    // The [KDE] AnimationDurationFactor of a kdeglobals file; none when the
    // file, the group or a number is missing.
    static std::optional<double> kdeGlobalsFactor(const QString& path);

Q_SIGNALS:
    void isReducedChanged(bool reduced);

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);
    void onKdeGlobalsChanged();

private:
    void watchKdeGlobals();
    void update();

    QDBusConnection m_bus;
    QString m_kdeGlobals;
    QFileSystemWatcher m_watcher;
    std::optional<uint> m_portalPreference;
    std::optional<bool> m_gnomeAnimations;
    std::optional<double> m_portalKdeFactor;
    std::optional<double> m_fileKdeFactor;
    bool m_reduced = false;
};

}  // namespace orvu
