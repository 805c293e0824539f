#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

class QLineEdit;
class QPushButton;

namespace orvu {

class Calendar;
class CalendarRepository;
class MenuBarPreviewView;
class ReduceMotionSetting;
class UserDefaults;

// The tray panel's first row: a one-line field in which the user types a
// sentence ("Lunch tomorrow 12pm"), a preview under it of what Orvu read, and
// an Add button. The view parses nothing itself: once typing has paused for
// 0.25 s on the injected clock it makes a fresh editor model seeded with the
// sentence (smart input reads it, the quick-add service refines the title,
// the facts engine adds chips) and follows that model's fields. Return or
// Add saves through the model's own create path, so an event added here is
// stored and queued for Google exactly like one saved from the editor; then
// `eventAdded` tells the panel to close.
//
// The field is a QLineEdit, so its own bindings serve Ctrl+V, C, X, A, Z and
// Shift+Z; Escape asks the panel to close. Titles, places and names are
// shown as plain text. Until the store is ready the field is disabled.
//
// Main thread only. The panel keeps one view and calls reset() when it
// closes, so the next opening starts with an empty field.
//
//   MenuBarQuickAddView::Services services;
//   services.clock = clock;
//   services.makeModel = MenuBarQuickAddView::editorModelFactory(repository, environment);
//   auto* quickAdd = new MenuBarQuickAddView(storeIsOpen, calendars, std::move(services), panel);
//   connect(quickAdd, &MenuBarQuickAddView::eventAdded, panel, &QWidget::close);
class MenuBarQuickAddView : public QWidget {
    Q_OBJECT
public:
    // The editor model of one sentence: a new regular event seeded with
    // `sentence` as its initial title and `defaultDate` as its start, over
    // `calendars`. None while no repository can take the event (the store is
    // not open yet).
    using ModelFactory = std::function<std::unique_ptr<EventEditorModel>(
        const QString& sentence, Date defaultDate, const QList<std::shared_ptr<Calendar>>& calendars)>;
    // Why the store cannot take a new event now (shown as a warning), or
    // none when it can.
    using WriteReadiness = std::function<std::optional<QString>()>;

    struct Services {
        std::shared_ptr<Clock> clock;  // the debounce and the notice ticker
        ModelFactory makeModel;        // none: nothing is ever parsed
        // Asked first (the automation's store readiness); when it gives none,
        // or is none: ready while the view is marked ready (setStoreReady)
        // and the factory gave a model for the last sentence it was asked for.
        WriteReadiness writeReadiness;
        // The demo's fixed day while demo mode runs; none: the clock's now.
        std::function<std::optional<Date>()> demoReferenceDate;
        // The clock preference ("timeFormat") for the preview's times; none: the locale's.
        std::shared_ptr<UserDefaults> defaults;
        // Whether the notice line may scroll; none: motion allowed. Must outlive the view.
        const ReduceMotionSetting* reduceMotion = nullptr;
    };

    static constexpr int kDefaultWidth = 340;
    static constexpr int kRowHeight = 34;
    static constexpr std::chrono::milliseconds kDebounce{250};

    // `isReady`: the store is open, so the field can be edited.
    MenuBarQuickAddView(bool isReady, QList<std::shared_ptr<Calendar>> calendars, Services services,
                        QWidget* parent = nullptr);
    ~MenuBarQuickAddView() override;

    // A factory over the app's repository (none while the store is not open)
    // and the editor environment the main window gives its editors.
    static ModelFactory editorModelFactory(std::function<std::shared_ptr<CalendarRepository>()> repository,
                                           std::function<EventEditorModel::Environment()> environment);

    // The store opened (true) or is not open (false): enables the field. A
    // field disabled while it holds text keeps the text, and Return and Add
    // do nothing.
    void setStoreReady(bool ready);
    bool isStoreReady() const;
    // The calendars the models offer and the preview's calendar token reads.
    void setCalendars(QList<std::shared_ptr<Calendar>> calendars);
    // Colours and fonts; the panel passes its own (demo mode: the light palette).
    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }

    // Empties the field, discards the model and any pending parse and the
    // last refusal: the state of a fresh opening.
    void reset();

    // Parses the typed text at once (what the pause after typing ends in).
    void parseNow();
    // Return or Add: parses first when the model is stale, then adds the
    // event when the model is ready. Refused or incomplete: the text stays.
    void submit();

    // The typed text, trimmed of white space and line breaks at both ends.
    QString typedText() const;
    // The model of the current sentence; none while the field is empty,
    // before the first parse and after a discard.
    EventEditorModel* model() const { return m_model.get(); }
    // The model when it may be added: parsed from the typed text, with a
    // date or time, a calendar and a non-blank title.
    EventEditorModel* modelReadyToAdd() const;
    // What the preview shows now (none: an empty preview).
    const std::optional<MenuBarQuickAddPreview>& shownPreview() const { return m_shown; }
    // The preview of the current model and text, without any warning.
    std::optional<MenuBarQuickAddPreview> makePreview() const;

    QLineEdit* field() const { return m_field; }
    QPushButton* addButton() const { return m_addButton; }
    MenuBarPreviewView* previewView() const { return m_preview; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // An event was stored (its identifier); the panel closes.
    void eventAdded(const QString& eventID);
    // Escape in the field: the panel closes without adding.
    void dismissRequested();
    // The row's height changed with its preview.
    void heightChanged(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textDidChange();
    void discardModel();
    void observe(EventEditorModel& model);
    void modelDidChange();
    void refreshPreview();
    void showPreview(std::optional<MenuBarQuickAddPreview> preview, bool canAdd);
    void fitHeight();
    void layoutRow();
    std::optional<QString> readinessFailure() const;
    void cancelDebounce();

    QList<std::shared_ptr<Calendar>> m_calendars;
    Services m_services;
    AppTheme m_theme;
    bool m_ready = false;
    QLineEdit* m_field;
    QPushButton* m_addButton;
    MenuBarPreviewView* m_preview;
    std::unique_ptr<EventEditorModel> m_model;
    std::optional<Clock::TimerId> m_debounce;
    std::optional<QString> m_failure;
    std::optional<MenuBarQuickAddPreview> m_shown;
    bool m_refreshQueued = false;
    bool m_storeRefused = false;  // the factory had no store for the last sentence
    int m_height = kRowHeight;
};

}  // namespace orvu
