#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// Turns .ics text into the unfolded, line-feed separated UTF-8 that libical's
// parser reads, keeping this reader's rules that libical does not follow:
// - every line break the text uses ends a line (CR LF, LF, CR, VT, FF, NEL,
//   LS, PS); empty lines are dropped and do not end a fold;
// - a backslash before anything but "\", ";", "," or "n"/"N" stays a
//   backslash rather than being dropped;
// - a DTSTART value is read only in the basic form (8 digits, optionally
//   "T", 6 digits and "Z"); a line in any other form is left out.
// nullopt when an unfolded property is longer than `maxPropertyBytes`.
namespace ICSTextPreparation {

std::optional<QByteArray> prepare(const QString& text, qsizetype maxPropertyBytes);

}  // namespace ICSTextPreparation

}  // namespace orvu
