/*
 * Builds the input for agenda scene tests and reads the drawn result back. A test makes events at
 * Warsaw wall-clock times, wraps them in an entry whose date plays the part of the current time,
 * and passes that entry with a context to a view; the readers then pull texts and shapes out of
 * the scene by element id. The calendar is the one piece of shared state: event times and contexts
 * both come from it, so a test that changes it must do so before it builds either.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"
#include "tests/OrvuUI/Grid/FakeTextMeasurer.h"
#include "tests/OrvuWidgets/Views/WidgetSceneTestSupport.h"

namespace orvu::test {

// Agenda scenes over the fake measurer (6 points a unit, lines 15 high) in
// Europe/Warsaw with en_US names and Sunday weeks, drawn from (0, 0) in a
// family's content area, with the direct edition's link scheme.
class AgendaViewsFixture : public ::testing::Test, public WidgetSceneReading {
public:
    static inline const QString kScheme = OrvuDeepLink::directScheme;

    // A wall-clock time of 2026 in Warsaw.
    Date at(int month, int day, int hour, int minute = 0) const {
        return wallTime(m_calendar, 2026, month, day, hour, minute);
    }

    static WidgetEvent event(const QString& id, Date start, Date end, bool allDay = false,
                             const QString& hex = QStringLiteral("#4285F4")) {
        return widgetTestEvent(id, start, end, allDay, hex);
    }
    static WidgetEvent meeting(const QString& id, Date start, Date end, const QString& link,
                               const QString& account = QStringLiteral("ada@example.com")) {
        WidgetEvent made = event(id, start, end);
        made.hasConference = true;
        made.conferenceLink = link;
        made.accountEmail = account;
        return made;
    }

    static AppTheme lightTheme() {
        return WidgetThemeHost::theme(WidgetAppearanceSnapshot::fallback(), ColorScheme::light, true);
    }
    // The size is the family's content size, and a given height replaces just the height, so a
    // test can squeeze the layout without touching the width.
    WidgetViewContext context(WidgetFamily family, WidgetRenderingMode mode = WidgetRenderingMode::fullColor,
                              std::optional<double> height = std::nullopt) const {
        WidgetViewContext made{WidgetThemeHost::style(lightTheme(), FakeTextMeasurer::platform()),
                               mode,
                               m_calendar,
                               kScheme,
                               WidgetFamilies::contentSize(family),
                               Date()};
        if (height) made.size.setHeight(*height);
        return made;
    }
    // `now` is both the entry's date and the time stamp of its available data, so the data is
    // exactly as old as the entry. The 24-hour format is fixed here, which keeps the times in rows
    // independent of the machine's locale.
    static AgendaEntry entry(Date now, std::vector<WidgetEvent> events,
                             AgendaDateRange range = AgendaDateRange::todayAndTomorrow) {
        AgendaEntry made;
        made.date = now;
        made.events = std::make_shared<const std::vector<WidgetEvent>>(std::move(events));
        made.configuration.dateRange = range;
        made.appearance.timeFormatRaw = QStringLiteral("24h");
        made.dataState = WidgetDataState::available(now);
        return made;
    }

    static QList<GridText> texts(const GridElement& element) { return partsOf<GridText>(element); }
    static QList<GridShape> shapes(const GridElement& element) { return partsOf<GridShape>(element); }
    // The strings of the element's texts; empty for a missing element.
    static QStringList strings(const WidgetScene& scene, const QString& id) {
        QStringList found;
        if (const GridElement* element = find(scene, id))
            for (const GridText& text : texts(*element)) found << text.string;
        return found;
    }
    // Replaces the colour's alpha and doesn't multiply it; a caller that wants a share of an
    // existing alpha must do that product itself.
    static QColor withAlpha(QColor color, double alpha) {
        color.setAlphaF(alpha);
        return color;
    }

    // Not const, as a test may choose another first weekday. GoogleTest makes a new fixture for
    // each test, so such a change doesn't reach the next one.
    GregorianCalendar m_calendar = warsaw();
};

}  // namespace orvu::test
