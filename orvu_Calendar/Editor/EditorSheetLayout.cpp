#include "orvu_Calendar/Editor/EditorSheetLayout.h"

#include <QtCore/QCoreApplication>
#include <cmath>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"

namespace orvu {

namespace {

// The zone as the inspector and the editor's zone pickers name it.
QString zoneLabel(const QString& identifier, Date date) {
    return eventTimeZoneText(identifier, date);
}

}  // namespace

int EditorSheetLayout::width(AppTextScale scale) {
    const double scaled =
        kBaseWidth * AppTextScales::multiplier(scale) / AppTextScales::multiplier(AppTextScale::standard);
    return static_cast<int>(std::round(scaled));
}

QString EditorSheetLayout::timeZoneCaption(const QString& startZoneID, Date start, const QString& endZoneID,
                                           Date end) {
    const QString startLabel = zoneLabel(startZoneID, start);
    if (startZoneID == endZoneID)
        return QCoreApplication::translate("Editor", "Times are in %1").arg(startLabel);
    return QCoreApplication::translate("Editor", "Starts in %1 · ends in %2")
        .arg(startLabel, zoneLabel(endZoneID, end));
}

QString EditorSheetLayout::timeZoneCaption(const EventEditorModel& model) {
    const bool single = model.usesSingleTimeZone();
    return timeZoneCaption(
        single ? model.selectedTimeZoneID() : model.selectedStartTimeZoneID(), model.startDate(),
        single ? model.selectedTimeZoneID() : model.selectedEndTimeZoneID(), model.endDate());
}

}  // namespace orvu
