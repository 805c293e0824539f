#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace orvu {

// The focusable text controls of the event inspector form (spelled
// `EventInspectorForm::Field` through the form): the title, the location,
// the description, the guest entry, the video link, and the status text (the
// decline message or the working-location name; at most one of them shows).
enum class EventInspectorFormField { title, location, notes, guest, link, statusText };

inline size_t qHash(EventInspectorFormField field, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(field), seed);
}

// "title", "location", ... for logs and test messages.
QString eventInspectorFormFieldName(EventInspectorFormField field);

}  // namespace orvu
