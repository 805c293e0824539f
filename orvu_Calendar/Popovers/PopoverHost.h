#pragma once

#include <QtCore/QPointer>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"

class QScreen;
class QVBoxLayout;

namespace orvu {

class PopoverRegistry;

// Who closed a popover: the user (Escape, a click outside it, the desktop
// taking it away) or the program (closeAs(program), the content's closer).
enum class PopoverCloseReason { user, program };

// A frameless Qt::Popup window that shows one content widget on a rounded
// card with an arrow pointing at an anchor rectangle. It goes on the side of
// the anchor that its arrow edge implies and flips to the other side when it
// would leave the screen's available geometry (PopoverPlacement); when its
// content grows or shrinks while it shows, it is placed again for the new
// size, so it stays beside its anchor and on the screen. Escape and
// a click outside close it as the user's close; `closed` says once per
// showing who closed it. It paints with the theme's raised surface and
// border and gives the content the theme's text colours. Where the window
// system shows no see-through pixels (X11 without a compositing manager) the
// window gets the card's shape as its mask, so the rounded corners are cut
// instead of black.
//
//   auto* host = new PopoverHost(&registry);
//   host->setContent(card);                 // the host owns it
//   host->showFor(anchorRectInScreen, PopoverEdge::leading);
//   card->setCloser(host->closer());
//
// Main thread only. The host is deleted (deleteLater) after it closes unless
// setDeleteOnClose(false).
class PopoverHost : public QWidget {
    Q_OBJECT

public:
    explicit PopoverHost(PopoverRegistry* registry = nullptr, QWidget* parent = nullptr);
    ~PopoverHost() override;

    // Replaces the content; the host takes ownership.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }

    void setDeleteOnClose(bool deleteOnClose) { m_deleteOnClose = deleteOnClose; }

    // Shows the popover for `anchor` (screen coordinates) on `screen`, or the
    // screen holding the anchor's centre.
    void showFor(const QRect& anchor, PopoverEdge preferredArrowEdge, QScreen* screen = nullptr);
    const PopoverPlacement& placement() const { return m_placement; }

    // Closes it with `reason`; nothing when it is not shown.
    void closeAs(PopoverCloseReason reason);
    // A closer for the content: closes the popover as the program's close,
    // and does nothing once the host is gone.
    PresentationCloser closer();

    bool isOpen() const { return m_open; }

    // Whether the window system shows see-through pixels of windows; asked at
    // each showing. The default asks the running one
    // (windowSystemShowsTranslucency); tests choose.
    void setTranslucencyCheck(std::function<bool()> check) { m_translucencyCheck = std::move(check); }
    // False on X11 while no compositing manager runs (or when that cannot be
    // asked), true elsewhere.
    static bool windowSystemShowsTranslucency();
    // The X11 selection a compositing manager owns while it runs
    // (_NET_WM_CM_S<screen>); 0 without X11 to ask.
    static quint32 compositingManagerSelection();

    // The card and its arrow as the window's pixels at its current size.
    QRegion cardRegion() const;

Q_SIGNALS:
    void closed(orvu::PopoverCloseReason reason);
    // A press outside the popover, before the popover closes for it. A
    // handler may close the popover itself (by program).
    void pressedOutside(QPoint globalPosition, quint64 timestamp);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void finishClosing();
    void applyMargins();
    void applyShape();
    void place();

    QPointer<QWidget> m_content;
    QVBoxLayout* m_layout;
    PopoverRegistry* m_registry;
    AppTheme m_theme = AppTheme::fallback();
    PopoverPlacement m_placement;
    QRect m_anchor;
    PopoverEdge m_preferredEdge = PopoverEdge::top;
    QPointer<QScreen> m_screen;
    bool m_open = false;
    bool m_closingByProgram = false;
    bool m_deleteOnClose = true;
    std::function<bool()> m_translucencyCheck = &PopoverHost::windowSystemShowsTranslucency;
    bool m_isTranslucent = true;
};

}  // namespace orvu
