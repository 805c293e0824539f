/*
 * Runs a one-line event entry: typed text becomes an editor model after a pause, the model feeds
 * the preview, and Return or the button creates the event from it. textDidChange starts a timer
 * that leads to parseNow, which replaces m_model and subscribes to it through observe; later
 * changes come back through modelDidChange. These paths end in refreshPreview, which works out the
 * preview, the warning and the button's state afresh from the members and then fits the height.
 * The view holds one model at a time, and discardModel cuts its signals and running work before it
 * is destroyed.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarPreviewView.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddLook.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

constexpr int kInset = 12;
// The field starts at 6 and is 22 high, so the preview begins 6 points below it: 6 + 22 + 6 = 34.
constexpr int kPreviewTop = 34;

QString translated(const char* text) {
    return QCoreApplication::translate("MenuBarQuickAddView", text);
}

QString storeOpeningMessage() {
    return translated("Orvu is still opening its calendar store. Try again in a moment.");
}

// The fields the preview reads; other changes of the model leave it as it is.
bool previewReads(Field field) {
    switch (field) {
        case Field::title:
        case Field::startDate:
        case Field::endDate:
        case Field::isAllDay:
        case Field::location:
        case Field::selectedCalendarID:
        case Field::attendees:
        case Field::conferenceOption:
        case Field::smartInputGuestMessage:
        case Field::smartInputRawPhrase:
        case Field::smartInputAppliedFields:
        case Field::smartInputUndoSnapshot:
            return true;
        // A field newly read by MenuBarQuickAddPreview::Reading has to be listed above, or its
        // changes will not redraw the preview.
        default:
            return false;
    }
}

}  // namespace

// The preview takes its clock from m_services, and members are initialised in the order of their
// declaration, so m_services has to be declared before m_preview.
MenuBarQuickAddView::MenuBarQuickAddView(bool isReady, QList<std::shared_ptr<Calendar>> calendars,
                                         Services services, QWidget* parent)
    : QWidget(parent),
      m_calendars(std::move(calendars)),
      m_services(std::move(services)),
      m_theme(AppTheme::fallback()),
      m_ready(isReady),
      m_field(new QLineEdit(this)),
      m_addButton(new QPushButton(translated("Add"), this)),
      m_preview(new MenuBarPreviewView(m_services.clock, m_services.reduceMotion, this)) {
    setObjectName(QStringLiteral("menuBarQuickAdd"));
    resize(kDefaultWidth, kRowHeight);
    setFixedHeight(kRowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_field->setObjectName(QStringLiteral("menuBarQuickAddField"));
    m_field->setPlaceholderText(translated("New event \u2014 Lunch tomorrow 12pm"));
    m_field->setAccessibleName(translated("New event"));
    m_field->setFont(AppTypography::standard().paintFont(13, QFont::Normal));
    m_field->setEnabled(isReady);
    // The filter sees key presses before the line edit does, which lets eventFilter take Return
    // and Escape away from it.
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &MenuBarQuickAddView::textDidChange);

    m_addButton->setObjectName(QStringLiteral("menuBarQuickAddButton"));
    m_addButton->setEnabled(false);
    // Keeps a surrounding dialog from making this button its default on focus; Return in the field
    // is handled by eventFilter.
    m_addButton->setAutoDefault(false);
    m_addButton->setFocusPolicy(Qt::TabFocus);
    connect(m_addButton, &QPushButton::clicked, this, &MenuBarQuickAddView::submit);
    m_addButton->hide();

    setTheme(m_theme);
    layoutRow();
}

// The timer's callback captures this, so the timer has to be cancelled before the view goes away.
MenuBarQuickAddView::~MenuBarQuickAddView() {
    cancelDebounce();
    discardModel();
}

MenuBarQuickAddView::ModelFactory MenuBarQuickAddView::editorModelFactory(
    std::function<std::shared_ptr<CalendarRepository>()> repository,
    std::function<EventEditorModel::Environment()> environment) {
    return [repository = std::move(repository), environment = std::move(environment)](
               const QString& sentence, Date defaultDate,
               const QList<std::shared_ptr<Calendar>>& calendars) -> std::unique_ptr<EventEditorModel> {
        // Asks for the repository at each parse, not when the factory is made, so a store that
        // opens later is picked up. A null result tells parseNow that there is nothing to write to
        // yet.
        std::shared_ptr<CalendarRepository> target = repository ? repository() : nullptr;
        if (!target) return nullptr;
        return std::make_unique<EventEditorModel>(
            nullptr, defaultDate, std::nullopt, false, EventEditorEventType::event, sentence, calendars,
            std::move(target), environment ? environment() : EventEditorModel::Environment{});
    };
}

void MenuBarQuickAddView::setStoreReady(bool ready) {
    if (m_ready == ready) return;
    m_ready = ready;
    m_field->setEnabled(ready);
    refreshPreview();
}

bool MenuBarQuickAddView::isStoreReady() const {
    return m_ready;
}

// The current model is not made anew. The calendar token and the check for an editable calendar
// use the new list at once, while the next parse passes it to a model.
void MenuBarQuickAddView::setCalendars(QList<std::shared_ptr<Calendar>> calendars) {
    m_calendars = std::move(calendars);
    refreshPreview();
}

void MenuBarQuickAddView::setTheme(const AppTheme& theme) {
    m_theme = theme;
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Base, theme.palette.surface);
    palette.setColor(QPalette::Text, MenuBarQuickAddLook::ink(theme, 0.86));
    palette.setColor(QPalette::PlaceholderText, MenuBarQuickAddLook::ink(theme, 0.4));
    palette.setColor(QPalette::Highlight, theme.palette.accent);
    palette.setColor(QPalette::HighlightedText, theme.palette.onAccent);
    m_field->setPalette(palette);
    QPalette button = m_addButton->palette();
    button.setColor(QPalette::Button, theme.palette.surfaceElevated);
    button.setColor(QPalette::ButtonText, MenuBarQuickAddLook::ink(theme, 0.86));
    m_addButton->setPalette(button);
    m_preview->setTheme(theme);
}

QString MenuBarQuickAddView::typedText() const {
    return m_field->text().trimmed();
}

void MenuBarQuickAddView::reset() {
    cancelDebounce();
    discardModel();
    m_failure.reset();
    {
        // Without the blocker, clear() would run textDidChange and refresh the preview once more
        // than needed.
        const QSignalBlocker blocker(m_field);
        m_field->clear();
    }
    refreshPreview();
}

// Forgets the timer's id even without a clock, so calling this again does nothing.
void MenuBarQuickAddView::cancelDebounce() {
    if (m_debounce && m_services.clock) m_services.clock->cancelTimer(*m_debounce);
    m_debounce.reset();
}

void MenuBarQuickAddView::textDidChange() {
    cancelDebounce();
    m_failure.reset();
    if (typedText().isEmpty()) {
        discardModel();
        refreshPreview();
        return;
    }
    // The old model's preview goes at once: it no longer matches the text.
    refreshPreview();
    // Without a clock nothing is parsed while typing; submit still parses on Return.
    if (!m_services.clock) return;
    m_debounce = m_services.clock->startTimer(kDebounce, false, [this] {
        // The timer has fired, so its id is dropped first. Otherwise parseNow, through
        // discardModel, would try to cancel a timer that is already spent.
        m_debounce.reset();
        parseNow();
    });
}

// Also cancels a pending parse, so after this call neither the old model nor the timer can change
// the preview.
void MenuBarQuickAddView::discardModel() {
    cancelDebounce();
    if (!m_model) return;
    // m_model is null from here on, so anything that runs during the teardown finds no current
    // model. The local pointer destroys the model at the end of the function.
    std::unique_ptr<EventEditorModel> model = std::move(m_model);
    disconnect(model.get(), nullptr, this, nullptr);
    // Tested first because the service and the facts engine are used only for a model that applied
    // a sentence; asking another model for its facts would create the engine just to reset it.
    if (model->smartInputUndoSnapshot()) {
        disconnect(&model->smartInputService(), nullptr, this, nullptr);
        disconnect(&model->smartInputFacts(), nullptr, this, nullptr);
        model->smartInputService().cancel();
        model->smartInputFacts().reset();
    }
    // Work the model started holds it weakly and ends without writing.
}

void MenuBarQuickAddView::parseNow() {
    discardModel();
    const QString text = typedText();
    if (text.isEmpty() || !m_services.makeModel) return;
    std::optional<Date> demo = m_services.demoReferenceDate ? m_services.demoReferenceDate() : std::nullopt;
    // A demo reference date wins over the clock, so relative words such as "tomorrow" are read
    // from that day; without either, a default Date is used.
    const Date defaultDate = demo ? *demo : (m_services.clock ? m_services.clock->now() : Date());
    std::unique_ptr<EventEditorModel> model = m_services.makeModel(text, defaultDate, m_calendars);
    // Kept for readinessFailure, which turns it into the message that the store is still opening.
    // Each parse that reaches the factory sets it anew, so a later success clears it.
    m_storeRefused = !model;
    if (!model) {
        refreshPreview();  // no store to write to yet: the warning says so
        return;
    }
    // The sentence is applied before the model is stored and observed. The first writes therefore
    // queue no refresh, and observe can already see whether an undo snapshot exists; the single
    // refresh at the end shows the result.
    model->load();
    model->applyInitialTitleAsSmartInput();
    m_model = std::move(model);
    observe(*m_model);
    refreshPreview();
}

void MenuBarQuickAddView::observe(EventEditorModel& model) {
    connect(&model, &EventEditorModel::changed, this, [this](Field field) {
        if (previewReads(field)) modelDidChange();
    });
    if (!model.smartInputUndoSnapshot()) return;  // nothing was applied: no refinement, no chips
    connect(&model.smartInputService(), &QuickAddService::partialChanged, this,
            &MenuBarQuickAddView::modelDidChange);
    connect(&model.smartInputFacts(), &QuickAddFactsEngine::chipsChanged, this,
            &MenuBarQuickAddView::modelDidChange);
}

void MenuBarQuickAddView::modelDidChange() {
    // A burst of field writes redraws once, on a later turn of the event loop.
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this, model = QPointer<EventEditorModel>(m_model.get())] {
            // Cleared before the work below, so a change made by applyRefinedTitle can queue a
            // further refresh.
            m_refreshQueued = false;
            // The model may have been replaced between queueing and this turn. The QPointer turns
            // null if it was destroyed, and the comparison rules out one that is no longer
            // current.
            if (!model || model.data() != m_model.get()) return;  // a discarded model's late news
            if (m_model->smartInputUndoSnapshot())
                m_model->applyRefinedTitle(m_model->smartInputService().partial());
            refreshPreview();
        },
        Qt::QueuedConnection);
}

// The order decides which message is shown: first the service's own reason, then a store that is
// not open, and last the lack of an editable calendar. No value means an event can be written.
std::optional<QString> MenuBarQuickAddView::readinessFailure() const {
    if (m_services.writeReadiness)
        if (auto failure = m_services.writeReadiness()) return failure;
    if (!m_ready || !m_services.makeModel || m_storeRefused) return storeOpeningMessage();
    // Without an editable calendar (no account connected) nothing could take the event.
    const bool writable = std::any_of(m_calendars.begin(), m_calendars.end(),
                                      [](const auto& calendar) { return calendar && calendar->canEdit(); });
    if (!writable) return translated("Connect a Google account to add events.");
    return std::nullopt;
}

std::optional<MenuBarQuickAddPreview> MenuBarQuickAddView::makePreview() const {
    const TimeDisplayMode mode =
        m_services.defaults ? TimeDisplayModes::current(*m_services.defaults) : TimeDisplayMode::system;
    return MenuBarQuickAddPreview::make(m_model.get(), typedText(), m_calendars, mode);
}

// Gives the model only when adding it now would match what the user sees: it applied exactly the
// trimmed text in the field, that text set a date or time, and a calendar and a title are present.
// The button's state and submit both rely on this check, so they agree on what can be added.
EventEditorModel* MenuBarQuickAddView::modelReadyToAdd() const {
    if (!m_model) return nullptr;
    const auto& phrase = m_model->smartInputRawPhrase();
    if (!phrase || *phrase != typedText()) return nullptr;
    if (!m_model->smartInputAppliedFields().contains(EventEditorSmartInputPatch::Field::dateAndTime))
        return nullptr;
    if (m_model->selectedCalendarID().isEmpty()) return nullptr;
    if (m_model->title().trimmed().isEmpty()) return nullptr;
    return m_model.get();
}

void MenuBarQuickAddView::refreshPreview() {
    const QString text = typedText();
    const std::optional<QString> readiness = readinessFailure();
    std::optional<MenuBarQuickAddPreview> preview;
    if (!text.isEmpty()) preview = makePreview();
    // A failure kept from submit comes before the current readiness message. Readiness is reported
    // only once something is typed, so an empty field shows no warning from it.
    std::optional<QString> warning = m_failure;
    if (!warning && readiness && !text.isEmpty()) warning = readiness;
    if (warning) {
        // A warning needs a preview to sit in; an empty one shows the notice line alone, also when
        // the model is stale or absent.
        if (!preview) preview = MenuBarQuickAddPreview{};
        preview->notices.append({QStringLiteral("exclamationmark.triangle.fill"), *warning, true});
    }
    const bool canAdd = m_field->isEnabled() && modelReadyToAdd() && !readiness;
    showPreview(std::move(preview), canAdd);
}

void MenuBarQuickAddView::showPreview(std::optional<MenuBarQuickAddPreview> preview, bool canAdd) {
    const bool buttonShown = !typedText().isEmpty();
    // isVisibleTo tells whether the button would show if the view did. isVisible would be false
    // while the panel is closed and would call for a new layout without need.
    const bool relayout = buttonShown != m_addButton->isVisibleTo(this);
    m_addButton->setVisible(buttonShown);
    m_addButton->setEnabled(canAdd);
    m_shown = preview;
    m_preview->setContent(std::move(preview));
    if (relayout) layoutRow();
    // layoutRow has fitted the height already when it ran. This second call then finds the same
    // height and emits no signal.
    fitHeight();
}

void MenuBarQuickAddView::fitHeight() {
    const double previewHeight = m_preview->layoutContent(std::max(0, width() - 2 * kInset));
    // Rounded up so that no part of the last line is cut off. A one-line title with one token row
    // and no notices measures 22 + 20 + 4 = 46, which makes the view 34 + 46 = 80 high.
    const int wanted = kPreviewTop + static_cast<int>(std::ceil(previewHeight));
    if (wanted != m_height) {
        // Stored before setFixedHeight, because the resize leads back here through resizeEvent and
        // layoutRow. The nested call then finds the height unchanged and the recursion stops.
        m_height = wanted;
        setFixedHeight(wanted);
        updateGeometry();
        Q_EMIT heightChanged(wanted);
    }
    m_preview->setGeometry(kInset, kPreviewTop, std::max(0, width() - 2 * kInset),
                           static_cast<int>(std::ceil(previewHeight)));
}

void MenuBarQuickAddView::layoutRow() {
    const int w = width();
    const int buttonWidth = std::max(44, m_addButton->sizeHint().width());
    m_addButton->setGeometry(w - kInset - buttonWidth, 7, buttonWidth, 20);
    // The field gives way only to a shown button. At a width of 300 and a button 44 wide, the
    // button starts at 244 and the field ends at 238; with the button hidden the field ends at
    // 288.
    const int right = m_addButton->isVisibleTo(this) ? m_addButton->geometry().left() - 6 : w - kInset;
    m_field->setGeometry(kInset, 6, std::max(0, right - kInset), 22);
    fitHeight();
}

QSize MenuBarQuickAddView::sizeHint() const {
    return {kDefaultWidth, m_height};
}

void MenuBarQuickAddView::submit() {
    if (!m_field->isEnabled() || typedText().isEmpty()) return;
    // Return soon after typing skips the rest of the pause.
    if (!m_model || m_model->smartInputRawPhrase() != std::optional<QString>(typedText())) parseNow();
    if (const auto failure = readinessFailure()) {
        // Kept in m_failure so that the warning stays through later refreshes, until the text
        // changes or the view is reset.
        m_failure = failure;
        refreshPreview();
        return;
    }
    EventEditorModel* ready = modelReadyToAdd();
    if (!ready) {
        refreshPreview();  // the preview says what is missing
        return;
    }
    const std::shared_ptr<Event> event = ready->createNewEvent(ready->title().trimmed());
    // An event without a model context has not been put into the store, so it does not count as
    // added and the model is kept.
    if (event && event->modelContext()) {
        // The id is copied first, and the model is discarded before the signal, so a slot that
        // hides or resets the view finds no model left to tear down. The text stays in the field
        // until then.
        const QString id = event->id();
        discardModel();
        Q_EMIT eventAdded(id);
        return;
    }
    refreshPreview();
}

void MenuBarQuickAddView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The button's place and the wrapping of title and tokens depend on the width, so a new width
    // can also change the height and emit heightChanged.
    layoutRow();
}

void MenuBarQuickAddView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Quick add's patterns take a moment to compile: a worker builds them as
    // the panel opens, so the first typed sentence does not wait for them
    // and a session that never opens it never holds them.
    QuickAddPatterns::warmUpShared();
}

void MenuBarQuickAddView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The panel closed by any means: the next opening starts empty.
    reset();
}

bool MenuBarQuickAddView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            submit();
            // Returning true ends the event here, so the line edit and the parent widgets do not
            // handle Return a second time.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Q_EMIT dismissRequested();
            return true;
        }
        // Ctrl+Alt chords are commands elsewhere; here they neither act nor
        // type (X11 reports AltGr characters without Ctrl).
        if (key->modifiers().testFlags(Qt::ControlModifier | Qt::AltModifier)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvu
