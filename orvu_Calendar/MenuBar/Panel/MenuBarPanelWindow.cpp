#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <algorithm>

#include "orvu_Calendar/MenuBar/Panel/MenuBarBackdropView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

namespace {

constexpr int kGap = 4;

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

MenuBarPanelWindow::Kind MenuBarPanelWindow::kindForPlatform(const QString& platformName) {
    return platformName.startsWith(u"wayland") ? Kind::window : Kind::popup;
}

MenuBarPanelWindow::MenuBarPanelWindow(std::optional<Kind> kind, QWidget* parent)
    : QWidget(parent), m_kind(kind.value_or(kindForPlatform(QGuiApplication::platformName()))) {
    setWindowFlags(m_kind == Kind::popup ? Qt::Popup | Qt::FramelessWindowHint
                                         : Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("orvuTrayPanel"));
    // Not the main window's title: the delegate finds the main window by it.
    setWindowTitle(tr("Orvu menu"));
    setFixedWidth(kWidth);
    setMenuScheme(this, m_scheme);
    m_backdrop = new MenuBarBackdropView(this);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 5, 0, 5);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
}

MenuBarPanelWindow::~MenuBarPanelWindow() = default;

QPoint MenuBarPanelWindow::placement(QSize size, const std::optional<QRect>& trayIcon, QPoint cursor,
                                     const QRect& available) {
    const bool haveIcon = trayIcon && trayIcon->isValid() && !trayIcon->isEmpty();
    const QRect anchor = haveIcon ? *trayIcon : QRect(cursor, QSize(1, 1));
    const bool below = anchor.center().y() < available.center().y();
    int x = anchor.center().x() - size.width() / 2;
    int y = below ? anchor.bottom() + 1 + kGap : anchor.top() - kGap - size.height();
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

void MenuBarPanelWindow::setScheme(ColorScheme scheme) {
    if (scheme == m_scheme) return;
    m_scheme = scheme;
    setMenuScheme(this, scheme);
    // Every row resolves its colours while painting.
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children) child->update();
    update();
}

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
    row->setParent(this);
    m_layout->insertWidget(index, row);
    row->show();
    fitToRows();
}

void MenuBarPanelWindow::removeRow(QWidget* row) {
    m_layout->removeWidget(row);
    row->hide();
    row->deleteLater();
    fitToRows();
}

void MenuBarPanelWindow::fitToRows() {
    m_layout->invalidate();
    const int height = std::max(1, m_layout->sizeHint().height());
    if (height != this->height()) resize(kWidth, height);
}

void MenuBarPanelWindow::addSeparator() {
    addRow(new SeparatorRow);
}

void MenuBarPanelWindow::addNote(const QString& text) {
    addRow(new NoteRow(text));
}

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
    fitToRows();
    if (m_kind == Kind::popup) {
        const QPoint cursor = QCursor::pos();
        const QPoint probe = trayIcon && trayIcon->isValid() ? trayIcon->center() : cursor;
        QScreen* screen = QGuiApplication::screenAt(probe);
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
        move(placement(size(), trayIcon, cursor, available));
    }
    show();
    raise();
    activateWindow();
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
