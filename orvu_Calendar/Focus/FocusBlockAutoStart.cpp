#include "orvu_Calendar/Focus/FocusBlockAutoStart.h"

#include <cmath>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

constexpr double kFreeRestMinimumSeconds = 600;
constexpr double kFreeRestEarliestAfterStartSeconds = 600;

// Block order: start, then event id.
bool comesBefore(const FocusBlockSnapshot& a, const FocusBlockSnapshot& b) {
    if (a.start != b.start) return a.start < b.start;
    return a.eventID < b.eventID;
}

template <typename Accept>
std::optional<FocusBlockSnapshot> firstWhere(const std::vector<FocusBlockSnapshot>& blocks, Accept accept) {
    const FocusBlockSnapshot* best = nullptr;
    for (const auto& block : blocks)
        if (accept(block) && (!best || comesBefore(block, *best))) best = &block;
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace

bool FocusBlockAutoStart::autoStartEnabled(const UserDefaults& defaults) {
    return defaults.boolean(QString::fromLatin1(kAutoStartKey)).value_or(true);
}

std::optional<FocusBlockSnapshot> FocusBlockAutoStart::currentBlock(
    Date at, const std::vector<FocusBlockSnapshot>& blocks) {
    return firstWhere(blocks,
                      [at](const FocusBlockSnapshot& block) { return block.start <= at && at < block.end; });
}

std::optional<FocusBlockSnapshot> FocusBlockAutoStart::nextBlock(
    Date after, const std::vector<FocusBlockSnapshot>& blocks) {
    return firstWhere(blocks, [after](const FocusBlockSnapshot& block) { return block.start > after; });
}

std::optional<Date> FocusBlockAutoStart::nextWake(Date at, const std::vector<FocusBlockSnapshot>& blocks) {
    const auto next = nextBlock(at, blocks);
    const auto current = currentBlock(at, blocks);
    if (next && current) return std::min(next->start, current->end);
    if (next) return next->start;
    if (current) return current->end;
    return std::nullopt;
}

FocusBlockAutoStart::Decision FocusBlockAutoStart::decide(Trigger trigger, bool autoStart,
                                                          const std::optional<FocusBlockSnapshot>& current,
                                                          bool isEnded, const PomodoroOccupancy& occupancy) {
    if (trigger == Trigger::mutation || !autoStart || !current || isEnded) return Decision::none();
    switch (occupancy.kind) {
        case PomodoroOccupancy::Kind::block:
        case PomodoroOccupancy::Kind::blockCheckIn:
            return Decision::none();
        case PomodoroOccupancy::Kind::idle:
            return {Decision::Kind::start, current};
        case PomodoroOccupancy::Kind::free:
            return {Decision::Kind::askSwitch, current};
    }
    return Decision::none();
}

PomodoroOccupancy PomodoroOccupancy::of(const PomodoroClock::BlockStatus& status) {
    switch (status.kind) {
        case PomodoroClock::BlockStatus::Kind::inBlock:
            return block(status.eventID);
        case PomodoroClock::BlockStatus::Kind::blockEnded:
            return blockCheckIn(status.eventID);
        case PomodoroClock::BlockStatus::Kind::noBlock:
            break;
    }
    return status.active ? free() : idle();
}

bool FocusBlockAutoStart::clearsPrompt(const std::optional<PomodoroPrompt>& prompt,
                                       const std::optional<FocusBlockSnapshot>& current,
                                       const PomodoroOccupancy& occupancy) {
    const auto* question = prompt ? prompt->asSwitchToBlock() : nullptr;
    if (!question) return false;
    const bool stillAsked = current && current->eventID == question->block.eventID &&
                            occupancy.kind == PomodoroOccupancy::Kind::free;
    return !stillAsked;
}

std::optional<PomodoroPrompt> FocusBlockAutoStart::freeRest(const QString& eventID, Date blockStart,
                                                            Date blockEnd, Date now) {
    const Date nextMinute = Date::fromUnixSeconds(std::ceil(now.unixSeconds() / 60.0) * 60.0);
    const Date from = std::max(blockStart.addingSeconds(kFreeRestEarliestAfterStartSeconds), nextMinute);
    if (!(blockEnd.secondsSince(from) >= kFreeRestMinimumSeconds)) return std::nullopt;
    return PomodoroPrompt::freeRest(eventID, from, blockEnd);
}

}  // namespace orvu
