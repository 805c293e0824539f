#pragma once

#include <QtCore/QStringList>

namespace orvu {

// ICU's canonical location zones ("Europe/Warsaw", "America/Argentina/
// Buenos_Aires"): one identifier per place, no aliases ("Asia/Calcutta"),
// no "Etc/" offsets and no "UTC", in ICU's order. Read afresh on every call;
// any thread.
QStringList canonicalTimeZoneLocations();

}  // namespace orvu
