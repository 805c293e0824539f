/*
 * Builds the two framing pieces of an onboarding page: the title with its optional setup bar, and
 * the action area with its two slots of fixed height. The title's label sits in a layout, while
 * the bar stays outside it and is placed by hand in the top margin on each resize. The action area
 * wraps both controls in a small centring frame that has no layout either and works out its
 * child's geometry itself. That happens when the child is set, when the frame is resized and when
 * the child's size hint changes.
 */
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Theme/ColorValues.h"

namespace orvu {
namespace {

// The bar is thinner than its 24-point frame and is centred in it, so in a frame of that height it
// starts 9.5 points down.
constexpr double kBarHeight = 5;

// Holds one widget centred: as wide as the slot when it grows horizontally
// (up to its maximum), else its preferred width; its preferred height, at
// most the slot's.
class CenteredSlot : public QFrame {
public:
    explicit CenteredSlot(QWidget* parent) : QFrame(parent) {}

    // Takes the child over as its Qt parent. Null is accepted: the slot then places nothing but
    // keeps its height.
    void setChild(QWidget* child) {
        m_child = child;
        if (child) child->setParent(this);
        placeChild();
    }

    // The height comes from minimumHeight(), which setFixedHeight() sets, so a tall child never
    // makes the slot ask for more room.
    QSize sizeHint() const override {
        if (!m_child) return {0, minimumHeight()};
        return {m_child->sizeHint().width(), minimumHeight()};
    }
    // Takes the larger of the explicit minimum and the minimum hint, so the surrounding layout
    // does not squeeze the slot narrower than its child.
    QSize minimumSizeHint() const override {
        if (!m_child) return {0, minimumHeight()};
        return {std::max(m_child->minimumWidth(), m_child->minimumSizeHint().width()), minimumHeight()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        placeChild();
    }

    // With no QLayout on the slot, a LayoutRequest event is how the child's updateGeometry()
    // reaches it.
    bool event(QEvent* event) override {
        // The child's size hint changed (a new label): the slot's own hint
        // follows, and the child is placed again.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            placeChild();
        }
        return QFrame::event(event);
    }

private:
    // Settles the width first, then the height for that width, then centres the result. In a 540 x
    // 42 slot, a non-expanding child with a 200 x 36 hint lands at (170, 3); an expanding one with
    // a maximum width of 320 becomes 320 wide at x 110.
    void placeChild() {
        if (!m_child) return;
        const QSize available = size();
        const QSize hint = m_child->sizeHint().expandedTo(m_child->minimumSizeHint());
        // Only policies with the expand flag (Expanding, MinimumExpanding) fill the slot; a
        // Preferred child keeps its hint width although it could grow.
        int width = (m_child->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) ? available.width()
                                                                                         : hint.width();
        // std::clamp needs its lower bound to be no larger than its upper one; the inner max
        // guarantees that.
        width = std::clamp(width, m_child->minimumWidth(),
                           std::max(m_child->minimumWidth(), m_child->maximumWidth()));
        // A child whose minimum is wider than the slot keeps that minimum and overhangs evenly:
        // 120 in a slot of 100 gives x = -10.
        width = std::min(width, std::max(available.width(), m_child->minimumWidth()));
        // Wrapped text gets its height from the final width, so this has to follow the width
        // steps.
        int height = m_child->hasHeightForWidth() ? m_child->heightForWidth(width) : hint.height();
        height = std::clamp(height, m_child->minimumHeight(),
                            std::max(m_child->minimumHeight(), m_child->maximumHeight()));
        height = std::min(height, available.height());
        m_child->setGeometry((available.width() - width) / 2, (available.height() - height) / 2, width,
                             height);
    }

