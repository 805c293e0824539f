/*
 * Shows a column of row widgets in a frameless top-level window next to a tray icon, scrolling
 * them when the screen is too short. Adding, inserting or removing a row goes through the content
 * layout and ends in fitToRows(), which sets the height and, for a visible popup, moves the
 * window. popup() records the icon and cursor first, because sizing and placement both read them.
 * Keys are offered to keyHandler before the scroll area or the window acts on them, and showing
 * and hiding are reported by signals.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "orvu_Calendar/MenuBar/Panel/MenuBarBackdropView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

namespace {

constexpr int kGap = 4;

// An 11 px row puts its line at y = 11 / 2.0 - 0.5 = 5, a whole pixel, so the line fills one pixel
// row instead of blurring over two.
class SeparatorRow : public QWidget {
public:
    SeparatorRow() {
        setObjectName(QStringLiteral("separator"));
        setFixedHeight(11);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRectF(16, height() / 2.0 - 0.5, width() - 32, 1), menuInk(0.1, menuScheme(this)));
    }
};

// The accessible name is the only copy of the text: painting reads it back, so changing it changes
// what is drawn as well as what a screen reader says.
class NoteRow : public QWidget {
public:
    explicit NoteRow(const QString& text) {
        setObjectName(QStringLiteral("note"));
        setAccessibleName(text);
        setFixedHeight(22);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(menuFont(13, QFont::Normal));
        painter.setPen(MenuBarColors::tertiaryLabel(menuScheme(this)));
        painter.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter, accessibleName());
    }
};

}  // namespace

// A Wayland client cannot position its own top-level windows, so there the panel is a plain window
// that the compositor places. The prefix test also takes variants such as "wayland-egl".
MenuBarPanelWindow::Kind MenuBarPanelWindow::kindForPlatform(const QString& platformName) {
    return platformName.startsWith(u"wayland") ? Kind::window : Kind::popup;
}

MenuBarPanelWindow::MenuBarPanelWindow(std::optional<Kind> kind, QWidget* parent)
    : QWidget(parent), m_kind(kind.value_or(kindForPlatform(QGuiApplication::platformName()))) {
    setWindowFlags(m_kind == Kind::popup ? Qt::Popup | Qt::FramelessWindowHint
                                         : Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing only hides the panel, so the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("orvuTrayPanel"));
    // Not the main window's title: the delegate finds the main window by it.
    setWindowTitle(tr("Orvu menu"));
    setFixedWidth(kWidth);
    setMenuScheme(this, m_scheme);
    // The backdrop is in no layout; resizeEvent() gives it its size and keeps it beneath the rows.
    m_backdrop = new MenuBarBackdropView(this);
    // The rows scroll, over the backdrop, when the screen is shorter than they are.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("trayPanelRows"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(0, 5, 0, 5);
    m_layout->setSpacing(0);
    m_scroll->setWidget(m_content);
    // Taking it, the scroll area gave it a background of its own.
    m_content->setAutoFillBackground(false);
    styleScrollBar();
    // Keys the rows let through reach the panel's handler before the scroll area.
    m_scroll->installEventFilter(this);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    // By default the layout would impose its own minimum height on the window, and fitToRows()
    // could not shrink the panel below it.
    frame->setSizeConstraint(QLayout::SetNoConstraint);
    frame->addWidget(m_scroll);
}

MenuBarPanelWindow::~MenuBarPanelWindow() {
    // The rows go while this is still the panel: a row that reports a new
    // height on its way out finds a panel that no longer fits itself.
    m_leaving = true;
    delete m_scroll;
}

// Centres the panel on the icon, or on the cursor when the icon has no usable rectangle, and opens
// it towards the middle of the screen. For a 300x400 panel, an icon at (1000, 0) of 24x24 and an
// area at (0, 24) of 1920x1056, x = 1011 - 150 = 861 and y = 23 + 1 + 4 = 28.
QPoint MenuBarPanelWindow::placement(QSize size, const std::optional<QRect>& trayIcon, QPoint cursor,
                                     const QRect& available) {
    const bool haveIcon = trayIcon && trayIcon->isValid() && !trayIcon->isEmpty();
    const QRect anchor = haveIcon ? *trayIcon : QRect(cursor, QSize(1, 1));
    const bool below = anchor.center().y() < available.center().y();
    int x = anchor.center().x() - size.width() / 2;
    int y = below ? anchor.bottom() + 1 + kGap : anchor.top() - kGap - size.height();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A panel larger than the area therefore sits at its left or top edge.
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

void MenuBarPanelWindow::styleScrollBar() {
    // The bar in the panel's own colours: the backdrop's base with a handle
    // and arrows of its ink laid over it.
    const QColor base = MenuBarColors::backdropBase(m_scheme);
    const QColor ink = menuInk(1.0, m_scheme);
    // Mixes linearly from base (share 0) to ink (share 1): a channel of 0.2 in the base and 1.0 in
    // the ink gives 0.36 at share 0.2.
    const auto over = [&](double share) {
        return QColor::fromRgbF(float(base.redF() + (ink.redF() - base.redF()) * share),
                                float(base.greenF() + (ink.greenF() - base.greenF()) * share),
                                float(base.blueF() + (ink.blueF() - base.blueF()) * share));
    };
    QPalette palette(over(0.2), base);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::ButtonText, over(0.55));
    m_scroll->verticalScrollBar()->setPalette(palette);
}

void MenuBarPanelWindow::setScheme(ColorScheme scheme) {
    if (scheme == m_scheme) return;
    // Must be set before styleScrollBar(), which takes its colours from m_scheme.
    m_scheme = scheme;
    setMenuScheme(this, scheme);
    styleScrollBar();
    // Every row resolves its colours while painting.
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children) child->update();
    update();
}

// Walks the copy that rows() returns, so taking rows out of the layout does not disturb the loop.
// Deletion waits for the event loop, which lets a row whose own handler led here finish; hiding it
// takes it off the screen at once.
void MenuBarPanelWindow::clearRows() {
    for (QWidget* row : rows()) {
        if (row == m_pinned) continue;
        m_layout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    fitToRows();
}

void MenuBarPanelWindow::addRow(QWidget* row) {
    insertRow(m_layout->count(), row);
}

void MenuBarPanelWindow::insertRow(int index, QWidget* row) {
    row->setParent(m_content);
    m_layout->insertWidget(index, row);
    // setParent() hides a widget, so the row has to be shown again.
    row->show();
    fitToRows();
}

void MenuBarPanelWindow::removeRow(QWidget* row) {
    m_layout->removeWidget(row);
    row->hide();
    row->deleteLater();
    fitToRows();
}

// A visible panel keeps to the screen under its centre; a hidden one takes the screen of the icon,
// or of the cursor. screenAt() gives null for a point on no screen, hence the fall back to the
// primary one.
QRect MenuBarPanelWindow::availableArea() const {
    QScreen* screen = nullptr;
    if (isVisible()) screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) {
        const QPoint probe = m_trayIcon && m_trayIcon->isValid() ? m_trayIcon->center() : m_cursor;
        screen = QGuiApplication::screenAt(probe);
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
}

void MenuBarPanelWindow::fitToRows() {
    if (m_leaving) return;
    // Drops the cached size hint so that the height reflects the rows as they are now.
    m_layout->invalidate();
    const QRect available = availableArea();
    const int wanted = std::max(1, m_layout->sizeHint().height());
    // Rows wanting 1300 px on a screen with 1056 px available give a 1056 px panel, and the rest
    // is reached by scrolling.
    const int height = std::max(1, std::min(wanted, available.height()));
    if (height != this->height()) resize(kWidth, height);
    if (isVisible() && m_kind == Kind::popup) {
        const QPoint place = placement(size(), m_trayIcon, m_cursor, available);
        if (place != pos()) move(place);
    }
}

void MenuBarPanelWindow::ensureRowVisible(QWidget* row) {
    if (row && m_content->isAncestorOf(row)) m_scroll->ensureWidgetVisible(row, 0, 0);
}

void MenuBarPanelWindow::addSeparator() {
    addRow(new SeparatorRow);
}

void MenuBarPanelWindow::addNote(const QString& text) {
    addRow(new NoteRow(text));
}

// A pinned row survives clearRows(). It goes in at the top unless it is already a row; null ends
// the pinning but leaves the former row in place.
void MenuBarPanelWindow::setPinnedRow(QWidget* row) {
    m_pinned = row;
    if (row && indexOfRow(row) < 0) insertRow(0, row);
}

std::vector<QWidget*> MenuBarPanelWindow::rows() const {
    std::vector<QWidget*> out;
    for (int i = 0; i < m_layout->count(); ++i)
        if (QWidget* widget = m_layout->itemAt(i)->widget()) out.push_back(widget);
    return out;
}

int MenuBarPanelWindow::indexOfRow(QWidget* row) const {
    return m_layout->indexOf(row);
}

void MenuBarPanelWindow::popup(const std::optional<QRect>& trayIcon) {
    m_trayIcon = trayIcon;
    m_cursor = QCursor::pos();
    fitToRows();
    // fitToRows() moves only a visible panel, so a hidden one is placed here, before show(), and
    // does not appear first at its old position.
    if (m_kind == Kind::popup) move(placement(size(), m_trayIcon, m_cursor, availableArea()));
    show();
    raise();
    activateWindow();
}

// Returning true keeps a handled key, such as an arrow, from also scrolling the rows. A key the
// handler refuses goes on to the scroll area and, if ignored there, to keyPressEvent(), which asks
// the handler again, so a refusal should have no side effects.
bool MenuBarPanelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll && event->type() == QEvent::KeyPress && keyHandler &&
        keyHandler(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MenuBarPanelWindow::keyPressEvent(QKeyEvent* event) {
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuBarPanelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT shown();
}

// Emitted from hiding rather than closing, so hide() and close() on a visible panel both report
// it.
void MenuBarPanelWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT closed();
}

void MenuBarPanelWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A compositor-placed window has no popup grab: leaving it closes it.
    if (event->type() == QEvent::ActivationChange && m_kind == Kind::window && isVisible() &&
        !isActiveWindow())
        close();
}

void MenuBarPanelWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_backdrop->setGeometry(rect());
    m_backdrop->lower();
}

void MenuBarPanelWindow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT mouseLeft();
}

}  // namespace orvu
