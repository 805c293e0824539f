#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"

#include <QtWidgets/QWidget>

#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

EditorSheetPresenter::EditorSheetPresenter(MainWindowModel& model, Environment environment, QWidget* parent)
    : QObject(parent), m_model(model), m_environment(std::move(environment)), m_parent(parent) {
    connect(&m_model, &MainWindowModel::editorItemChanged, this, [this] { itemChanged(); });
    connect(&m_model, &MainWindowModel::allCalendarsChanged, this, [this] {
        if (!m_sheet) return;
        const auto& all = m_model.allCalendars();
        m_sheet->model().setCalendars(QList<std::shared_ptr<Calendar>>(all.begin(), all.end()));
    });
    itemChanged();
}

EditorSheetPresenter::~EditorSheetPresenter() {
    closeSheet();
}

void EditorSheetPresenter::closeSheet() {
    m_shownItem = QUuid();
    if (!m_sheet) return;
    EventEditorSheet* sheet = m_sheet;
    m_sheet = nullptr;
    disconnect(sheet, nullptr, this, nullptr);
    sheet->hide();
    sheet->deleteLater();
}

void EditorSheetPresenter::itemChanged() {
    const auto& item = m_model.editorItem();
    if (!item || !m_model.repository()) {
        closeSheet();
        return;
    }
    if (m_sheet && m_shownItem == item->id()) return;
    // The wait from the request to the editor settled on screen.
    InteractionMarks::begin(QStringLiteral("editor.open"),
                            item->event() ? QStringLiteral("event") : QStringLiteral("new"));
    closeSheet();
    m_shownItem = item->id();
    const auto& all = m_model.allCalendars();
    auto model = std::make_unique<EventEditorModel>(
        item->event(), item->defaultDate(), item->defaultEndDate(), item->defaultIsAllDay,
        item->initialEventType, item->initialTitle, QList<std::shared_ptr<Calendar>>(all.begin(), all.end()),
        m_model.repository(),
        m_environment.modelEnvironment ? m_environment.modelEnvironment() : EventEditorModel::Environment{});
    EventEditorSheet::Options options;
    options.theme = m_environment.theme ? m_environment.theme() : AppTheme::fallback();
    options.factories = m_environment.factories;
    options.repeatControls = m_environment.repeatControls;
    options.performTaskSync = m_environment.performTaskSync;
    options.contacts = m_environment.contacts;
    options.location = m_environment.location;
    options.openSettings = m_environment.openSettings;
    options.connectAccount = m_environment.connectAccount;
    m_sheet = new EventEditorSheet(std::move(model), std::move(options), m_parent);
    const QUuid shown = m_shownItem;
    connect(m_sheet, &QDialog::finished, this, [this, shown] {
        const auto& current = m_model.editorItem();
        if (current && current->id() == shown)
            m_model.setEditorItem(std::nullopt);
        else
            closeSheet();
    });
    m_sheet->open();
}

}  // namespace orvu
