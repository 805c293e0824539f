#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <optional>

#include "OrvuCore/Store/ReminderIntervalUnit.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorFormField.h"

class QWidget;

namespace orvu {

class EventEditorModel;

// The view state that every section of one event inspector form shares:
// which text control has the focus, the flags of the pickers, link and
// description editors and the guest and location suggestion lists, the
// theme, and the two ways a section saves (`scheduleSave` for text,
// `commitNow` for a finished choice). One per form, made with it; the
// values start as below each time a form is made and nothing here is stored.
//
// Sections write a value through its setter; a setter given the current value
// stores nothing and emits nothing; otherwise `changed(key)` follows.
//
// Focus: a section registers the widget of each field it shows
// (`registerField`); the form state then follows the application's focus and
// reports `focusChanged(previous, current)` when the focus moves between
// fields or leaves them, which is where the form commits a draft's title,
// resets raw-notes editing and closes the link editor. `setFocus` moves the
// focus to a field's widget (nothing when it has none or it is hidden).
//
// Saving: the form gives the hooks at construction. `scheduleSave()` does
// nothing while the item cannot be edited or is a new draft; otherwise it
// asks the controller's debouncer for one save 5 seconds after the last
// request. `setModelValue` writes one field of the editor model and, for a
// control whose change is final (`commitsImmediately`), saves at once.
//
// Main thread only.
class InspectorFormState : public QObject {
    Q_OBJECT

public:
    using Field = EventInspectorFormField;

    enum class Key {
        theme,
        showsTimePicker,
        showsAvailability,
        splitsTimeZones,
        showsCustomAlert,
        customAlertAmount,
        customAlertUnit,
        isAddingLink,
        linkOption,
        editsRawNotes,
        linkDraft,
        linkIsInvalid,
        descriptionIsExpanded,
        isLoadingDescriptionSummary,
        contactsPermissionState,
        showsContactsSettingsExplanation,
        guestCursor,
        locationCursor,
        settledLocation,
        showsTaskDuePicker,
        showsRecurrenceEndPicker,
        isDisabled,
    };
    Q_ENUM(Key)

    // What the form state asks of the inspector it belongs to.
    struct Hooks {
        std::function<bool()> canEdit;
        std::function<bool()> isDraft;
        // The controller's editor model (null while there is none).
        std::function<EventEditorModel*()> model;
        // Asks the controller's debouncer for one commit after its delay.
        std::function<void()> scheduleDebouncedCommit;
        // The controller's commitNow(): drops a pending debounced save and saves.
        std::function<void()> commitNow;
        // Whether the inspected event carries a meeting link of its own.
        std::function<bool()> hasVideoLink;
    };

    explicit InspectorFormState(Hooks hooks, QObject* parent = nullptr);
    ~InspectorFormState() override;

