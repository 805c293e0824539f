#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "orvu_Calendar/App/RunApplication.h"

namespace orvu {

// Walks a running Orvu through the waits its interaction marks measure
// (InteractionMarks), for bench/AppBench: once the launch has painted the
// week, a switch to the day, the month and back to the week, a click on an
// event to its card, the inspector's first open and a switch to another
// event, the editor's first open, a double click on an event to the editor,
// the settings window and three keystrokes of a search, each waited for
// until its mark has ended and the windows are still. It presses and types
// as a person would (mouse events through the grid's window, which an open
// popup takes as it takes a person's; the double click's second press
// within the desktop's double-click interval; keys in the search field) and
// gives the menus' commands where a person picks a menu item. Between the
// steps it writes, in the probe's log, lines
//   ProbeDriver step <name>
//   ProbeDriver memory <stage> VmRSS <kB> RssAnon <kB> RssFile <kB> VmHWM <kB>
// (stages "painted" after the launch and "opened" after the opens), for the
// double click
//   ProbeDriver second_press <probe uptime, s>
//   ProbeDriver editor_wait <ms the card's closing puts before the editor>
//   ProbeDriver card_frames <frames that drew a card from the first press on>
// then
//   ProbeDriver done            or   ProbeDriver failed <what did not happen>
// and quits the application.
//
// It runs only when the launch asks for it with "--orvu-probe-drive" and the
// probe's log (CalendarPerformanceProbe::signpostLog()) is at debug level,
// so a normal launch never drives. A demo launch may also name a store file
// with "--orvu-probe-store FILE" to run on it in place of the demo data set.
class ProbeDriver {
public:
    ProbeDriver() = delete;

    static constexpr const char* kDriveArgument = "--orvu-probe-drive";
    static constexpr const char* kStoreArgument = "--orvu-probe-store";

    // Whether this launch is driven: the argument given and the probe's log on.
    static bool isRequested(const QStringList& arguments);
    // The store file the driven demo launch opens, when it names one.
    static std::optional<QString> storePath(const QStringList& arguments);
    // `factory`'s windows, with the driver started on the main window.
    static WindowFactory drivenWindows(WindowFactory factory);
};

}  // namespace orvu
