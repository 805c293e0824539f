/*
 * Supplies what a focus widget scene is built from and reads the built scene back. A test takes a
 * date from the calendar, wraps it in a payload, and passes that with a view context to the scene
 * builder. Every context shares the one style made in the constructor, so a test can rely on fixed
 * text sizes. The static readers then look elements up by id and hand their text or label back as
 * optionals.
 */
#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/FakeTextMeasurer.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuWidgets/Core/FocusEntry.h"
#include "OrvuWidgets/Core/FocusProvider.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"
#include "tests/OrvuWidgets/Views/WidgetSceneTestSupport.h"

namespace orvu::test {

// Europe/Warsaw in en_US, the fake measurer's style (every unit 6 points,
// every line 15) and the direct edition's link scheme; scenes are read
// back by element id.
class FocusViewFixture : public WidgetSceneReading {
public:
    FocusViewFixture()
        : m_style(WidgetThemeHost::style(
              WidgetThemeHost::resolvedTheme(WidgetAppearanceSnapshot::fallback(), ColorScheme::light,
                                             WidgetRenderingMode::fullColor, true),
              FakeTextMeasurer::platform())) {}

    // The time is read on the fixture's calendar, so two dates an hour of wall clock apart need
    // not be 3,600 seconds apart.
    Date at(int year, int month, int day, int hour, int minute, int second = 0) const {
        return wallTime(m_calendar, year, month, day, hour, minute, second);
    }

    WidgetViewContext context(WidgetFamily family, Date now) const {
        WidgetViewContext made;
        made.style = m_style;
        made.calendar = m_calendar;
        made.urlScheme = QStringLiteral("orvu-direct");
        made.size = WidgetFamilies::contentSize(family);
        made.now = now;
        return made;
    }

    // The gallery's figures for the day of `now`.
    WidgetFocusPayload samplePayload(Date now) const {
        return FocusProvider({std::make_shared<ManualClock>(), m_calendar, QString()}).samplePayload(now);
    }

    // A file of `todayStart`'s day with `focusSeconds` of focus against `goalSeconds`.
    WidgetFocusPayload payload(Date todayStart, qint64 focusSeconds, qint64 goalSeconds) const {
        // The given date may be any time of its day: it is kept as the export time, while the
        // summaries start at that day's midnight.
        WidgetFocusPayload made;
        made.exportedAt = todayStart;
        made.goalSeconds = goalSeconds;
        // Adding a calendar day, not 86,400 seconds, ends the summary at the next midnight even
        // when the day has 23 hours.
        const Date dayStart = m_calendar.startOfDay(todayStart);
        made.today = FocusReportSummary::empty(FocusReportSummary::Scope::day, dayStart,
                                               *m_calendar.adding(CalendarComponent::Day, 1, dayStart));
        made.today.focusSeconds = focusSeconds;
        // The week starts on the same day, whatever weekday it is, and keeps its empty figures.
        made.week = FocusReportSummary::empty(FocusReportSummary::Scope::week, dayStart,
                                              *m_calendar.adding(CalendarComponent::Day, 7, dayStart));
        return made;
    }

    static bool has(const WidgetScene& scene, const char* id) {
        return WidgetSceneReading::has(scene, QString::fromLatin1(id));
    }
    // The first text of an element; nullopt without the element.
    static std::optional<QString> text(const WidgetScene& scene, const char* id) {
        const auto element = scene.scene.element(QString::fromLatin1(id));
        if (!element) return std::nullopt;
        // An element without any text gives an empty string, so a test can tell it from a missing
        // element.
        for (const GridPart& part : element->parts)
            if (const auto* shown = std::get_if<GridText>(&part)) return shown->string;
        return QString();
    }
    // Gives nullopt both for a missing element and for one without a label.
    static std::optional<QString> label(const WidgetScene& scene, const char* id) {
        const auto element = scene.scene.element(QString::fromLatin1(id));
        return element ? element->accessibilityLabel : std::nullopt;
    }

    GregorianCalendar m_calendar = warsaw();
    std::shared_ptr<const GridStyle> m_style;
};

}  // namespace orvu::test
