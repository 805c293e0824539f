/*
 * Builds the dialog once in the constructor, then turns the user's choice into at most one
 * callback. Each radio row is stored with its scope, and the checked one is looked up when a block
 * button is clicked. The block buttons go through answer and cancelling goes through reject; both
 * test and set one flag, so whichever runs first wins. Neither hides the dialog.
 */
#include "orvu_Calendar/MainWindow/BlockEventSheet.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Theme/AccentButtonStyle.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

BlockEventSheet::BlockEventSheet(const Event& event, const QString& targetCalendarName,
                                 const QString& sourceCalendarName, const AppTheme& theme,
                                 std::function<void(BlockScope, BlockMode)> onBlock,
                                 std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent), m_onBlock(std::move(onBlock)), m_onCancel(std::move(onCancel)) {
    setWindowModality(Qt::WindowModal);
    setObjectName(QStringLiteral("blockEventSheet"));
    setFixedWidth(kWidth);

    const AppThemePalette& colors = theme.palette;
    const QPalette palette = themedPalette(this->palette(), theme, colors.canvas);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* title = new QLabel(tr("Block event on \"%1\"").arg(targetCalendarName));
    title->setFont(theme.typography.font(15, QFont::DemiBold));
    title->setWordWrap(true);
    auto* explanation = new QLabel(
        tr("You can choose to show only \"Busy\" or include all event details for others to see."));
    explanation->setFont(theme.typography.font(12, QFont::Normal));
    explanation->setWordWrap(true);
    QPalette secondary = palette;
    secondary.setColor(QPalette::WindowText, colors.textSecondary);
    explanation->setPalette(secondary);

    // The row labels are data-like and shown as they are.
    std::vector<std::pair<BlockScope, QString>> rows{{BlockScope::thisEvent, QStringLiteral("This event")}};
    if (event.isRecurring() || event.isRecurringException())
        rows.emplace_back(BlockScope::allInSeries, QStringLiteral("All events in this series"));
    rows.emplace_back(BlockScope::allFromCalendar,
                      QStringLiteral("All events from \"%1\"").arg(sourceCalendarName));
    // The chosen row's ring and dot in blue, the others a ring in the secondary colour.
    const QColor blue =
        theme.scheme == ColorScheme::dark ? QColor(0x0A, 0x84, 0xFF) : QColor(0x00, 0x7A, 0xFF);
    // The 12px indicator plus a 1px border on each side is 14px across, so a 7px radius makes it a
    // circle. When checked, the gradient is solid blue to half its radius and transparent from
    // 0.56, which leaves a dot inside the ring.
    const QString indicator =
        QStringLiteral(
            "QRadioButton { spacing: 8px; color: %3; }"
            "QRadioButton::indicator { width: 12px; height: 12px; border-radius: 7px; border: 1px solid %1;"
            " background: transparent; }"
            "QRadioButton::indicator:checked { border: 1px solid %2; background: qradialgradient(cx:0.5, "
            "cy:0.5,"
            " radius:0.5, fx:0.5, fy:0.5, stop:0 %2, stop:0.5 %2, stop:0.56 transparent, stop:1 "
            "transparent); }")
            .arg(colors.textSecondary.name(QColor::HexArgb), blue.name(),
                 colors.textPrimary.name(QColor::HexArgb));
    auto* group = new QButtonGroup(this);
    auto* scopes = new QVBoxLayout;
    scopes->setSpacing(10);
    scopes->setContentsMargins(0, 4, 0, 4);
    for (const auto& [scope, label] : rows) {
        // A radio button reads an ampersand in its text as a shortcut marker, and a label may
        // carry a calendar name, so the text passes through menuTitle first.
        auto* row = new QRadioButton(menuTitle(label));
        row->setFont(theme.typography.font(13, QFont::Normal));
        row->setStyleSheet(indicator);
        row->setChecked(scope == BlockScope::thisEvent);
        group->addButton(row);
        scopes->addWidget(row);
        m_rows.emplace_back(scope, row);
    }

    m_cancel = new QPushButton(tr("Cancel"));
    // Push buttons in a dialog are auto-default and take over Enter when focused. With that off
    // here and on the details button, Enter stays with the busy button.
    m_cancel->setAutoDefault(false);
    m_details = new QPushButton(tr("Include details"));
    m_details->setAutoDefault(false);
    m_busy = new QPushButton(tr("Show as busy"));
    m_busy->setDefault(true);
    const AccentButtonStyle accent = AccentButtonStyle::forTheme(theme);
    // Both colours must be present, so the accent fill is never paired with the palette's ordinary
    // text colour.
    if (accent.fill && accent.label) {
        QPalette prominent = m_busy->palette();
        prominent.setColor(QPalette::Button, *accent.fill);
        prominent.setColor(QPalette::ButtonText, *accent.label);
        m_busy->setPalette(prominent);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(m_details);
    buttons->addWidget(m_busy);

    // The labels, rows and buttons were created without a parent. Adding them to this layout makes
    // the dialog their owner, so the raw pointers kept in the fields live as long as it does.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addWidget(explanation);
    layout->addLayout(scopes);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_details, &QPushButton::clicked, this, [this] { answer(BlockMode::details); });
    connect(m_busy, &QPushButton::clicked, this, [this] { answer(BlockMode::busy); });
    m_busy->setFocus();
}

BlockScope BlockEventSheet::selectedScope() const {
    for (const auto& [scope, row] : m_rows)
        if (row->isChecked()) return scope;
    return BlockScope::thisEvent;
}

void BlockEventSheet::answer(BlockMode mode) {
    if (m_answered) return;
    // Set before the callback runs, so a second click or a close that arrives during it finds the
    // sheet already answered.
    m_answered = true;
    if (m_onBlock) m_onBlock(selectedScope(), mode);
}

// The base class's reject is not called, so the dialog neither hides nor emits rejected. After a
// block button has answered, Escape does nothing.
void BlockEventSheet::reject() {
    if (m_answered) return;
    m_answered = true;
    if (m_onCancel) m_onCancel();
}

}  // namespace orvu
