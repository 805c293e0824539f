#pragma once

#include <QtCore/QStringList>
#include <optional>

namespace orvu {

// ICU's canonical location zones ("Europe/Warsaw", "America/Argentina/
// Buenos_Aires"): one identifier per place, no aliases ("Asia/Calcutta"),
// no "Etc/" offsets and no "UTC", in ICU's order. Read afresh on every call;
// any thread.
QStringList canonicalTimeZoneLocations();

// ICU's canonical identifier of a zone identifier ("Asia/Kolkata" gives
// "Asia/Calcutta", a canonical one itself); nothing for an unknown one.
std::optional<QString> canonicalTimeZoneID(const QString& identifier);

}  // namespace orvu
