#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"

class QWidget;

namespace orvu {

class BlockEventSheet;
class MainWindowBlocking;
class MainWindowModel;

// Shows the block sheet over `parent` while the window model's block-sheet
// item is set, one sheet per item (a new item replaces a shown sheet), and
// closes it when the item is cleared. The sheet's answer goes to
// MainWindowBlocking::confirmBlockSheet, which blocks and clears the item; a
// cancel clears the item and creates nothing.
//
// Main thread only; a child of `parent`.
class BlockSheetPresenter : public QObject {
    Q_OBJECT

public:
    BlockSheetPresenter(MainWindowModel& model, MainWindowBlocking& blocking, QWidget* parent,
                        std::function<AppTheme()> theme);
    ~BlockSheetPresenter() override;

    // The sheet shown, or null.
    BlockEventSheet* sheet() const;

private:
    void itemChanged();
    void closeSheet();

    MainWindowModel& m_model;
    MainWindowBlocking& m_blocking;
    QPointer<QWidget> m_parent;
    std::function<AppTheme()> m_theme;
    QPointer<BlockEventSheet> m_sheet;
    QUuid m_shownItem;
};

}  // namespace orvu
