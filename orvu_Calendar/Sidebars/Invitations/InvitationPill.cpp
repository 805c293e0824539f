#include "orvu_Calendar/Sidebars/Invitations/InvitationPill.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kPillSymbolSize = 7;
constexpr double kRoundSymbolSize = 8;
constexpr double kTitleSize = 10;
constexpr double kPillPadding = 6;
constexpr double kPillVerticalPadding = 2;
constexpr double kRoundPadding = 4;
constexpr double kSymbolTitleSpacing = 2;
constexpr double kFillOpacity = 0.12;

QFont titleFont(const AppTypography& typography) {
    return typography.paintFont(kTitleSize, QFont::Medium);
}

double symbolSize(const AppTypography& typography, InvitationPill::Shape shape) {
    return typography.scaled(shape == InvitationPill::Shape::pill ? kPillSymbolSize : kRoundSymbolSize);
}

// The symbol in `square`: the bundled icons where they exist; the question
// mark as a bold glyph and the bell-slash as the bell with a stroke.
void paintSymbol(QPainter& painter, InvitationPill::Kind kind, const QRectF& square, const QColor& color) {
    const auto drawIcon = [&](const char* name) {
        symbolIcon(QString::fromLatin1(name), square.width(), color).paint(&painter, square.toAlignedRect());
    };
    switch (kind) {
        case InvitationPill::Kind::accept:
            drawIcon("checkmark");
            return;
        case InvitationPill::Kind::decline:
            drawIcon("xmark");
            return;
        case InvitationPill::Kind::maybe: {
            QFont font = painter.font();
            font.setWeight(QFont::Black);
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(square.height() * 1.25))));
            painter.save();
            painter.setFont(font);
            painter.setPen(color);
            painter.drawText(square.adjusted(-2, -2, 2, 2), Qt::AlignCenter, QStringLiteral("?"));
            painter.restore();
            return;
        }
        case InvitationPill::Kind::ignore:
            drawIcon("bell");
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(color, std::max(1.0, square.width() / 7.0), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(square.topLeft() + QPointF(0.5, 0.5), square.bottomRight() - QPointF(0.5, 0.5));
            painter.restore();
            return;
    }
}

}  // namespace

InvitationPill::InvitationPill(Kind kind, Shape shape, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_shape(shape) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (shape == Shape::pill) {
        setText(title(kind));
        setToolTip(title(kind));
        setAccessibleName(title(kind));
    }
}

QString InvitationPill::title(Kind kind) {
    switch (kind) {
        case Kind::accept:
            return QStringLiteral("Accept");
        case Kind::maybe:
            return QStringLiteral("Maybe");
        case Kind::decline:
            return QStringLiteral("Decline");
        case Kind::ignore:
            return QStringLiteral("Ignore");
    }
    return {};
}

QString InvitationPill::status(Kind kind) {
    switch (kind) {
        case Kind::accept:
            return QStringLiteral("accepted");
        case Kind::maybe:
            return QStringLiteral("tentative");
        case Kind::decline:
            return QStringLiteral("declined");
        case Kind::ignore:
            return {};
    }
    return {};
}

void InvitationPill::setTheme(const AppTheme& theme) {
    m_theme = theme;
    updateGeometry();
    update();
}

void InvitationPill::setIconOnly(bool iconOnly) {
    if (m_iconOnly == iconOnly) return;
    m_iconOnly = iconOnly;
    updateGeometry();
    update();
}

QColor InvitationPill::tint() const {
    switch (m_kind) {
        case Kind::accept:
            return QColor(52, 199, 89);
        case Kind::maybe:
            return QColor(255, 149, 0);
        case Kind::decline:
            return QColor(255, 59, 48);
        case Kind::ignore:
            return m_theme.palette.textSecondary;
    }
    return m_theme.palette.textSecondary;
}

double InvitationPill::pillWidth(const AppTypography& typography, Kind kind, bool iconOnly) {
    const double symbol = symbolSize(typography, Shape::pill);
    double width = 2 * kPillPadding + symbol;
    if (!iconOnly)
        width += kSymbolTitleSpacing + QFontMetricsF(titleFont(typography)).horizontalAdvance(title(kind));
    return std::ceil(width);
}

