#pragma once

#include <QtWidgets/QDialog>
#include <functional>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Shared/MainWindowBlocking.h"

class QPushButton;
class QRadioButton;

namespace orvu {

class Event;

// The sheet that asks how to block an event on another calendar: which
// events (this one; its series, offered only for a recurring event or an
// occurrence of one; every coming event of its calendar) and how much the
// copies show ("Show as busy", the default button, or "Include details").
// It opens with "This event" chosen. It does no work and never closes
// itself: a block button calls `onBlock` once with the chosen scope, Cancel,
// Escape or closing the window call `onCancel`; the presenter closes it by
// clearing the window's block-sheet item.
//
// Main thread only; window-modal over its parent, 380 wide.
class BlockEventSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 380;

    BlockEventSheet(const Event& event, const QString& targetCalendarName, const QString& sourceCalendarName,
                    const AppTheme& theme, std::function<void(BlockScope, BlockMode)> onBlock,
                    std::function<void()> onCancel, QWidget* parent = nullptr);

    // The scope rows in order, with their scopes.
    const std::vector<std::pair<BlockScope, QRadioButton*>>& scopeRows() const { return m_rows; }
    BlockScope selectedScope() const;
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* includeDetailsButton() const { return m_details; }
    QPushButton* showAsBusyButton() const { return m_busy; }

    // Escape and closing the window cancel; the sheet stays until its presenter closes it.
    void reject() override;

private:
    void answer(BlockMode mode);

    std::vector<std::pair<BlockScope, QRadioButton*>> m_rows;
    QPushButton* m_cancel;
    QPushButton* m_details;
    QPushButton* m_busy;
    std::function<void(BlockScope, BlockMode)> m_onBlock;
    std::function<void()> m_onCancel;
    bool m_answered = false;
};

}  // namespace orvu
