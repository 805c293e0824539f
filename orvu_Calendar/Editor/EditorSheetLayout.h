#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {

class EventEditorModel;

// The editor sheet's fixed measures and its zone caption. Pure; main thread
// for the localised caption.
struct EditorSheetLayout {
    static constexpr int kBaseWidth = 520;
    // A new item's sheet is this high; no sheet is higher than kMaxHeight.
    static constexpr int kNewItemHeight = 600;
    static constexpr int kMaxHeight = 640;

    // 520 scaled as the theme's fonts are (the scale's multiplier over the
    // standard one), rounded half away from zero: 474, 520, 578, 636, 693, 751.
    static int width(AppTextScale scale);

    // "Times are in Warsaw (GMT+2)" when both identifiers are the same text,
    // else "Starts in New York (EDT) · ends in Los Angeles (PDT)". A label
    // names the zone as the inspector does (eventTimeZoneText): the start's
    // zone at `start`, the end's at `end`.
    static QString timeZoneCaption(const QString& startZoneID, Date start, const QString& endZoneID,
                                   Date end);
    // The caption of the model's zones: one zone while the single-zone rule holds.
    static QString timeZoneCaption(const EventEditorModel& model);
};

}  // namespace orvu
