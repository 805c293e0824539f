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

// Keeps a program's top-level windows inside the free area of their screen
// together with the frame the window manager draws around them: as a window
// shows, and once more when the window manager reports a frame the window
// was not fitted with (on X11 that arrives after the window is mapped), or
// it grows past the size it was fitted at (to a minimum its layout raised).
// A window is narrowed or lowered only as far as it must be, never below
// its minimum size unless the area itself is smaller (its minimum then
// gives way to the area), and moved by as little as it takes; a window
// that fits stays where it is. Before a window
// has a frame of its own, the frame the window manager drew around another
// window of the program stands for it. Popups, tool tips and frameless
// windows are left alone; on Wayland, where the compositor places windows,
// windows are only sized.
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
    // Keeps `window` inside its screen with the frame it has or is expected to get.
    static void keepInside(QWidget* window);

    // Whether a window is one this keeps inside: an ordinary window, a
    // dialog or a sheet, framed by the window manager.
    static bool isFitted(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame and the size each shown window was last fitted with.
    struct Fitted {
        QMargins frame;
        QSize size;
    };
    QHash<const QWidget*, Fitted> m_fitted;
};

}  // namespace orvu