    QWidget* m_child = nullptr;
};

}  // namespace

OnboardingPageProgress::OnboardingPageProgress(int step, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(kFrameHeight);
    setAccessibleName(localized("Onboarding", QStringLiteral("Setup progress")));
    // The bar lies over the title, so mouse events pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStep(step);
}

void OnboardingPageProgress::setStep(int step) {
    const int clamped = std::clamp(step, 0, kSteps);
    // The description test lets the constructor's first call through even for step 0, which equals
    // the initial m_step; without it the accessible text would stay empty.
    if (clamped == m_step && !accessibleDescription().isEmpty()) return;
    m_step = clamped;
    setAccessibleDescription(localized("Onboarding", QStringLiteral("%1 of %2")).arg(m_step).arg(kSteps));
    update();
}

QSize OnboardingPageProgress::sizeHint() const {
    return {kWidth, kFrameHeight};
}

QSize OnboardingPageProgress::minimumSizeHint() const {
    return {kWidth, kFrameHeight};
}

void OnboardingPageProgress::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The widget can be much wider than the track: at a width of 540 the track starts at x 186.
    const QRectF track((width() - kWidth) / 2.0, (height() - kBarHeight) / 2.0, kWidth, kBarHeight);
    const double radius = kBarHeight / 2;
    // A neutral track that reads on light and dark canvases alike.
    painter.setBrush(theme::rgb(0.5, 0.5, 0.5, 0.22));
    painter.drawRoundedRect(track, radius, radius);
    if (m_step == 0) return;
    QRectF filled = track;
    // The multiplication comes first and in floating point, so step 2 of 4 fills 168 * 2 / 4 = 84
    // points.
    filled.setWidth(track.width() * m_step / kSteps);
    painter.setBrush(onboardingAccentRed());
    painter.drawRoundedRect(filled, radius, radius);
}

OnboardingPageTitle::OnboardingPageTitle(QString title, std::optional<int> phase,
                                         const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_env(environment) {
    auto* layout = new QVBoxLayout(this);
    // The top margin is reserved with or without a phase, so the text starts at the same height on
    // each page.
    layout->setContentsMargins(0, kTopMargin, 0, 0);
    layout->setSpacing(0);

    m_label = new QLabel(std::move(title), this);
    m_label->setObjectName(QStringLiteral("onboarding-title"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Plain text keeps characters that look like markup in a title literal.
    m_label->setTextFormat(Qt::PlainText);
    QFont font = m_env.theme.typography.fontForBaseSize(kFontSize, QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kTracking);
    m_label->setFont(font);
    m_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(m_label);

    if (phase) {
        // Phases 0 and 1 show as step 2, a half-full bar; the bar itself limits anything above 4.
        // It is not added to the layout, so it takes no room from the label.
        m_progress = new OnboardingPageProgress(std::max(*phase, 2), this);
        m_progress->raise();
    }
    applyColors();
}

void OnboardingPageTitle::setTitle(const QString& title) {
    m_label->setText(title);
}

void OnboardingPageTitle::applyColors() {
    QPalette palette = m_label->palette();
    // Without a group this sets all colour groups, so it must come before the disabled colour
    // below, which it would otherwise overwrite.
    palette.setColor(QPalette::WindowText, m_env.theme.palette.textPrimary);
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     theme::scaledOpacity(m_env.theme.palette.textPrimary, 0.5));
    m_label->setPalette(palette);
}

void OnboardingPageTitle::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) m_label->update();
}

void OnboardingPageTitle::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeProgress();
}

// The bar's frame spans y 15 to 39, inside the 58-point margin and clear of the label. It gets the
// full width and centres its own track.
void OnboardingPageTitle::placeProgress() {
    if (!m_progress) return;
    m_progress->setGeometry(0, kProgressGap, width(), OnboardingPageProgress::kFrameHeight);
}

OnboardingPageActions::OnboardingPageActions(QWidget* primary, QWidget* secondary,
                                             const OnboardingPageEnvironment&, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, kBottomMargin);
    layout->setSpacing(kSpacing);

    auto* primaryFrame = new CenteredSlot(this);
    primaryFrame->setObjectName(QStringLiteral("onboarding-primary-action"));
    // The fixed height must be set on the slot itself, as its size hint reports that height and
    // not the child's.
    primaryFrame->setFixedHeight(kPrimaryHeight);
    primaryFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    primaryFrame->setChild(primary);
    m_primaryFrame = primaryFrame;
    layout->addWidget(primaryFrame);

    auto* secondarySlot = new CenteredSlot(this);
    secondarySlot->setObjectName(QStringLiteral("onboarding-secondary-action"));
    secondarySlot->setFixedHeight(kSecondaryHeight);
    secondarySlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A null secondary still leaves its 18 points, so the area keeps its height of 42 + 8 + 18 + 6
    // = 74 and the primary control does not shift between pages.
    secondarySlot->setChild(secondary);
    m_secondarySlot = secondarySlot;
    layout->addWidget(secondarySlot);
}

}  // namespace orvu
