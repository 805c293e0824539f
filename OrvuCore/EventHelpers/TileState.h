#pragma once

namespace orvu {

// How an event tile is drawn, decided by the tile code from the event's reply
// state, availability, status and selection.
enum class TileState : int {
    accepted = 0,
    tentative = 1,
    pending = 2,
    free = 3,
    declined = 4,
    cancelled = 5,
    selected = 6,
};

// Outline-only tiles are drawn as an outline on a clear fill.
constexpr bool isOutlineOnly(TileState state) {
    return state == TileState::pending || state == TileState::free;
}

}  // namespace orvu
