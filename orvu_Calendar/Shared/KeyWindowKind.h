#pragma once

class QWidget;

namespace orvu {

// What kind of window has the keyboard: a sheet (a modal dialog), a popover
// (a popup) or another window.
enum class KeyWindowKind { none, sheet, popover, other };

KeyWindowKind classifyKeyWindow(const QWidget* window);

}  // namespace orvu
