#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

class QClipboard;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace orvu {

class Calendar;
class Event;
class EventActionHandler;
class InspectorSearchModel;
class SearchPaneState;
class ModelContainer;
class ModelContext;
class PopoverRegistry;
class SearchResultsDelegate;
class SearchResultsListModel;
class SerialQueue;
class ThemeEnvironment;
class UserDefaults;
struct CalendarSearchEvent;

// The event search of the right pane: a search field (magnifying glass, the
// query, a small progress indicator while a query waits for the first load,
// a clear button while there is any text), a divider, then one pane:
//   - the start pane while the query is blank: "Recent" and the recent
//     queries (a click searches again), then what the search covers;
//   - the searching pane until the first load lands (three placeholder rows
//     once it has taken 150 ms);
//   - "No Results" with the months searched when nothing matches;
//   - the results list (SearchResultsListModel, painted by one delegate).
// Keys in the field: Down and Up move the selection while rows are listed
// (else they stay with the field); Return opens the selected result, Ctrl+Return
// edits it; Escape closes the newest open popover, else empties a query that
// is not blank, else leaves the search. A click selects and opens, a double
// click edits, the context menu offers Open, Join and Copy Link. Opening
// looks the event up in the store first and does nothing when it has gone;
// otherwise the query is recorded among the recent queries.
//
// The shown calendars (visible, showing events, by sort order) are read
// from the store when the view is made and after every local change.
// Main thread only.
class SearchPaneView : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<ModelContainer> container;   // the snapshot's reads
        std::shared_ptr<ModelContext> modelContext;  // main-thread reads
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;       // "timeFormat", "search.recentQueries"
        NotificationCenter* notifications = nullptr;  // the default centre when null
        GregorianCalendar calendar = GregorianCalendar::current();
        std::shared_ptr<SerialQueue> reader;  // one of its own when empty
        PopoverRegistry* popovers = nullptr;
        EventActionHandler* actions = nullptr;  // its editEvent
        QClipboard* clipboard = nullptr;        // the application's when null
        std::function<QStringList()> accounts;
        LinkOpener openLink = defaultLinkOpener();
        MeetingAppLookup hasMeetingApplication;
        AppTheme theme = AppTheme::fallback();
        ThemeEnvironment* themes = nullptr;  // followed when given, in place of `theme`
    };
    struct Callbacks {
        std::shared_ptr<InspectorSearchModel> search;
        std::function<void()> closeSearch;
        std::function<void(const std::shared_ptr<Event>&)> onEventSelect;
    };

    enum class Pane { empty, searching, noMatch, results };

    SearchPaneView(Environment environment, Callbacks callbacks, QWidget* parent = nullptr);
    ~SearchPaneView() override;

    void setTheme(const AppTheme& theme);

    Pane pane() const;
    SearchPaneState& state() const { return *m_state; }
    QLineEdit* field() const { return m_field; }
    QListView* resultsView() const { return m_list; }
    SearchResultsListModel* resultsModel() const { return m_model; }
    QStringList recentQueries() const;
    bool showsProgress() const;
    bool showsClearButton() const;
    bool showsPlaceholderRows() const;
    QString noMatchText() const;
    QString noMatchRangeText() const;

    // The key and result actions, as the field and the list call them.
    bool selectNextResult();
    bool selectPreviousResult();
    void openSelectedResult();
    void editSelectedResult();
    void clearQuery();
    void handleExitCommand();
    void useRecentQuery(const QString& query);
    void activateRow(int row);  // a click: selects and opens a result, or shows more
    void openResult(const CalendarSearchEvent& result, bool editing);
    void joinConference(const QUrl& link, const CalendarSearchEvent& result);
    void copyEventLink(const CalendarSearchEvent& result);
    // The context menu of a result row; the caller owns it.
    QMenu* makeResultMenu(int row, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readShownCalendars();
    AgendaContext agendaContext() const;
    bool hasQuery() const;
    void rebuildResults();
    void rebuildRecents();
    void updatePane();
    void scrollToSelection(bool centre);
    std::shared_ptr<Event> fetchEvent(const CalendarSearchEvent& result) const;
    int selectedPosition() const;

    Environment m_env;
    Callbacks m_callbacks;
    std::unique_ptr<SearchPaneState> m_state;
    std::vector<std::shared_ptr<Calendar>> m_shownCalendars;
    NotificationCenter::Token m_mutations;
    QLineEdit* m_field = nullptr;
    QLabel* m_glass = nullptr;
    QWidget* m_progress = nullptr;
    QToolButton* m_clear = nullptr;
    QWidget* m_bar = nullptr;
    QWidget* m_divider = nullptr;
    QStackedWidget* m_panes = nullptr;
    QWidget* m_emptyPane = nullptr;
    QVBoxLayout* m_recentsLayout = nullptr;
    QLabel* m_recentTitle = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_readNotice = nullptr;  // while the last load could not read the store
    QWidget* m_searchingPane = nullptr;
    QWidget* m_noMatchPane = nullptr;
    QLabel* m_noMatchTitle = nullptr;
    QLabel* m_noMatchDetail = nullptr;
    QLabel* m_noMatchRange = nullptr;
    QListView* m_list = nullptr;
    SearchResultsListModel* m_model = nullptr;
    SearchResultsDelegate* m_delegate = nullptr;
    QList<QPointer<QWidget>> m_recentRows;
    bool m_wasShowingResults = false;
};

}  // namespace orvu
