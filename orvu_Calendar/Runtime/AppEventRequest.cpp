#include "orvu_Calendar/Runtime/AppEventRequest.h"

#include "OrvuCore/EventHelpers/AppNotificationNames.h"

namespace orvu {

QVariantMap AppEventRequest::userInfo() const {
    QVariantMap info{{AppNotificationNames::eventIDKey, eventID}};
    if (date) info.insert(AppNotificationNames::dateKey, QVariant::fromValue(*date));
    return info;
}

}  // namespace orvu
