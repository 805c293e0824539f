#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgets/Program/PlacedWidget.h"
#include "OrvuWidgets/Program/WidgetTimelineHost.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

class QMenu;

namespace orvu {

class FocusStarter;
class WidgetRenderer;
class WidgetStyles;

// One placed widget on the desktop: a frameless tool window of its
// family's size that paints the scene of its timeline's current entry
// through the shared renderer of its theme. A new entry or a style change
// rebuilds the scene; a running countdown (a scene with a ticking area)
// rebuilds every second and repaints only that area, and stops once the
// session's end has passed. A left press in the "Start" area starts focus;
// elsewhere it opens the link under it, or the widget's, and only links the
// app routes. The context menu offers "Edit Widget…" (agenda kinds) and
// "Remove Widget". Where the window system lets programs place windows
// (X11), the window keeps below the others at its saved position and
// reports where it was moved to, once it has stood still for
// kPositionSaveDelay. Main thread only.
class WidgetWindow : public QWidget {
    Q_OBJECT

public:
    using SceneBuilder =
        std::function<WidgetScene(WidgetKind, WidgetFamily, const WidgetEntry&, WidgetViewContext)>;
    using LinkOpener = std::function<void(const QUrl&)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        QString directory;  // the snapshot folder; empty for XdgPaths::appGroupDir()
        QString urlScheme;
        WidgetStyles* styles = nullptr;  // outlives the window
        LinkOpener opener;
        FocusStarter* focusStarter = nullptr;  // none: "Start" opens the focus-start link
        SceneBuilder builder;                  // empty: WidgetViews::scene
        bool placesItself = false;             // X11: keep below, saved position
    };

    static constexpr Clock::Duration kTickInterval = std::chrono::seconds(1);
    static constexpr Clock::Duration kPositionSaveDelay = std::chrono::milliseconds(500);

    WidgetWindow(PlacedWidget placed, Environment environment, QWidget* parent = nullptr);
    ~WidgetWindow() override;

    const PlacedWidget& placed() const { return m_placed; }
    WidgetTimelineHost& host() { return *m_host; }
    // The scene as last built (built now when out of date).
    const WidgetScene& scene();
    // The theme the scene is drawn in.
    AppTheme theme() const;
    int paintCount() const { return m_paintCount; }
    // The area the last paint covered.
    QRect lastPaintedArea() const { return m_lastPaintedArea; }
    bool isTicking() const { return m_tickTimer != 0; }

    // The computer's time zone changed: the timeline and the scene follow it.
    void setCalendar(const GregorianCalendar& calendar);
    // A new configuration for the placed widget (agenda kinds).
    void setConfiguration(const AgendaConfiguration& configuration);
    // What a left press at `point` (widget coordinates) does.
    void press(QPointF point);
    // The context menu's actions in a new menu owned by `parent`, in the
    // colours of the widget's theme.
    QMenu* makeContextMenu(QWidget* parent);

Q_SIGNALS:
    void editRequested(const QString& id);
    void removeRequested(const QString& id);
    void moved(const QString& id, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void invalidate();
    void rebuild();
    void updateTicking();
    void tick();
    // Rewrites a running focus countdown for now in the scene as built;
    // false when the scene must be built again instead.
    bool retickCountdown();
    void open(const QUrl& url);
    bool countdownIsOver() const;

    PlacedWidget m_placed;
    Environment m_environment;
    std::unique_ptr<WidgetTimelineHost> m_host;
    std::shared_ptr<WidgetRenderer> m_renderer;
    WidgetScene m_scene;
    // What m_scene was built with; the countdown tick reuses it.
    WidgetViewContext m_context;
    double m_builtScale = 0;
    bool m_dirty = true;
    int m_paintCount = 0;
    QRect m_lastPaintedArea;
    Clock::TimerId m_tickTimer = 0;
    Clock::TimerId m_positionTimer = 0;
};

}  // namespace orvu
