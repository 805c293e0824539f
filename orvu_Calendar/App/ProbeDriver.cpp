/*
 * Walks the main window through a fixed script of user actions: views, event card, inspector,
 * editor, settings and search, with memory readings near both ends. drivenWindows() wraps the
 * window factory and attaches a Driver to the scene it makes. The driver's poll timer takes one
 * step, waits until the application has settled and the step's own condition holds, then takes the
 * next. An event filter on the whole application supplies the time since the last frame. The
 * process exits with 0 after the last step and with 3 when a step cannot be taken or never
 * settles.
 */
#include "orvu_Calendar/App/ProbeDriver.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

constexpr int kStillMs = 300;           // no frame for this long: the windows are still
constexpr int kLaunchStillMs = 1000;    // after the launch: its animations ran out
constexpr int kStepTimeoutMs = 60'000;  // a step that never settles fails the run
constexpr int kPollMs = 10;
constexpr int kSecondPressMs = 80;  // a double click's second press after its first

void say(const QString& line) {
    qCDebug(CalendarPerformanceProbe::signpostLog()).noquote() << "ProbeDriver" << line;
}

// The kB values of /proc/self/status the memory line names.
QString memoryLine(const QString& stage) {
    // If the file cannot be opened the line still names its stage, with no values after it.
    QFile file(QStringLiteral("/proc/self/status"));
    QStringList parts{QStringLiteral("memory"), stage};
    if (!file.open(QIODevice::ReadOnly)) return parts.join(u' ');
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        // A line such as "VmRSS:   1234 kB" adds the two words "VmRSS" and "1234"; the unit is cut
        // off.
        const QByteArray key = line.left(colon);
        if (key == "VmRSS" || key == "RssAnon" || key == "RssFile" || key == "VmHWM")
            parts << QString::fromLatin1(key)
                  << QString::fromLatin1(line.mid(colon + 1).trimmed().split(' ').value(0));
    }
    return parts.join(u' ');
}

// The steps, one after another, each waited for until its marks have ended,
// no probe interval is open and the windows have asked for no frame for a
// while.
class Driver : public QObject {
public:
    // The scene is the parent, so the driver and its timer end with the scene. The three clocks
    // start before the first poll, which reads them.
    Driver(MainWindowScene* scene, ApplicationContext& context)
        : QObject(scene), m_scene(scene), m_center(&context.notifications), m_defaults(context.defaults) {
        // Installed on the application object, the filter sees the events of every window,
        // including popups and dialogs made later.
        QCoreApplication::instance()->installEventFilter(this);
        m_sinceFrame.start();
        m_stepTime.start();
        m_inputTime.start();
        m_poll.setInterval(kPollMs);
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        makeSteps();
        m_poll.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Requests for a frame count as well as the painting itself, so an animation that is still
        // asking for updates keeps the windows from being called still.
        if (type == QEvent::UpdateRequest || type == QEvent::Paint || type == QEvent::Expose)
            m_sinceFrame.restart();
        // Only paints delivered to the popover host itself are counted, not those of its child
        // widgets.
        if (type == QEvent::Paint && m_countingCardFrames && qobject_cast<PopoverHost*>(watched))
            ++m_cardFrames;
        return QObject::eventFilter(watched, event);
    }

private:
    // act runs once, when the step is taken; reached is asked again at each poll once the windows
    // are still, and the next step waits for it.
    struct Step {
        QString name;
        std::function<bool()> act;  // false: the step cannot be taken
        int stillMs = kStillMs;
        std::function<bool()> reached = [] { return true; };  // what the step waits for besides
    };

    MainWindow* window() const { return m_scene ? m_scene->window() : nullptr; }

    // Null unless the week view is on screen, so clicks and tile searches fail while the day or
    // month view is shown.
    WeekTimedGridView* weekGrid() const {
        MainWindow* main = window();
        if (!main || !main->contentHost()) return nullptr;
        WeekView* week = main->contentHost()->weekView();
        return week && week->isVisible() ? week->timedGrid() : nullptr;
    }

    // A timed tile of the shown week whose centre is on screen, other than
    // those in `not`.
    std::optional<std::pair<QString, QPointF>> shownTile(const std::set<QString>& skipped = {}) const {
        WeekTimedGridView* grid = weekGrid();
        if (!grid) return std::nullopt;
        // The region and the tile frames are both in the grid's coordinates. A tile that is partly
        // scrolled out still qualifies while its centre shows, since the centre is where the click
        // goes.
        const QRegion shown = grid->visibleRegion();
        for (const GridElement& element : grid->scene().elements)
            if (element.kind == GridElementKind::timedTile && !skipped.count(element.id) &&
                shown.contains(element.frame.center().toPoint()))
                return std::make_pair(element.id, element.frame.center());
        return std::nullopt;
    }

