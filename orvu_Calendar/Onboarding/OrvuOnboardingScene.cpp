#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>
#include <algorithm>

#include "OrvuDesktop/Windows/WindowScreenFit.h"

namespace orvu {

OnboardingWindowConfigurator::OnboardingWindowConfigurator(QWidget* watched)
    : QObject(watched), m_watched(watched) {
    if (watched) watched->installEventFilter(this);
}

OnboardingWindowConfigurator::~OnboardingWindowConfigurator() {
    restore();
}

bool OnboardingWindowConfigurator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched) {
        switch (event->type()) {
            case QEvent::Show:
                if (m_background.isValid()) apply(m_background);
                break;
            case QEvent::Hide:
                // A window the desktop minimised or unmapped keeps its look.
                if (!event->spontaneous()) restore();
                break;
            default:
                break;
        }
    }
    // The desktop's frame arrives after the window is mapped: once it is
    // known (or changes), the card is fitted again within the screen. A move
    // by the user alone changes nothing.
    if (watched == m_window && event->type() == QEvent::Move) {
        const QSize frame = m_window->frameGeometry().size() - m_window->size();
        if (frame != m_frameExtent) {
            m_frameExtent = frame;
            refit();
            keepOnScreen(m_window);
        }
    }
    return QObject::eventFilter(watched, event);
}

void OnboardingWindowConfigurator::apply(const QColor& background) {
    m_background = background;
    if (!m_watched || !m_watched->isVisible()) return;
    setBackground(m_watched->window());
    // Only the newest queued call restyles; the counter may wrap, since only
    // equality with the last value matters.
    const std::uint64_t generation = ++m_generation;
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<OnboardingWindowConfigurator>(this), generation] {
            if (self && self->m_generation == generation) self->configure();
        },
        Qt::QueuedConnection);
}

void OnboardingWindowConfigurator::setBackground(QWidget* window) {
    if (!window || !m_background.isValid()) return;
    if (window->palette().color(QPalette::Window) != m_background) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, m_background);
        window->setPalette(palette);
    }
    if (!window->autoFillBackground()) window->setAutoFillBackground(true);
}

void OnboardingWindowConfigurator::configure() {
    if (!m_watched || !m_watched->isVisible()) return;
    QWidget* window = m_watched->window();
    ++m_restyleCount;
    bool newlyConfigured = false;
    if (m_window != window) {
        restore();
        m_window = window;
        m_recorded = Recorded{.title = window->windowTitle(),
                              .size = window->size(),
                              .minimumSize = window->minimumSize(),
                              .maximumSize = window->maximumSize()};
        if (window != m_watched.data()) window->installEventFilter(this);
        newlyConfigured = true;
    }
    setBackground(window);
    // Each setting is written only when it differs, so configuring again
    // causes no window updates.
    fit(window);
    if (!window->windowTitle().isEmpty()) window->setWindowTitle(QString());
    if (newlyConfigured) centre(window);
}

void OnboardingWindowConfigurator::setCardSize(QSize size) {
    size = size.expandedTo(kCardSize);
    if (size == m_cardSize) return;
    m_cardSize = size;
    refit();
}

void OnboardingWindowConfigurator::refit() {
    if (m_window && m_watched && m_watched->isVisible() && m_watched->window() == m_window) fit(m_window);
}

void OnboardingWindowConfigurator::fit(QWidget* window) {
    // What the window keeps for itself around the card (a menu bar, say):
    // the card is the watched widget's share, not the whole window.
    // Bars run across the window, so they show as height only. Known once the
    // window's layout has given the card its full width; until then none is
    // assumed, and the card's next resize fits again.
    int chrome = 0;
    if (m_watched && window != m_watched.data() && m_watched->testAttribute(Qt::WA_Resized) &&
        m_watched->width() == window->width())
        chrome = std::max(0, window->height() - m_watched->height());
    QSize target = m_cardSize + QSize(0, chrome);
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QMargins frame = WindowScreenFit::expectedFrame(window);
        const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
        target = target.boundedTo(room).expandedTo(QSize(1, 1));
    }
    if (window->minimumSize() != target || window->maximumSize() != target) {
        window->setFixedSize(target);
        keepOnScreen(window);
    }
}

