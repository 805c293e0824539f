/*
 * Makes the small widgets that the card's rows are put together from: icon cells, labels, flat
 * buttons, stacks and dividers. Each builder returns a plain widget owned by its Qt parent, and
 * rowStack and padded take over the widgets handed to them by reparenting them. Fonts, sizes and
 * colours are read from the theme once, while building, so these widgets do not follow a later
 * theme change by themselves. The two classes here, a button with a trailing symbol and an eliding
 * label, replace Qt's size hints because what they draw differs from what the base class measures.
 */
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>
#include <algorithm>

#include "orvu_Calendar/Popovers/EventDetailContentColumn.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu::EventDetailRows {

namespace {

constexpr double kIconBaseSize = 12;

// A text button that draws a symbol after its text, on the trailing side in
// either reading direction, centred vertically. Sized to text and symbol.
class TrailingSymbolButton : public QPushButton {
public:
    TrailingSymbolButton(const QString& text, QString symbol, QWidget* parent)
        : QPushButton(text, parent), m_symbol(std::move(symbol)) {
        setProperty("symbol", m_symbol);
    }

    void setSymbolLook(double size, const QColor& color) {
        // The side is cut to whole pixels (13.8 becomes 13); sizeHint and paintEvent both use this
        // value, so the reserved and the painted space agree.
        m_side = static_cast<int>(size);
        m_icon = symbolIcon(m_symbol, size, color);
        updateGeometry();
    }

    QSize sizeHint() const override {
        const QSize text = QPushButton::sizeHint();
        // Text of width 60 with a symbol of 12 asks for 60 + 3 + 12 = 75.
        return {text.width() + kGap + m_side, std::max(text.height(), m_side)};
    }
    // Equal to the hint, so that a layout cannot squeeze the button until the symbol covers the
    // text.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int reserved = kGap + m_side;
        // The style draws the text in the rectangle without the symbol's strip. At width 75 and
        // side 12 the text gets 0 to 60 and the symbol starts at 63, which leaves the gap of 3;
        // right to left, the strip lies on the left and the symbol starts at 0.
        option.rect = isRightToLeft() ? option.rect.adjusted(reserved, 0, 0, 0)
                                      : option.rect.adjusted(0, 0, -reserved, 0);
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect symbol(isRightToLeft() ? 0 : width() - m_side, (height() - m_side) / 2, m_side, m_side);
        m_icon.paint(&painter, symbol);
    }

private:
    static constexpr int kGap = 3;
    QString m_symbol;
    QIcon m_icon;
    int m_side = 0;
};

// Labels draw their text with WindowText and buttons with ButtonText, so setting all three roles
// lets one helper serve both.
QPalette paletteWithText(QPalette palette, const QColor& color) {
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    return palette;
}

}  // namespace

QColor systemColor(SystemColor color, ColorScheme scheme) {
    const bool dark = scheme == ColorScheme::dark;
    switch (color) {
        case SystemColor::blue:
            return dark ? QColor(0x0A, 0x84, 0xFF) : QColor(0x00, 0x7A, 0xFF);
        case SystemColor::indigo:
            return dark ? QColor(0x5E, 0x5C, 0xE6) : QColor(0x58, 0x56, 0xD6);
        case SystemColor::green:
            return dark ? QColor(0x30, 0xD1, 0x58) : QColor(0x34, 0xC7, 0x59);
        case SystemColor::teal:
            return dark ? QColor(0x40, 0xC8, 0xE0) : QColor(0x30, 0xB0, 0xC7);
        case SystemColor::orange:
            return dark ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xFF, 0x95, 0x00);
        case SystemColor::red:
            return dark ? QColor(0xFF, 0x45, 0x3A) : QColor(0xFF, 0x3B, 0x30);
        case SystemColor::gray:
            return dark ? QColor(0x98, 0x98, 0x9D) : QColor(0x8E, 0x8E, 0x93);
    }
    // Reached only by a value outside the enum, which yields an invalid colour. With no default
    // case in the switch, compilers can warn when a new enumerator is not handled.
    return {};
}

QColor tintColor(ConferenceTint tint, ColorScheme scheme) {
    // In ConferenceTint's order.
    static constexpr SystemColor kTints[] = {SystemColor::blue, SystemColor::indigo, SystemColor::green,
                                             SystemColor::teal};
    // The enum's numeric value is the index, so adding or moving a tint in ConferenceTint needs
    // the same change in kTints.
    return systemColor(kTints[static_cast<int>(tint)], scheme);
}

