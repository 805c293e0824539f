#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <exception>
#include <optional>
#include <utility>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/MainWindow/Menu/WindowOpener.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"

namespace orvu {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("AppMainMenu", source);
}

// A key the application's key monitor owns: a bare key, without any
// modifier (Shift+F is the window's, the monitor reads plain letters only).
bool isMonitorKey(const QKeySequence& key) {
    if (key.isEmpty()) return false;
    return key[0].keyboardModifiers() == Qt::NoModifier;
}

// What the focused widget offers the edit items: none when it edits no text.
struct TextFocus {
    bool editable = false;
    bool hasSelection = false;
    bool hasText = false;
};

std::optional<TextFocus> textFocus(const QWidget* focus) {
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return TextFocus{!line->isReadOnly(), line->hasSelectedText(), !line->text().isEmpty()};
    if (const auto* text = qobject_cast<const QTextEdit*>(focus))
        return TextFocus{!text->isReadOnly(), text->textCursor().hasSelection(),
                         !text->document()->isEmpty()};
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus))
        return TextFocus{!plain->isReadOnly(), plain->textCursor().hasSelection(),
                         !plain->document()->isEmpty()};
    return std::nullopt;
}

// "Undo", or "Undo Move Event" for a named step; the write side registers
// its names in English, so they are looked up in the step names' table.
QString undoItemTitle(bool redo, const QString& stepName) {
    if (stepName.isEmpty()) return redo ? text("Redo") : text("Undo");
    const QString name = QCoreApplication::translate("UndoStepName", stepName.toUtf8().constData());
    return (redo ? text("Redo %1") : text("Undo %1")).arg(name);
}

bool clipboardHasText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

}  // namespace

AppMainMenu::AppMainMenu(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_deps(std::move(dependencies)),
      m_center(m_deps.center ? m_deps.center : &NotificationCenter::defaultCenter()) {
    build();
    // A key is offered to the focus widget (ShortcutOverride) before it is
    // matched against the shortcuts: the items are brought up to date then.
    if (qApp) qApp->installEventFilter(this);
}

AppMainMenu::~AppMainMenu() {
    if (qApp) qApp->removeEventFilter(this);
    if (m_failureAlert) m_failureAlert->deleteLater();
}

bool AppMainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() && m_deps.window &&
        static_cast<QWidget*>(watched)->window() == m_deps.window)
        validateAll();
    return QObject::eventFilter(watched, event);
}

void AppMainMenu::setAvailable(QAction& action, bool enabled, const QString& reason) {
    action.setEnabled(enabled);
    action.setToolTip(enabled ? QString() : reason);
    action.setStatusTip(enabled ? QString() : reason);
}

QAction* AppMainMenu::action(const QString& id) const {
    return m_actions.value(id);
}

QMenu* AppMainMenu::menu(const QString& id) const {
    return m_menus.value(id);
}

void AppMainMenu::post(const QString& name, const QVariantMap& userInfo) {
    m_center->post(name, userInfo);
}

AppMainMenu::Entry AppMainMenu::poster(const QString& id, const QString& title, const QKeySequence& key,
                                       const QString& name, QVariantMap userInfo) {
    return {id, title, key, [this, name, userInfo] { post(name, userInfo); }, {}};
}

AppMainMenu::Entry AppMainMenu::checkEntry(const QString& id, const QString& title, const QString& key,
                                           bool fallback) {
    Entry entry{id, title, {}, [this, key, fallback] { toggleBoolPreference(key, fallback); }, {}, true};
    entry.validate = [this, key, fallback](QAction& action) {
        action.setChecked(boolPreference(key, fallback));
        action.setEnabled(true);
    };
    return entry;
}

AppMainMenu::Entry AppMainMenu::editEntry(const QString& id, const QString& title, const QKeySequence& key,
                                          const char* slot, std::function<void()> fallback) {
    const QByteArray method(slot);
    return {id,
            title,
            key,
            [method, fallback = std::move(fallback)] {
                QWidget* focus = QApplication::focusWidget();
                // A text field with nothing of its own to undo or redo leaves both to the window.
                if ((method == "undo" || method == "redo") && ShortcutKeyMonitor::textHistory(focus) &&
                    !UndoManager::textOwnsUndoAndRedo(ShortcutKeyMonitor::textHistory(focus))) {
                    if (fallback) fallback();
                    return;
                }
                if (focus && focus->metaObject()->indexOfMethod(QByteArray(method + "()").constData()) >= 0 &&
                    QMetaObject::invokeMethod(focus, method.constData()))
                    return;
                // A text field without the slot takes the key itself; the
                // selected event is never the target while the user types.
                if (ShortcutKeyMonitor::classifyFocus(focus) == ShortcutKeyMonitor::Focus::TextEntry) {
                    if (method == "del") {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                        QCoreApplication::sendEvent(focus, &press);
                    }
                    return;
                }
                if (fallback) fallback();
            },
            {}};
}

