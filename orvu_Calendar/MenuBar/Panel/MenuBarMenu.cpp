#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <cmath>
#include <exception>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarActionItem.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarEventRowView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarHeaderView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {

namespace {

QString trimmedOfSpacesAndTabs(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start))) ++start;
    while (end > start && blank(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

QString secondsText(Date date) {
    return QString::number(date.unixSeconds(), 'g', 17);
}

}  // namespace

// --- The rules --------------------------------------------------------------

QString MenuBarMenu::uniqueKey(const MenuBarPanelEventSnapshot& event) {
    return trimmedOfSpacesAndTabs(event.title.toLower()) + u'|' + secondsText(event.startDate) + u'|' +
           secondsText(event.endDate);
}

std::vector<MenuBarPanelEventSnapshot> MenuBarMenu::unique(
    const std::vector<MenuBarPanelEventSnapshot>& events) {
    std::vector<MenuBarPanelEventSnapshot> out;
    QSet<QString> seen;
    for (const MenuBarPanelEventSnapshot& event : events) {
        const QString key = uniqueKey(event);
        if (seen.contains(key)) continue;
        seen.insert(key);
        out.push_back(event);
    }
    return out;
}

MenuBarMenu::Sections MenuBarMenu::sections(const std::vector<MenuBarPanelEventSnapshot>& events, Date now,
                                            const GregorianCalendar& calendar) {
    const Date today = calendar.startOfDay(now);
    const Date tomorrow = calendar.adding(CalendarComponent::Day, 1, today).value_or(Date::distantFuture());
    const Date dayAfter =
        calendar.adding(CalendarComponent::Day, 1, tomorrow).value_or(Date::distantFuture());
    Sections out;
    for (const MenuBarPanelEventSnapshot& event : events) {
        if (event.startDate >= today && event.startDate < tomorrow && event.endDate > now)
            out.today.push_back(event);
        else if (event.startDate >= tomorrow && event.startDate < dayAfter)
            out.tomorrow.push_back(event);
    }
    out.today = unique(out.today);
    out.tomorrow = unique(out.tomorrow);
    return out;
}

std::optional<QString> MenuBarMenu::joinLinkText(const MenuBarPanelEventSnapshot& event) {
    if (event.conferenceLink) return event.conferenceLink;
    return ConferenceLinkResolver::extract({event.eventDescription, event.location});
}

QString MenuBarMenu::providerName(const QString& link) {
    const QString lower = link.toLower();
    if (lower.contains(u"zoom")) return QStringLiteral("Zoom");
    if (lower.contains(u"teams")) return QStringLiteral("Teams");
    if (lower.contains(u"meet.google.com")) return QStringLiteral("Google Meet");
    if (lower.contains(u"webex")) return QStringLiteral("Webex");
    return QStringLiteral("video");
}

QString MenuBarMenu::upcomingTitle(const QString& statusText, bool pomodoroActive) {
    const QString shown = pomodoroActive ? QString() : statusText;
    if (shown.isEmpty()) return tr("Upcoming");
    return tr("Upcoming %1").arg(shown);
}

double MenuBarMenu::timeColumnWidth(TimeDisplayMode mode) {
    // The app's font has digits of their own widths: the widest time of the day.
    const QFontMetricsF metrics(menuFont(13, QFont::Normal));
    double width = 0;
    for (int hour = 0; hour < 24; ++hour)
        for (const int minute : {0, 58})
            width = std::max(width,
                             std::ceil(metrics.horizontalAdvance(TimeFormat::clockTime(hour, minute, mode))));
    return std::max(kMinimumTimeColumnWidth, width);
}

// --- The panel ----------------------------------------------------------------

MenuBarMenu::MenuBarMenu(ContainerProvider container, Environment environment, QObject* parent)
    : QObject(parent),
      m_container(std::move(container)),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()) {
    std::optional<MenuBarPanelWindow::Kind> kind;
    if (m_env.windowKind) kind = MenuBarPanelWindow::Kind(*m_env.windowKind);
    m_panel = new MenuBarPanelWindow(kind);
    if (!m_env.quickAdd.clock) m_env.quickAdd.clock = m_env.clock;
    m_quickAdd = new MenuBarQuickAddView(false, {}, m_env.quickAdd);
    m_panel->setPinnedRow(m_quickAdd);
    connect(m_quickAdd, &MenuBarQuickAddView::eventAdded, this, [this] { close(); });
    connect(m_quickAdd, &MenuBarQuickAddView::dismissRequested, this, [this] { close(); });
    connect(m_quickAdd, &MenuBarQuickAddView::heightChanged, m_panel, [this] { m_panel->fitToRows(); });
    m_panel->keyHandler = [this](QKeyEvent* event) { return handleKey(event->key(), event->modifiers()); };
    connect(m_panel, &MenuBarPanelWindow::closed, this, &MenuBarMenu::panelDidClose);
    connect(m_panel, &MenuBarPanelWindow::mouseLeft, this, [this] { highlight(nullptr); });
}

