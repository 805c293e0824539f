/*
 * Draws a week as two strips, a fixed header over a scrolled grid, which share one content object
 * and one set of colours. The outer widget reads the settings and passes each update to the
 * canvas, which compares the inputs with those of its last build and stops there when nothing
 * differs. Otherwise it builds the content, gives it to both strips, remembers the inputs and lays
 * the strips out. Layout also follows resizes of the canvas and of the scroll area's viewport, and
 * it needs the grid's hour height to be set first.
 */
#include "orvu_Calendar/Grids/CalendarLabWeekCanvas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/ThemedPalette.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Grids/CalendarLabDrawingView.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"

namespace orvu {

QString CalendarLabWeekCanvas::caption() {
    return QCoreApplication::translate("CalendarLabWeekCanvas",
                                       "Experimental week · Read-only · Simplified event tiles; "
                                       "tasks and secondary time zone are not shown");
}

bool CalendarLabWeekCanvas::shows(const ResponsivenessRecorder& recorder) {
    return recorder.renderer() == ResponsivenessRecorder::Renderer::experimental;
}

CalendarLabWeekCanvas::CalendarLabWeekCanvas(QWidget* parent)
    : QWidget(parent),
      m_scroll(new QScrollArea(this)),
      m_header(new CalendarLabDrawingView(CalendarLabDrawingView::Role::header, this)),
      m_grid(new CalendarLabDrawingView(CalendarLabDrawingView::Role::grid)) {
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid keeps the size layoutViews() gives it; a resizable widget would be fitted to the
    // viewport by the scroll area.
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_grid);
    m_header->raise();
    // The viewport can change width while the canvas keeps its size, as when the scroll bar
    // appears, and resizeEvent() is not called then.
    m_scroll->viewport()->installEventFilter(this);
    layoutViews();
}

bool CalendarLabWeekCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) layoutViews();
    return QWidget::eventFilter(watched, event);
}

CalendarLabWeekCanvas::~CalendarLabWeekCanvas() = default;

bool CalendarLabWeekCanvas::update(Date date, const std::vector<CalendarRenderEvent>& events,
                                   const std::vector<std::shared_ptr<Calendar>>& calendars, quint64 revision,
                                   const CalendarLabWeekSettings& settings) {
    QSet<QString> visibleIDs;
    QHash<QString, QColor> colors;
    for (const std::shared_ptr<Calendar>& calendar : calendars) {
        if (!calendar || !calendar->isVisible() || !calendar->showEvents()) continue;
        visibleIDs.insert(calendar->googleID());
        // When two shown calendars have the same googleID, the first in the list gives the colour.
        if (!colors.contains(calendar->googleID())) colors.insert(calendar->googleID(), calendar->color());
    }
    // The events are not compared, so a change in them is seen only through a new revision. On the
    // first call m_lastDate is empty and equals no date, so that call builds.
    if (m_lastDate == date && m_lastRevision == revision && m_lastIDs == visibleIDs &&
        m_lastSettings == settings && m_lastColors == colors)
        return false;

    const auto interval =
        CalendarPerformanceProbe::begin(QStringLiteral("week.prepare"), QStringLiteral("calendar"), true);
    auto content = std::make_shared<const CalendarLabWeekContent>(
        CalendarLabWeekContent::build(date, events, visibleIDs, settings));
    // Set before layoutViews() runs, which reads the hour height back from the grid to work out
    // its total height.
    m_grid->setHourHeight(settings.hourHeight);
    m_header->setContent(content, colors);
    m_grid->setContent(content, colors);
    m_lastDate = date;
    m_lastRevision = revision;
    m_lastIDs = std::move(visibleIDs);
    m_lastSettings = settings;
    m_lastColors = std::move(colors);
    ++m_buildCount;
    layoutViews();
    CalendarPerformanceProbe::end(interval, qint64(events.size()));
    return true;
}

void CalendarLabWeekCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutViews();
}

void CalendarLabWeekCanvas::layoutViews() {
    const int headerHeight = int(std::ceil(m_header->headerMetrics().height));
    // The scroll area is placed first because the header and the grid take their width from its
    // viewport. With a height of 600 and a header of 48 it gets 552; a canvas shorter than the
    // header gives 0, not a negative height.
    m_scroll->setGeometry(0, headerHeight, width(), std::max(0, height() - headerHeight));
    // As wide as the grid beside its scroll bar, so the day columns line up.
    m_header->setGeometry(0, 0, m_scroll->viewport()->width(), headerHeight);
    // A hour height that is not a finite positive number gives an empty grid.
    const double hour = m_grid->hourHeight();
    // An hour height of 48 gives 1152. One of 50000 would give 1200000 and is cut to 1000000,
    // which keeps the conversion to int in range.
    const double gridHeight = std::isfinite(hour) && hour > 0 ? std::min(24 * hour, 1.0e6) : 0;
    m_grid->resize(m_scroll->viewport()->width(), int(std::ceil(gridHeight)));
}

CalendarLabAppKitWeek::CalendarLabAppKitWeek(std::shared_ptr<const UserDefaults> defaults, QWidget* parent)
    : QWidget(parent),
      m_defaults(std::move(defaults)),
      m_caption(new QLabel(CalendarLabWeekCanvas::caption(), this)),
      m_canvas(new CalendarLabWeekCanvas(this)) {
    setObjectName(QStringLiteral("labWeek"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_caption->setObjectName(QStringLiteral("labWeekCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setContentsMargins(6, 6, 6, 6);
    // setTheme() puts the secondary text colour in this role, so the caption follows a theme
    // change through the inherited palette.
    m_caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_caption);
    column->addWidget(m_canvas, 1);
    setTheme(AppTheme::fallback());
}

void CalendarLabAppKitWeek::setTheme(const AppTheme& theme) {
    QPalette colours = themedPalette(palette(), theme, theme.palette.canvas);
    colours.setColor(QPalette::Base, theme.palette.canvas);
    colours.setColor(QPalette::Text, theme.palette.textPrimary);
    colours.setColor(QPalette::PlaceholderText, theme.palette.textSecondary);
    colours.setColor(QPalette::Mid, theme.palette.border);
    setPalette(colours);
    setAutoFillBackground(true);
    m_caption->setFont(theme.typography.font(11, QFont::Normal));
}

bool CalendarLabAppKitWeek::update(Date date, const std::vector<CalendarRenderEvent>& events,
                                   const std::vector<std::shared_ptr<Calendar>>& calendars,
                                   quint64 revision) {
    const CalendarLabWeekSettings settings =
        m_defaults ? CalendarLabWeekSettings::from(*m_defaults) : CalendarLabWeekSettings{};
    return m_canvas->update(date, events, calendars, revision, settings);
}

}  // namespace orvu
