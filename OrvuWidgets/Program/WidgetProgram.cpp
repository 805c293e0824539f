/*
 * Keeps the windows on screen in step with the placed-widget store. Widgets get their window in
 * open(), called from start() for the stored ones and from place() for one added in the gallery,
 * and there the window is wired to the folder watcher and back to the program. Moves, edits and
 * removals come back as signals carrying the widget's id, and the store is looked up by that id.
 * The gallery and the edit dialog delete themselves on close, so their pointers can be null
 * between calls.
 */
#include "OrvuWidgets/Program/WidgetProgram.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>

#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/WidgetCalendarsLoader.h"
#include "OrvuUI/Theme/ThemedPalette.h"
#include "OrvuWidgets/Program/AgendaConfigurationDialog.h"
#include "OrvuWidgets/Program/FocusStarter.h"
#include "OrvuWidgets/Program/SnapshotFolderWatcher.h"
#include "OrvuWidgets/Program/WidgetGallery.h"
#include "OrvuWidgets/Program/WidgetStyles.h"

namespace orvu {

// The later members are made from m_environment, because the parameter has been moved from by
// then. This rests on m_environment being declared before them in the class.
WidgetProgram::WidgetProgram(Environment environment, QObject* parent)
    : QObject(parent),
      m_environment(std::move(environment)),
      m_directory(m_environment.directory.isEmpty() ? XdgPaths::appGroupDir() : m_environment.directory),
      m_store(m_environment.defaults) {
    m_styles = std::make_unique<WidgetStyles>(m_environment.platform, m_environment.isDark);
    m_watcher = std::make_unique<SnapshotFolderWatcher>(m_directory, m_environment.clock);
    m_focusStarter =
        std::make_unique<FocusStarter>(m_environment.bus, m_environment.urlScheme, m_environment.opener);
}

// The dialog, gallery and windows go before the members, since they use the styles and the focus
// starter through plain pointers. One already deleted reads as null here, which delete ignores.
WidgetProgram::~WidgetProgram() {
    delete m_editDialog.data();
    delete m_gallery.data();
    for (WidgetWindow* window : m_windows) delete window;
}

void WidgetProgram::start(bool galleryWhenEmpty) {
    for (const PlacedWidget& placed : m_store.widgets()) open(placed);
    if (m_windows.empty() && galleryWhenEmpty) showGallery();
}

void WidgetProgram::showGallery(const std::optional<QRect>& over) {
    // Read before show() below: a gallery already visible is only raised, and keeps its place
    // unless `over` is given.
    const bool opening = !m_gallery || !m_gallery->isVisible();
    if (!m_gallery) {
        m_gallery = new WidgetGallery({m_environment.clock, m_environment.calendar, m_environment.urlScheme,
                                       m_styles.get(), m_directory});
        m_gallery->setAttribute(Qt::WA_DeleteOnClose);
        // The previews show the user's own files as the app replaces them.
        connect(m_watcher.get(), &SnapshotFolderWatcher::filesChanged, m_gallery.data(),
                &WidgetGallery::redraw);
        connect(m_gallery, &WidgetGallery::addRequested, this,
                [this](WidgetKind kind, WidgetFamily family) { place(kind, family); });
    }
    // Centred on the window it was asked from, inside that screen with its frame.
    if (over || opening) WindowScreenFit::placeCentred(m_gallery, over);
    m_gallery->show();
    m_gallery->raise();
    m_gallery->activateWindow();
}

// Returns null when the store gives no record. The position is stored before open(), so that the
// window is built from a record that already holds it.
WidgetWindow* WidgetProgram::place(WidgetKind kind, WidgetFamily family) {
    std::optional<PlacedWidget> placed = m_store.add(kind, family);
    if (!placed) return nullptr;
    if (m_environment.placesItself) {
        QScreen* screen = m_gallery && m_gallery->isVisible() ? m_gallery->screen() : nullptr;
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) {
            std::vector<QRect> taken;
            // m_windows is in opening order, so the newest visible window ends up at the back,
            // where nextPosition() expects it.
            for (const WidgetWindow* shown : m_windows)
                if (shown->isVisible()) taken.push_back(shown->frameGeometry());
            placed->position =
                nextPosition(WidgetFamilies::size(family).toSize(), screen->availableGeometry(), taken);
            m_store.update(*placed);
        }
    }
    return open(*placed);
}

