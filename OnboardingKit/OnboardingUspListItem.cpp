/*
 * Lays an icon box beside an optional title and a wrapping text, and colours them from the
 * resolved style. Texts and icon are fixed at construction; applyStyle() can run again at any
 * later time and changes only size, colours and fonts. The icon box paints straight from the usp
 * that the item holds.
 */
#include "OnboardingKit/OnboardingUspListItem.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace orvu {

namespace {

// The icon, fitted into a square of the style's size and tinted.
class UspIconBox : public QWidget {
public:
    UspIconBox(const OnboardingUsp& usp, QWidget* parent) : QWidget(parent), m_usp(usp) {}

    void setLook(double size, QColor color) {
        m_color = color;
        setFixedSize(int(size), int(size));
        update();
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_usp.image) {
            // A 60 × 40 image in a 30 × 30 box is drawn 30 × 20, against the top left corner.
            const QSizeF fitted = QSizeF(m_usp.image->size()).scaled(size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF(0, 0), fitted), *m_usp.image);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels: at a ratio of 2, a 30 px box gets a 60 × 60 image. Setting the
        // ratio on the image lets the painting below stay in logical coordinates.
        QImage tinted(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        tinted.setDevicePixelRatio(ratio);
        // A new QImage has undefined contents, and the tinting relies on clear pixels around the
        // icon.
        tinted.fill(Qt::transparent);
        {
            // This painter must finish before the image is drawn, which the enclosing block
            // ensures.
            QPainter tint(&tinted);
            m_usp.icon.paint(&tint, rect());
            // SourceIn keeps the icon's alpha and replaces its colours, so a multicoloured icon
            // becomes a silhouette in one colour.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(rect(), m_color);
        }
        painter.drawImage(0, 0, tinted);
    }

private:
    // Refers to the item's own m_usp. The box must be given that member, not the constructor's
    // argument, which is moved from and gone after the call.
    const OnboardingUsp& m_usp;
    QColor m_color;
};

constexpr int kIconTextSpacing = 20;

}  // namespace

OnboardingUspListItem::OnboardingUspListItem(OnboardingUsp usp, OnboardingBundle bundle, QWidget* parent)
    : QWidget(parent), m_usp(std::move(usp)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kIconTextSpacing);
    m_icon = new UspIconBox(m_usp, this);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    if (m_usp.title) {
        m_title = new QLabel(bundle.text(*m_usp.title), this);
        m_title->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        column->addWidget(m_title);
    }
    m_text = new QLabel(bundle.text(m_usp.text), this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    column->addWidget(m_text);
    row->addLayout(column, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    applyStyle();
}

QColor OnboardingUspListItem::iconColor() const {
    return static_cast<UspIconBox*>(m_icon)->color();
}

bool OnboardingUspListItem::event(QEvent* event) {
    // A new parent can bring a different style scope, so it also calls for restyling.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange ||
        event->type() == styleScopeChangedEvent())
        applyStyle();
    return QWidget::event(event);
}

void OnboardingUspListItem::applyStyle() {
    const auto style = StyleScope<OnboardingUspListItemStyle>::resolve(this);
    static_cast<UspIconBox*>(m_icon)->setLook(style.iconSize,
                                              style.iconColor.value_or(palette().color(QPalette::Highlight)));
    auto paint = [this](QLabel* label, const std::optional<QColor>& color, double opacity, QFont font) {
        // Starts from the label's own palette so that only the text role changes.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, foregroundColor(color, this, opacity));
        label->setPalette(palette);
        label->setFont(font);
    };
    QFont headline = font();
    headline.setWeight(QFont::DemiBold);
    // Without a title no label was made, and m_title is null.
    if (m_title) paint(m_title, style.titleColor, 1.0, style.titleFont.value_or(headline));
    paint(m_text, style.textColor, 0.6, style.textFont.value_or(font()));
}

}  // namespace orvu
