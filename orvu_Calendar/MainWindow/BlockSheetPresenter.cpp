/*
 * Keeps the sheet on screen in step with the window model's item: each change signal leads to
 * itemChanged, which closes, keeps or replaces the sheet. The id of the shown item tells a
 * repeated signal from a new item.
 */
#include "orvu_Calendar/MainWindow/BlockSheetPresenter.h"

#include <QtWidgets/QWidget>

#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/MainWindow/BlockEventSheet.h"
#include "orvu_Calendar/Shared/MainWindowBlocking.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

BlockSheetPresenter::BlockSheetPresenter(MainWindowModel& model, MainWindowBlocking& blocking,
                                         QWidget* parent, std::function<AppTheme()> theme)
    : QObject(parent), m_model(model), m_blocking(blocking), m_parent(parent), m_theme(std::move(theme)) {
    connect(&m_model, &MainWindowModel::blockSheetItemChanged, this, [this] { itemChanged(); });
    // Picks up an item that was set before the signal was connected.
    itemChanged();
}

BlockSheetPresenter::~BlockSheetPresenter() {
    closeSheet();
}

BlockEventSheet* BlockSheetPresenter::sheet() const {
    return m_sheet;
}

void BlockSheetPresenter::closeSheet() {
    m_shownItem = QUuid();
    if (!m_sheet) return;
    BlockEventSheet* sheet = m_sheet;
    m_sheet = nullptr;
    sheet->hide();
    // Deletion is deferred because this can run inside the sheet's own button callback, which must
    // return first.
    sheet->deleteLater();
}

void BlockSheetPresenter::itemChanged() {
    const auto& item = m_model.blockSheetItem();
    if (!item || !item->event() || !item->targetCalendar()) {
        closeSheet();
        return;
    }
    // A repeated signal for the same item keeps the sheet, and with it the scope already chosen.
    if (m_sheet && m_shownItem == item->id()) return;
    closeSheet();
    m_shownItem = item->id();
    m_sheet = new BlockEventSheet(
        *item->event(), item->targetCalendar()->name(), item->sourceCalendarName(),
        m_theme ? m_theme() : AppTheme::fallback(),
        [this](BlockScope scope, BlockMode mode) { m_blocking.confirmBlockSheet(scope, mode); },
        [this] { m_model.setBlockSheetItem(std::nullopt); }, m_parent);
    m_sheet->open();
}

}  // namespace orvu
