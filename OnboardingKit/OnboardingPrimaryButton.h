#pragma once

// A full-width call-to-action button: one line of label, never wrapped (cut
// with an ellipsis), a large control, in one of four looks. The desktop has
// no glass buttons, so the two glass types take the plain looks: primary
// glass is primary, secondary glass is secondary. GUI thread only.

#include <QtWidgets/QPushButton>
#include <functional>

#include "OnboardingKit/OnboardingViewSupport.h"

namespace orvu {

enum class OnboardingPrimaryButtonType { Primary, Secondary, PrimaryGlass, SecondaryGlass };

enum class OnboardingButtonLook { Prominent, Bordered };

OnboardingButtonLook onboardingButtonLook(OnboardingPrimaryButtonType type);

class OnboardingPrimaryButton : public QPushButton {
public:
    static constexpr int kLargeControlHeight = 36;

    // The title is a key in the bundle's context.
    OnboardingPrimaryButton(const QString& title, OnboardingBundle bundle, OnboardingPrimaryButtonType type,
                            std::function<void()> action, QWidget* parent = nullptr);

    OnboardingPrimaryButtonType type() const { return m_type; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OnboardingPrimaryButtonType m_type;
};

}  // namespace orvu
