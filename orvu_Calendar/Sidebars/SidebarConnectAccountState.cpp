#include "orvu_Calendar/Sidebars/SidebarConnectAccountState.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

QString sidebarText(const char* text) {
    return QCoreApplication::translate("Sidebars", text);
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(std::clamp(color.alphaF() * opacity, 0.0, 1.0));
    return color;
}

// The calendar symbol above the message, in points.
constexpr double kSymbolSize = 28;
constexpr int kSymbolTopPadding = 22;

}  // namespace

QString SidebarConnectAccountState::messageTitle() {
    return sidebarText("No Google account connected");
}

QString SidebarConnectAccountState::messageDetail() {
    return sidebarText("Connected calendars will appear here.");
}

QString SidebarConnectAccountState::buttonTitle() {
    return sidebarText("Connect Google Calendar");
}

// --- The button's look ------------------------------------------------------

QFont SidebarConnectAccountState::ConnectButtonStyle::font() const {
    return theme.typography.font(12, QFont::DemiBold);
}

QColor SidebarConnectAccountState::ConnectButtonStyle::fill(bool pressed) const {
    return withOpacity(theme.palette.textPrimary, kFillOpacity * (pressed ? kPressedFactor : 1.0));
}

QFont SidebarConnectAccountState::ConnectButtonStyle::fittedFont(const QString& title,
                                                                 double labelWidth) const {
    QFont fitted = font();
    const double full = QFontMetricsF(fitted).horizontalAdvance(title);
    if (full <= labelWidth || full <= 0) return fitted;
    const double scale = std::max(kMinimumTextScale, labelWidth / full);
    if (fitted.pointSizeF() > 0)
        fitted.setPointSizeF(fitted.pointSizeF() * scale);
    else
        fitted.setPixelSize(std::max(1, int(std::floor(fitted.pixelSize() * scale))));
    return fitted;
}

void SidebarConnectAccountState::ConnectButtonStyle::paintLogo(QPainter& painter, const QRectF& square) {
    // Google's four colours around a "G": a ring broken on the right, with its bar.
    static const QColor kColors[] = {QColor(0xEA, 0x43, 0x35), QColor(0xFB, 0xBC, 0x05),
                                     QColor(0x34, 0xA8, 0x53), QColor(0x42, 0x85, 0xF4)};
    const double stroke = square.width() * 0.2;
    const QRectF ring = square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int spans[][2] = {{45, 95}, {140, 80}, {220, 90}, {310, 50}};
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(kColors[i], stroke, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(ring, spans[i][0] * 16, spans[i][1] * 16);
    }
    painter.setPen(QPen(kColors[3], stroke, Qt::SolidLine, Qt::FlatCap));
    const double middle = square.center().y();
    painter.drawLine(QPointF(square.center().x(), middle), QPointF(ring.right(), middle));
    painter.restore();
}

void SidebarConnectAccountState::ConnectButtonStyle::paint(QPainter& painter, const QRectF& bounds,
                                                           const QString& title, bool pressed) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(bounds, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, fill(pressed));
    // Stroked inside the border: half a point in from the edge.
    QPainterPath outline;
    outline.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);
    painter.setPen(QPen(theme.palette.border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    const QRectF label = bounds.adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    const double textRoom = std::max(0.0, label.width() - kLogoSize - kLogoSpacing);
    const QFont textFont = fittedFont(title, textRoom);
    const QFontMetricsF metrics(textFont);
    const QString shown = metrics.elidedText(title, Qt::ElideRight, textRoom);
    const double contentWidth = kLogoSize + kLogoSpacing + metrics.horizontalAdvance(shown);
    const double left = label.left() + std::max(0.0, (label.width() - contentWidth) / 2);
    paintLogo(painter, QRectF(left, bounds.center().y() - kLogoSize / 2, kLogoSize, kLogoSize));
    painter.setFont(textFont);
    painter.setPen(theme.palette.textPrimary);
    painter.drawText(QRectF(left + kLogoSize + kLogoSpacing, bounds.top(), textRoom, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

// --- The button -------------------------------------------------------------

class SidebarConnectAccountState::ConnectButton : public QAbstractButton {
public:
    explicit ConnectButton(QWidget* parent) : QAbstractButton(parent) {
        setText(buttonTitle());
        setAccessibleName(buttonTitle());
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setTheme(const AppTheme& theme) {
        m_style.theme = theme;
        updateGeometry();
        update();
    }
    QSize sizeHint() const override {
        const QFontMetricsF metrics(m_style.font());
        const double width = 2 * ConnectButtonStyle::kHorizontalPadding + ConnectButtonStyle::kLogoSize +
                             ConnectButtonStyle::kLogoSpacing + metrics.horizontalAdvance(text());
        const double height = std::max(ConnectButtonStyle::kMinimumHeight, metrics.height() + 8);
        return {int(std::ceil(width)), int(std::ceil(height))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_style.paint(painter, QRectF(rect()), text(), isDown());
    }
    bool hitButton(const QPoint& position) const override {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), ConnectButtonStyle::kCornerRadius,
                             ConnectButtonStyle::kCornerRadius);
        return shape.contains(position);
    }

private:
    ConnectButtonStyle m_style;
};

// --- The view ---------------------------------------------------------------

SidebarConnectAccountState::SidebarConnectAccountState(std::function<void()> onConnect, QWidget* parent)
    : QWidget(parent), m_connect(std::move(onConnect)) {
    setObjectName(QString::fromLatin1(kObjectName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // A still calendar symbol, not a list of placeholder rows: nothing here
    // is loading, and the message below says what is missing.
    m_symbol = new QLabel(this);
    m_symbol->setObjectName(QString::fromLatin1(kSymbolObjectName));
    m_symbol->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_symbol->setContentsMargins(0, kSymbolTopPadding, 0, 10);
    m_symbol->setAccessibleName(QString());
    layout->addWidget(m_symbol);

    auto* prompt = new QWidget(this);
    auto* promptLayout = new QVBoxLayout(prompt);
    promptLayout->setContentsMargins(18, 2, 18, 0);
    promptLayout->setSpacing(12);
    m_message = new QWidget(prompt);
    m_message->setAccessibleName(messageTitle() + QLatin1Char(' ') + messageDetail());
    auto* messageLayout = new QVBoxLayout(m_message);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(3);
    m_title = new QLabel(messageTitle(), m_message);
    m_detail = new QLabel(messageDetail(), m_message);
    for (QLabel* label : {m_title, m_detail}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        messageLayout->addWidget(label);
    }
    promptLayout->addWidget(m_message);
    auto* button = new ConnectButton(prompt);
    m_button = button;
    promptLayout->addWidget(button);
    layout->addWidget(prompt);
    layout->addStretch(1);

    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_connect) m_connect();
    });
    setTheme(AppTheme());
}

void SidebarConnectAccountState::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const QColor ink = withOpacity(theme.palette.textSecondary, 0.7);
    m_symbol->setPixmap(symbolIcon(u"calendar", kSymbolSize, ink)
                            .pixmap(QSize(int(kSymbolSize), int(kSymbolSize)), devicePixelRatioF()));
    static_cast<ConnectButton*>(m_button)->setTheme(theme);
    m_title->setFont(theme.typography.font(13, QFont::DemiBold));
    m_detail->setFont(theme.typography.font(12, QFont::Normal));
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, theme.palette.textPrimary);
    m_title->setPalette(titlePalette);
    QPalette detailPalette = m_detail->palette();
    detailPalette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_detail->setPalette(detailPalette);
}

}  // namespace orvu
