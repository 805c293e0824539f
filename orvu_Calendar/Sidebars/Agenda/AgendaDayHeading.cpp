/*
 * Lays out a fixed title and a changeable date as two labels. setDate() formats the date with the
 * calendar's locale and time zone, and keeps the accessible name in step with the text shown.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayHeading.h"

#include <QtWidgets/QHBoxLayout>

#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLabel.h"

namespace orvu {

AgendaDayHeading::AgendaDayHeading(const QString& title, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_title(title) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    m_titleLabel = new AgendaLabel(this);
    m_titleLabel->setLook(theme.typography.font(13, QFont::DemiBold), theme.palette.textPrimary);
    m_titleLabel->setText(title);
    m_date = new AgendaLabel(this);
    m_date->setLook(theme.typography.font(12, QFont::Normal), theme.palette.textSecondary);
    line->addWidget(m_titleLabel, 0, Qt::AlignBaseline);
    // The stretch of 1 gives the date label the spare width, so the title keeps its own width and
    // the date stays right beside it.
    line->addWidget(m_date, 1, Qt::AlignBaseline);
    setAccessibleName(title);
}

QString AgendaDayHeading::shortDate(Date date, const GregorianCalendar& calendar) {
    return DateFormat::fromTemplate(QStringLiteral("EEEdMMM"), calendar.locale(), calendar.timeZone())
        .format(date);
}

void AgendaDayHeading::setDate(Date date, const GregorianCalendar& calendar) {
    const QString text = shortDate(date, calendar);
    // The accessible name is set together with the label's text, so unchanged text means neither
    // needs an update.
    if (text == m_date->text()) return;
    m_date->setText(text);
    setAccessibleName(m_title + QStringLiteral(", ") + text);
}

QString AgendaDayHeading::dateText() const {
    return m_date->text();
}

}  // namespace orvu
