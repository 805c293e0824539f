#include "orvu_Calendar/MainWindow/GoToDatePanel.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "orvu_Calendar/MainWindow/MainWindowModel.h"

namespace orvu {

GoToDatePanel::GoToDatePanel(MainWindowModel* model, GregorianCalendar calendar, QWidget* parent)
    : OverlayCard(parent), m_model(model), m_calendar(std::move(calendar)) {
    setFixedWidth(kWidth);
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 14, 12, 10);
    column->setSpacing(12);
    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    column->addWidget(m_date);
    setFocusProxy(m_date);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(4, 0, 4, 0);
    m_today = new QPushButton(tr("Today"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_go = new QPushButton(tr("Go"), this);
    m_go->setDefault(true);
    buttons->addWidget(m_today);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_go);
    column->addLayout(buttons);

    connect(m_today, &QPushButton::clicked, this, &GoToDatePanel::goToToday);
    connect(m_cancel, &QPushButton::clicked, this, &GoToDatePanel::cancel);
    connect(m_go, &QPushButton::clicked, this, &GoToDatePanel::go);
    connect(m_date, &QDateEdit::dateChanged, this, &GoToDatePanel::pick);
    connect(m_model, &MainWindowModel::goToDateValueChanged, this, &GoToDatePanel::showValue);
    showValue();
}

void GoToDatePanel::go() {
    m_model->setSelectedDate(m_model->goToDateValue());
    m_model->setShowGoToDate(false);
}

void GoToDatePanel::goToToday() {
    const Date today = m_model->startDate();
    m_model->setGoToDateValue(today);
    m_model->setSelectedDate(today);
    m_model->setShowGoToDate(false);
}

void GoToDatePanel::cancel() {
    m_model->setShowGoToDate(false);
}

void GoToDatePanel::focusDateField() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused)) return;
    m_date->setFocus(Qt::OtherFocusReason);
    m_date->setSelectedSection(QDateTimeEdit::DaySection);
}

void GoToDatePanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        go();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel();
        event->accept();
        return;
    }
    OverlayCard::keyPressEvent(event);
}

void GoToDatePanel::showValue() {
    const Date value = m_model->goToDateValue();
    if (!std::isfinite(value.secondsSinceReferenceDate())) return;
    const DateComponents day = m_calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, value);
    const QDate shown(day.year.value_or(1970), day.month.value_or(1), day.day.value_or(1));
    if (shown == m_date->date()) return;
    const QSignalBlocker blocker(m_date);
    m_date->setDate(shown);
}

void GoToDatePanel::pick(const QDate& day) {
    if (!day.isValid()) return;
    DateComponents components;
    components.year = day.year();
    components.month = day.month();
    components.day = day.day();
    if (const auto picked = m_calendar.date(components))
        m_model->setGoToDateValue(m_calendar.startOfDay(*picked));
}

}  // namespace orvu
