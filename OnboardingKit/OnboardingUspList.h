#pragma once

// A column of selling points that come in one after another each time the
// list is shown: item i fades in while rising 20 px into its place, starting
// i × itemPresentationDelay after the list appears and lasting
// itemPresentationDuration (five items with the defaults end at 1.3 s).
// Looks from StyleScope<OnboardingUspListStyle>. GUI thread only.

#include <QtWidgets/QWidget>

#include "OnboardingKit/OnboardingUspListItem.h"

class QAbstractAnimation;
class QParallelAnimationGroup;

namespace orvu {

struct OnboardingUspListStyle {
    double padding = 0;
    double itemSpacing = 20;
    double itemPresentationDurationSeconds = 0.5;
    double itemPresentationDelaySeconds = 0.2;

    static OnboardingUspListStyle standard() { return {}; }
};

class OnboardingUspList : public QWidget {
public:
    OnboardingUspList(QList<OnboardingUsp> usps, OnboardingBundle bundle = {}, QWidget* parent = nullptr);

    const QList<OnboardingUspListItem*>& items() const { return m_items; }
    // How far item i has come in, 0 (hidden, 20 px low) to 1 (in place).
    double itemPresentation(qsizetype index) const;
    // The entrance under way, null when the list has nothing to bring in.
    QAbstractAnimation* presentationAnimation() const;
    // Hides every item and plays the entrance again (what showing does).
    void present();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyStyle();

    QList<OnboardingUspListItem*> m_items;
    QParallelAnimationGroup* m_entrance = nullptr;
};

}  // namespace orvu
