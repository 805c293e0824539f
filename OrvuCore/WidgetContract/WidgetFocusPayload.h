#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Focus/FocusReportSummary.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class WidgetJsonWriter;

// The focus state the app exports for the focus widgets: today's and this
// week's reports, the daily goal, the running timer and the next focus
// block. Equal over all six fields. A plain value.
struct WidgetFocusPayload {
    static constexpr const char* kFileName = "widget-focus.json";
    static constexpr qint64 kDefaultGoalMinutes = 120;

    // The focus timer at the export instant; absent while it is idle.
    struct Running {
        std::optional<QString> title;  // the focus block it runs, if any
        bool isBreak = false;
        bool isPaused = false;
        std::optional<Date> endsAt;  // absent while paused
        // Whole seconds left in the phase (while paused: when it was paused);
        // never negative, a negative stored value reads as 0.
        qint64 remainingSeconds = 0;

        void writeJson(WidgetJsonWriter& writer) const;
        static Running fromJson(const json::Value& object, const QString& path);
        bool operator==(const Running&) const = default;
    };

    // The next focus block (one in progress counts).
    struct NextBlock {
        QString title;
        Date start;
        Date end;

        void writeJson(WidgetJsonWriter& writer) const;
        static NextBlock fromJson(const json::Value& object, const QString& path);
        bool operator==(const NextBlock&) const = default;
    };

    Date exportedAt;
    qint64 goalSeconds = kDefaultGoalMinutes * 60;
    FocusReportSummary today;
    FocusReportSummary week;
    std::optional<Running> running;
    std::optional<NextBlock> nextBlock;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError on a missing, null or mistyped required key or
    // any date (the reports' included) out of range.
    static WidgetFocusPayload fromJson(const json::Value& object, const QString& path);

    bool operator==(const WidgetFocusPayload&) const = default;
};

}  // namespace orvu
