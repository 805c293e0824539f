#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/ColorScheme.h"

class QKeyEvent;
class QScrollArea;
class QVBoxLayout;

namespace orvu {

class MenuBarBackdropView;

// The tray panel's own frameless window, 340 px wide, its rows stacked from
// the top. Qt gives no position for a tray click, so where it opens depends
// on the window system: on X11 (and offscreen) it is a Qt::Popup placed by
// placement() beside the tray icon when its geometry is known, else at the
// mouse pointer, inside the screen's available area; a click outside closes
// it. On Wayland, where a client cannot place a window, it is a frameless
// window the compositor places, and it closes when it loses activation.
// The panel is never taller than its screen's free area: whatever its rows
// grow to while it is open (the quick add's preview, say), it stays inside
// the screen beside the tray, and rows that do not fit scroll. Keys it
// gets (also those the quick-add field lets through) go to `keyHandler`
// first. Main thread only.
class MenuBarPanelWindow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { popup, window };
    static constexpr int kWidth = 340;

    explicit MenuBarPanelWindow(std::optional<Kind> kind = std::nullopt, QWidget* parent = nullptr);
    ~MenuBarPanelWindow() override;

    Kind kind() const { return m_kind; }
    // Wayland: a compositor-placed window; elsewhere a popup.
    static Kind kindForPlatform(const QString& platformName);

    // The top-left corner of a panel of `size`: centred under the tray icon
    // (over it when the icon sits in the lower half of `available`), else
    // the same around `cursor`, then moved inside `available`.
    static QPoint placement(QSize size, const std::optional<QRect>& trayIcon, QPoint cursor,
                            const QRect& available);

    void setScheme(ColorScheme scheme);
    ColorScheme scheme() const { return m_scheme; }

    // The rows, top to bottom; the window owns them.
    void clearRows();
    void addRow(QWidget* row);
    void insertRow(int index, QWidget* row);
    void removeRow(QWidget* row);
    // A thin rule between sections.
    void addSeparator();
    // A row that only shows text ("Starting Orvu…", "No upcoming events").
    void addNote(const QString& text);
    // A row that stays when the rows are cleared (the quick-add field).
    void setPinnedRow(QWidget* row);
    std::vector<QWidget*> rows() const;
    // Takes the rows' height (after a row changed its own), up to its
    // screen's free area; open, it stays inside that area beside the tray.
    void fitToRows();
    // Scrolls the rows so that `row` shows whole.
    void ensureRowVisible(QWidget* row);
    int indexOfRow(QWidget* row) const;

    // Shows it next to the tray icon (or the pointer) on that screen; on
    // Wayland where the compositor puts it.
    void popup(const std::optional<QRect>& trayIcon);

    std::function<bool(QKeyEvent*)> keyHandler;

Q_SIGNALS:
    void shown();
    void closed();
    void mouseLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The free area of the screen the panel opens on (beside the tray icon, else at the pointer).
    QRect availableArea() const;
    void styleScrollBar();

    Kind m_kind;
    ColorScheme m_scheme = ColorScheme::light;
    MenuBarBackdropView* m_backdrop;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    QWidget* m_pinned = nullptr;
    bool m_leaving = false;
    // Where the panel opened: the tray icon's geometry and the pointer.
    std::optional<QRect> m_trayIcon;
    QPoint m_cursor;
};

}  // namespace orvu
