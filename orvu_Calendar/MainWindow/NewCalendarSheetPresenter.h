#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"

class QWidget;

namespace orvu {

class Clock;
class MainWindowModel;
class UserDefaults;

// Answers the new-calendar command: picks the account the new calendar
// belongs to (the first connected account in the left sidebar's account
// order) and presents the new-calendar sheet on the window while the model's
// newCalendarAccount holds a value; closing the sheet in any way clears it.
// Nothing opens without a connected account or before the model has a
// repository. The sheet creates through the model's repository (answering
// false at once when there is none); in demo mode in the repository's store
// only. Main thread only; the model and window
// must outlive the presenter.
class NewCalendarSheetPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kAccountOrderKey = "calendarSidebarAccountOrder.v1";

    struct Dependencies {
        MainWindowModel* model = nullptr;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* center = &NotificationCenter::defaultCenter();
        QWidget* window = nullptr;
        // The connected accounts in the authentication service's order, and
        // the name it shows for one.
        std::function<QStringList()> accounts;
        std::function<QString(const QString&)> displayName;
        // Demo mode: the calendar is made in the demo store, stamped with
        // `clock`'s time, and nothing goes to Google.
        bool demoMode = false;
        std::shared_ptr<Clock> clock;
    };

    explicit NewCalendarSheetPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~NewCalendarSheetPresenter() override;

    // `accounts` ordered by the stored order (line-feed separated, empty
    // pieces dropped): the named accounts first, in stored order, then the
    // rest in their own order.
    static QStringList orderedAccounts(const QStringList& accounts, const QString& storedOrder);

    void chooseAccount();
    NewCalendarSheet* sheet() const { return m_sheet; }

private:
    void refresh();
    void create(const NewCalendarRequest& request, std::function<void(bool)> done);

    Dependencies m_deps;
    NotificationCenter::Token m_token;
    QPointer<NewCalendarSheet> m_sheet;
};

}  // namespace orvu
