#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuWidgets/Program/AgendaConfigurationDialog.h"
#include "OrvuWidgets/Program/PlacedWidgetStore.h"
#include "OrvuWidgets/Program/WidgetGallery.h"
#include "OrvuWidgets/Program/WidgetWindow.h"

namespace orvu {

class FocusStarter;
class SnapshotFolderWatcher;
class WidgetStyles;

// The running orvu-widgets: one window per placed widget, the snapshot
// folder's watcher feeding their timelines, the shared styles, the gallery
// that places widgets and the dialog that edits one. Placing, editing,
// moving and removing go to the placed-widget store at once. Main thread
// only.
class WidgetProgram : public QObject {
    Q_OBJECT

public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        QString directory;  // the snapshot folder; empty for XdgPaths::appGroupDir()
        QString urlScheme;
        std::shared_ptr<UserDefaults> defaults;  // the placed widgets' suite
        GridPlatform platform;
        std::function<bool()> isDark;  // the desktop's scheme
        WidgetWindow::LinkOpener opener;
        QDBusConnection bus = QDBusConnection(QString());  // where StartFocus is called
        bool placesItself = false;                         // X11
        WidgetWindow::SceneBuilder builder;                // empty: WidgetViews::scene
    };

    explicit WidgetProgram(Environment environment, QObject* parent = nullptr);
    ~WidgetProgram() override;

    // Opens a window for every placed widget; with none placed, the gallery
    // when `galleryWhenEmpty`.
    void start(bool galleryWhenEmpty = true);
    // Shows the gallery and brings it to the front; `over` (a window's frame,
    // the main window's when Orvu asks) centres it there, else a gallery
    // opened now is centred on the primary screen. Always inside the free
    // area of the screen it lands on, with its frame (WindowScreenFit).
    void showGallery(const std::optional<QRect>& over = std::nullopt);
    // Adds a widget of `kind` in `family` and opens its window. Where the
    // program places its windows itself (X11), the window opens beside the
    // last one shown (nextPosition) and keeps that place.
    WidgetWindow* place(WidgetKind kind, WidgetFamily family);
    void removeWidget(const QString& id);
    // Opens the edit dialog of an agenda widget (one at a time), in the
    // colours of the widget's theme; OK stores and applies what it shows.
    void editWidget(const QString& id);
    void applyConfiguration(const QString& id, const AgendaConfiguration& configuration);
    // The computer's time zone changed: every widget and the gallery follow.
    void setCalendar(const GregorianCalendar& calendar);

    // Where a new window of `size` opens in `free` (a screen's free area),
    // beside `taken` (the windows shown, the last one last): to the right of
    // the last with a gap, else at the start of a new row below it, else at
    // the area's top-left corner; never over a window shown while there is
    // room. Pure.
    static QPoint nextPosition(const QSize& size, const QRect& free, const std::vector<QRect>& taken);
    static constexpr int kScreenMargin = 24;
    static constexpr int kGap = 16;

    const std::vector<WidgetWindow*>& windows() const { return m_windows; }
    WidgetWindow* window(const QString& id) const;
    WidgetGallery* gallery() const { return m_gallery; }
    AgendaConfigurationDialog* editDialog() const { return m_editDialog; }
    const PlacedWidgetStore& store() const { return m_store; }
    SnapshotFolderWatcher& watcher() const { return *m_watcher; }
    WidgetStyles& styles() const { return *m_styles; }
    const QString& directory() const { return m_directory; }

Q_SIGNALS:
    // The user removed the last placed widget while no gallery is open:
    // nothing of the program is left on screen.
    void nothingShown();

private:
    WidgetWindow* open(const PlacedWidget& placed);

    Environment m_environment;
    QString m_directory;
    PlacedWidgetStore m_store;
    std::unique_ptr<WidgetStyles> m_styles;
    std::unique_ptr<SnapshotFolderWatcher> m_watcher;
    std::unique_ptr<FocusStarter> m_focusStarter;
    std::vector<WidgetWindow*> m_windows;
    QPointer<WidgetGallery> m_gallery;
    QPointer<AgendaConfigurationDialog> m_editDialog;
};

}  // namespace orvu
