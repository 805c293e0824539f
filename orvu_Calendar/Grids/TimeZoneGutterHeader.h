#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

class QMenu;

namespace orvu {

class Clock;
class EventTimeZonePicker;
class PopoverHost;
class PopoverRegistry;
class UserDefaults;

// The head of the time gutter at the leading edge of the day and week
// grids: a 40-point column per extra time zone (its abbreviation over its
// offset from the local zone), then the local column, `gutterWidth()` wide,
// with the local zone's abbreviation (only beside extra zones) over the week
// number ("W14", while "showWeekNumbers" is on or unset).
//
// A click on a zone's head opens a menu: "Change time zone…" (the zone
// picker at the column), "Move left", "Move right" (each disabled at its
// end) and "Remove". While fewer than three zones are set, the local column
// is a button: hovering it shows a plus in place of its texts, and a click
// opens the zone picker to add one. Every edit goes through
// AdditionalTimeZones and writes "additionalTimeZones" and then
// "secondaryTimeZone"; the pages rebuild from those settings and hand the
// header its new tables. The header itself keeps no list: each action reads
// the settings as they are when it runs.
//
// Main thread only. The header is a child strip laid over the blank gutter
// of its host's scene; it rebuilds only when its own inputs, its style or
// its size change.
//
//   header->setEnvironment({defaults, clock, theme});
//   header->configure(style, tables, weekNumber);
class TimeZoneGutterHeader : public WeekSceneView {
    Q_OBJECT

public:
    static constexpr double kZoneColumnWidth = GridHeaderBuilder::kZoneColumnWidth;
    static constexpr const char* kShowWeekNumbersKey = "showWeekNumbers";

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The picker shows offsets at its now.
        std::shared_ptr<Clock> clock;
        AppTheme theme = AppTheme::fallback();
        PopoverRegistry* popovers = nullptr;
    };

    explicit TimeZoneGutterHeader(QWidget* parent = nullptr);
    ~TimeZoneGutterHeader() override;

    // The local column's width, measured once per process: the widest single
    // word of the localised "all-day" and "location" (the row labels drawn in
    // that column) in the 11-point system font, plus 14, at least 52.
    static double gutterWidth();
    // The same rule for any texts, measured now.
    static double measuredGutterWidth(const QStringList& labels);

    // A zone's column head: abbreviation, offset and
    // "Time zone <display name>, <abbreviation offset>".
    static GridHeaderBuilder::GutterZone zoneHead(const TimeZoneOffsetTable& table);

    // The extra zones as stored now, read with `local` as the device's zone.
    static AdditionalTimeZones storedZones(const UserDefaults& defaults,
                                           const std::optional<TimeZone>& local);
    // The edits. Adding and changing write only when the list accepts the
    // zone (not the local one, not one listed, a known one); returns whether
    // they wrote. Moving and removing always write, an index outside the
    // list included (the unchanged list is written back).
    static bool addZone(UserDefaults& defaults, const QString& identifier,
                        const std::optional<TimeZone>& local);
    static bool replaceZone(UserDefaults& defaults, qsizetype index, const QString& identifier,
                            const std::optional<TimeZone>& local);
    static void moveZone(UserDefaults& defaults, qsizetype index, qsizetype offset,
                         const std::optional<TimeZone>& local);
    static void removeZone(UserDefaults& defaults, qsizetype index, const std::optional<TimeZone>& local);

    void setEnvironment(Environment environment);

    // The zones' tables in list order and the week of the year shown.
    // Rebuilds when the style is another instance or the heads, the week
    // label or the zones differ from the last ones.
    void configure(std::shared_ptr<const GridStyle> style, const QList<TimeZoneOffsetTable>& tables,
                   int weekNumber);

    // gutterWidth() plus 40 points per zone configured.
    double headerWidth() const;
    // Scenes built so far.
    int builtScenes() const { return m_builtScenes; }

    // What the pointer is over: a zone column (0, 1, 2) or the local column (-1).
    static constexpr int kLocalColumn = -1;
    std::optional<int> hoveredColumn() const { return m_hovered; }

    // Opens the menu of the zone at `index`; nothing for a column not shown.
    void openZoneMenu(int index);
    // Opens the picker that adds a zone; nothing while three are set.
    void openAddPicker();
    // Opens the picker that changes the zone at `index`; nothing when the
    // stored list has no such entry.
    void openChangePicker(int index);
    // The open menu and the open picker's popover (null when none).
    QMenu* zoneMenu() const;
    PopoverHost* pickerPopover() const;
    EventTimeZonePicker* picker() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Head {
        GridHeaderBuilder::GutterInputs cell;
        QStringList zoneIDs;
        bool canAdd = true;
        bool operator==(const Head&) const = default;
    };

    void rebuild(bool force);
    GridScene buildScene() const;
    std::optional<int> columnAt(double x) const;
    void setHovered(std::optional<int> column);
    void setPresented(std::optional<int> column);
    // The column where the header shows it (mirrored under right to left).
    QRect columnRect(int column) const;
    void openPicker(int column, const QString& selection);
    std::optional<TimeZone> localZone() const;

    Environment m_env;
    Head m_head;
    bool m_configured = false;
    std::optional<int> m_hovered;
    std::optional<int> m_presented;
    QSize m_builtSize;
    int m_builtScenes = 0;
    QPointer<QMenu> m_menu;
    QPointer<PopoverHost> m_popover;
};

}  // namespace orvu