QSize InvitationPill::sizeHint() const {
    const AppTypography& typography = m_theme.typography;
    if (m_shape == Shape::round) {
        const int side =
            static_cast<int>(std::ceil(symbolSize(typography, Shape::round) + 2 * kRoundPadding));
        return {side, side};
    }
    const double line =
        std::max(QFontMetricsF(titleFont(typography)).height(), symbolSize(typography, Shape::pill));
    return {static_cast<int>(pillWidth(typography, m_kind, m_iconOnly)),
            static_cast<int>(std::ceil(line + 2 * kPillVerticalPadding))};
}

void InvitationPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    QColor fill = tint();
    fill.setAlphaF(kFillOpacity * (isDown() ? 1.8 : 1.0));
    // The keyboard focus rings the shape in its tint.
    painter.setPen(hasFocus() ? QPen(tint(), 1.2) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    if (m_shape == Shape::round) {
        painter.drawEllipse(bounds);
        const double symbol = symbolSize(m_theme.typography, Shape::round);
        paintSymbol(painter, m_kind,
                    QRectF(bounds.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
                    tint());
        return;
    }
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    const double symbol = symbolSize(m_theme.typography, Shape::pill);
    const QRectF square(kPillPadding, (bounds.height() - symbol) / 2, symbol, symbol);
    paintSymbol(painter, m_kind, square, tint());
    if (m_iconOnly) return;
    painter.setFont(titleFont(m_theme.typography));
    painter.setPen(tint());
    const QRectF text(square.right() + kSymbolTitleSpacing, 0,
                      bounds.width() - square.right() - kSymbolTitleSpacing, bounds.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title(m_kind));
}

InvitationPillBar::InvitationPillBar(bool withIgnore, double spacing, QWidget* parent)
    : QWidget(parent), m_withIgnore(withIgnore), m_spacing(spacing) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(spacing));
    std::vector<InvitationPill::Kind> kinds{InvitationPill::Kind::accept, InvitationPill::Kind::maybe,
                                            InvitationPill::Kind::decline};
    if (withIgnore) kinds.push_back(InvitationPill::Kind::ignore);
    for (const InvitationPill::Kind kind : kinds) {
        auto* pill = new InvitationPill(kind, InvitationPill::Shape::pill, this);
        layout->addWidget(pill);
        m_pills.push_back(pill);
        connect(pill, &QAbstractButton::clicked, this, [this, kind] {
            if (kind == InvitationPill::Kind::ignore)
                Q_EMIT ignoreClicked();
            else
                Q_EMIT responded(InvitationPill::status(kind));
        });
    }
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void InvitationPillBar::setTheme(const AppTheme& theme) {
    m_theme = theme;
    for (InvitationPill* pill : m_pills) pill->setTheme(theme);
    fit();
}

double InvitationPillBar::titledWidth(const AppTypography& typography, bool withIgnore, double spacing) {
    double width = 0;
    int count = 0;
    for (const InvitationPill::Kind kind : {InvitationPill::Kind::accept, InvitationPill::Kind::maybe,
                                            InvitationPill::Kind::decline, InvitationPill::Kind::ignore}) {
        if (kind == InvitationPill::Kind::ignore && !withIgnore) continue;
        width += InvitationPill::pillWidth(typography, kind, false);
        ++count;
    }
    return width + spacing * (count - 1);
}

InvitationPill* InvitationPillBar::pill(InvitationPill::Kind kind) const {
    for (InvitationPill* pill : m_pills)
        if (pill->kind() == kind) return pill;
    return nullptr;
}

bool InvitationPillBar::ignoreIsIconOnly() const {
    const InvitationPill* ignore = pill(InvitationPill::Kind::ignore);
    return ignore && ignore->isIconOnly();
}

void InvitationPillBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void InvitationPillBar::fit() {
    InvitationPill* ignore = pill(InvitationPill::Kind::ignore);
    if (!ignore) return;
    ignore->setIconOnly(titledWidth(m_theme.typography, true, m_spacing) > width());
}

}  // namespace orvu
