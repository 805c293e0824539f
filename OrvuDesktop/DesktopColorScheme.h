#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <optional>

#include "OrvuDesktop/SettingsPortal.h"

namespace orvu {

// Whether the desktop prefers a dark scheme: the one answer the windows, the
// dated icon and its updater draw with.
//
// Where an XDG desktop portal runs, its Settings interface decides
// ("org.freedesktop.appearance" "color-scheme": 1 dark, 2 light), followed
// through its SettingChanged signal. No portal, a portal that does not know
// the key, a value of 0 (no preference) or any other value: the
// application's palette decides (a window colour of lightness under 128 is
// dark), read again on each QEvent::ApplicationPaletteChange. A process
// without a QGuiApplication has no palette: light.
//
// The portal is read once, blocking for at most kReadTimeoutMs, while the
// object is made, so the first answer is already the desktop's. Signals are
// taken only from the portal name's current owner. Main thread only;
// `isDarkChanged` is emitted only when the answer changes.
//
//   DesktopColorScheme scheme;   // the session bus
//   connect(&scheme, &DesktopColorScheme::isDarkChanged, view, &View::restyle);
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    static inline const QString& kPortalService = settings_portal::kService;
    static inline const QString& kPortalPath = settings_portal::kPath;
    static inline const QString& kSettingsInterface = settings_portal::kInterface;
    static inline const QString& kAppearanceNamespace = settings_portal::kAppearanceNamespace;
    static inline const QString kColorSchemeKey = QStringLiteral("color-scheme");
    static constexpr int kReadTimeoutMs = settings_portal::kReadTimeoutMs;

    // The bus defaults to the session bus; a disconnected one means no portal.
    explicit DesktopColorScheme(std::optional<QDBusConnection> sessionBus = std::nullopt,
                                QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    bool isDark() const { return m_dark; }
    // The portal's last stated preference (0, 1, 2 or another number), or
    // nothing while no portal has given one.
    std::optional<uint> portalPreference() const { return m_portalPreference; }

    // The portal's preference as a scheme: 1 dark, 2 light, else nothing
    // (the palette decides).
    static std::optional<bool> darkFromPreference(std::optional<uint> preference);
    // The application palette's scheme (light without a QGuiApplication).
    static bool paletteIsDark();

Q_SIGNALS:
    void isDarkChanged(bool dark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);

private:
    void readPortal();
    void update();

    QDBusConnection m_bus;
    std::optional<uint> m_portalPreference;
    bool m_dark = false;
};

}  // namespace orvu
