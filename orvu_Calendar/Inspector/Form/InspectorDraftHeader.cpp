/*
 * Ties the editor model of a draft to two widgets, the smart-input hint and the type popup. A
 * user's choice or undo goes out to the controller or the model, and their signals lead back to
 * refreshType and refreshHint, which read everything afresh from the model. Neither refresh
 * depends on what was shown before, so they may run in any order and as often as needed. The
 * environment is kept by reference and must outlive this widget, with its form and controller set
 * before construction.
 */
#include "orvu_Calendar/Inspector/Form/InspectorDraftHeader.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Editor/EventEditorSmartInputHint.h"
#include "orvu_Calendar/QuickAdd/QuickAddService.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"

namespace orvu {

namespace {
constexpr int kHintTopInset = 4;

// The types that refreshType enables only while the model has status calendars; the others can be
// chosen at any time.
bool isStatusType(EventEditorEventType type) {
    return type == EventEditorEventType::focusTime || type == EventEditorEventType::outOfOffice ||
           type == EventEditorEventType::workingLocation;
}

// The type's raw value doubles as the source text for translation, so without a translation the
// raw value itself is shown.
QString typeLabel(EventEditorEventType type) {
    return QCoreApplication::translate("EventInspectorForm",
                                       EventEditorEventTypes::rawValue(type).toUtf8().constData());
}
}  // namespace

InspectorDraftHeader::InspectorDraftHeader(InspectorSectionEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_environment(environment) {
    setObjectName(QStringLiteral("inspectorDraftHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_hint = new EventEditorSmartInputHint(environment.form->theme(), kHintTopInset, this);
    column->addWidget(m_hint);

    m_section = new InspectorSection(std::nullopt, this);
    m_type = new InspectorPopup(tr("Type"));
    m_type->setObjectName(QStringLiteral("inspectorTypePopup"));
    m_section->addContent(new InspectorGridRow(tr("Type"), m_type, Qt::AlignVCenter));
    column->addWidget(m_section);

    EventInspectorController* controller = environment.controller;
    EventEditorModel& model = controller->model();
    connect(m_type, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        // The options carry the enum's integer, as refreshType adds them, so this cast turns the
        // choice back into the type.
        m_environment.controller->setEventType(static_cast<EventEditorEventType>(value.toInt()));
        // A refused choice leaves the model's type: show that one again.
        refreshType();
    });
    connect(m_hint, &EventEditorSmartInputHint::undoRequested, this,
            [this] { m_environment.controller->model().undoSmartInput(); });
    connect(m_hint, &EventEditorSmartInputHint::chipUndoRequested, this,
            [this](const QString& chip) { m_environment.controller->model().smartInputFacts().undoChip(chip); });
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        using Field = EventEditorModel::Field;
        // Calendars count for the popup as well as the type does, since statusCalendars() decides
        // which options are enabled. The smart-input fields touch only the hint, so the popup's
        // options are not rebuilt for them.
        switch (field) {
            case Field::selectedEventType:
            case Field::calendars:
                refreshType();
                refreshHint();
                break;
            case Field::smartInputCanApply:
            case Field::smartInputAppliedFields:
            case Field::smartInputUndoSnapshot:
            case Field::smartInputIsResolvingGuests:
                refreshHint();
                break;
            default:
                break;
        }
    });
    // The service and the facts engine announce these changes through signals of their own, so the
    // hint listens to them beside the model's changed signal.
    connect(&model.smartInputService(), &QuickAddService::isRefiningChanged, this,
            &InspectorDraftHeader::refreshHint);
    connect(&model.smartInputFacts(), &QuickAddFactsEngine::chipsChanged, this,
            &InspectorDraftHeader::refreshHint);
    connect(environment.form, &InspectorFormState::changed, this, [this](InspectorFormState::Key key) {
        if (key == InspectorFormState::Key::theme) applyTheme();
    });
    // The connections report later changes only, so the first theme, type and hint are pulled
    // here.
    applyTheme();
    refreshType();
    refreshHint();
}

// Rebuilds the popup from nothing, then sets the selection and the visible label from the model,
// so a type the model refused does not linger on screen.
void InspectorDraftHeader::refreshType() {
    EventEditorModel& model = m_environment.controller->model();
    const bool hasStatusCalendars = !model.statusCalendars().isEmpty();
    m_type->clearOptions();
    bool lowEmphasisStarted = false;
    for (const EventEditorEventType type : EventEditorEventTypes::allCases) {
        // The flag lets one separator through, before the first low-emphasis type. With four
        // ordinary types followed by two low-emphasis ones, it lands between the fourth and the
        // fifth; this relies on allCases listing the low-emphasis types last.
        if (EventEditorEventTypes::isLowEmphasis(type) && !lowEmphasisStarted) {
            m_type->addSeparator();
            lowEmphasisStarted = true;
        }
        m_type->addOption(typeLabel(type), static_cast<int>(type), !isStatusType(type) || hasStatusCalendars);
    }
    m_type->setSelection(static_cast<int>(model.selectedEventType()));
    m_type->setFace(typeLabel(model.selectedEventType()));
}

void InspectorDraftHeader::refreshHint() {
    m_hint->setState(EventEditorSmartInputState::of(m_environment.controller->model()));
}

void InspectorDraftHeader::applyTheme() {
    const AppTheme& theme = m_environment.form->theme();
    m_section->setTheme(theme);
    m_type->setTheme(theme);
    // Rows are looked up rather than stored, so a grid row added to the section later is themed
    // without a field of its own.
    for (auto* row : m_section->findChildren<InspectorGridRow*>()) row->setTheme(theme);
}

QWidget* makeInspectorDraftHeader(InspectorSectionEnvironment& environment, QWidget* parent) {
    return new InspectorDraftHeader(environment, parent);
}

}  // namespace orvu
