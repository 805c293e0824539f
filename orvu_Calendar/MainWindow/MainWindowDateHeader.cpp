/*
 * Shows the month and year in view beside the step and today controls, in a row that follows the
 * main window model. The constructor wires it both ways: clicks go out to `navigate` or to the
 * model, and the model's change signals come back through refreshTitle and refreshVisibility. A
 * click therefore does not touch the title itself; the text changes once the model reports a new
 * date or view. Theme and zone are pushed in from outside and applied to the existing labels.
 */
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"

#include <QtCore/QLocale>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <stdexcept>

#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

constexpr double kTitleSize = 26;

QString effectiveLocale(const QString& locale) {
    return locale.isEmpty() ? currentLocaleIdentifier() : locale;
}

}  // namespace

MainWindowDateHeader::MainWindowDateHeader(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)) {
    // Checked before any widget or connection is made, because the refresh methods dereference the
    // model without a test of their own.
    if (!m_deps.model) throw std::invalid_argument("MainWindowDateHeader needs a model");

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    auto* title = new QHBoxLayout();
    title->setSpacing(4);
    m_month = new QLabel(this);
    m_year = new QLabel(this);
    title->addWidget(m_month, 0, Qt::AlignBottom);
    title->addWidget(m_year, 0, Qt::AlignBottom);
    row->addLayout(title);
    row->addStretch(1);

    m_controls = new DateStepControls(this);
    row->addWidget(m_controls, 0, Qt::AlignVCenter);
    connect(m_controls, &DateStepControls::step, this, [this](int direction) {
        if (m_deps.navigate) m_deps.navigate(direction);
    });
    connect(m_controls, &DateStepControls::today, this, &MainWindowDateHeader::goToToday);

    MainWindowModel* model = m_deps.model;
    connect(model, &MainWindowModel::selectedDateChanged, this, &MainWindowDateHeader::refreshTitle);
    connect(model, &MainWindowModel::monthScrollDateChanged, this, &MainWindowDateHeader::refreshTitle);
    connect(model, &MainWindowModel::viewModeChanged, this, &MainWindowDateHeader::refreshVisibility);
    // A view change can alter the title with neither date changing, since dateInView picks its
    // date by view mode.
    connect(model, &MainWindowModel::viewModeChanged, this, &MainWindowDateHeader::refreshTitle);

    // The connections only report later changes, so the first fonts, text and visibility have to
    // be set by hand.
    applyTheme();
    refreshTitle();
    refreshVisibility();
}

void MainWindowDateHeader::setZone(const TimeZone& zone) {
    m_deps.zone = zone;
    refreshTitle();
}

QString MainWindowDateHeader::monthTitle(Date date, const QString& locale, const TimeZone& zone) {
    const QString identifier = effectiveLocale(locale);
    const QString month = DateFormat::fromTemplate(QStringLiteral("MMMM"), identifier, zone).format(date);
    if (month.isEmpty()) return month;
    // A first letter outside the basic plane takes two UTF-16 units, and cutting between them
    // would break it. For "marzec" the length is 1: "m" becomes "M" and "arzec" is appended
    // unchanged. An empty name has already returned, so at(0) is valid.
    const qsizetype firstLength = month.at(0).isHighSurrogate() && month.size() > 1 ? 2 : 1;
    return QLocale(identifier).toUpper(month.left(firstLength)) + month.mid(firstLength);
}

QString MainWindowDateHeader::yearTitle(Date date, const QString& locale, const TimeZone& zone) {
    return DateFormat::fromTemplate(QStringLiteral("y"), effectiveLocale(locale), zone).format(date);
}

void MainWindowDateHeader::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    applyTheme();
}

void MainWindowDateHeader::goToToday() {
    m_deps.model->goToToday();
}

void MainWindowDateHeader::refreshTitle() {
    const MainWindowModel& model = *m_deps.model;
    const Date date = model.dateInView();
    m_month->setText(monthTitle(date, m_deps.locale, m_deps.zone));
    m_year->setText(yearTitle(date, m_deps.locale, m_deps.zone));
}

void MainWindowDateHeader::refreshVisibility() {
    setVisible(m_deps.model->viewMode() != CalendarViewMode::day);
}

void MainWindowDateHeader::applyTheme() {
    const AppTypography& type = m_theme.typography;
    m_month->setFont(type.font(kTitleSize, QFont::Bold));
    m_year->setFont(type.font(kTitleSize, QFont::Light));
    // The label's own palette is copied and one role replaced, which keeps its other colours.
    QPalette primary = m_month->palette();
    primary.setColor(QPalette::WindowText, m_theme.palette.textPrimary);
    m_month->setPalette(primary);
    QPalette secondary = m_year->palette();
    secondary.setColor(QPalette::WindowText, m_theme.palette.textSecondary);
    m_year->setPalette(secondary);
    m_controls->setTheme(m_theme);
}

}  // namespace orvu