MenuBarMenu::~MenuBarMenu() {
    stopTick();
    m_items.clear();
    delete m_panel;
}

std::shared_ptr<ModelContainer> MenuBarMenu::container() const {
    return m_container ? m_container() : nullptr;
}

TimeDisplayMode MenuBarMenu::timeMode() const {
    return m_env.timeDisplayMode ? m_env.timeDisplayMode() : TimeDisplayMode::system;
}

void MenuBarMenu::rebuild() {
    highlight(nullptr);
    m_items.clear();
    m_panel->clearRows();
    m_focusItem.clear();
    m_focusView.clear();
    m_headerView.clear();
    applyScheme();

    // The quick-add row: the store's calendars, none when it is not open or cannot be read.
    const std::shared_ptr<ModelContainer> store = container();
    QList<std::shared_ptr<Calendar>> calendars;
    if (store) {
        try {
            std::shared_ptr<ModelContext> context = m_env.mainContext ? m_env.mainContext() : nullptr;
            if (!context) context = store->makeContext();
            for (auto& calendar : context->fetch<Calendar>()) calendars.append(std::move(calendar));
        } catch (const std::exception&) {
            calendars.clear();
        }
    }
    m_quickAdd->setCalendars(calendars);
    m_quickAdd->setStoreReady(store != nullptr);
    m_panel->addSeparator();

    if (store) {
        const Date now = m_env.clock->now();
        addEventSections(now);
        if (m_env.pomodoro) {
            m_panel->addSeparator();
            QWidget* focus = makeFocusRow();
            m_panel->addRow(focus);
            m_focusItem = focus;
        }
    } else {
        m_panel->addNote(tr("Starting Orvu\u2026"));
    }

    m_panel->addSeparator();
    addRowItem(new MenuBarActionItem(tr("Orvu"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
        if (m_env.bringMainWindowToFront) m_env.bringMainWindowToFront();
    }));
    if (m_env.syncItem && m_env.syncNow) {
        auto* sync = new MenuBarActionItem(QString(), QKeySequence(), [this] {
            if (m_env.syncNow) m_env.syncNow();
        });
        m_syncItem = sync;
        refreshSyncItem();
        addRowItem(sync);
    }
    addRowItem(new MenuBarActionItem(tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] {
        if (m_env.openSettingsWindow) m_env.openSettingsWindow(QString());
    }));
    m_panel->addSeparator();
    addRowItem(new MenuBarActionItem(tr("Quit Orvu"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
        if (m_env.quit)
            m_env.quit();
        else
            QCoreApplication::quit();
    }));
}

void MenuBarMenu::applyScheme() {
    const ColorScheme scheme = m_env.colorScheme ? m_env.colorScheme() : ColorScheme::light;
    if (m_appliedScheme == scheme) return;
    m_appliedScheme = scheme;
    m_panel->setScheme(scheme);
    m_quickAdd->setTheme(
        AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard));
}

void MenuBarMenu::addRowItem(MenuBarRowItem* item) {
    MenuBarRowView* view = item->rowView();
    // The row owns its item, so clearing the rows drops both.
    item->setParent(view);
    item->setCloser([this] { close(); });
    connect(view, &MenuBarRowView::hovered, this, [this, item] { highlight(item); });
    m_panel->addRow(view);
    m_items.push_back(item);
}

void MenuBarMenu::addEventSections(Date now) {
    const std::vector<MenuBarPanelEventSnapshot> events =
        m_env.panelEvents ? m_env.panelEvents() : std::vector<MenuBarPanelEventSnapshot>();
    const Sections lists = sections(events, now, m_env.calendar);
    const double timeWidth = timeColumnWidth(timeMode());
    const auto addRows = [&](const std::vector<MenuBarPanelEventSnapshot>& list) {
        for (const MenuBarPanelEventSnapshot& event : list) {
            MenuBarEventRowView* row = makeEventRow(event, timeWidth);
            addRowItem(new MenuBarRowItem(row, [this, event] { openEvent(event); }));
        }
    };
    if (!lists.today.empty()) {
        auto* header = new MenuBarHeaderView(currentUpcomingTitle());
        m_headerView = header;
        m_panel->addRow(header);
        addRows(lists.today);
        if (!lists.tomorrow.empty()) {
            m_panel->addSeparator();
            m_panel->addRow(new MenuBarHeaderView(tr("Tomorrow")));
            addRows(lists.tomorrow);
        }
    } else if (!lists.tomorrow.empty()) {
        m_panel->addRow(new MenuBarHeaderView(tr("Tomorrow")));
        addRows(lists.tomorrow);
    } else {
        m_panel->addNote(tr("No upcoming events"));
    }
}

