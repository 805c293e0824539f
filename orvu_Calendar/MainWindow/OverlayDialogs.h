#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"

class QLabel;
class QPushButton;

namespace orvu {

class GoToDatePanel;
class MainWindowModel;
class UserDefaults;
class OverlayCard;

// The main window's in-window dialogs: the go-to-date panel and the
// availability card, each centred over the host widget above its own black
// backdrop at 30 % opacity, shown while the model's showGoToDate or
// showAvailabilitySheet is true (availability above go-to-date when both
// are). A click on a backdrop closes its own dialog and changes nothing else.
// "orvu.dismissOverlay" (Escape) closes at most one dialog: availability
// first, else go-to-date. Each layer is an in-window sheet for the shortcut
// key monitor, and the go-to-date panel takes the focus in its date field
// when it opens.
//
// The layers are children of `host` and keep its size. Every opening of the
// availability card builds a new AvailabilitySheet from `availability` (its
// close sets the model's flag to false), so each starts from the defaults.
// Main thread only; the model must outlive the dialogs.
class OverlayDialogs : public QObject {
    Q_OBJECT
public:
    static constexpr double kBackdropOpacity = 0.3;

    struct Dependencies {
        MainWindowModel* model = nullptr;
        NotificationCenter* center = &NotificationCenter::defaultCenter();
        GregorianCalendar calendar = GregorianCalendar::current();
        AvailabilitySheet::Dependencies availability;
        // The go-to-date calendar's "weekStartDay" and "showWeekNumbers"; none reads the defaults.
        std::shared_ptr<const UserDefaults> defaults;
    };

    OverlayDialogs(QWidget* host, Dependencies dependencies);
    ~OverlayDialogs() override;

    // The layer (backdrop and card) of each dialog; hidden while closed.
    QWidget* goToDateLayer() const { return m_goToDateLayer; }
    QWidget* availabilityLayer() const { return m_availabilityLayer; }
    GoToDatePanel* goToDatePanel() const { return m_goToDatePanel; }
    // The sheet of the open availability card; null while it is closed.
    AvailabilitySheet* availabilitySheet() const { return m_availabilitySheet; }
    QPushButton* availabilityCloseButton() const;

    void setTheme(const AppTheme& theme);

    // Closes the availability card when open, else the go-to-date panel.
    void dismissOne();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void rebuildAvailabilitySheet();

    QWidget* m_host;
    Dependencies m_deps;
    QWidget* m_goToDateLayer = nullptr;
    QWidget* m_availabilityLayer = nullptr;
    GoToDatePanel* m_goToDatePanel = nullptr;
    OverlayCard* m_availabilityCard = nullptr;
    QPointer<AvailabilitySheet> m_availabilitySheet;
    AppTheme m_theme = AppTheme::fallback();
    NotificationCenter::Token m_dismissToken;
};

}  // namespace orvu