    // Sends the press and release straight to the grid widget, past the window. Without a skip set
    // it takes the first shown tile in the scene's order, so two such calls on an unchanged week
    // click the same event.
    bool click(const std::set<QString>& skipped = {}) {
        const auto tile = shownTile(skipped);
        WeekTimedGridView* grid = weekGrid();
        if (!tile || !grid) return false;
        // Remembered for the inspector's switch step, which must pick a tile other than those
        // clicked before. The caller may pass m_clicked itself as the skip set: the tile has been
        // chosen by now.
        m_clicked.insert(tile->first);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event, so the release names the left
            // button as its cause but none as held.
            QMouseEvent event(type, tile->second, grid->mapToGlobal(tile->second), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(grid, &event);
        }
        return true;
    }

    // The window the window system hands a press over the grid to: an open
    // popup's, which holds the pointer, else the grid's own.
    QWindow* pointerWindow() const {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
        WeekTimedGridView* grid = weekGrid();
        return grid ? grid->window()->windowHandle() : nullptr;
    }

    // A left-button event at `at` of the grid as the window system hands it
    // to `handle`, at input time `timestamp` (ms).
    void deliver(QWindow* handle, QEvent::Type type, QPointF at, quint64 timestamp) {
        WeekTimedGridView* grid = weekGrid();
        if (!handle || !grid) return;
        // The position goes through global coordinates because the receiving window may be a popup
        // with an origin of its own, not the grid's window.
        const QPointF global = grid->mapToGlobal(at);
        const bool held = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        QMouseEvent event(type, handle->mapFromGlobal(global), global, Qt::LeftButton,
                          held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(handle, &event);
    }

    // A double click on a shown event: press and release, then, within the
    // desktop's double-click interval, the second press, its double click
    // and release. Logs the second press's uptime and, after the release,
    // the wait the card's closing puts before the editor, if any.
    bool doubleClick() {
        const auto tile = shownTile();
        if (!tile || !weekGrid()) return false;
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // Half the interval caps the gap: with a 400 ms interval the second press comes after 80
        // ms, with 100 ms after 50 ms. An interval of 0 or 1 ms gives 0, which leaves no room for
        // a second press, and the step is refused.
        const int gap = std::min(kSecondPressMs, interval / 2);
        if (gap <= 0) return false;
        // Counting starts before the first press, so a card drawn at any moment before the editor
        // settles is included.
        m_cardFrames = 0;
        m_countingCardFrames = true;
        const quint64 first = quint64(m_inputTime.elapsed());
        deliver(pointerWindow(), QEvent::MouseButtonPress, tile->second, first);
        deliver(pointerWindow(), QEvent::MouseButtonRelease, tile->second, first + 1);
        // doubleClick() returns before this runs; the step's wait for a visible editor covers the
        // rest. The driver is the timer's context, so nothing is sent once it is destroyed. The
        // tile's centre is copied, as the grid's elements may have changed meanwhile.
        QTimer::singleShot(gap, this, [this, at = tile->second, first] {
            // The first release was stamped first + 1, so the second press is at least first + 2.
            // With a first press at 1000 the release has 1001 and the second press normally about
            // 1080, never less than 1002.
            const quint64 second = std::max(quint64(m_inputTime.elapsed()), first + 2);
            say(QStringLiteral("second_press %1").arg(CalendarPerformanceProbe::uptime(), 0, 'f', 6));
            // The double click and the release follow the press to its window.
            const QPointer<QWindow> target = pointerWindow();
            // Each of these events may close the target window. The guarded pointer then reads
            // null, and deliver() skips the events that are left.
            deliver(target, QEvent::MouseButtonPress, at, second);
            deliver(target, QEvent::MouseButtonDblClick, at, second);
            deliver(target, QEvent::MouseButtonRelease, at, second + 1);
            MainWindow* main = window();
            EventPopoverController* card =
                main && main->popovers() ? main->popovers()->eventCardController() : nullptr;
            // Asked straight after the release, while an edit held back by the card's closing is
            // still pending; later the wait would already be over.
            const bool waits = card && card->isEditPending();
            say(QStringLiteral("editor_wait %1")
                    .arg(waits ? qint64(EventPopoverController::kEditDelay.count()) : 0));
        });
        return true;
    }

    // Always reports success, since posting says nothing about whether the command had an effect.
    // A step that depends on one must check for it in reached, or the following step fails.
    bool post(const QString& command) {
        m_center->post(command);
        return true;
    }

    bool type(QChar letter) {
        MainWindow* main = window();
        auto* field = main ? main->findChild<QLineEdit*>(QStringLiteral("searchField")) : nullptr;
        if (!field || !field->isVisible()) return false;
        // For Latin letters Qt's key codes equal the capital's character code: 's' gives 0x53,
        // which is Qt::Key_S, while the event's text stays lower case. A hidden search field fails
        // the step.
        const int key = letter.toUpper().unicode();
        for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(kind, key, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(field, &event);
        }
        return true;
    }

    // The first letters of a shown event's title: a query with matches on any store.
    QString query() const {
        // The result has exactly four characters, as the four typing steps index it from 0 to 3.
        // "Standup 9:30" gives "stan"; a title with fewer than four letters, such as "1:1 Al",
        // falls back to the fixed word, as does a week with no tile on screen.
        const auto tile = shownTile();
        MainWindow* main = window();
        if (tile && main && main->store().mainContext)
            if (const auto event = CalendarEventSource(tile->first).resolve(*main->store().mainContext)) {
                QString letters;
                for (const QChar c : event->title().toLower())
                    if (c.isLetter() && letters.size() < 4) letters += c;
                if (letters.size() == 4) return letters;
            }
        return QStringLiteral("sess");
    }

    // Gives the first visible widget of the type, looking at the top-level windows before the main
    // window's descendants, so it finds the sheet or window whichever way it is hosted. Hidden
    // instances are passed over.
    template <typename T>
    T* shownTopLevel() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) return found;
        if (MainWindow* main = window())
            for (T* found : main->findChildren<T*>())
                if (found->isVisible()) return found;
        return nullptr;
    }

    // The order matters: the week view must be back before a tile is clicked, and what one step
    // opens is closed or replaced by a later one. The lambdas run only when their step is taken,
    // so they see the window as it is then.
    void makeSteps() {
        // Takes no action; it only holds the script back until the windows have been still for the
        // longer launch time.
        m_steps.push_back({QStringLiteral("launch"), [] { return true; }, kLaunchStillMs});
        m_steps.push_back({QStringLiteral("memory.painted"), [] {
                               say(memoryLine(QStringLiteral("painted")));
                               return true;
                           }});
        m_steps.push_back(
            {QStringLiteral("view.day"), [this] { return post(AppCommandNames::switchToDay); }});
        m_steps.push_back(
            {QStringLiteral("view.month"), [this] { return post(AppCommandNames::switchToMonth); }});
        m_steps.push_back(
            {QStringLiteral("view.week"), [this] { return post(AppCommandNames::switchToWeek); }});
        // The card shows once the desktop's double-click interval has run out.
        m_steps.push_back({QStringLiteral("event.card"), [this] { return click(); }, kStillMs,
                           [this] {
                               MainWindow* main = window();
                               return main && main->popovers() && main->popovers()->eventCard();
                           }});
        // With no card left to dismiss this returns false, which fails the run.
        m_steps.push_back({QStringLiteral("event.card.close"), [this] {
                               MainWindow* main = window();
                               return main && main->popovers() &&
                                      main->popovers()->registry().dismissTopmost();
                           }});
        m_steps.push_back({QStringLiteral("inspector.open"), [this] {
                               // The preference is set before the click, so the click already
                               // meets the inspector mode. The editor step turns it off again
                               // before it posts its command.
                               m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
                               return click();
                           }});
        m_steps.push_back({QStringLiteral("inspector.switch"), [this] { return click(m_clicked); }});
        m_steps.push_back({QStringLiteral("editor.open"), [this] {
                               m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), false);
                               return post(AppCommandNames::editSelectedEvent);
                           }});
        m_steps.push_back({QStringLiteral("editor.close"), [this] {
                               auto* sheet = shownTopLevel<EventEditorSheet>();
                               if (sheet) sheet->reject();
                               return sheet != nullptr;
                           }});
        // The editor again, opened by a double click on an event (waited for
        // past any delay of a card's closing); the next step tells how many
        // frames drew a card on the way.
        m_steps.push_back({QStringLiteral("editor.double_click"), [this] { return doubleClick(); }, kStillMs,
                           [this] { return shownTopLevel<EventEditorSheet>() != nullptr; }});
        m_steps.push_back({QStringLiteral("editor.double_click.close"), [this] {
                               // Counting ends before the sheet is closed, so the figure covers
                               // the time from the first press until the editor had settled.
                               m_countingCardFrames = false;
                               say(QStringLiteral("card_frames %1").arg(m_cardFrames));
                               auto* sheet = shownTopLevel<EventEditorSheet>();
                               if (sheet) sheet->reject();
                               return sheet != nullptr;
                           }});
        m_steps.push_back(
            {QStringLiteral("settings.open"), [this] { return post(AppCommandNames::openSettings); }});
        m_steps.push_back({QStringLiteral("settings.close"), [this] {
                               auto* settings = shownTopLevel<SettingsWindow>();
                               if (settings) settings->close();
                               return settings != nullptr;
                           }});
        m_steps.push_back({QStringLiteral("search.open"), [this] {
                               // The query is taken from the tiles before the search opens, while
                               // the week is still shown, and kept for the typing steps.
                               m_query = query();
                               return post(AppCommandNames::searchEvents);
                           }});
        // The first letter starts the search's read of the store; the next
        // ones are the keystrokes a person types into a loaded search.
        for (int i = 0; i < 4; ++i)
            m_steps.push_back(
                {i == 0 ? QStringLiteral("search.first_letter") : QStringLiteral("search.keystroke"),
                 [this, i] { return type(m_query.at(i)); }});
        m_steps.push_back({QStringLiteral("memory.opened"), [] {
                               say(memoryLine(QStringLiteral("opened")));
                               return true;
                           }});
    }

    // All three must hold at once: work may go on without drawing, and drawing may go on after the
    // marks have closed.
    bool settled(int stillMs) const {
        return InteractionMarks::openMarks() == 0 && CalendarPerformanceProbe::openIntervals() == 0 &&
               m_sinceFrame.elapsed() >= stillMs;
    }

    void poll() {
        if (!window()) return;
        if (m_waiting) {
            // m_next was moved on when the step was taken, so the one being waited for is just
            // before it: after "launch", at index 0, m_next is 1.
            const Step& taken = m_steps[m_next - 1];
            if (!settled(taken.stillMs) || !taken.reached()) {
                // The timeout is looked at only while the step is unsettled; one that settles late
                // but before this test still passes.
                if (m_stepTime.elapsed() > kStepTimeoutMs)
                    fail(QStringLiteral("%1 never settled").arg(m_steps[m_next - 1].name));
                return;
            }
            // No return here: the next step is taken in the same poll.
            m_waiting = false;
        }
        if (m_next >= m_steps.size()) {
            m_poll.stop();
            say(QStringLiteral("done"));
            // Exiting is left to a later turn of the event loop, after this poll has returned.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            return;
        }
        // The reference stays valid because m_steps is not changed after makeSteps().
        const Step& step = m_steps[m_next++];
        say(QStringLiteral("step ") + step.name);
        m_stepTime.restart();
        // The stillness is measured anew for each step. Otherwise the quiet before the step would
        // count, and a step whose first frame is yet to come could pass as settled at the next
        // poll, 10 ms later.
        m_sinceFrame.restart();
        if (!step.act()) return fail(QStringLiteral("%1 could not be taken").arg(step.name));
        m_waiting = true;
    }

    // Stopping the timer ends the script, so no further step is taken before the queued exit runs.
    // Code 3 tells a failed run from a finished one.
    void fail(const QString& why) {
        m_poll.stop();
        say(QStringLiteral("failed ") + why);
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(3); });
    }

    QPointer<MainWindowScene> m_scene;
    // Belongs to the application context, which outlives the scene and so this child of it.
    NotificationCenter* m_center;
    std::shared_ptr<UserDefaults> m_defaults;
    std::vector<Step> m_steps;
    // Index of the step to take next; while m_waiting is set, the step in progress is the one
    // before.
    std::size_t m_next = 0;
    bool m_waiting = false;
    QElapsedTimer m_sinceFrame;
    QElapsedTimer m_stepTime;
    QElapsedTimer m_inputTime;  // the driver's input timestamps
    QTimer m_poll;
    bool m_countingCardFrames = false;
    int m_cardFrames = 0;
    std::set<QString> m_clicked;
    QString m_query;
};

}  // namespace

// The argument alone is not enough: the driver reports through the signpost log, so that category
// must be enabled for debug output as well.
bool ProbeDriver::isRequested(const QStringList& arguments) {
    return arguments.contains(QLatin1String(kDriveArgument)) &&
           CalendarPerformanceProbe::signpostLog().isDebugEnabled();
}

std::optional<QString> ProbeDriver::storePath(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QLatin1String(kStoreArgument));
    // A flag given as the last argument has no value after it and counts as not given.
    if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
    return arguments.at(at + 1);
}

WindowFactory ProbeDriver::drivenWindows(WindowFactory factory) {
    return [factory = std::move(factory)](ApplicationContext& context) -> std::unique_ptr<QObject> {
        std::unique_ptr<QObject> windows = factory(context);
        // The driver is owned by the scene through its parent, so the bare `new` needs no holder.
        // When the factory returns null or another kind of object, it is passed on undriven.
        if (auto* scene = qobject_cast<MainWindowScene*>(windows.get())) new Driver(scene, context);
        return windows;
    };
}

}  // namespace orvu
