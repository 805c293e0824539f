#pragma once

#include <QtCore/QHash>
#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <optional>

class QApplication;
class QScreen;
class QWidget;

namespace orvu {

// Where a program's windows go on their screen: the one policy of window
// geometry, which the program's own sizing of a window (the main window's
// sizes for its modes, a secondary window opening over the one it belongs
// to) uses for every place it picks.
//
// A window stays inside the free area of its screen together with the frame
// the window manager draws around it. Nothing is moved that fits: a window is
// narrowed or lowered only as far as it must be, never below its minimum size
// unless the area itself is smaller (its minimum then gives way to the area),
// and moved by as little as it takes. As a window shows, a place the program
// gave it is kept inside the screen; a window that belongs to another one (a
// dialog or a sheet over the window that opened it) opens with its frame
// centred on that window's frame, as near as the screen lets it be; any other
// window goes where the window manager places it and has only its size fitted
// then. Once the window manager shows a window (on X11 after it is mapped)
// and once it has drawn the frame around it, that is done again with the
// frame it drew. A window the program moves or sizes (to a minimum its layout
// raised, to a place it asked) is kept inside the screen again; a place or a
// size the window manager gives a window is its own. A maximized, full-screen or minimized window is
// the window manager's, and so is the place it comes back to: a window shown
// again from minimized is not placed anew. Before a window has a frame of its
// own, the frame the window manager drew around another window of the program
// stands for it. Popups, tool tips and frameless windows are left alone; on
// Wayland, where the compositor places windows, windows are only sized.
//
//   WindowScreenFit fit(app);                         // every window, while `fit` lives
//   WindowScreenFit::placeCentred(settings, anchor);  // a window opening over another
//
// Main thread only.
class WindowScreenFit : public QObject {
    Q_OBJECT
public:
    // Watches every top-level window of `application` until destroyed.
    explicit WindowScreenFit(QApplication& application);
    ~WindowScreenFit() override;

    // The client rectangle `client` (raised to `minimum`) with `frame`
    // around it, kept inside `available`. Pure.
    static QRect keptInside(const QRect& client, const QSize& minimum, const QMargins& frame,
                            const QRect& available);
    // The client rectangle of a window of `size` whose frame opens centred
    // on `anchor` (a frame rectangle; the area's centre without one), kept
    // inside `available`. Pure.
    static QRect centredInside(const QSize& size, const QSize& minimum, const QMargins& frame,
                               const QRect& available, const std::optional<QRect>& anchor);

    // `window`'s frame rectangle where it is now. Once shown, that is the
    // window system's: the widget keeps its own copy of the frame margins
    // from its last move or resize, so a frame the window manager draws
    // after that is missing from QWidget::frameGeometry() until the window
    // moves again.
    static QRect frameGeometry(const QWidget* window);
    // The frame around `window`: the one the window manager drew, once
    // known; before that the one around another shown window of the program;
    // none without either.
    static QMargins expectedFrame(const QWidget* window);
    // The screen a window opening over `anchor` goes to: the one under the
    // anchor's centre, else the window's own, else the primary screen.
    static QScreen* screenFor(const QWidget* window, const std::optional<QRect>& anchor);

    // Sizes `window` to fit its screen with its frame and centres the frame
    // on `anchor` (a frame rectangle; the screen's free area without one).
    static void placeCentred(QWidget* window, const std::optional<QRect>& anchor);
    // Narrows and lowers `window` as far as it must to fit the free area of
    // its screen (`anchor`'s, when given) with its frame, never below its
    // minimum; its place stays as it is.
    static void fitSize(QWidget* window, const std::optional<QRect>& anchor);
    // Keeps `window` inside its screen with the frame it has or is expected
    // to get, moved by as little as it takes.
    static void keepInside(QWidget* window);

    // Whether a window is one this keeps inside: an ordinary window, a
    // dialog or a sheet, framed by the window manager.
    static bool isFitted(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window manager has drawn a shown window's frame, and
    // shown it, since it showed, and the window it opened centred on.
    struct Fitted {
        bool frameDrawn = false;
        bool exposed = false;
        QPointer<QWidget> opener;
    };

    static void fitAsItShows(QWidget* window, Fitted& fitted);
    static void placeOnceShown(QWidget* window, Fitted& fitted);
    static void keepInsideAfterShowing(QWidget* window);

    QHash<QWidget*, Fitted> m_fitted;
};

}  // namespace orvu
