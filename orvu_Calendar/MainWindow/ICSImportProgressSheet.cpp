#include "orvu_Calendar/MainWindow/ICSImportProgressSheet.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

namespace orvu {

namespace {

// The progress bar counts in int; a count beyond it (never from one import)
// is shown at its end.
int barValue(qsizetype count) {
    return int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
}

}  // namespace

ICSImportProgressSheet::ICSImportProgressSheet(qsizetype total, std::function<void()> onCancel,
                                               QWidget* parent)
    : QDialog(parent), m_total(total), m_onCancel(std::move(onCancel)) {
    setWindowModality(Qt::WindowModal);
    setFixedWidth(430);

    auto* title = new QLabel(tr("Importing calendar events"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    m_status = new QLabel;
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_bar = new QProgressBar;
    m_bar->setRange(0, barValue(total));
    m_bar->setTextVisible(false);

    m_cancel = new QPushButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(m_bar);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    setWritten(0);
    connect(m_cancel, &QPushButton::clicked, this, &ICSImportProgressSheet::cancel);
}

void ICSImportProgressSheet::setWritten(qsizetype written) {
    m_bar->setValue(barValue(written));
    if (m_cancel->isEnabled())
        m_status->setText(tr("Added %L1 of %Ln events", nullptr, int(m_total)).arg(written));
}

void ICSImportProgressSheet::done() {
    m_finished = true;
    accept();
}

void ICSImportProgressSheet::reject() {
    // Only the import ends the sheet; a close from the window asks to stop.
    cancel();
}

void ICSImportProgressSheet::cancel() {
    if (m_finished || !m_cancel->isEnabled()) return;
    m_cancel->setEnabled(false);
    m_status->setText(tr("Stopping after the events being added…"));
    if (m_onCancel) m_onCancel();
}

}  // namespace orvu
