#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EventDetailCalendarContext.h"
#include "orvu_Calendar/Popovers/EventDetailText.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Shared/MenuEntry.h"

class QClipboard;
class QLabel;
class QMessageBox;
class QScrollArea;

namespace orvu {

class Clock;
class Event;
class EventActionHandler;
class EventClipboard;
class EventDetailContentColumn;
class EventDetailFooter;
class ModelContainer;
class ModelContext;
class UserDefaults;
struct AttendeePhotoSources;

// Where an event card's calendar facts come from: the event's id and its
// calendar's Google id in, the facts (none for an event no longer stored)
// out; it may throw, and throws CancelledError once `cancellation` is
// cancelled.
using EventDetailContextLoader = std::function<QCoro::Task<std::optional<EventDetailCalendarContext>>(
    QString eventID, QString calendarID, CancellationToken cancellation)>;

// What every event card of a window shares. Only `context` is needed; the
// rest falls back as each member says.
struct EventDetailCardEnvironment {
    ModelContext* context = nullptr;            // the main store context: events, calendars, summaries
    std::shared_ptr<ModelContainer> container;  // the default loader reads on a context of its own from it
    // Calendar facts; none: fetchCalendarContext over `container` (neither: no facts).
    EventDetailContextLoader loadCalendarContext;
    std::shared_ptr<Clock> clock;              // the copied-link check and the summary
    NotificationCenter* center = nullptr;      // "app.quillet.orvu.calendarDidMutate" reloads the facts
    QPointer<EventActionHandler> actions;      // duplicate and the More menu; none: they only close
    std::shared_ptr<UserDefaults> defaults;    // "routineSeriesIDs" of the More menu
    EventClipboard* eventClipboard = nullptr;  // the More menu's Copy and Cut, and the keys
    QClipboard* clipboard = nullptr;           // Copy link; none: the application's clipboard
    std::function<QStringList()> accounts;     // the signed-in accounts (the user's own guest entry)
    std::function<QString(const QString& account)> accountDisplayName;  // the More menu's headings
    std::function<AppTheme()> theme;                                    // none: AppTheme::fallback()
    LinkOpener openLink;  // every link of the card; none: openExternalLink
    std::function<void(const QUrl& link, const QString& accountEmail)> joinConference;
    std::function<QWidget*(const QString& location, QWidget* parent)> makeMapPreview;
    std::shared_ptr<AttendeePhotoSources> photoSources;
    // The window the height budget is measured against; none: the
    // application's main window, else its active window.
    std::function<std::optional<EventDetailWindowMetrics>()> windowMetrics;
    // Closes the card when its host gave it no closer (a card in a dialog).
    std::function<void()> systemDismiss;
    // What Paste (Ctrl+V) does while the card shows, once the card has
    // closed: the window's paste (none: the key does nothing here).
    std::function<void()> paste;
};

// The read-only card of one stored event, shown in a PopoverHost: the
// calendar-coloured title, the scrolling rows (EventDetailContentColumn),
// and the footer with the calendar, the user's answer and the actions. The
// card never writes the store: edit, delete and answers go to the callbacks
// of its presenter, the rest to the EventActionHandler.
//
// The event is held by id and looked up again in `context` for every action
// and after every store change; once it is gone the actions do nothing.
// While shown, the card loads its calendar facts through the loader, again
// on every store change; a newer load cancels the older one, and a load
// that was cancelled (or whose card went away) writes nothing.
//
// While the card shows, the clipboard keys act on its event, as its More
// menu and footer do: Ctrl+C copies it and Ctrl+X cuts it (the card stays),
// Ctrl+D duplicates it (the card closes); Ctrl+V closes the card and
// pastes the clipboard's event as the window does. A focused text with a
// selection keeps Ctrl+C for its text.
//
// Object names: "eventDetailHeader", "eventDetailTitle", "eventDetailScrollArea",
// "eventDetailFooter" with its buttons (EventDetailFooter), and
// "eventDetailRespondPrompt" for the recurring-answer question.
// Main thread only.
class EventDetailPopover : public QWidget {
    Q_OBJECT
public:
    using RSVPAction = std::function<void(const QString& status, RecurrentScope scope)>;