void AppMainMenu::openLink(const QUrl& url) {
    if (m_deps.openLink) {
        if (isOpenableLink(url)) m_deps.openLink(url);
        return;
    }
    openExternalLink(url);
}

bool AppMainMenu::isMainKeyWindow() const {
    QWidget* key = m_deps.keyWindow ? m_deps.keyWindow() : QApplication::activeWindow();
    return key && (key == m_deps.window || key->objectName() == QLatin1String("main"));
}

// The selected-event state of the front source, for the main window, its
// sheets and popovers; any other window (settings, say) has none.
std::optional<SelectedEventMenuState> AppMainMenu::selectedEventState() const {
    QWidget* key = m_deps.keyWindow ? m_deps.keyWindow() : QApplication::activeWindow();
    if (!key) return std::nullopt;
    const bool mainOrOver =
        key == m_deps.window || key->objectName() == QLatin1String("main") ||
        key->windowType() == Qt::Popup || key->windowType() == Qt::Sheet ||
        (key->isModal() && key->parentWidget() && key->parentWidget()->window() == m_deps.window) ||
        QString::fromLatin1(key->metaObject()->className()).contains(u"Popover");
    if (!mainOrOver) return std::nullopt;
    CalendarSelectionMenuState& registry =
        m_deps.selection ? *m_deps.selection : CalendarSelectionMenuState::shared();
    return registry.frontState();
}

