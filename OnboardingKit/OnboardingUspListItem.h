#pragma once

// One selling point ("USP") beside its icon: an optional bold title and a
// sentence that wraps, both looked up in the caller's translation context.
// Looks from StyleScope<OnboardingUspListItemStyle>. GUI thread only.

#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <optional>

#include "OnboardingKit/OnboardingViewSupport.h"

class QLabel;

namespace orvu {

struct OnboardingUsp {
    std::optional<QString> title;
    QString text;
    // Drawn tinted in the style's icon colour.
    QIcon icon;
    // When present, drawn instead of the icon, as it is.
    std::optional<QImage> image;

    static OnboardingUsp iconView(std::optional<QString> title, QString text, QIcon icon) {
        return {std::move(title), std::move(text), std::move(icon), std::nullopt};
    }
    static OnboardingUsp fromImage(std::optional<QString> title, QString text, QImage image) {
        return {std::move(title), std::move(text), QIcon(QPixmap::fromImage(image)), std::move(image)};
    }
};

struct OnboardingUspListItemStyle {
    // Absent: the palette's accent (highlight) colour.
    std::optional<QColor> iconColor;
    double iconSize = 30;
    // Absent colours: the foreground, the text's at opacity 0.6.
    std::optional<QColor> titleColor;
    std::optional<QFont> titleFont;
    std::optional<QColor> textColor;
    std::optional<QFont> textFont;

    static OnboardingUspListItemStyle standard() { return {}; }
};

class OnboardingUspListItem : public QWidget {
public:
    OnboardingUspListItem(OnboardingUsp usp, OnboardingBundle bundle = {}, QWidget* parent = nullptr);

    const OnboardingUsp& usp() const { return m_usp; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* textLabel() const { return m_text; }
    QWidget* iconBox() const { return m_icon; }
    // The icon's colour as last drawn.
    QColor iconColor() const;

protected:
    bool event(QEvent* event) override;

private:
    void applyStyle();

    OnboardingUsp m_usp;
    QWidget* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
};

}  // namespace orvu