void OnboardingWindowConfigurator::keepOnScreen(QWidget* window) {
    if (window->isVisible()) WindowScreenFit::keepInside(window);
}

void OnboardingWindowConfigurator::restore() {
    QWidget* window = m_window;
    m_window = nullptr;
    if (window && window != m_watched.data()) window->removeEventFilter(this);
    if (!window || !m_recorded) return;
    window->setMinimumSize(m_recorded->minimumSize);
    window->setMaximumSize(m_recorded->maximumSize);
    if (window->size() != m_recorded->size) window->resize(m_recorded->size);
    if (window->windowTitle() != m_recorded->title) window->setWindowTitle(m_recorded->title);
}

void OnboardingWindowConfigurator::centre(QWidget* window) {
    WindowScreenFit::placeCentred(window, std::nullopt);
}

// ---------------------------------------------------------------------------

OrvuOnboardingScene::OrvuOnboardingScene(int contentHeight, QWidget* content,
                                         const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_env(environment), m_contentHeight(contentHeight), m_content(content) {
    m_configurator = new OnboardingWindowConfigurator(this);
    if (m_content) {
        // The canvas shows through; a bar appears only when the screen is
        // too small for the card.
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("onboarding-scene-scroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scroll->setAlignment(Qt::AlignCenter);
        m_scroll->setWidgetResizable(false);
        m_scroll->setAutoFillBackground(false);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setWidget(m_content);
        m_content->installEventFilter(this);
        fitContent();
    }
    setEnvironment(environment);
}

OrvuOnboardingScene::~OrvuOnboardingScene() {
    m_configurator->restore();
}

void OrvuOnboardingScene::setEnvironment(const OnboardingPageEnvironment& environment) {
    m_env = environment;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, m_env.theme.palette.canvas);
    palette.setColor(QPalette::WindowText, m_env.theme.palette.textPrimary);
    palette.setColor(QPalette::Text, m_env.theme.palette.textPrimary);
    setPalette(palette);
    m_configurator->apply(m_env.theme.palette.canvas);
    update();
}

QSize OrvuOnboardingScene::sizeHint() const {
    return cardSize();
}

QSize OrvuOnboardingScene::cardSize() const {
    int height = m_contentHeight;
    if (m_content) {
        QLayout* layout = m_content->layout();
        const int needed = layout && layout->hasHeightForWidth()
                               ? layout->totalMinimumHeightForWidth(kContentWidth)
                               : m_content->minimumSizeHint().height();
        height = std::max(height, needed);
    }
    return OnboardingWindowConfigurator::kCardSize.expandedTo(QSize(0, height));
}

void OrvuOnboardingScene::fitContent() {
    if (!m_content) return;
    const QSize card = cardSize();
    if (m_content->size() != QSize(kContentWidth, card.height()) ||
        m_content->minimumSize() != m_content->maximumSize())
        m_content->setFixedSize(kContentWidth, card.height());
    m_configurator->setCardSize(card);
    updateGeometry();
}

bool OrvuOnboardingScene::eventFilter(QObject* watched, QEvent* event) {
    // The page's layout asks again (its text changed, a longer message
    // appeared): the card follows.
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(
            this,
            [self = QPointer<OrvuOnboardingScene>(this)] {
                if (self) self->fitContent();
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void OrvuOnboardingScene::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_env.theme.palette.canvas);
}

void OrvuOnboardingScene::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_scroll) m_scroll->setGeometry(rect());
    // The window's chrome is known only once the window has laid the card out.
    if (size() != m_configurator->cardSize()) m_configurator->refit();
}

}  // namespace orvu
