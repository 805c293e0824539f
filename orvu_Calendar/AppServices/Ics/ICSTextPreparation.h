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
//   "T", 6 digits and "Z"); a line in any other form is left out;
// - a text cut short keeps every block it completed: the block still open
//   at its end (an event, a zone, with whatever it holds) is left out, and
//   the calendars still open around it are closed. An END line with nothing
//   open is left out too. (libical, like the file's BEGIN/END lines, matches
//   these names without regard to case, and an END closes whatever is open.)
// nullopt when an unfolded property is longer than `maxPropertyBytes`.
namespace ICSTextPreparation {

struct Prepared {
    QByteArray text;
    // The text ended inside a block, which is left out.
    bool leftOutUnfinishedBlock = false;
};

std::optional<Prepared> prepare(const QString& text, qsizetype maxPropertyBytes);

}  // namespace ICSTextPreparation

}  // namespace orvu
