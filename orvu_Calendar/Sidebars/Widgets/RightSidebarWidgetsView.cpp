#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QScrollArea>
#include <algorithm>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"

namespace orvu {

namespace {

constexpr int kLeadingInset = 3;
constexpr int kTrailingInset = 14;
constexpr int kCardTop = 12;
constexpr int kCardBottom = 4;

// The 1-point line between the card and the stack, in the theme's border colour.
class SidebarSeparatorView : public QWidget {
public:
    explicit SidebarSeparatorView(QWidget* parent) : QWidget(parent) {}
    void setColor(const QColor& color) {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color = AppTheme::fallback().palette.border;
};

void setOpacity(QWidget* view, double opacity) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

}  // namespace

RightSidebarWidgetsView::RightSidebarWidgetsView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)) {
    setObjectName(QStringLiteral("rightSidebarWidgets"));
    NotificationCenter& center = m_deps.center ? *m_deps.center : NotificationCenter::defaultCenter();
    m_stack = new RightSidebarWidgetStackView(m_deps.stack, this);
    m_separator = new SidebarSeparatorView(this);
    m_separator->setObjectName(QStringLiteral("widgetsSeparator"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("shortcutsScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_document = new QWidget;
    m_document->setAutoFillBackground(false);
    m_shortcuts = new KeyboardShortcutsSectionView(center, m_document);
    m_scroll->setWidget(m_document);
    m_shortcuts->apply(false, m_theme);
    settle();
}

RightSidebarWidgetsView::~RightSidebarWidgetsView() = default;

bool RightSidebarWidgetsView::reducesMotion() const {
    return (m_deps.stack.reduceMotion ? *m_deps.stack.reduceMotion : ReduceMotionSetting::desktop())
        .isReduceMotionOn();
}

void RightSidebarWidgetsView::setEnvironment(const RightSidebarEnvironment& environment) {
    refresh(environment, m_isExpanded);
}

void RightSidebarWidgetsView::refresh(const RightSidebarEnvironment& environment, bool isShortcutsExpanded) {
    m_theme = environment.theme;
    static_cast<SidebarSeparatorView*>(m_separator)->setColor(m_theme.palette.border);
    const bool old = m_isExpanded;
    m_isExpanded = isShortcutsExpanded;
    if (old != isShortcutsExpanded) {
        if (isVisible()) {
            startFade(old, isShortcutsExpanded);
        } else {
            ++m_generation;
            m_isTransitioning = false;
            m_displayedExpanded = isShortcutsExpanded;
            m_shortcuts->apply(m_displayedExpanded, m_theme);
            settle();
            layoutChildren();
        }
    }
    // During a fade this keeps the displayed state and still takes a new theme.
    m_shortcuts->apply(m_displayedExpanded, m_theme);
    m_stack->setEnvironment(environment);
    if (!m_isTransitioning) settle();
    layoutChildren();
}

std::vector<QWidget*> RightSidebarWidgetsView::stackViews() const {
    return {m_stack, m_separator};
}

std::vector<QWidget*> RightSidebarWidgetsView::moreViews() const {
    return m_shortcuts->moreViews();
}

void RightSidebarWidgetsView::startFade(bool from, bool to) {
    // Finish whatever was fading, showing where it was going.
    ++m_generation;
    m_isTransitioning = false;
    m_displayedExpanded = from;
    m_shortcuts->apply(from, m_theme);
    settle();
    layoutChildren();

    const qint64 token = ++m_generation;
    m_isTransitioning = true;
    std::vector<QWidget*> outgoing = to ? stackViews() : moreViews();
    outgoing.push_back(m_shortcuts->toggleRow());
    QVariantAnimation* fadeOut =
        fade(outgoing, 1, 0, reducesMotion() ? kReducedFadeOutMilliseconds : kFadeOutMilliseconds, token);
    fadeOut->setObjectName(QStringLiteral("shortcutsFadeOut"));
    const QPointer<RightSidebarWidgetsView> self(this);
    connect(fadeOut, &QVariantAnimation::finished, this, [self, to, token] {
        if (self && self->m_generation == token) self->fadeIn(to, token);
    });
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
}

void RightSidebarWidgetsView::fadeIn(bool to, qint64 token) {
    m_displayedExpanded = to;
    m_shortcuts->apply(to, m_theme);
    m_stack->setHidden(to);
    m_separator->setHidden(to);
    std::vector<QWidget*> incoming = to ? moreViews() : stackViews();
    incoming.push_back(m_shortcuts->toggleRow());
    for (QWidget* view : incoming) setOpacity(view, 0);
    layoutChildren();
    QVariantAnimation* fadeIn =
        fade(incoming, 0, 1, reducesMotion() ? kReducedFadeInMilliseconds : kFadeInMilliseconds, token);
    fadeIn->setObjectName(QStringLiteral("shortcutsFadeIn"));
    const QPointer<RightSidebarWidgetsView> self(this);
    connect(fadeIn, &QVariantAnimation::finished, this, [self, token] {
        if (!self || self->m_generation != token) return;
        self->m_isTransitioning = false;
        self->settle();
    });
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}

QVariantAnimation* RightSidebarWidgetsView::fade(const std::vector<QWidget*>& views, double from, double to,
                                                 int milliseconds, qint64 token) {
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(milliseconds);
    animation->setStartValue(from);
    animation->setEndValue(to);
    std::vector<QPointer<QWidget>> targets(views.begin(), views.end());
    for (QWidget* view : views) setOpacity(view, from);
    const QPointer<RightSidebarWidgetsView> self(this);
    connect(animation, &QVariantAnimation::valueChanged, this, [self, targets, token](const QVariant& value) {
        if (!self || self->m_generation != token) return;
        for (const auto& view : targets)
            if (view) setOpacity(view, value.toDouble());
    });
    return animation;
}

void RightSidebarWidgetsView::settle() {
    m_stack->setHidden(m_displayedExpanded);
    m_separator->setHidden(m_displayedExpanded);
    std::vector<QWidget*> views = stackViews();
    const std::vector<QWidget*> more = moreViews();
    views.insert(views.end(), more.begin(), more.end());
    views.push_back(m_shortcuts->toggleRow());
    // Fully opaque views draw without an effect.
    for (QWidget* view : views) view->setGraphicsEffect(nullptr);
}

void RightSidebarWidgetsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void RightSidebarWidgetsView::layoutChildren() {
    const int w = width();
    const int h = height();
    const int content = std::max(w - kLeadingInset - kTrailingInset, 0);
    m_shortcuts->resize(content, m_shortcuts->height());
    const int card = m_shortcuts->preferredHeight();
    m_shortcuts->setGeometry(kLeadingInset, kCardTop, content, card);
    const int document = card + kCardTop + kCardBottom;
    m_document->setGeometry(0, 0, w, document);
    const int scrolled = std::min(h, document);
    m_scroll->setGeometry(0, 0, w, scrolled);
    m_separator->setGeometry(kLeadingInset, scrolled, content, 1);
    m_stack->setGeometry(0, scrolled + 1, w, std::max(h - scrolled - 1, 0));
}

}  // namespace orvu
