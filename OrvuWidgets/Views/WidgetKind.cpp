/*
 * Answers fixed questions about a widget kind through switches over the enum. The reverse lookup
 * and the family test are built on kindString() and families(), so each mapping is written down
 * once. The switches have no default case; the returns after them serve only values outside the
 * enumerators.
 */
#include "OrvuWidgets/Views/WidgetKind.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace orvu {

namespace {

constexpr std::array<WidgetFamily, 3> kAllFamilies = {WidgetFamily::small, WidgetFamily::medium,
                                                      WidgetFamily::large};
constexpr std::array<WidgetFamily, 1> kLargeOnly = {WidgetFamily::large};
constexpr std::array<WidgetFamily, 2> kSmallAndMedium = {WidgetFamily::small, WidgetFamily::medium};
constexpr std::array<WidgetFamily, 2> kMediumAndLarge = {WidgetFamily::medium, WidgetFamily::large};

}  // namespace

QString WidgetKinds::kindString(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::agenda:
            return QStringLiteral("OrvuAgendaWidget");
        case WidgetKind::monthAgenda:
            return QStringLiteral("OrvuMonthAgendaWidget");
        case WidgetKind::focus:
            return QStringLiteral("OrvuFocusWidget");
        case WidgetKind::focusReport:
            return QStringLiteral("OrvuFocusReportWidget");
    }
    // Such a value shares the agenda's string, so reading the string back gives the agenda kind
    // and not the original value.
    return QStringLiteral("OrvuAgendaWidget");
}

// Searches allCases, so a kind missing from that array would never be found, even with a string of
// its own.
std::optional<WidgetKind> WidgetKinds::fromKindString(const QString& raw) {
    for (const WidgetKind kind : allCases) {
        if (kindString(kind) == raw) return kind;
    }
    return std::nullopt;
}

// Translated at each call, so the text follows the translators installed at that moment; kind
// strings are not translated because they serve as identities.
QString WidgetKinds::displayName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::agenda:
            return QCoreApplication::translate("WidgetKind", "Agenda");
        case WidgetKind::monthAgenda:
            return QCoreApplication::translate("WidgetKind", "Month + Agenda");
        case WidgetKind::focus:
            return QCoreApplication::translate("WidgetKind", "Focus");
        case WidgetKind::focusReport:
            return QCoreApplication::translate("WidgetKind", "Focus Report");
    }
    return {};
}

QString WidgetKinds::description(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::agenda:
            return QCoreApplication::translate("WidgetKind", "Today's and tomorrow's events at a glance.");
        case WidgetKind::monthAgenda:
            return QCoreApplication::translate("WidgetKind", "A month calendar with upcoming events below.");
        case WidgetKind::focus:
            return QCoreApplication::translate("WidgetKind",
                                               "Today's focus time, your goal and the next Focus block.");
        case WidgetKind::focusReport:
            return QCoreApplication::translate("WidgetKind",
                                               "Your focus time this week or today at a glance.");
    }
    return {};
}

// The spans point at constexpr arrays with static storage, so they stay valid after the call and
// the caller owns nothing.
std::span<const WidgetFamily> WidgetKinds::families(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::agenda:
            return kAllFamilies;
        case WidgetKind::monthAgenda:
            return kLargeOnly;
        case WidgetKind::focus:
            return kSmallAndMedium;
        case WidgetKind::focusReport:
            return kMediumAndLarge;
    }
    return kAllFamilies;
}

// Asks families() instead of keeping a second list, so a change there is picked up here.
bool WidgetKinds::offers(WidgetKind kind, WidgetFamily family) {
    const std::span<const WidgetFamily> offered = families(kind);
    return std::find(offered.begin(), offered.end(), family) != offered.end();
}

// Names its kinds one by one: a kind added to the enum counts as not configurable until it is
// listed here.
bool WidgetKinds::isConfigurable(WidgetKind kind) {
    return kind == WidgetKind::agenda || kind == WidgetKind::monthAgenda;
}

bool WidgetKinds::readsFocus(WidgetKind kind) {
    return kind == WidgetKind::focus || kind == WidgetKind::focusReport;
}

}  // namespace orvu