QWidget* iconCell(const QString& symbol, const QColor& color, const AppTheme& theme, QWidget* parent) {
    auto* cell = new QLabel(parent);
    const int width = static_cast<int>(EventDetailContentColumn::iconGutterWidth(theme.typography));
    // Set before the symbol is looked at, so that rows without an icon still line their text up
    // with the others.
    cell->setFixedWidth(width);
    cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (!symbol.isEmpty()) {
        const double size = theme.typography.scaledBaseSize(kIconBaseSize);
        const QIcon icon = symbolIcon(symbol, size, color);
        // A null icon leaves the cell blank but gutter-wide; "symbolName" is set all the same and
        // names the symbol that was asked for.
        if (!icon.isNull()) {
            const int side = static_cast<int>(size);
            cell->setPixmap(icon.pixmap(QSize(side, side)));
            cell->setMinimumHeight(side);
        }
        cell->setProperty("symbolName", symbol);
    }
    return cell;
}

QLabel* textLabel(const QString& text, double baseSize, QFont::Weight weight, const QColor& color,
                  const AppTheme& theme, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setFont(theme.typography.fontForBaseSize(baseSize, weight));
    label->setPalette(paletteWithText(label->palette(), color));
    setWraps(label, true);
    return label;
}

void setWraps(QLabel* label, bool wraps) {
    label->setWordWrap(wraps);
    // Without height-for-width in the policy, layouts would not ask the label how tall its text
    // becomes at the width it is given, and wrapped lines could be cut off. Vertically, Minimum
    // makes the hint the least height while still letting the label grow.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::Label);
    policy.setHeightForWidth(wraps);
    label->setSizePolicy(policy);
    // A long word or line is cut at the card's edge rather than widening the card.
    label->setMinimumWidth(1);
}

QPushButton* textButton(const QString& text, double baseSize, QFont::Weight weight, const QColor& color,
                        const AppTheme& theme, QWidget* parent, const QString& trailingSymbol) {
    QPushButton* button = nullptr;
    if (trailingSymbol.isEmpty()) {
        button = new QPushButton(text, parent);
    } else {
        auto* withSymbol = new TrailingSymbolButton(text, trailingSymbol, parent);
        // The symbol is scaled from the same base size as the text, so both grow together with the
        // theme's type scale.
        withSymbol->setSymbolLook(theme.typography.scaledBaseSize(baseSize), color);
        button = withSymbol;
    }
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(theme.typography.fontForBaseSize(baseSize, weight));
    button->setPalette(paletteWithText(button->palette(), color));
    // HexArgb writes the alpha as well: black at alpha 128 becomes "#80000000", where the default
    // form would give an opaque "#000000".
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; background: transparent; "
                                         "color: %1; text-align: left; }")
                              .arg(color.name(QColor::HexArgb)));
    // Keeps the clickable area at the size of the text instead of letting it stretch over the
    // empty rest of the row.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QWidget* rowStack(QWidget* icon, QWidget* content, Qt::Alignment alignment, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    icon->setParent(row);
    content->setParent(row);
    // The caller gives only the vertical alignment. The icon is also centred across its cell,
    // while the content gets no horizontal flag, because one would shrink it to its hint instead
    // of letting it fill the remaining width.
    layout->addWidget(icon, 0, alignment | Qt::AlignHCenter);
    layout->addWidget(content, 1, alignment);
    return row;
}

QWidget* column(int spacing, QWidget* parent, QBoxLayout** layout) {
    auto* widget = new QWidget(parent);
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    // The caller fills the column through this pointer; it may pass null when it does not need the
    // layout.
    if (layout) *layout = box;
    return widget;
}

QWidget* divider(const AppTheme& theme, QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("eventDetailDivider"));
    auto* layout = new QVBoxLayout(holder);
    // With the one-pixel rule the holder is 8 + 1 + 8 = 17 high. A caller that needs other spacing
    // can change the margins through the holder's layout.
    layout->setContentsMargins(0, 8, 0, 8);
    auto* rule = new QFrame(holder);
    rule->setFixedHeight(1);
    // The frame has no shape of its own, so the rule is visible only as its filled Window
    // background.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, theme.palette.border);
    rule->setPalette(palette);
    layout->addWidget(rule);
    return holder;
}

QWidget* padded(QWidget* content, int bottomPadding, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, bottomPadding);
    layout->setSpacing(0);
    content->setParent(holder);
    layout->addWidget(content);
    return holder;
}

ElidedLabel::ElidedLabel(QString text, QWidget* parent) : QLabel(parent), m_fullText(std::move(text)) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setToolTip(m_fullText);
    // Ignored lets the layout choose the width regardless of the hint, so a long text is elided
    // instead of widening the row.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    updateElision();
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

QSize ElidedLabel::sizeHint() const {
    // Measured on the full text, not on the elided text shown; otherwise a label once shortened
    // would keep asking for the short width.
    return {fontMetrics().horizontalAdvance(m_fullText), fontMetrics().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateElision();
}

void ElidedLabel::updateElision() {
    const int width = contentsRect().width();
    // Before the first layout the width can be zero, and then the full text is kept. Calling
    // setText from a resize does not start a loop, since neither size hint depends on the text
    // shown.
    setText(width > 0 ? fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, width) : m_fullText);
}

}  // namespace orvu::EventDetailRows