    // clang-format off
#define ORVU_INSPECTOR_FORM_VALUE(Type, name, setter, initial)              \
    const Type& name() const { return m_##name; }                           \
    void setter(const Type& value) { assign(m_##name, value, Key::name); }  \
                                                                            \
private:                                                                    \
    Type m_##name = initial;                                                \
                                                                            \
public:
    // clang-format on
    ORVU_INSPECTOR_FORM_VALUE(AppTheme, theme, setTheme, AppTheme::fallback())
    ORVU_INSPECTOR_FORM_VALUE(bool, showsTimePicker, setShowsTimePicker, false)
    ORVU_INSPECTOR_FORM_VALUE(bool, showsAvailability, setShowsAvailability, false)
    ORVU_INSPECTOR_FORM_VALUE(bool, splitsTimeZones, setSplitsTimeZones, false)
    ORVU_INSPECTOR_FORM_VALUE(bool, showsCustomAlert, setShowsCustomAlert, false)
    ORVU_INSPECTOR_FORM_VALUE(QString, customAlertAmount, setCustomAlertAmount, QStringLiteral("10"))
    ORVU_INSPECTOR_FORM_VALUE(ReminderIntervalUnit, customAlertUnit, setCustomAlertUnit,
                              ReminderIntervalUnit::minutes)
    ORVU_INSPECTOR_FORM_VALUE(bool, isAddingLink, setIsAddingLink, false)
    ORVU_INSPECTOR_FORM_VALUE(EventEditorConferenceOption, linkOption, setLinkOption,
                              EventEditorConferenceOption::custom)
    ORVU_INSPECTOR_FORM_VALUE(bool, editsRawNotes, setEditsRawNotes, false)
    ORVU_INSPECTOR_FORM_VALUE(QString, linkDraft, setLinkDraft, QString())
    ORVU_INSPECTOR_FORM_VALUE(bool, linkIsInvalid, setLinkIsInvalid, false)
    ORVU_INSPECTOR_FORM_VALUE(bool, descriptionIsExpanded, setDescriptionIsExpanded, false)
    ORVU_INSPECTOR_FORM_VALUE(bool, isLoadingDescriptionSummary, setIsLoadingDescriptionSummary, false)
    ORVU_INSPECTOR_FORM_VALUE(EventEditorPermissionState, contactsPermissionState, setContactsPermissionState,
                              EventEditorPermissionState::notDetermined)
    ORVU_INSPECTOR_FORM_VALUE(bool, showsContactsSettingsExplanation, setShowsContactsSettingsExplanation,
                              false)
    ORVU_INSPECTOR_FORM_VALUE(std::optional<int>, guestCursor, setGuestCursor, std::nullopt)
    ORVU_INSPECTOR_FORM_VALUE(std::optional<int>, locationCursor, setLocationCursor, std::nullopt)
    ORVU_INSPECTOR_FORM_VALUE(std::optional<QString>, settledLocation, setSettledLocation, std::nullopt)
    ORVU_INSPECTOR_FORM_VALUE(bool, showsTaskDuePicker, setShowsTaskDuePicker, false)
    ORVU_INSPECTOR_FORM_VALUE(bool, showsRecurrenceEndPicker, setShowsRecurrenceEndPicker, false)
    // The whole form is disabled (the series master is being resolved).
    ORVU_INSPECTOR_FORM_VALUE(bool, isDisabled, setIsDisabled, false)
#undef ORVU_INSPECTOR_FORM_VALUE

    // Focus.
    void registerField(Field field, QWidget* widget);
    QWidget* fieldWidget(Field field) const;
    std::optional<Field> focusedField() const {
        return m_focus;
    }
    // Moves the keyboard focus to the field's widget; none: the focus leaves
    // the form's fields (to the form itself).
    void setFocus(std::optional<Field> field);
    // Focus the title after one turn of the event loop, as a fresh focus
    // request from the host asks (only when the item can be edited).
    void focusTitleAfterYield();

    // Saving.
    // What the text fields hold is saved: their own typing steps end there,
    // so that Undo takes the save back as the window's step (the inspector's
    // own undo) and never retypes a saved text as a new edit.
    void endTypingSteps();
    void scheduleSave();
    void commitNow();
    bool canEdit() const;
    bool isDraft() const;
    EventEditorModel* model() const;
    //   form.setModelValue(&EventEditorModel::setLocation, text, false);
    template <typename Model, typename T>
    void setModelValue(void (Model::*setter)(const T&), const T& value, bool commitsImmediately) {
        if (auto* editor = static_cast<Model*>(model())) (editor->*setter)(value);
        if (commitsImmediately) commitNow();
    }

    // The video row's link editor: what leaving the link field does (trim,
    // apply or refuse the typed link, close the editor). Set by the section
    // that shows the link field; none: leaving it does nothing.
    void setLinkDraftCommitter(std::function<void()> commit) {
        m_commitLinkDraft = std::move(commit);
    }
    void commitLinkDraft() {
        if (m_commitLinkDraft) m_commitLinkDraft();
    }
    // Whether the "Location & Video" section has a video row to show (it then
    // shows even for an item the user cannot change). Set by that section;
    // none: when the editor model has a meeting option or the event a link.
    void setVideoRowRule(std::function<bool()> showsVideoRow) {
        m_showsVideoRow = std::move(showsVideoRow);
    }
    bool showsVideoRow() const;

Q_SIGNALS:
    void changed(orvu::InspectorFormState::Key key);
    void focusChanged(std::optional<orvu::EventInspectorFormField> previous,
                      std::optional<orvu::EventInspectorFormField> current);

private:
    template <typename T>
    void assign(T& stored, const T& value, Key key) {
        if (stored == value) return;
        stored = value;
        Q_EMIT changed(key);
    }
    void applicationFocusChanged(QWidget* now);
    std::optional<Field> fieldOf(QWidget* widget) const;

    Hooks m_hooks;
    std::function<void()> m_commitLinkDraft;
    std::function<bool()> m_showsVideoRow;
    QHash<Field, QPointer<QWidget>> m_fields;
    std::optional<Field> m_focus;
    QMetaObject::Connection m_focusConnection;
};

}  // namespace orvu
