#include "orvu_Calendar/Focus/PomodoroPrompt.h"

namespace orvu {

PomodoroPrompt PomodoroPrompt::switchToBlock(FocusBlockSnapshot block) {
    return PomodoroPrompt(SwitchToBlock{std::move(block)});
}

PomodoroPrompt PomodoroPrompt::freeRest(QString eventID, Date freeFrom, Date blockEnd) {
    return PomodoroPrompt(FreeRest{std::move(eventID), freeFrom, blockEnd});
}

PomodoroPrompt PomodoroPrompt::note(QString text) {
    return PomodoroPrompt(Note{std::move(text)});
}

PomodoroPrompt::Kind PomodoroPrompt::kind() const {
    switch (m_value.index()) {
        case 0:
            return Kind::switchToBlock;
        case 1:
            return Kind::freeRest;
        default:
            return Kind::note;
    }
}

}  // namespace orvu
