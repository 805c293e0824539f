#pragma once

#include <QtCore/QString>

namespace orvu {

// Where interaction timings go, and which week renderer the main window
// shows. The diagnostics feature records the marks; this base keeps only the
// renderer choice and drops every mark, so a grid can always be handed one.
//
//   recorder.mark(QStringLiteral("Event popover"));
//   if (recorder.renderer() == ResponsivenessRecorder::Renderer::appKit) ...
//
// Main thread only.
class ResponsivenessRecorder {
public:
    // The week renderer: the regular interactive grid, or the read-only
    // experimental one (CalendarLabWeekCanvas).
    enum class Renderer { swiftUI, appKit };

    virtual ~ResponsivenessRecorder() = default;

    // "SwiftUI" or "AppKit", as the responsiveness report names them.
    static QString rawValue(Renderer renderer) {
        return renderer == Renderer::appKit ? QStringLiteral("AppKit") : QStringLiteral("SwiftUI");
    }

    // Starts as swiftUI: the experimental renderer is off until chosen.
    Renderer renderer() const { return m_renderer; }
    void setRenderer(Renderer renderer) { m_renderer = renderer; }

    // A timing mark for the named interaction; the base drops it.
    virtual void mark(const QString& interaction) { (void)interaction; }

private:
    Renderer m_renderer = Renderer::swiftUI;
};

}  // namespace orvu
