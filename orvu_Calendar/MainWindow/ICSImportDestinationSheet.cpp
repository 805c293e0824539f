/*
 * Builds a window-modal dialog that asks which calendar receives the imported events and hands the
 * answer back through three callbacks. The Google ID in m_selectedID is the state everything turns
 * on: the combo box stores one ID per row, and a pick or setSelectedCalendarID() updates it and
 * then re-evaluates the Import button. The dialog writes no events itself; the caller's callbacks
 * do what follows from a choice, a cancel or an import.
 */
#include "orvu_Calendar/MainWindow/ICSImportDestinationSheet.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/Calendar.h"

namespace orvu {

namespace {

// The 18-pixel pixmap at ratio 2 measures 9 by 9 in the painter's coordinates, so the ellipse
// fills it and matches the combo box's icon size. The transparent fill must come first, since a
// new pixmap's contents are undefined.
QIcon colourDot(const QColor& color) {
    QPixmap dot(18, 18);
    dot.setDevicePixelRatio(2);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, 9, 9));
    return QIcon(dot);
}

}  // namespace

ICSImportDestinationSheet::ICSImportDestinationSheet(std::vector<std::shared_ptr<Calendar>> calendars,
                                                     QString selectedCalendarID,
                                                     std::function<void(const QString&)> selectionChanged,
                                                     std::function<void()> onCancel,
                                                     std::function<void()> onImport, QWidget* parent)
    : QDialog(parent), m_calendars(std::move(calendars)), m_selectedID(std::move(selectedCalendarID)) {
    setWindowModality(Qt::WindowModal);
    setFixedWidth(430);
    // Named as its heading is, for the desktop's window list and screen readers.
    setWindowTitle(tr("Import calendar events"));

    auto* title = new QLabel(tr("Import calendar events"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    auto* explanation = new QLabel(tr("Choose where to add the events from this .ics file."));
    explanation->setWordWrap(true);
    explanation->setForegroundRole(QPalette::PlaceholderText);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(5);
    heading->addWidget(title);
    heading->addWidget(explanation);

    m_choice = new QComboBox;
    m_choice->setIconSize(QSize(9, 9));
    // Reads the member because the constructor's parameter has already been moved from.
    for (const auto& calendar : m_calendars)
        m_choice->addItem(colourDot(calendar->color()), calendar->name(), calendar->googleID());
    auto* form = new QFormLayout;
    form->addRow(tr("Import into"), m_choice);

    m_cancel = new QPushButton(tr("Cancel"));
    m_import = new QPushButton(tr("Import"));
    m_import->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_import);

    // Installing the layout on the dialog gives the widgets created without a parent their owner.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);
    layout->addLayout(heading);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Needs both m_choice and m_import, so it runs after they are created and the rows are filled.
    setSelectedCalendarID(m_selectedID);
    // The activated signal comes from the user's picks only, so a selection set in code does not
    // call selectionChanged.
    connect(m_choice, &QComboBox::activated, this,
            [this, selectionChanged = std::move(selectionChanged)](int index) {
                m_selectedID = m_choice->itemData(index).toString();
                updateImportEnabled();
                if (selectionChanged) selectionChanged(m_selectedID);
            });
    connect(m_cancel, &QPushButton::clicked, this, [this, onCancel = std::move(onCancel)] {
        if (onCancel) onCancel();
        reject();
    });
    // The callback runs before accept(), while the dialog is still open.
    connect(m_import, &QPushButton::clicked, this, [this, onImport = std::move(onImport)] {
        if (onImport) onImport();
        accept();
    });
}

// An ID that no row carries makes findData() return -1, which leaves the combo box without a
// selection and Import disabled.
void ICSImportDestinationSheet::setSelectedCalendarID(const QString& calendarID) {
    m_selectedID = calendarID;
    m_choice->setCurrentIndex(m_choice->findData(calendarID));
    updateImportEnabled();
}

void ICSImportDestinationSheet::updateImportEnabled() {
    bool known = false;
    // With no calendars the loop never runs and Import stays disabled.
    for (const auto& calendar : m_calendars) known = known || calendar->googleID() == m_selectedID;
    m_import->setEnabled(known);
}

}  // namespace orvu
