/*
 * Builds a column of items, each with its own graphics effect, and animates those effects to stage
 * the entrance. present() drops the previous animation, hides the items, then starts a parallel
 * group with one pause-and-fade sequence per item. The effects hold the progress, which
 * itemPresentation() reads back. Timings are read from the style at each present(), padding and
 * spacing in applyStyle().
 */
#include "OnboardingKit/OnboardingUspList.h"

#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPauseAnimation>
#include <QtCore/QSequentialAnimationGroup>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtGui/QShowEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsEffect>
#include <cmath>

namespace orvu {

namespace {

constexpr double kRiseDistance = 20;

// Draws an item at its entrance's progress: transparent and 20 px low at 0,
// opaque in place at 1.
class FadeRiseEffect : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

    double progress() const { return m_progress; }
    void setProgress(double progress) {
        m_progress = progress;
        update();
    }

protected:
    QRectF boundingRectFor(const QRectF& rect) const override {
        // The item may be drawn up to 20 px below its place, so the bounds reach that far down;
        // otherwise the lowered part could be cut off.
        return rect.adjusted(0, 0, 0, kRiseDistance);
    }
    void draw(QPainter* painter) override {
        if (m_progress <= 0) return;
        painter->save();
        // Multiplying keeps any opacity the painter already has. At progress 0.25 the item is a
        // quarter opaque and 15 px low.
        painter->setOpacity(painter->opacity() * m_progress);
        painter->translate(0, (1 - m_progress) * kRiseDistance);
        drawSource(painter);
        painter->restore();
    }

private:
    double m_progress = 0;
};

FadeRiseEffect* effectOf(const QWidget* item) {
    // The cast is unchecked and holds only because the constructor gives each item a
    // FadeRiseEffect; keep it so if items are ever added elsewhere.
    return static_cast<FadeRiseEffect*>(item->graphicsEffect());
}

}  // namespace

OnboardingUspList::OnboardingUspList(QList<OnboardingUsp> usps, OnboardingBundle bundle, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    for (OnboardingUsp& usp : usps) {
        auto* item = new OnboardingUspListItem(std::move(usp), bundle, this);
        item->setGraphicsEffect(new FadeRiseEffect(item));
        column->addWidget(item);
        m_items.append(item);
    }
    column->addStretch();
    applyStyle();
}

double OnboardingUspList::itemPresentation(qsizetype index) const {
    return effectOf(m_items[index])->progress();
}

QAbstractAnimation* OnboardingUspList::presentationAnimation() const {
    return m_entrance;
}

void OnboardingUspList::present() {
    // Deleting the group takes its child sequences and fades along, so an unfinished entrance
    // stops writing to the effects. The pointer is cleared because an empty list returns before a
    // new group is made.
    delete m_entrance;
    m_entrance = nullptr;
    for (QWidget* item : m_items) effectOf(item)->setProgress(0);
    if (m_items.isEmpty()) return;
    const auto style = StyleScope<OnboardingUspListStyle>::resolve(this);
    m_entrance = new QParallelAnimationGroup(this);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        auto* staggered = new QSequentialAnimationGroup(m_entrance);
        // With the default delay item 3 waits 3 × 0.2 × 1000 = 600 ms, and item 0 not at all.
        staggered->addPause(int(std::lround(double(i) * style.itemPresentationDelaySeconds * 1000)));
        auto* fade = new QVariantAnimation(staggered);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(int(std::lround(style.itemPresentationDurationSeconds * 1000)));
        fade->setEasingCurve(QEasingCurve::InOutQuad);
        FadeRiseEffect* effect = effectOf(m_items[i]);
        connect(fade, &QVariantAnimation::valueChanged, effect,
                [effect](const QVariant& value) { effect->setProgress(value.toDouble()); });
        staggered->addAnimation(fade);
    }
    m_entrance->start();
}

void OnboardingUspList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and do not replay the entrance.
    if (!event->spontaneous()) present();
}

bool OnboardingUspList::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == styleScopeChangedEvent()) applyStyle();
    return QWidget::event(event);
}

void OnboardingUspList::applyStyle() {
    const auto style = StyleScope<OnboardingUspListStyle>::resolve(this);
    auto* column = static_cast<QVBoxLayout*>(layout());
    const int padding = int(std::lround(style.padding));
    column->setContentsMargins(padding, 0, padding, 0);
    column->setSpacing(int(std::lround(style.itemSpacing)));
}

}  // namespace orvu