// In a free area of 1920 by 1080 at the origin, `corner` is (24, 24), `right` is 1896 and `bottom`
// 1056. A window 170 wide at the corner has right() 193, so the next is tried at x = 193 + 1 + 16
// = 210.
QPoint WidgetProgram::nextPosition(const QSize& size, const QRect& free, const std::vector<QRect>& taken) {
    const QPoint corner = free.topLeft() + QPoint(kScreenMargin, kScreenMargin);
    const int right = free.left() + free.width() - kScreenMargin;
    const int bottom = free.top() + free.height() - kScreenMargin;
    // QRect::right() and bottom() give the last pixel inside, one less than left plus width, so
    // with `<` a frame may end exactly at the margin.
    const auto fits = [&](const QRect& frame) { return frame.right() < right && frame.bottom() < bottom; };
    const auto covers = [&](const QRect& frame) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const QRect& other) { return other.intersects(frame); });
    };
    if (taken.empty()) return corner;
    // The bottom of the row the last window stands in.
    const QRect& last = taken.back();
    // Windows of one row share a top but not a height. With bottoms 193 and 373 the new row starts
    // at 373 + 1 + 16 = 390, below the taller one.
    int rowBottom = last.bottom();
    for (const QRect& other : taken)
        if (other.top() == last.top()) rowBottom = std::max(rowBottom, other.bottom());

    QRect frame(QPoint(last.right() + 1 + kGap, last.top()), size);
    // Beside the last, moving on past any window in the way; then a new row.
    for (std::size_t step = 0; step <= taken.size() && fits(frame) && covers(frame); ++step) {
        // A window that intersects the frame ends at or past its left edge, so each move goes to
        // the right and never back.
        for (const QRect& other : taken)
            if (other.intersects(frame)) frame.moveLeft(other.right() + 1 + kGap);
    }
    if (fits(frame) && !covers(frame)) return frame.topLeft();
    frame.moveTopLeft(QPoint(corner.x(), rowBottom + 1 + kGap));
    if (fits(frame) && !covers(frame)) return frame.topLeft();
    return corner;
}

WidgetWindow* WidgetProgram::open(const PlacedWidget& placed) {
    WidgetWindow::Environment environment;
    environment.clock = m_environment.clock;
    environment.calendar = m_environment.calendar;
    environment.directory = m_directory;
    environment.urlScheme = m_environment.urlScheme;
    environment.styles = m_styles.get();
    environment.opener = m_environment.opener;
    environment.focusStarter = m_focusStarter.get();
    environment.builder = m_environment.builder;
    environment.placesItself = m_environment.placesItself;
    auto* window = new WidgetWindow(placed, std::move(environment));
    connect(m_watcher.get(), &SnapshotFolderWatcher::filesChanged, &window->host(),
            &WidgetTimelineHost::snapshotFilesChanged);
    connect(window, &WidgetWindow::editRequested, this, &WidgetProgram::editWidget);
    connect(window, &WidgetWindow::removeRequested, this, &WidgetProgram::removeWidget);
    connect(window, &WidgetWindow::moved, this, [this](const QString& id, QPoint position) {
        // Read afresh, since writing back the record open() was given would undo a configuration
        // stored in the meantime.
        std::optional<PlacedWidget> stored = m_store.widget(id);
        if (!stored) return;
        stored->position = position;
        m_store.update(*stored);
    });
    m_windows.push_back(window);
    window->show();
    return window;
}

WidgetWindow* WidgetProgram::window(const QString& id) const {
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                    [&](WidgetWindow* w) { return w->placed().id == id; });
    return found == m_windows.end() ? nullptr : *found;
}

void WidgetProgram::removeWidget(const QString& id) {
    m_store.remove(id);
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                    [&](WidgetWindow* w) { return w->placed().id == id; });
    if (found == m_windows.end()) return;
    WidgetWindow* window = *found;
    m_windows.erase(found);
    // The request comes from a signal of this window, whose code may still be running, so deletion
    // waits for the event loop. Hiding takes it off the screen at once.
    window->hide();
    window->deleteLater();
    if (m_windows.empty() && !(m_gallery && m_gallery->isVisible())) Q_EMIT nothingShown();
}

void WidgetProgram::editWidget(const QString& id) {
    const std::optional<PlacedWidget> placed = m_store.widget(id);
    if (!placed || !WidgetKinds::isConfigurable(placed->kind)) return;
    // The old dialog takes its connections with it, and with them the id it was opened for.
    delete m_editDialog.data();
    m_editDialog =
        new AgendaConfigurationDialog(placed->configuration, WidgetCalendarsLoader::load(m_directory));
    m_editDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_editDialog, &QDialog::accepted, this, [this, id] {
        if (m_editDialog) applyConfiguration(id, m_editDialog->configuration());
    });
    // In the colours of the widget it edits, as the desktop's scheme moves.
    const auto colour = [this, id] {
        // Looked up on each run, because the widget can be removed while its dialog is open. The
        // fallback appearance then supplies the theme.
        const WidgetWindow* edited = window(id);
        const AppTheme theme =
            edited ? edited->theme() : m_styles->theme(WidgetAppearanceSnapshot::fallback());
        m_editDialog->setPalette(themedPalette(QGuiApplication::palette(), theme, theme.palette.canvas));
    };
    colour();
    // With the dialog as context object the connection ends when it is destroyed, so `colour` can
    // use m_editDialog without a check.
    connect(m_styles.get(), &WidgetStyles::changed, m_editDialog, colour);
    m_editDialog->show();
    m_editDialog->raise();
    m_editDialog->activateWindow();
}

void WidgetProgram::setCalendar(const GregorianCalendar& calendar) {
    // Kept as well as passed on, so that windows and a gallery opened later start with it.
    m_environment.calendar = calendar;
    for (WidgetWindow* window : m_windows) window->setCalendar(calendar);
    if (m_gallery) m_gallery->setCalendar(calendar);
}

void WidgetProgram::applyConfiguration(const QString& id, const AgendaConfiguration& configuration) {
    std::optional<PlacedWidget> stored = m_store.widget(id);
    if (!stored) return;
    stored->configuration = configuration;
    m_store.update(*stored);
    if (WidgetWindow* shown = window(id)) shown->setConfiguration(configuration);
}

}  // namespace orvu
