/*
 * Builds a welcome page from labels and a list of selling points, and styles them in a separate
 * step that can be repeated. The constructor creates the widgets once; applyStyle then sets
 * spacing, colours and fonts, and does so again on a polish or style change event. It ends in
 * fitIcon, which also runs on each resize and scales the kept image to the size applyStyle stored.
 */
#include "OnboardingKit/OnboardingIntroScreen.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

QLabel* centredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void setTextColor(QLabel* label, QColor color) {
    // Works on a copy with one role changed, so the label keeps its other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

OnboardingIntroScreen::OnboardingIntroScreen(QImage icon, std::optional<QString> welcomeTitle,
                                             const QString& title, const QString& text,
                                             OnboardingBundle bundle, QList<OnboardingUsp> usps,
                                             QWidget* parent)
    : QWidget(parent), m_iconImage(std::move(icon)) {
    m_sections = new QVBoxLayout(this);
    const int padding = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    m_sections->setContentsMargins(padding, 0, padding, 0);

    m_header = new QVBoxLayout;
    m_icon = new QLabel(this);
    m_icon->setAlignment(Qt::AlignCenter);
    m_header->addWidget(m_icon);
    auto* titleBlock = new QVBoxLayout;
    // No gap inside the block, so the header's spacing falls only between icon and titles.
    titleBlock->setSpacing(0);
    // Without a welcome title m_welcome stays null, which applyStyle checks; an empty string still
    // makes a label.
    if (welcomeTitle) {
        m_welcome = centredLabel(bundle.text(*welcomeTitle), this);
        titleBlock->addWidget(m_welcome);
    }
    m_title = centredLabel(bundle.text(title), this);
    titleBlock->addWidget(m_title);
    m_header->addLayout(titleBlock);
    m_sections->addLayout(m_header);

    m_text = centredLabel(bundle.text(text), this);
    m_sections->addWidget(m_text);
    m_list = new OnboardingUspList(std::move(usps), bundle, this);
    m_sections->addWidget(m_list);
    // Must come last: applyStyle uses the layouts, the text label and the list without null
    // checks.
    applyStyle();
}

bool OnboardingIntroScreen::event(QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == styleScopeChangedEvent()) applyStyle();
    return QWidget::event(event);
}

void OnboardingIntroScreen::applyStyle() {
    const auto style = StyleScope<OnboardingIntroScreenStyle>::resolve(this);
    // Kept in a member because fitIcon also runs on a resize, when no style is resolved.
    m_iconSize = style.iconSize;
    m_header->setSpacing(int(std::lround(style.titleSpacing)));
    m_sections->setSpacing(int(std::lround(style.sectionSpacing)));
    // This margin adds to the section spacing: the default 35 and 10 leave 45 pixels between text
    // and list.
    m_text->setContentsMargins(0, 0, 0, int(std::lround(style.additionalUspSpacing)));
    const int uspPadding = int(std::lround(style.uspPadding));
    m_list->setContentsMargins(uspPadding, 0, uspPadding, 0);

    const QColor secondary = foregroundColor(style.secondaryColor, this, 0.6);
    QFont title3 = font();
    // Sizes come from the screen's own font, not the label's, so styling again does not enlarge
    // them further. At 10 points the two fonts get 15 and 25.
    title3.setPointSizeF(font().pointSizeF() * 1.5);
    QFont largeTitle = font();
    largeTitle.setPointSizeF(font().pointSizeF() * 2.5);
    largeTitle.setWeight(QFont::Medium);
    if (m_welcome) {
        setTextColor(m_welcome, secondary);
        m_welcome->setFont(title3);
    }
    setTextColor(m_title, foregroundColor(style.primaryColor, this));
    m_title->setFont(largeTitle);
    setTextColor(m_text, secondary);
    m_text->setFont(title3);
    fitIcon();
}

void OnboardingIntroScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitIcon();
}

void OnboardingIntroScreen::fitIcon() {
    if (m_iconImage.isNull()) return;
    // At most iconSize wide, narrower when the screen is, in proportion.
    const double available = std::max(1, width() - m_sections->contentsMargins().left() * 2);
    const double iconWidth = std::min(m_iconSize, available);
    const qreal ratio = devicePixelRatioF();
    // Scaled in device pixels: an icon 60 wide at ratio 2 becomes a 120 pixel image, and the ratio
    // set on it brings it back to 60 on screen. Starting from the kept image each time avoids the
    // blur of scaling a scaled copy.
    QImage scaled = m_iconImage.scaledToWidth(int(std::lround(iconWidth * ratio)), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    m_icon->setPixmap(QPixmap::fromImage(scaled));
}

}  // namespace orvu
