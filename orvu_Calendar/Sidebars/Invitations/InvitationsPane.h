#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsModel.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace orvu {

class InvitationDateText;
class PopoverRegistry;

// The left sidebar's invitations mode: the "New" / "Ignored" tabs over
// InvitationsModel's lists, one row per entry (InvitationRow for one
// invitation, RecurringInvitationRow for a series; widgets kept by entry id,
// so a series keeps its expansion while it stays listed), the "Show more
// (80/81)" row under the first 80 of "New", and for an empty list, once it
// has loaded, a line that says there is nothing ("No invitations to answer",
// "No ignored invitations"). Rows of "New" answer and ignore; a right click offers "Ignore" /
// "Ignore all"; a double click on an invitation shows its detail card (its
// edit and delete only close it). Rows of "Ignored" react to no click; their
// one action is the right-click "Unignore". It loads while shown. Main
// thread only.
//
//   auto* pane = new InvitationsPane(std::move(environment));
//   sidebar->setInvitationsPane(pane);
class InvitationsPane : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        InvitationsModel::Dependencies model;
        GregorianCalendar calendar = GregorianCalendar::current();  // the rows' dates
        // The detail card of a double-clicked invitation (the window's card
        // factory); none: a double click only selects.
        EventPopoverController::ContentFactory makeDetailCard;
        PopoverRegistry* popovers = nullptr;
        // A chosen invitation's event (the window goes to it); none: nothing.
        std::function<void(const std::shared_ptr<Event>& event)> onEventSelect;
    };

    static constexpr const char* kObjectName = "InvitationsPane";

    explicit InvitationsPane(Environment environment, QWidget* parent = nullptr);
    ~InvitationsPane() override;

    void setTheme(const AppTheme& theme);
    InvitationsModel& model() const { return *m_model; }

    QTabBar* tabBar() const { return m_tabs; }
    QPushButton* showMoreButton() const { return m_showMore; }
    // The rows of the shown tab, in list order.
    QList<QWidget*> rows() const;
    QWidget* rowFor(const QString& itemID) const;
    // The right-click menu's entries of a row: their titles and actions.
    struct MenuAction {
        QString title;
        std::function<void()> run;
    };
    QList<MenuAction> menuActions(const QString& itemID) const;
    // Shows the detail card of `event` for `anchor` (a row).
    void showDetails(const std::shared_ptr<Event>& event, QWidget* anchor);
    PopoverHost* detailHost() const { return m_detailHost; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Page {
        QScrollArea* scroll = nullptr;
        QWidget* body = nullptr;
        QVBoxLayout* layout = nullptr;
        QHash<QString, QWidget*> rows;
        QList<QWidget*> order;
        QLabel* empty = nullptr;  // shown while the loaded list is empty
    };
    void rebuild();
    void fill(Page& page, const std::vector<InvitationItem>& items, bool ignoredTab);
    QWidget* makeRow(const InvitationItem& item, bool ignoredTab, QWidget* parent);
    void updateRow(QWidget* row, const InvitationItem& item, bool ignoredTab);
    const InvitationItem* itemFor(const QString& itemID, bool* ignoredTab) const;
    void openMenu(const QString& itemID, QWidget* row, const QPoint& position);
    void select(const std::shared_ptr<Event>& event);
    Page makePage(const QString& name, const QString& emptyText);

    Environment m_env;
    std::unique_ptr<InvitationsModel> m_model;
    std::unique_ptr<InvitationDateText> m_dates;
    AppTheme m_theme = AppTheme::fallback();
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    Page m_new;
    Page m_ignoredPage;
    QPushButton* m_showMore = nullptr;
    QPointer<PopoverHost> m_detailHost;
};

}  // namespace orvu