    struct Inputs {
        std::shared_ptr<Event> event;
        QColor calendarColor;
        std::function<void()> onEdit;
        std::function<void()> onDelete;
        RSVPAction onRSVP;  // none (the invitations list): answers are dropped
        PresentationCloser closer;
    };

    // How long the copy-link check stays.
    static constexpr std::chrono::milliseconds kLinkCopiedDuration{1500};

    EventDetailPopover(Inputs inputs, EventDetailCardEnvironment environment, QWidget* parent = nullptr);
    ~EventDetailPopover() override;

    // Shows another event (or the same one anew): the rows follow, the facts
    // load again, and the guest list collapses for another id.
    void setEvent(std::shared_ptr<Event> event);
    void setTheme(const AppTheme& theme);

    const QString& eventID() const { return m_eventID; }
    // The presented event as stored now; null once it is gone.
    std::shared_ptr<Event> currentEvent() const;

    const std::optional<EventDetailCalendarContext>& calendarContext() const { return m_calendarContext; }
    bool isLoadingCalendarContext() const { return m_contextLoad.has_value(); }
    void reloadCalendarContext();

    std::optional<QString> calendarDisplayName() const;
    bool matchesCalendarName(const QString& text) const;
    EventDetailActionAvailability actionAvailability() const;
    // The status of the user's own guest entry; none when the user is no guest.
    std::optional<QString> myResponseStatus() const;

    // The height budget and the most the rows may take within it.
    double maximumContentHeight() const;
    double scrollAreaMaximumHeight() const;

    // Answering: a single event answers at once for itself; a series or an
    // occurrence asks "Respond to recurring event" first.
    void requestRSVP(const QString& status);
    const std::optional<QString>& pendingRSVP() const { return m_pendingRSVP; }
    void confirmPendingResponse(RecurrentScope scope);
    void cancelPendingResponse();
    QMessageBox* respondPrompt() const;

    void copyEventLink();
    bool linkCopied() const { return m_linkCopied; }
    void duplicateAndClose();
    // The More menu, as entries.
    QList<MenuEntry> moreMenuEntries() const;
    // Closes the card: the host's closer, else the system dismiss.
    void closePresentation() const;

    EventDetailContentColumn* contentColumn() const { return m_column; }
    EventDetailFooter* footer() const { return m_footer; }
    QScrollArea* scrollArea() const { return m_scroll; }

Q_SIGNALS:
    void calendarContextChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs the clipboard command of `key` on the card's event; false when
    // the key is none of them or cannot act on it.
    bool runClipboardKey(const QKeyEvent& key);
    static QCoro::Task<void> runContextLoad(QPointer<EventDetailPopover> self,
                                            EventDetailContextLoader loader, QString eventID,
                                            QString calendarID, CancellationToken cancellation);
    void cancelContextLoad();
    void applyCalendarContext(std::optional<EventDetailCalendarContext> context);
    void storeChanged();
    void refreshTitle();
    void refreshFooter();
    void relayout();
    void requestRelayout();
    void openRespondPrompt();
    void closeThenAct(const std::function<void(Event&)>& action);
    AppTheme currentTheme() const;

    Inputs m_inputs;
    EventDetailCardEnvironment m_env;
    AppTheme m_theme;
    QString m_eventID;
    std::shared_ptr<Event> m_event;
    std::optional<EventDetailCalendarContext> m_calendarContext;
    std::optional<CancellationToken> m_contextLoad;
    std::optional<QString> m_pendingRSVP;
    bool m_linkCopied = false;
    bool m_relayoutPending = false;
    QWidget* m_header = nullptr;
    QLabel* m_dot = nullptr;
    QLabel* m_symbol = nullptr;
    QLabel* m_title = nullptr;
    QScrollArea* m_scroll = nullptr;
    EventDetailContentColumn* m_column = nullptr;
    EventDetailFooter* m_footer = nullptr;
    QPointer<QMessageBox> m_respondPrompt;
    NotificationCenter::Token m_mutationToken;
};

// The content factory of EventPopoverController that shows this card:
//   env.content = makeEventDetailCardFactory(cardEnvironment);
EventPopoverController::ContentFactory makeEventDetailCardFactory(EventDetailCardEnvironment environment);

}  // namespace orvu