MenuBarEventRowView* MenuBarMenu::makeEventRow(const MenuBarPanelEventSnapshot& event, double timeWidth) {
    const QString time =
        event.isAllDay
            ? tr("ALL DAY")
            : TimeFormat::clockTime(m_env.calendar.component(CalendarComponent::Hour, event.startDate),
                                    m_env.calendar.component(CalendarComponent::Minute, event.startDate),
                                    timeMode());

    std::optional<MenuBarEventRowView::Join> join;
    if (const std::optional<QString> link = joinLinkText(event)) {
        const QUrl url(link->trimmed(), QUrl::StrictMode);
        // Other people's text: it goes out only as what conferenceOpenURL
        // makes of it and openMeetingLink lets through.
        const QUrl target = url.isValid() && !url.isRelative()
                                ? conferenceOpenURL(url, event.accountEmail, m_env.hasMeetingApplication)
                                : QUrl();
        if (target.isValid() && (isOpenableLink(target) || isMeetingAppLink(target))) {
            const QColor color = conferenceAccentColor(*link);
            join = MenuBarEventRowView::Join{
                color, tr("Join"), tr("Join %1 call").arg(providerName(*link)),
                [target, opener = m_env.openLink] { openMeetingLink(target, opener); }};
        }
    }

    QStringList parts;
    parts.append(event.isAllDay ? tr("All day") : time);
    if (!event.title.isEmpty()) parts.append(event.title);
    if (event.location && !event.location->isEmpty()) parts.append(*event.location);
    auto* row = new MenuBarEventRowView(time, event.isAllDay, event.title, event.location, timeWidth,
                                        std::move(join), parts.join(QStringLiteral(", ")));
    row->setObjectName(QStringLiteral("event:") + event.id);
    row->setBarColor(colorFromHex(event.calendarColorHex)
                         .value_or(*colorFromHex(MenuBarPanelEventSnapshot::kDefaultCalendarColorHex)));
    return row;
}

void MenuBarMenu::openEvent(const MenuBarPanelEventSnapshot& event) {
    if (m_env.bringMainWindowToFront) m_env.bringMainWindowToFront();
    QPointer<MenuBarMenu> self(this);
    const QVariantMap info{{AppNotificationNames::eventIDKey, event.id},
                           {AppNotificationNames::dateKey, QVariant::fromValue(event.startDate)}};
    m_env.clock->startTimer(kOpenEventDelay, false, [self, info] {
        if (self) self->m_notifications->post(AppNotificationNames::openEventInApp, info);
    });
}

QWidget* MenuBarMenu::makeFocusRow() {
    MenuBarPomodoroControl* pomodoro = m_env.pomodoro;
    const MenuBarPomodoroState state = pomodoro->state();
    MenuBarFocusView::Strings strings;
    strings.focus = tr("Focus");
    strings.breakTitle = tr("Break");
    strings.timeRemaining = tr("Time remaining");
    strings.skip = tr("Skip to next session");
    strings.reset = tr("Reset timer");
    strings.pause = tr("Pause");
    strings.start = tr("Start");
    strings.progress = tr("Timer progress");
    strings.selected = tr("Selected");
    strings.modeLabel = [](const QString& name) { return tr("%1 mode").arg(name); };
    MenuBarFocusView::Actions actions;
    actions.onToggle = [this, pomodoro] {
        if (pomodoro->state().isRunning)
            pomodoro->pause();
        else
            pomodoro->start();
        scheduleTick();
    };
    actions.onSkip = [this, pomodoro] {
        pomodoro->skip();
        scheduleTick();
    };
    actions.onReset = [this, pomodoro] {
        pomodoro->stop();
        scheduleTick();
    };
    actions.onSelectMode = [this, pomodoro](PomodoroMode mode) {
        pomodoro->setMode(mode);
        scheduleTick();
    };
    auto* view = new MenuBarFocusView(state.isIdle(), state.isRunning, state.isBreak, state.mode,
                                      state.formattedTime(), strings, actions, state.progress(), m_panel);
    m_focusView = view;
    m_focusSignature = state.signature();
    return view;
}

void MenuBarMenu::scheduleTick() {
    QPointer<MenuBarMenu> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self) self->tick();
        },
        Qt::QueuedConnection);
}

