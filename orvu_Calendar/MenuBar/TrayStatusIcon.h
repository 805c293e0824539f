#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <functional>
#include <memory>
#include <optional>

class QSystemTrayIcon;

namespace orvu {

class DateIcon;

// The application's one tray icon. Qt exports it as a StatusNotifierItem
// when the session bus has a watcher with a registered host, else embeds it
// in an X11 system tray; where neither exists (offscreen, a bare Wayland
// session) there is nowhere to show it.
//
// The icon is the calendar symbol with the tray's day at 22, 32 and 48 px
// (the dated application icon instead, once one is drawn), renewed when the
// day changes; the tooltip is the status text as it is, with no markup
// interpreted. A click and a context click ask for the panel, a middle click
// brings the main window forward. Orvu itself exports nothing on the bus.
// Main thread only.
//
//   TrayStatusIcon tray(std::move(environment));
//   connect(&manager, &MenuBarManager::labelChanged, &tray, &TrayStatusIcon::refreshToolTip);
//   tray.followDatedIcon(datedIcon);
//   tray.apply();
class TrayStatusIcon : public QObject {
    Q_OBJECT
public:
    struct Environment {
        // Whether the item is to be shown at all (the policy's isInserted).
        std::function<bool()> isInserted;
        // The text the tooltip shows (the status text with its accessibility label).
        std::function<QString()> toolTip;
        // The day of the month the symbol carries (absent: no symbol).
        std::function<std::optional<int>()> dayOfMonth;
        std::function<void()> bringMainWindowToFront;
    };

    static constexpr int kIconSizes[] = {22, 32, 48};

    explicit TrayStatusIcon(Environment environment, QObject* parent = nullptr);
    ~TrayStatusIcon() override;

    // Shows or hides the icon as isInserted says.
    void apply();
    // The icon is in a tray the desktop shows: inserted, and a tray exists.
    bool isShown() const;
    bool isInserted() const { return m_inserted; }
    // Re-reads the tooltip text; an equal text changes nothing.
    void refreshToolTip();
    // Re-draws the icon when the day (or the dated icon) changed; the same
    // day or the same dated images leave the icon as it is.
    void refreshIcon();
    // Takes the dated icon's images each time it draws them (its own
    // triggers: the day's change, a resume, the scheme, the style).
    void followDatedIcon(DateIcon& icon);

    QSystemTrayIcon* trayIcon() const { return m_tray.get(); }
    // Where the icon sits on the screen, when the tray says (an X11 tray
    // does; a StatusNotifierItem host does not).
    std::optional<QRect> iconGeometry() const;

    // Whether Qt shows the icon as a StatusNotifierItem (else in an X11 tray).
    static bool exportsStatusNotifierItem();
    // `text` so that a tooltip that detects rich text shows it as written.
    static QString literalRichText(const QString& text);

    // The icon for a day: the symbol in each tray size, centred on transparent.
    static QIcon iconForDay(std::optional<int> day);

Q_SIGNALS:
    // A click or a context click: the panel opens.
    void panelRequested();

private:
    void insert();
    void remove();

    Environment m_env;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    bool m_inserted = false;
    std::optional<QString> m_toolTip;
    std::optional<std::optional<int>> m_iconDay;
    qint64 m_datedIconKey = 0;
};

}  // namespace orvu
