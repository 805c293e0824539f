#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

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
        newlyConfigured = true;
    }
    setBackground(window);
    // Each setting is written only when it differs, so configuring again
    // causes no window updates.
    if (window->minimumSize() != kCardSize || window->maximumSize() != kCardSize)
        window->setFixedSize(kCardSize);
    if (!window->windowTitle().isEmpty()) window->setWindowTitle(QString());
    if (newlyConfigured) centre(window);
}

void OnboardingWindowConfigurator::restore() {
    QWidget* window = m_window;
    m_window = nullptr;
    if (!window || !m_recorded) return;
    window->setMinimumSize(m_recorded->minimumSize);
    window->setMaximumSize(m_recorded->maximumSize);
    if (window->size() != m_recorded->size) window->resize(m_recorded->size);
    if (window->windowTitle() != m_recorded->title) window->setWindowTitle(m_recorded->title);
}

void OnboardingWindowConfigurator::centre(QWidget* window) {
    // Wayland compositors place windows themselves.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(available.x() + (available.width() - frame.width()) / 2,
                 available.y() + (available.height() - frame.height()) / 2);
}

// ---------------------------------------------------------------------------

OrvuOnboardingScene::OrvuOnboardingScene(int contentHeight, QWidget* content,
                                         const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_env(environment), m_content(content) {
    if (m_content) {
        m_content->setParent(this);
        m_content->setFixedSize(kContentWidth, contentHeight);
    }
    m_configurator = new OnboardingWindowConfigurator(this);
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
    return OnboardingWindowConfigurator::kCardSize;
}

void OrvuOnboardingScene::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_env.theme.palette.canvas);
}

void OrvuOnboardingScene::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_content) return;
    const QSize content = m_content->size();
    m_content->move((width() - content.width()) / 2, (height() - content.height()) / 2);
}

}  // namespace orvu
