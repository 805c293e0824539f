#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarLabWeekContent.h"

class QLabel;
class QScrollArea;

namespace orvu {

class Calendar;
class CalendarLabDrawingView;
class ResponsivenessRecorder;
class UserDefaults;

// The experimental read-only week renderer: a header strip over a
// vertically scrolling 24-hour grid, painted straight from the events with
// simplified tiles. No editing, popovers, menus, tasks or second time zone;
// only keyboard scrolling and the items it gives to assistive technology.
// The main window shows it in place of the week grid exactly when
// `shows(recorder)` (the recorder's renderer is experimental, which it is
// not until someone chooses it in the Developer menu or the responsiveness
// report).
//
// update() rebuilds the content only when the date, the revision, the set of
// visible calendars, the settings or the calendars' colours differ from the
// last build; equal inputs build and paint nothing.
//
//   canvas->update(date, events, calendars, revision, CalendarLabWeekSettings::from(defaults));
//
// Main thread only.
class CalendarLabWeekCanvas : public QWidget {
    Q_OBJECT

public:
    // The caption the main window shows above the renderer.
    static QString caption();
    static bool shows(const ResponsivenessRecorder& recorder);

    explicit CalendarLabWeekCanvas(QWidget* parent = nullptr);
    ~CalendarLabWeekCanvas() override;

    using QWidget::update;
    // True when it rebuilt.
    bool update(Date date, const std::vector<CalendarRenderEvent>& events,
                const std::vector<std::shared_ptr<Calendar>>& calendars, quint64 revision,
                const CalendarLabWeekSettings& settings);

    int buildCount() const { return m_buildCount; }
    CalendarLabDrawingView& header() const { return *m_header; }
    CalendarLabDrawingView& grid() const { return *m_grid; }
    QScrollArea& scrollArea() const { return *m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The scroll area's viewport settles its width once it shows: the strips follow it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutViews();

    QScrollArea* m_scroll;
    CalendarLabDrawingView* m_header;
    CalendarLabDrawingView* m_grid;
    std::optional<Date> m_lastDate;
    std::optional<quint64> m_lastRevision;
    QSet<QString> m_lastIDs;
    std::optional<CalendarLabWeekSettings> m_lastSettings;
    QHash<QString, QColor> m_lastColors;
    int m_buildCount = 0;
};

// The renderer as the main window places it: the caption (the caption
// font, the secondary text colour, 6 points around it) above the canvas.
class CalendarLabAppKitWeek : public QWidget {
    Q_OBJECT

public:
    explicit CalendarLabAppKitWeek(std::shared_ptr<const UserDefaults> defaults, QWidget* parent = nullptr);

    // The theme's canvas, text and separator colours and its caption font.
    void setTheme(const AppTheme& theme);
    QLabel& caption() const { return *m_caption; }

    // Reads the settings from the defaults at each call.
    bool update(Date date, const std::vector<CalendarRenderEvent>& events,
                const std::vector<std::shared_ptr<Calendar>>& calendars, quint64 revision);
    using QWidget::update;

    CalendarLabWeekCanvas& canvas() const { return *m_canvas; }

private:
    std::shared_ptr<const UserDefaults> m_defaults;
    QLabel* m_caption;
    CalendarLabWeekCanvas* m_canvas;
};

}  // namespace orvu
