/*
 * Builds the date-picking card and keeps its mini calendar in step with the model. A picked day
 * goes to the model's goToDateValue, whose change signal comes back through showValue(), so the
 * model holds the value and the calendar follows it. The buttons and keys write the selected date
 * where needed and then clear showGoToDate; they do not hide the card themselves.
 */
#include "orvu_Calendar/MainWindow/GoToDatePanel.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

namespace orvu {

namespace {

// A one-point rule in the theme's border colour at half opacity.
class PanelDivider : public QWidget {
public:
    explicit PanelDivider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Halves whatever alpha the colour already has: 0.8 becomes 0.4.
        QColor half = color;
        half.setAlphaF(half.alphaF() * 0.5f);
        painter.fillRect(rect(), half);
    }
};

}  // namespace

GoToDatePanel::GoToDatePanel(MainWindowModel* model, GregorianCalendar calendar,
                             std::shared_ptr<const UserDefaults> defaults, QWidget* parent)
    : OverlayCard(parent), m_model(model), m_calendar(std::move(calendar)), m_defaults(std::move(defaults)) {
    setFixedWidth(kWidth);
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(12);
    m_calendarView = new MiniCalendarView(m_calendar, m_model->startDate(), this);
    auto* calendarRow = new QHBoxLayout();
    calendarRow->setContentsMargins(kCalendarInset, 0, kCalendarInset, 0);
    calendarRow->addWidget(m_calendarView);
    column->addLayout(calendarRow);
    // Focus given to the card lands on the calendar; keys the calendar ignores travel up to
    // keyPressEvent() of the card.
    setFocusProxy(m_calendarView);

    m_divider = new PanelDivider(this);
    column->addWidget(m_divider);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(12, 0, 12, 0);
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
    connect(m_calendarView, &MiniCalendarView::daySelected, m_model, &MainWindowModel::setGoToDateValue);
    connect(m_model, &MainWindowModel::goToDateValueChanged, this, &GoToDatePanel::showValue);
    // These calls use the calendar, the divider and the buttons, so they come after all of them
    // are built.
    setTheme(theme());
    readPreferences();
    showValue();
    m_calendarView->appear();
}

void GoToDatePanel::go() {
    // The date is selected before the flag is cleared, so code that reacts to the closing already
    // finds the new selection.
    m_model->setSelectedDate(m_model->goToDateValue());
    m_model->setShowGoToDate(false);
}

void GoToDatePanel::goToToday() {
    const Date today = m_model->startDate();
    // Setting this value too moves the mini calendar to today by way of showValue().
    m_model->setGoToDateValue(today);
    m_model->setSelectedDate(today);
    m_model->setShowGoToDate(false);
}

void GoToDatePanel::cancel() {
    m_model->setShowGoToDate(false);
}

void GoToDatePanel::focusCalendar() {
    const QWidget* focused = QApplication::focusWidget();
    // A button that has the focus keeps it.
    if (focused && isAncestorOf(focused)) return;
    m_calendarView->setFocus(Qt::OtherFocusReason);
}

void GoToDatePanel::setTheme(const AppTheme& theme) {
    OverlayCard::setTheme(theme);
    m_calendarView->setTheme(theme);
    // The small control size.
    const QFont buttonFont = theme.typography.font(12, QFont::Normal);
    for (QPushButton* button : {m_today, m_cancel, m_go}) button->setFont(buttonFont);
    // The cast holds because the constructor makes m_divider a PanelDivider. Its colour is a plain
    // field, so the repaint has to be asked for.
    static_cast<PanelDivider*>(m_divider)->color = theme.palette.border;
    m_divider->update();
}

void GoToDatePanel::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter are separate key codes.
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

void GoToDatePanel::showEvent(QShowEvent* event) {
    OverlayCard::showEvent(event);
    // The preferences and the model's start date may have changed while the card was hidden, so
    // both are read again before the value is shown.
    readPreferences();
    m_calendarView->setNow(m_model->startDate());
    showValue();
    m_calendarView->appear();
}

void GoToDatePanel::readPreferences() {
    qint64 weekStartDay = 0;
    bool showWeekNumbers = true;
    if (m_defaults) {
        weekStartDay = m_defaults->integer(QString::fromLatin1(CalendarDates::weekStartDayKey)).value_or(0);
        showWeekNumbers = m_defaults->boolean(QString::fromLatin1(kShowWeekNumbersKey)).value_or(true);
    }
    m_calendarView->setWeekStartDay(weekStartDay);
    m_calendarView->setShowWeekNumbers(showWeekNumbers);
}

void GoToDatePanel::showValue() {
    const Date value = m_model->goToDateValue();
    // A NaN or infinite date is not passed on; the calendar keeps the selection it had.
    if (!std::isfinite(value.secondsSinceReferenceDate())) return;
    m_calendarView->setSelectedDate(value);
}

}  // namespace orvu