std::vector<AppMainMenu::Section> AppMainMenu::fileAndEditSections() {
    Section file{QStringLiteral("file"), text("&File"), {}};
    Entry newCalendar = poster(QStringLiteral("newCalendar"), text("New Calendar…"),
                               QKeySequence(QStringLiteral("Ctrl+Alt+N")), AppCommandNames::newCalendar);
    newCalendar.validate = [this](QAction& action) {
        const QString reason =
            m_deps.newCalendarUnavailableReason ? m_deps.newCalendarUnavailableReason() : QString();
        setAvailable(action, reason.isEmpty(), reason);
    };
    file.entries = {
        poster(QStringLiteral("newEvent"), text("New Event"), QKeySequence(Qt::Key_C),
               AppCommandNames::newEvent),
        newCalendar,
        std::nullopt,
        poster(QStringLiteral("importICS"), text("Import .ics File…"),
               QKeySequence(QStringLiteral("Ctrl+Shift+I")), AppCommandNames::importICS),
        std::nullopt,
        poster(QStringLiteral("shareAvailability"), text("Share Availability…"),
               QKeySequence(QStringLiteral("Ctrl+Shift+A")), AppCommandNames::shareAvailability),
        std::nullopt,
        Entry{QStringLiteral("close"),
              text("Close"),
              QKeySequence(QStringLiteral("Ctrl+W")),
              [this] {
                  QWidget* key = m_deps.keyWindow ? m_deps.keyWindow() : QApplication::activeWindow();
                  if (QWidget* target = key ? key : m_deps.window) target->close();
              },
              {}},
        Entry{QStringLiteral("quit"),
              text("Quit Orvu"),
              QKeySequence(QStringLiteral("Ctrl+Q")),
              [this] {
                  if (m_deps.quit)
                      m_deps.quit();
                  else
                      QCoreApplication::quit();
              },
              {}},
    };

    Section edit{QStringLiteral("edit"), text("&Edit"), {}};
    const auto command = [this](const QString& name) { return [this, name] { post(name); }; };
    Entry undo = editEntry(QStringLiteral("undo"), text("Undo"), QKeySequence(QKeySequence::Undo), "undo",
                           command(AppCommandNames::undo));
    Entry redo = editEntry(QStringLiteral("redo"), text("Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                           "redo", command(AppCommandNames::redo));
    // Each names the step it takes back ("Undo Move Event"). The two are
    // one pair: the focused text field's while it has typing to undo or
    // redo, else the window's.
    for (auto [entry, isRedo] : {std::pair{&undo, false}, std::pair{&redo, true}}) {
        entry->validate = [this, isRedo = isRedo](QAction& action) {
            const std::optional<UndoManager::TextHistory> field =
                ShortcutKeyMonitor::textHistory(QApplication::focusWidget());
            std::optional<UndoManager::Offer> offer;
            if (m_deps.undoManager)
                offer = UndoManager::offer(m_deps.undoManager(), isRedo, field);
            else if (UndoManager::textOwnsUndoAndRedo(field))
                offer = UndoManager::offer(nullptr, isRedo, field);
            else
                offer = UndoManager::Offer{};  // no history given: an unnamed step
            std::optional<QString> step;
            if (offer) step = offer->isTyping ? text("Typing") : offer->stepName;
            action.setText(undoItemTitle(isRedo, step.value_or(QString())));
            setAvailable(action, step.has_value(),
                         isRedo ? text("Nothing to redo.") : text("Nothing to undo."));
        };
    }
    // The edit items act on the focused text field, else on the selected
    // event; each is enabled only when it can act there.
    Entry cut =
        editEntry(QStringLiteral("cut"), text("Cut"), QKeySequence(QKeySequence::Cut), "cut", m_deps.cut);
    cut.validate = [this](QAction& action) {
        if (const auto focus = textFocus(QApplication::focusWidget())) {
            setAvailable(action, focus->editable && focus->hasSelection, text("Select some text first."));
            return;
        }
        const std::optional<SelectedEventMenuState> selected = selectedEventState();
        setAvailable(action, m_deps.cut && selected && selected->canCut && selected->canDelete,
                     !selected              ? text("Select an event or some text first.")
                     : !selected->canDelete ? text("Events of this calendar can't be cut.")
                                            : text("This kind of event can't be cut."));
    };
    Entry copy = editEntry(QStringLiteral("copy"), text("Copy"), QKeySequence(QKeySequence::Copy), "copy",
                           m_deps.copy);
    copy.validate = [this](QAction& action) {
        if (const auto focus = textFocus(QApplication::focusWidget())) {
            setAvailable(action, focus->hasSelection, text("Select some text first."));
            return;
        }
        const std::optional<SelectedEventMenuState> selected = selectedEventState();
        setAvailable(action, m_deps.copy && selected && selected->canCopy,
                     selected ? text("This kind of event can't be copied.")
                              : text("Select an event or some text first."));
    };
    Entry paste = editEntry(QStringLiteral("paste"), text("Paste"), QKeySequence(QKeySequence::Paste),
                            "paste", m_deps.paste);
    paste.validate = [this](QAction& action) {
        if (const auto focus = textFocus(QApplication::focusWidget())) {
            setAvailable(action, focus->editable && clipboardHasText(), text("Copy some text first."));
            return;
        }
        setAvailable(action,
                     m_deps.paste && m_deps.hasCopiedEvent && m_deps.hasCopiedEvent() && isMainKeyWindow(),
                     text("Copy an event or some text first."));
    };
    Entry remove = editEntry(QStringLiteral("delete"), text("Delete"), QKeySequence(), "del",
                             command(AppCommandNames::deleteSelectedEvent));
    remove.validate = [this](QAction& action) {
        if (const auto focus = textFocus(QApplication::focusWidget())) {
            setAvailable(action, focus->editable && focus->hasSelection, text("Select some text first."));
            return;
        }
        const std::optional<SelectedEventMenuState> selected = selectedEventState();
        setAvailable(action, selected && selected->canDelete,
                     selected ? text("Events of this calendar can't be deleted.")
                              : text("Select an event or some text first."));
    };
    Entry selectAll = editEntry(QStringLiteral("selectAll"), text("Select All"),
                                QKeySequence(QKeySequence::SelectAll), "selectAll", {});
    selectAll.validate = [](QAction& action) {
        const auto focus = textFocus(QApplication::focusWidget());
        setAvailable(action, focus && focus->hasText,
                     focus ? text("There is no text to select.") : text("Select All works in a text field."));
    };
    edit.entries = {
        undo,
        redo,
        std::nullopt,
        cut,
        copy,
        paste,
        remove,
        selectAll,
        std::nullopt,
        poster(QStringLiteral("findEvents"), text("Find Events…"), QKeySequence(QStringLiteral("Ctrl+F")),
               AppCommandNames::searchEvents),
        std::nullopt,
        Entry{QStringLiteral("settings"),
              text("Settings…"),
              QKeySequence(QStringLiteral("Ctrl+,")),
              [this] {
                  if (m_deps.opener) m_deps.opener->openSettings();
              },
              {}},
    };
    return {file, edit};
}

std::vector<AppMainMenu::Section> AppMainMenu::goEventFocusSections() {
    Section go{QStringLiteral("go"), text("&Go"), {}};
    go.entries = {
        poster(QStringLiteral("today"), text("Today"), QKeySequence(Qt::Key_T),
               AppNotificationNames::navigateToday),
        poster(QStringLiteral("goToDate"), text("Go to Date…"), QKeySequence(Qt::Key_G),
               AppCommandNames::goToDate),
        std::nullopt,
        poster(QStringLiteral("previous"), text("Previous Date Range"), QKeySequence(Qt::Key_K),
               AppCommandNames::navigatePrevious),
        poster(QStringLiteral("next"), text("Next Date Range"), QKeySequence(Qt::Key_J),
               AppCommandNames::navigateNext),
    };

    Section event{QStringLiteral("event"), text("Eve&nt"), {}};
    Entry join{QStringLiteral("joinNextMeeting"), text("Join Next Meeting"),
               QKeySequence(QStringLiteral("Ctrl+Shift+J")),
               [this] {
                   if (m_deps.joinNextMeeting) m_deps.joinNextMeeting();
               },
               [this](QAction& action) { action.setEnabled(bool(m_deps.joinNextMeeting)); }};
    Entry open = poster(QStringLiteral("openSelectedEvent"), text("Open Selected Event"), {},
                        AppCommandNames::editSelectedEvent);
    open.validate = [this](QAction& action) {
        setAvailable(action, selectedEventState().has_value(), text("Select an event first."));
    };
    Entry remove = poster(QStringLiteral("deleteSelectedEvent"), text("Delete Selected Event"), {},
                          AppCommandNames::deleteSelectedEvent);
    remove.validate = [this](QAction& action) {
        const std::optional<SelectedEventMenuState> selected = selectedEventState();
        setAvailable(
            action, selected && selected->canDelete,
            selected ? text("Events of this calendar can't be deleted.") : text("Select an event first."));
    };
    event.entries = {join, std::nullopt, open, remove};

    return {go, event, focusSection()};
}

void AppMainMenu::showDesktopWidgetsFailure() {
    if (m_failureAlert) m_failureAlert->deleteLater();
    m_failureAlert = new QMessageBox(m_deps.window);
    m_failureAlert->setIcon(QMessageBox::Warning);
    m_failureAlert->setText(text("Couldn't Open Desktop Widgets"));
    m_failureAlert->setInformativeText(text(
        "Orvu couldn't start its desktop widgets. Try again, or reinstall Orvu if this keeps happening."));
    m_failureAlert->setStandardButtons(QMessageBox::Ok);
    m_failureAlert->setWindowModality(Qt::WindowModal);
    m_failureAlert->setAttribute(Qt::WA_DeleteOnClose);
    m_failureAlert->open();
}

std::vector<AppMainMenu::Section> AppMainMenu::windowAndHelpSections() {
    Section window{QStringLiteral("window"), text("&Window"), {}};
    window.entries = {
        Entry{QStringLiteral("minimize"),
              text("Minimize"),
              QKeySequence(QStringLiteral("Ctrl+M")),
              [this] {
                  if (m_deps.window) m_deps.window->showMinimized();
              },
              {}},
        Entry{QStringLiteral("zoom"),
              text("Zoom"),
              {},
              [this] {
                  if (!m_deps.window) return;
                  if (m_deps.window->isMaximized())
                      m_deps.window->showNormal();
                  else
                      m_deps.window->showMaximized();
              },
              {}},
        std::nullopt,
        Entry{QStringLiteral("bringAllToFront"),
              text("Bring All to Front"),
              {},
              [this] {
                  if (m_deps.opener) m_deps.opener->open(QString::fromLatin1(WindowOpener::kMainWindowID));
              },
              {}},
        std::nullopt,
    };
    if (m_deps.openDesktopWidgets) {
        window.entries.push_back(Entry{QStringLiteral("desktopWidgets"),
                                       text("Desktop Widgets…"),
                                       {},
                                       [this] {
                                           if (m_deps.openDesktopWidgets()) return;
                                           showDesktopWidgetsFailure();
                                       },
                                       {}});
        window.entries.push_back(std::nullopt);
    }
    window.entries.insert(window.entries.end(), {
                                                    Entry{QStringLiteral("mainWindow"),
                                                          text("Orvu"),
                                                          QKeySequence(QStringLiteral("Ctrl+0")),
                                                          [this] {
                                                              if (m_deps.opener)
                                                                  m_deps.opener->open(QString::fromLatin1(
                                                                      WindowOpener::kMainWindowID));
                                                          },
                                                          {}},
                                                });

    Section help{QStringLiteral("help"), text("&Help"), {}};
    const auto link = [this](const QString& id, const QString& title, const QUrl& url) {
        return Entry{id, title, {}, [this, url] { openLink(url); }, {}};
    };
    help.entries = {
        Entry{QStringLiteral("about"),
              text("About Orvu"),
              {},
              [this] {
                  if (m_deps.opener) m_deps.opener->open(QString::fromLatin1(WindowOpener::kAboutWindowID));
              },
              {}},
        poster(QStringLiteral("keyboardShortcuts"), text("Keyboard Shortcuts"), {},
               AppCommandNames::showKeyboardShortcuts),
        Entry{QStringLiteral("syncDiagnostics"),
              text("Sync Diagnostics…"),
              {},
              [this] {
                  if (m_deps.showSyncDiagnostics) m_deps.showSyncDiagnostics();
              },
              // Like Settings' "Open…": only while data operations may run, else why not.
              [this](QAction& action) {
                  const DataMaintenanceController* controller = m_deps.dataMaintenance;
                  const bool available =
                      m_deps.showSyncDiagnostics && controller && controller->isAvailable();
                  action.setEnabled(available);
                  const QString why = !available && controller
                                          ? DataMaintenanceController::message(controller->availability())
                                          : QString();
                  action.setToolTip(why.isEmpty() ? action.text() : why);
                  action.setStatusTip(why);
              }},
    };
    // The website's links, each left out when the build has no website (the
    // menu collapses the separators then left without items).
    const auto addLink = [&](const QString& id, const QString& title, const QUrl& url) {
        if (!url.isEmpty()) help.entries.push_back(link(id, title, url));
    };
    help.entries.push_back(std::nullopt);
    addLink(QStringLiteral("privacyPolicy"), text("Privacy Policy"), AppLinks::privacyPolicy());
    addLink(QStringLiteral("termsOfService"), text("Terms of Service"), AppLinks::termsOfUse());
    help.entries.push_back(std::nullopt);
    addLink(QStringLiteral("support"), text("Support"), AppLinks::support());
    addLink(QStringLiteral("joinDiscord"), text("Join Discord"), AppLinks::community());
    return {window, help};
}

void AppMainMenu::build() {
    m_menuBar = m_deps.window ? m_deps.window->menuBar() : new QMenuBar();
    m_menuBar->setObjectName(QStringLiteral("appMainMenu"));
    std::vector<Section> sections = fileAndEditSections();
    sections.push_back(viewSection());
    for (Section& section : goEventFocusSections()) sections.push_back(std::move(section));
    for (Section& section : windowAndHelpSections()) sections.push_back(std::move(section));
    for (const Section& section : sections) {
        QMenu* menu = addSection(nullptr, section);
        if (section.id == u"view") addViewMenuTail(menu);
    }
}

QMenu* AppMainMenu::addSection(QMenu* parent, const Section& section) {
    QMenu* menu = parent ? parent->addMenu(section.title) : m_menuBar->addMenu(section.title);
    menu->setObjectName(section.id + QStringLiteral("Menu"));
    // A disabled item says why when the pointer rests on it.
    menu->setToolTipsVisible(true);
    m_menus.insert(section.id, menu);
    for (const std::optional<Entry>& entry : section.entries) {
        if (entry)
            addEntry(menu, *entry);
        else
            menu->addSeparator();
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { validate(menu); });
    return menu;
}

QAction* AppMainMenu::addEntry(QMenu* menu, const Entry& entry) {
    auto* action = menu->addAction(entry.title);
    action->setObjectName(entry.id);
    action->setCheckable(entry.checkable);
    if (!entry.key.isEmpty()) {
        action->setShortcut(entry.key);
        // Undo and redo: the key monitor hands Ctrl+Z to the field or the window.
        const bool monitorKey =
            isMonitorKey(entry.key) || entry.run == nullptr || entry.id == u"undo" || entry.id == u"redo";
        action->setShortcutContext(monitorKey ? Qt::WidgetShortcut : Qt::WindowShortcut);
        if (!monitorKey && m_deps.window) m_deps.window->addAction(action);
    }
    if (entry.run) {
        const std::function<void()> run = entry.run;
        connect(action, &QAction::triggered, this, [run] { run(); });
    }
    if (entry.validate) {
        m_validators.insert(action, entry.validate);
        entry.validate(*action);
    }
    m_actions.insert(entry.id, action);
    return action;
}

void AppMainMenu::validateAll() {
    for (auto it = m_validators.constBegin(); it != m_validators.constEnd(); ++it) (*it)(*it.key());
}

void AppMainMenu::validate(QMenu* menu) {
    if (!menu) return;
    if (menu == m_menus.value(QStringLiteral("widgets"))) fillWidgetsMenu();
    for (QAction* action : menu->actions()) {
        if (const auto validator = m_validators.constFind(action); validator != m_validators.constEnd())
            (*validator)(*action);
    }
}

}  // namespace orvu
