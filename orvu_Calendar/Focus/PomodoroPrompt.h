#pragma once

#include <QtCore/QString>
#include <utility>
#include <variant>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"

namespace orvu {

// The question (or short note) the pomodoro timer puts to the user: switch to
// a focus block that has just started, give back the rest of a block that was
// ended early, or a plain note. A value; equal when case and payload are.
//
//   if (const auto* offer = prompt.asFreeRest()) shrinkEvent(offer->eventID, offer->freeFrom);
class PomodoroPrompt {
public:
    enum class Kind { switchToBlock, freeRest, note };

    struct SwitchToBlock {
        FocusBlockSnapshot block;
        bool operator==(const SwitchToBlock&) const = default;
    };
    struct FreeRest {
        QString eventID;
        Date freeFrom;  // from when the rest of the block could be given back
        Date blockEnd;
        bool operator==(const FreeRest&) const = default;
    };
    struct Note {
        QString text;
        bool operator==(const Note&) const = default;
    };

    static PomodoroPrompt switchToBlock(FocusBlockSnapshot block);
    static PomodoroPrompt freeRest(QString eventID, Date freeFrom, Date blockEnd);
    static PomodoroPrompt note(QString text);

    Kind kind() const;
    // The payload of the prompt's case; nullptr for the other cases.
    const SwitchToBlock* asSwitchToBlock() const { return std::get_if<SwitchToBlock>(&m_value); }
    const FreeRest* asFreeRest() const { return std::get_if<FreeRest>(&m_value); }
    const Note* asNote() const { return std::get_if<Note>(&m_value); }

    bool operator==(const PomodoroPrompt&) const = default;

private:
    using Value = std::variant<SwitchToBlock, FreeRest, Note>;
    explicit PomodoroPrompt(Value value) : m_value(std::move(value)) {}
    Value m_value;
};

}  // namespace orvu
