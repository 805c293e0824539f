/*
 * Shows the focus report with its scope choice, period navigation and Done button. User input goes
 * one way: a click changes the model, the model's changed signal runs refresh(), and refresh()
 * sets the title and the buttons and replaces the whole report widget. The exception is the Next
 * button, which is also re-evaluated when the sheet is shown or activated, without a reload. A
 * factory at the end fills the model's environment from the window's objects.
 */
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"

#include <QtCore/QEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportContent.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

constexpr int kPickerWidth = 140;
constexpr int kTitleMinimumWidth = 180;
constexpr double kHeadlineSize = 13;
constexpr double kBodySize = 13;

QToolButton* arrowButton(const QString& symbol, const QString& name, const AppTheme& theme, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(symbolIcon(symbol, 12, theme.palette.textPrimary));
    button->setAccessibleName(name);
    button->setToolTip(name);
    // Tab reaches the arrows, but a mouse click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

// Builds the fixed frame around the report, connects it to the model it owns, and loads last. The
// scroll area stays empty until refresh() puts the first report in it.
FocusReportView::FocusReportView(FocusReportModel::Environment environment, const AppTheme& theme,
                                 QWidget* parent)
    : QWidget(parent), m_model(new FocusReportModel(std::move(environment), this)), m_theme(theme) {
    setPalette(themedPalette(palette(), theme, theme.palette.canvas));
    setAutoFillBackground(true);
    setFont(theme.typography.font(kBodySize, QFont::Normal));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Scope and Done.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 0);
    header->setSpacing(12);
    auto* picker = new QWidget(this);
    picker->setAccessibleName(tr("Range"));
    picker->setFixedWidth(kPickerWidth);
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    // A button group is exclusive by default, so checking one segment unchecks the other;
    // refresh() relies on this.
    auto* group = new QButtonGroup(picker);
    const auto segment = [&](const QString& text) {
        auto* button = new QPushButton(text, picker);
        button->setCheckable(true);
        // Push buttons in a dialog are auto-default, so a focused segment would take Return away
        // from Done.
        button->setAutoDefault(false);
        group->addButton(button);
        segments->addWidget(button);
        return button;
    };
    // The chosen segment stands out in the accent's soft fill.
    const AppThemePalette& colors = theme.palette;
    // The colours are written with their alpha (#AARRGGBB), so a translucent theme colour stays
    // translucent in the style sheet.
    picker->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; background: %2; color: %3; padding: 3px 0; }"
                       "QPushButton:first { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }"
                       "QPushButton:last { border-top-right-radius: 6px; border-bottom-right-radius: 6px; }"
                       "QPushButton:checked { background: %4; font-weight: 600; }")
            .arg(colors.border.name(QColor::HexArgb), colors.surface.name(QColor::HexArgb),
                 colors.textPrimary.name(QColor::HexArgb), colors.accentSoft.name(QColor::HexArgb)));
    m_day = segment(tr("Day"));
    m_week = segment(tr("Week"));
    m_day->setChecked(true);
    header->addWidget(picker);
    header->addStretch(1);
    m_done = new QPushButton(tr("Done"), this);
    m_done->setDefault(true);
    header->addWidget(m_done);
    column->addLayout(header);

    // Previous, the period, Next.
    auto* navigation = new QHBoxLayout;
    navigation->setContentsMargins(0, 14, 0, 0);
    navigation->setSpacing(6);
    navigation->addStretch(1);
    m_previous = arrowButton(QStringLiteral("chevron.left"), tr("Previous"), theme, this);
    navigation->addWidget(m_previous);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    // Keeps the arrows in place while stepping through periods whose titles are narrower than
    // this.
    m_title->setMinimumWidth(kTitleMinimumWidth);
    m_title->setFont(theme.typography.font(kHeadlineSize, QFont::DemiBold));
    navigation->addWidget(m_title);
    m_next = arrowButton(QStringLiteral("chevron.right"), tr("Next"), theme, this);
    navigation->addWidget(m_next);
    navigation->addStretch(1);
    column->addLayout(navigation);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The report takes the width of the viewport, which matters because the horizontal scroll bar
    // is switched off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(m_scroll, 1);

    // The segments listen to clicked, not toggled: setChecked() in refresh() emits only toggled,
    // so updating the buttons does not set the scope again.
    connect(m_day, &QAbstractButton::clicked, this,
            [this] { m_model->setScope(FocusReportModel::Scope::day); });
    connect(m_week, &QAbstractButton::clicked, this,
            [this] { m_model->setScope(FocusReportModel::Scope::week); });
    connect(m_previous, &QAbstractButton::clicked, this, [this] { m_model->step(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] {
        // The button's state dates from the last refreshNext(), so the period is checked again at
        // the moment of the click before stepping forward.
        if (!m_model->showsCurrentPeriod()) m_model->step(1);
    });
    connect(m_done, &QAbstractButton::clicked, this, &FocusReportView::done);
    connect(m_model, &FocusReportModel::changed, this, &FocusReportView::refresh);

    // Has to come after the connections and the widgets: a change it signals runs refresh(), which
    // uses the title, the buttons and the scroll area.
    m_model->reload();
}

bool FocusReportView::event(QEvent* event) {
    // "Next" follows the clock whenever the sheet is shown again or regains
    // the keyboard; the figures wait for the user's next change.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) refreshNext();
    return QWidget::event(event);
}

// Brings the whole sheet in line with the model after a change. The report has no update path of
// its own, so a new one is built each time, and pointers to the old report or its children must
// not be kept across a change.
void FocusReportView::refresh() {
    m_title->setText(m_model->periodTitle());
    (m_model->scope() == FocusReportModel::Scope::day ? m_day : m_week)->setChecked(true);
    refreshNext();
    auto* content = new FocusReportContent(*m_model, m_theme);
    // The scroll area also takes ownership of the new report. m_content points to a deleted widget
    // until the next line, so nothing should come between the two.
    m_scroll->setWidget(content);  // deletes the previous report
    m_content = content;
}

// Allows stepping forward only while the shown period does not hold the present. If the sheet
// shows today and stays open past midnight, the next activation enables the button, though the
// title and figures remain as loaded.
void FocusReportView::refreshNext() {
    m_next->setEnabled(!m_model->showsCurrentPeriod());
}

// Inside a dialog the sheet ends with the accepted result, which a plain close would not give; in
// any other window the window itself is closed.
void FocusReportView::done() {
    if (auto* sheet = qobject_cast<QDialog*>(window())) {
        sheet->accept();
        return;
    }
    window()->close();
}

// Gathers the environment and returns a view that belongs to `parent`; with a null parent the
// caller has to delete it.
FocusReportView* makeFocusReportView(ModelContext* context, std::shared_ptr<Clock> clock,
                                     GregorianCalendar calendar, std::shared_ptr<const UserDefaults> defaults,
                                     const AppTheme& theme, QWidget* parent) {
    FocusReportModel::Environment environment;
    environment.context = context;
    environment.clock = std::move(clock);
    environment.calendar = std::move(calendar);
    // Without `defaults` the environment keeps its own initial isFocusSyncOn.
    if (defaults)
        environment.isFocusSyncOn = [defaults] {
            // The lambda shares ownership of `defaults`, so it can be called for as long as the
            // model keeps it. A missing key and an empty string both count as no folder, and the
            // value is read at each call, so a folder set up later is noticed.
            return !defaults->string(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey))
                        .value_or(QString())
                        .isEmpty();
        };
    return new FocusReportView(std::move(environment), theme, parent);
}

}  // namespace orvu
