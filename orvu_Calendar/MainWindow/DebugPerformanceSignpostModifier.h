#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>

#include "orvu_Calendar/ViewData/MainWindowItems.h"

namespace orvu {

class MainWindowModel;

// Names what the user just did in the main window, so that slow calendar
// work in a responsiveness report can be matched to it: on each change of
// the window model's navigation state (never for the values it starts with)
// it hands one action to `recordAction`:
//   view mode          "View → Day" / "View → Week" / "View → Month"
//   selected date      "Date navigation / " + the current mode's name
//   left sidebar mode  "Left sidebar changed"
//   right sidebar      "Right sidebar → shown" / "Right sidebar → hidden"
// The main window attaches one for its whole life. Main thread only.
//
//   new DebugPerformanceSignpostModifier(model, [&](const QString& action) {
//       recorder.recordAction(action);
//   }, window);
class DebugPerformanceSignpostModifier : public QObject {
    Q_OBJECT
public:
    DebugPerformanceSignpostModifier(MainWindowModel& model, std::function<void(const QString&)> recordAction,
                                     QObject* parent = nullptr);

private:
    void record(const QString& action) const;

    MainWindowModel& m_model;
    std::function<void(const QString&)> m_recordAction;
};

}  // namespace orvu
