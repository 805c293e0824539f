#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "FakeTextMeasurer.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu::test {

// What a fake grid style may differ in; every field has the value most
// scene tests want (desktop, display scale 1, light, standard text, 24-hour
// clock, the fake measurer's platform).
struct FakeStyleOptions {
    GridIdiom idiom = GridIdiom::desktop;
    double displayScale = 1;
    ColorScheme scheme = ColorScheme::light;
    AppTextScale textScale = AppTextScale::standard;
    TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
    GridPlatform platform = FakeTextMeasurer::platform();
};

// The system theme with fixed system colours, in the options' idiom,
// scales, scheme and clock mode.
inline GridStyleInputs fakeStyleInputs(const FakeStyleOptions& options) {
    const AppTheme theme =
        AppTheme::resolve(AppThemeID::system, options.scheme, AppFontFamily::system, options.textScale);
    const GridSystemColors system{GridColor(QColor(0, 0, 0, 128)), GridColor(QColor(128, 128, 128)),
                                  std::nullopt};
    return GridStyleInputs(theme, options.timeMode, options.displayScale, options.idiom, 1, system);
}

inline GridStyle fakeStyle(const FakeStyleOptions& options = {}) {
    return GridStyle(fakeStyleInputs(options), options.platform);
}

inline std::shared_ptr<GridStyle> sharedFakeStyle(const FakeStyleOptions& options = {}) {
    return std::make_shared<GridStyle>(fakeStyleInputs(options), options.platform);
}

// A measurer that never wraps: every UTF-16 unit `unitWidth` wide, fonts
// of the given metrics, and a text cut short shown as "…" alone, one unit
// wide.
class UnwrappedMeasurer final : public TextMeasurer {
public:
    UnwrappedMeasurer(double unitWidth, GridFontMetrics metrics)
        : m_unitWidth(unitWidth), m_metrics(metrics) {}

    GridFontMetrics metrics(const QFont&) const override { return m_metrics; }
    double width(const QString& text, const GridFont&) const override { return m_unitWidth * text.size(); }

protected:
    int doSuggestLineBreak(const QString& text, const GridFont&, int offset, double) const override {
        return static_cast<int>(text.size()) - offset;
    }
    GridTextLine doLine(const QString& text, const GridFont&) const override {
        return {text, m_unitWidth * text.size(), {}, 0};
    }
    std::optional<GridTextLine> doTruncatedLine(const QString&, const GridFont&, double) const override {
        return GridTextLine{kEllipsis, m_unitWidth, {}, 0};
    }

private:
    double m_unitWidth;
    GridFontMetrics m_metrics;
};

// Warsaw in Polish, and an instant of 10 March 2026 there (a day without a
// clock change; a Tuesday), `dayOffset` days on.
inline TimeZone warsawZone() {
    return *TimeZone::named(QStringLiteral("Europe/Warsaw"));
}

inline GregorianCalendar warsaw() {
    return GregorianCalendar(warsawZone(), QStringLiteral("pl_PL"));
}

inline Date at(int hour, int minute, int dayOffset = 0) {
    const GregorianCalendar calendar = warsaw();
    DateComponents fields;
    fields.year = 2026;
    fields.month = 3;
    fields.day = 10 + dayOffset;
    fields.hour = 12;
    return *calendar.dateBySettingHour(hour, minute, 0, *calendar.date(fields));
}

// December 2026 in UTC with en_US names and Sunday-first weekday
// numbering (the 13th is a Sunday, the 17th a Thursday), and an instant of
// it.
inline GregorianCalendar utcCalendar() {
    return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
}

inline Date december(int day, int hour = 0, int minute = 0, int second = 0) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 12;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    return *utcCalendar().date(parts);
}

// The parts of `element` of type T, in order.
template <typename T>
QList<T> partsOf(const GridElement& element) {
    QList<T> found;
    for (const GridPart& part : element.parts)
        if (const auto* p = std::get_if<T>(&part)) found.append(*p);
    return found;
}

inline const GridText& textAt(const GridElement& element, qsizetype index) {
    return std::get<GridText>(element.parts.at(index));
}

inline const GridShape& shapeAt(const GridElement& element, qsizetype index) {
    return std::get<GridShape>(element.parts.at(index));
}

// The ids of the elements, in order.
inline QStringList ids(const QList<GridElement>& elements) {
    QStringList result;
    for (const GridElement& element : elements) result.append(element.id);
    return result;
}

inline QStringList ids(const GridScene& scene) {
    return ids(scene.elements);
}

// Texts in en_US while each test runs and, when a zone is given, that zone
// as the user's current one; both are reset afterwards.
class EnglishTextsTest : public ::testing::Test {
protected:
    explicit EnglishTextsTest(std::optional<TimeZone> zone = std::nullopt) : m_zone(std::move(zone)) {}

    void SetUp() override {
        if (m_zone) TimeZone::setCurrentForTesting(m_zone);
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        if (m_zone) TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

private:
    std::optional<TimeZone> m_zone;
};

}  // namespace orvu::test
