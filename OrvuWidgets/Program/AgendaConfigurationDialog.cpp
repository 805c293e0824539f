/*
 * Fills the form from a configuration and the known calendars, and reads a configuration back out
 * of the controls. The constructor builds a checkable list, a range box and an all-day box;
 * configuration() walks those three controls each time it is called, so no edited copy is kept
 * beside them. What joins the two halves is item data: a list row carries its calendar id and a
 * range entry its raw value, so the translated text on screen is never parsed.
 */
#include "OrvuWidgets/Program/AgendaConfigurationDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

namespace orvu {

namespace {
constexpr int kIDRole = Qt::UserRole;
}

AgendaConfigurationDialog::AgendaConfigurationDialog(const AgendaConfiguration& current,
                                                     const std::vector<WidgetCalendar>& calendars,
                                                     QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Configure Agenda"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(tr("Calendars"), this));
    m_calendars = new QListWidget(this);
    // An unset selection and an empty one both become an empty list here, so either opens with
    // every row unchecked.
    const QStringList chosen = current.calendars.value_or(QStringList());
    QStringList listed;
    auto addItem = [this, &chosen](const QString& id, const QString& name) {
        // Passing the list as parent appends the item and hands over its ownership, so the rows
        // stand in the order of the calls.
        auto* item = new QListWidgetItem(name, m_calendars);
        item->setData(kIDRole, id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(chosen.contains(id) ? Qt::Checked : Qt::Unchecked);
    };
    for (const WidgetCalendar& calendar : calendars) {
        // The first calendar with an id keeps the row. Two rows for one id could be checked
        // differently and would put the id into the result twice.
        if (listed.contains(calendar.googleID)) continue;
        listed << calendar.googleID;
        addItem(calendar.googleID, calendar.name.isEmpty() ? calendar.googleID : calendar.name);
    }
    // Ids already listed are passed over, and repeats within the selection collapse too: calendars
    // a, b with a selection of b, x, x give the rows a, b (checked) and x (checked).
    for (const QString& id : chosen) {
        if (listed.contains(id)) continue;
        listed << id;
        addItem(id, tr("Unavailable calendar"));
    }
    layout->addWidget(m_calendars);
    if (listed.isEmpty()) {
        auto* note = new QLabel(tr("Open Orvu once to list your calendars here."), this);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* hint = new QLabel(tr("With none checked, the widget shows every calendar."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* form = new QFormLayout();
    m_dateRange = new QComboBox(this);
    // Its list draws in the dialog's colours: the menu-like items some styles
    // draw take the desktop's menu colours instead.
    m_dateRange->setItemDelegate(new QStyledItemDelegate(m_dateRange));
    for (AgendaDateRange range : {AgendaDateRange::todayOnly, AgendaDateRange::todayAndTomorrow}) {
        m_dateRange->addItem(agendaDateRangeDisplayText(range), agendaDateRangeRawValue(range));
    }
    m_dateRange->setCurrentIndex(m_dateRange->findData(agendaDateRangeRawValue(current.dateRange)));
    form->addRow(tr("Date Range"), m_dateRange);
    m_allDay = new QCheckBox(this);
    m_allDay->setChecked(current.showAllDayEvents);
    form->addRow(tr("Show All-Day Events"), m_allDay);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

AgendaConfiguration AgendaConfigurationDialog::configuration() const {
    AgendaConfiguration configuration;
    QStringList chosen;
    for (int row = 0; row < m_calendars->count(); ++row) {
        const QListWidgetItem* item = m_calendars->item(row);
        if (item->checkState() == Qt::Checked) chosen << item->data(kIDRole).toString();
    }
    // The ids are in row order, not in that of the selection passed in: a selection of b, a over
    // the rows a, b reads back as a, b.
    if (!chosen.isEmpty()) configuration.calendars = chosen;
    configuration.dateRange = agendaDateRangeOrDefault(m_dateRange->currentData().toString());
    configuration.showAllDayEvents = m_allDay->isChecked();
    return configuration;
}

}  // namespace orvu
