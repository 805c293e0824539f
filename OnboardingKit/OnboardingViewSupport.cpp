/*
 * Supplies the shared event type, text lookup and palette colours, and runs the popover. A popover
 * builds a new frame and new content for each presentation. When the popup hides, the event filter
 * ends the presentation, whether code or the user closed it. The popup pointer is the only record
 * of being presented, so it changes before the matching signal goes out.
 */
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "OnboardingKit/OnboardingViewSupport.h"

namespace orvu {

QEvent::Type styleScopeChangedEvent() {
    // registerEventType hands out a new number per call, so the static keeps senders and receivers
    // on one value.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QString OnboardingBundle::text(const QString& key) const {
    return QCoreApplication::translate(context.constData(), key.toUtf8().constData());
}

QColor foregroundColor(const std::optional<QColor>& color, const QWidget* widget, double opacity) {
    // An explicit colour is returned as it is; opacity scales only the palette colour's own alpha.
    if (color) return *color;
    QColor foreground = widget->palette().color(QPalette::WindowText);
    foreground.setAlphaF(float(foreground.alphaF() * opacity));
    return foreground;
}

OnboardingPopover::OnboardingPopover(QWidget* anchor, QString text)
    : OnboardingPopover(anchor, [text] {
          auto* label = new QLabel;
          label->setTextFormat(Qt::PlainText);
          label->setText(text);
          label->setWordWrap(true);
          const int padding = label->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
          // The default padding all round, and once more above and below.
          label->setContentsMargins(padding, 2 * padding, padding, 2 * padding);
          return label;
      }) {}

OnboardingPopover::OnboardingPopover(QWidget* anchor, std::function<QWidget*()> content)
    : QObject(anchor), m_anchor(anchor), m_content(std::move(content)) {}

OnboardingPopover::~OnboardingPopover() {
    if (!m_popup) return;
    // With the filter gone, deleting a visible popup emits no presentedChanged from a popover
    // being destroyed.
    m_popup->removeEventFilter(this);
    delete m_popup;
}

bool OnboardingPopover::isPresented() const {
    return m_popup != nullptr;
}

QWidget* OnboardingPopover::popup() const {
    return m_popup;
}

void OnboardingPopover::setPresented(bool presented) {
    if (presented == isPresented() || !m_anchor) return;
    if (!presented) {
        m_popup->close();
        return;
    }
    auto* popup = new QFrame(m_anchor, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the content a child of the popup, so both are deleted together and
    // m_content must return a new widget each time.
    layout->addWidget(m_content());
    popup->installEventFilter(this);
    m_popup = popup;
    // The move below needs the final width: a 60 wide popup under an anchor centred at x 250
    // starts at 220.
    popup->adjustSize();
    // Below the anchor, centred on it.
    const QPoint below = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, m_anchor->height()));
    popup->move(below.x() - popup->width() / 2, below.y());
    popup->show();
    Q_EMIT presentedChanged(true);
}

bool OnboardingPopover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Hide) {
        m_popup->removeEventFilter(this);
        // Deletion is deferred because the popup is still handling this very event.
        m_popup->deleteLater();
        m_popup = nullptr;
        Q_EMIT presentedChanged(false);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