MenuBarActionItem* MenuBarMenu::syncItem() const {
    return m_syncItem;
}

void MenuBarMenu::refreshSyncItem() {
    if (!m_syncItem || !m_env.syncItem) return;
    const auto [title, enabled] = m_env.syncItem();
    m_syncItem->setTitle(title);
    m_syncItem->setEnabled(enabled);
}

QString MenuBarMenu::currentUpcomingTitle() const {
    const bool active = m_env.pomodoro && m_env.pomodoro->state().isActive();
    return upcomingTitle(m_env.statusText ? m_env.statusText() : QString(), active);
}

void MenuBarMenu::tick() {
    if (m_panel->rows().empty()) return;
    // A switch of the appearance, or of the desktop's scheme under "Auto",
    // while the panel shows.
    applyScheme();
    if (m_headerView) {
        if (m_env.updateLabel) m_env.updateLabel(m_env.clock->now());
        m_headerView->setTitle(currentUpcomingTitle());
    }
    refreshSyncItem();
    if (m_focusItem && m_env.pomodoro) {
        const MenuBarPomodoroState state = m_env.pomodoro->state();
        if (state.signature() != m_focusSignature) {
            const int index = m_panel->indexOfRow(m_focusItem);
            if (index < 0) return;
            m_panel->removeRow(m_focusItem);
            QWidget* focus = makeFocusRow();
            m_panel->insertRow(index, focus);
            m_focusItem = focus;
            return;
        }
        if (m_focusView) m_focusView->update(state.formattedTime(), state.progress());
    }
}

void MenuBarMenu::open(const std::optional<QRect>& trayIconGeometry) {
    rebuild();
    if (container() && m_env.recordActiveDay) m_env.recordActiveDay();
    m_panel->popup(trayIconGeometry);
    m_quickAdd->field()->setFocus(Qt::PopupFocusReason);
    startTick();
    Q_EMIT opened();
}

void MenuBarMenu::close() {
    if (m_panel->isVisible())
        m_panel->close();
    else
        panelDidClose();
}

bool MenuBarMenu::isOpen() const {
    return m_panel->isVisible();
}

void MenuBarMenu::startTick() {
    stopTick();
    QPointer<MenuBarMenu> self(this);
    m_tickTimer = m_env.clock->startTimer(kTickInterval, true, [self] {
        if (self) self->tick();
    });
}

void MenuBarMenu::stopTick() {
    if (!m_tickTimer) return;
    m_env.clock->cancelTimer(*m_tickTimer);
    m_tickTimer.reset();
}

void MenuBarMenu::panelDidClose() {
    const bool wasTicking = isTicking();
    stopTick();
    highlight(nullptr);
    m_quickAdd->reset();
    if (wasTicking) Q_EMIT closed();
}

void MenuBarMenu::highlight(MenuBarRowItem* item) {
    for (MenuBarRowItem* each : m_items)
        if (MenuBarRowView* view = each->rowView()) view->setHighlighted(each == item);
    // A row the keys reach shows whole, also where the rows scroll.
    if (item && item->rowView()) m_panel->ensureRowVisible(item->rowView());
}

MenuBarRowItem* MenuBarMenu::highlightedItem() const {
    for (MenuBarRowItem* each : m_items)
        if (each->rowView() && each->rowView()->isHighlighted()) return each;
    return nullptr;
}

bool MenuBarMenu::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        const auto run = [this](int index) {
            // The fixed commands are the last three items.
            const int at = int(m_items.size()) - 3 + index;
            if (at < 0 || at >= int(m_items.size())) return;
            std::function<void()> handler = m_items[size_t(at)]->handler();
            close();
            if (handler) handler();
        };
        const int command = key == Qt::Key_0 ? 0 : key == Qt::Key_Comma ? 1 : key == Qt::Key_Q ? 2 : -1;
        if (command < 0) return false;
        run(command);
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    switch (key) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            if (m_items.empty()) return true;
            MenuBarRowItem* current = highlightedItem();
            const auto at = std::find(m_items.begin(), m_items.end(), current);
            const int count = int(m_items.size());
            int index = at == m_items.end()
                            ? (key == Qt::Key_Down ? 0 : count - 1)
                            : (int(at - m_items.begin()) + (key == Qt::Key_Down ? 1 : -1) + count) % count;
            highlight(m_items[size_t(index)]);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            MenuBarRowItem* current = highlightedItem();
            if (!current) return false;
            // A disabled command chooses nothing and the panel stays.
            if (current->rowView() && !current->rowView()->isEnabled()) return true;
            std::function<void()> handler = current->handler();
            close();
            if (handler) handler();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace orvu
