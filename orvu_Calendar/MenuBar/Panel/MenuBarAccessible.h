#pragma once

namespace orvu {

// The tray panel's own views as assistive technology meets them: an event or
// action row and an event's Join pill are buttons whose press activates them
// as a click does (the panel closes, then the handler runs); the header, the
// quick add's tokens and its notice ticker are static text; the focus row's
// progress bar is a progress indicator whose value is the elapsed percentage
// (0 to 100, truncated). Each of those views installs this once in its
// constructor. Main thread only.
void installMenuBarAccessibility();

}  // namespace orvu
