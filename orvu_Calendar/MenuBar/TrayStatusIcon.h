#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

class QSystemTrayIcon;

namespace orvu {

class DateIcon;
class MenuBarManager;
class UserDefaults;

// The application's one tray icon. Qt exports it as a StatusNotifierItem
// when the session bus has a watcher with a registered host, else embeds it
// in an X11 system tray; where neither exists (offscreen, a bare Wayland
// session) there is nowhere to show it.
//
// While the item shows the date, the icon is the calendar symbol with the
// tray's day at 22, 32 and 48 px (the dated application icon instead, once
// one is drawn), renewed when the day changes; without the date it is the
// undated icon. The tooltip, which the desktop and a screen reader read, is
// the item's label (see Content), as it is, with no markup interpreted. A click and a context click ask for
// the panel, a middle click brings the main window forward. Orvu itself exports nothing on the bus. Main
// thread only.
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
        // The text the tooltip shows (the item's label).
        std::function<QString()> toolTip;
        // The day of the month the symbol carries (absent: the date is not shown).
        std::function<std::optional<int>()> dayOfMonth;
        // The icon while the date is not shown (absent: iconForDay(std::nullopt)).
        std::function<QIcon()> undatedIcon;
        std::function<void()> bringMainWindowToFront;
    };

    // What the item shows for a configuration over the tray's model: the
    // date label while it shows the date (the weekday in English, the
    // locale's day and month, the day of the month, all of the model's label
    // date in `calendar`), and the text with its spoken form: the preview
    // text when there is one, else the model's status texts while it shows
    // the countdown, else none.
    struct Content {
        std::optional<StatusItemDateLabel> date;
        QString text;
        QString spokenText;
        // The label: StatusItemImage::accessibilityLabel of the three.
        QString label() const;
    };
    static Content content(const StatusItemConfiguration& configuration, const MenuBarManager& model,
                           const GregorianCalendar& calendar);
    // isInserted, toolTip and dayOfMonth from the configuration, asked anew
    // at each use, over the model's texts and label date.
    static Environment environmentFor(std::function<StatusItemConfiguration()> configuration,
                                      const MenuBarManager& model, GregorianCalendar calendar);

    static constexpr int kIconSizes[] = {22, 32, 48};

    explicit TrayStatusIcon(Environment environment, QObject* parent = nullptr);
    ~TrayStatusIcon() override;

    // Shows or hides the icon as isInserted says; a shown icon re-reads its
    // icon and tooltip.
    void apply();
    // The icon is in a tray the desktop shows: inserted, and a tray exists.
    bool isShown() const;
    bool isInserted() const { return m_inserted; }
    // Re-reads the tooltip text; an equal text changes nothing.
    void refreshToolTip();
    // Re-draws the icon when the day (or the dated icon) changed; the same
    // day or the same dated images leave the icon as it is.
    void refreshIcon();
    // Re-applies on every change of the tray's preferences ("showMenuBarExtra",
    // "menuBarShowDate", "menuBarShowCountdown") and the onboarding's.
    void followPreferences(UserDefaults& defaults);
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
    // The dated icon's images the icon was last set from (0: none).
    qint64 m_datedIconKey = 0;
};

}  // namespace orvu
