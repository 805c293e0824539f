#pragma once

#include <QtCore/QString>

namespace orvu::text {

// A new random (version 4) UUID in the platform's text form: 36 characters,
// upper-case hexadecimal in groups 8-4-4-4-12 ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").
// The randomness comes from the system's secure generator. Thread-safe.
QString newUuidString();

}  // namespace orvu::text
