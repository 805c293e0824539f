/*
 * Draws and lays out the small rows shared by the editor's sections, from texts and callbacks
 * their users pass in. The disclosure row is painted by hand: detailLines breaks the detail text,
 * and both the height calculation and paintEvent go through it, so the space reserved fits the
 * lines drawn. The header and the permission prompt are built from ordinary child widgets instead.
 * Each of the three applies the fallback theme in its constructor and takes its fonts, sizes and
 * colours from setTheme, which can run again later.
 */
#include "orvu_Calendar/Editor/EditorRowBlocks.h"

#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {
namespace {

// kRowSpacing is a base size that is passed through scaledBaseSize, while the other two are used
// as plain pixels and don't grow with the text.
constexpr double kRowSpacing = 10;
constexpr double kMinimumSpacer = 8;
constexpr int kVerticalPadding = 6;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

}  // namespace

double editorIconColumnWidth(const AppTypography& typography) {
    return typography.scaledBaseSize(18);
}

double editorPromptIndent(const AppTypography& typography) {
    return typography.scaledBaseSize(28);
}

// --- EventEditorDisclosureRow ---------------------------------------------------

EventEditorDisclosureRow::EventEditorDisclosureRow(QString icon, QString title, std::optional<QString> detail,
                                                   const QString& accessibilityLabel,
                                                   std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent),
      m_icon(std::move(icon)),
      m_title(std::move(title)),
      m_detail(std::move(detail)) {
    setAccessibleName(accessibilityLabel);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // An empty action is never connected; calling an empty std::function would throw on the first
    // click.
    if (action) connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    setTheme(AppTheme::fallback());
}

void EventEditorDisclosureRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    // A new theme changes the font heights, so the layout has to ask for the row's height again as
    // well as repaint it.
    updateGeometry();
    update();
}

void EventEditorDisclosureRow::setDetail(std::optional<QString> detail) {
    m_detail = std::move(detail);
    updateGeometry();
    update();
}

double EventEditorDisclosureRow::textWidth(int width) const {
    const AppTypography& type = m_theme.typography;
    const double spacing = type.scaledBaseSize(kRowSpacing);
    const double chevron = type.scaledBaseSize(10);
    // At the standard scale a row 300 wide leaves 300 - 18 - 10 - 10 - 10 = 252 for the text; the
    // spacer is the larger of 8 and the scaled spacing. Very narrow rows stop at 0 instead of
    // going negative.
    return std::max(
        0.0, width - editorIconColumnWidth(type) - spacing - std::max(kMinimumSpacer, spacing) - chevron);
}

QStringList EventEditorDisclosureRow::detailLines(int width) const {
    if (!showsDetail()) return {};
    const QFont font = m_theme.typography.fontForBaseSize(10, QFont::Normal);
    const QFontMetricsF metrics(font);
    const double available = textWidth(width);
    QTextLayout layout(*m_detail, font);
    layout.beginLayout();
    QStringList lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(available);
        if (lines.size() == 1) {  // the second line takes the rest, cut at the end
            // All the text from this line's start is elided, not only the part that fitted, so an
            // ellipsis marks text that would have needed a third line.
            lines << metrics.elidedText(m_detail->mid(line.textStart()), Qt::ElideRight, available);
            break;
        }
        lines << m_detail->mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int EventEditorDisclosureRow::detailLineCount() const {
    return int(detailLines(width()).size());
}

int EventEditorDisclosureRow::heightForWidth(int width) const {
    const AppTypography& type = m_theme.typography;
    const int title = QFontMetrics(type.fontForBaseSize(13, QFont::Normal)).height();
    const int lines = int(detailLines(width).size());
    const int detail = lines * QFontMetrics(type.fontForBaseSize(10, QFont::Normal)).height();
    // With a title height of 16 and two detail lines of 13 this gives 16 + 2 + 26 + 12 = 56, and
    // 28 without a detail. paintEvent uses the same gap of 2, so the two must change together.
    return title + (lines > 0 ? 2 + detail : 0) + 2 * kVerticalPadding;
}

QSize EventEditorDisclosureRow::sizeHint() const {
    // The current width counts when it is larger than the scaled 300, as a wider row may need
    // fewer detail lines and so less height.
    const int width = std::max(this->width(), int(m_theme.typography.scaledBaseSize(300)));
    return {width, heightForWidth(width)};
}

void EventEditorDisclosureRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const AppTypography& type = m_theme.typography;
    const AppThemePalette& palette = m_theme.palette;
    if (isDown() || underMouse()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(palette.textPrimary, isDown() ? 0.10 : 0.05));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    const double column = editorIconColumnWidth(type);
    const double spacing = type.scaledBaseSize(kRowSpacing);
    const double scale = devicePixelRatioF();
    // If no image comes back the icon is just left out; the title keeps its place because its left
    // edge comes from the column width.
    if (const auto icon = SymbolRenderer::render(m_icon, type.scaledBaseSize(13), scale)) {
        const QImage image = SymbolRenderer::tinted(*icon, palette.textSecondary);
        // The image is measured in device pixels, so dividing by its ratio gives layout units: 26
        // pixels at ratio 2 are 13 wide.
        const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
        painter.drawImage(QPointF((column - size.width()) / 2, (height() - size.height()) / 2), image);
    }
    const QFont titleFont = type.fontForBaseSize(13, QFont::Normal);
    const QFont detailFont = type.fontForBaseSize(10, QFont::Normal);
    const QStringList lines = detailLines(width());
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF detailMetrics(detailFont);
    const double textHeight =
        titleMetrics.height() + (lines.isEmpty() ? 0 : 2 + lines.size() * detailMetrics.height());
    const double left = column + spacing;
    const double available = textWidth(width());
    double y = (height() - textHeight) / 2;
    painter.setFont(titleFont);
    painter.setPen(palette.textPrimary);
    painter.drawText(QRectF(left, y, available, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, available));
    y += titleMetrics.height() + 2;
    painter.setFont(detailFont);
    painter.setPen(palette.textSecondary);
    for (const QString& line : lines) {
        painter.drawText(QRectF(left, y, available, detailMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += detailMetrics.height();
    }
    const double chevron = type.scaledBaseSize(10);
    if (const auto mark = SymbolRenderer::render(u"chevron.down", chevron, scale)) {
        const QImage image = SymbolRenderer::tinted(*mark, withAlpha(palette.textSecondary, 0.6));
        const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
        painter.drawImage(QPointF(width() - size.width(), (height() - size.height()) / 2), image);
    }
}

// --- EventEditorExpandedSectionHeader ---------------------------------------------

EventEditorExpandedSectionHeader::EventEditorExpandedSectionHeader(const QString& icon, const QString& title,
                                                                   QWidget* parent)
    : QWidget(parent), m_iconName(icon) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(this);
    m_icon->setAlignment(Qt::AlignCenter);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("headerTitle"));
    row->addWidget(m_icon);
    row->addWidget(m_title);
    row->addStretch(1);
    // setTheme casts layout() to the QHBoxLayout made above and uses both labels, so it has to
    // come after they exist.
    setTheme(AppTheme::fallback());
}

void EventEditorExpandedSectionHeader::setTheme(const AppTheme& theme) {
    const AppTypography& type = theme.typography;
    static_cast<QHBoxLayout*>(layout())->setSpacing(int(type.scaledBaseSize(kRowSpacing)));
    const int column = int(editorIconColumnWidth(type));
    m_icon->setFixedWidth(column);
    const double glyph = type.scaledBaseSize(13);
    // The pixmap has its size and colour baked in, so it is made again from the stored icon name
    // for each theme.
    m_icon->setPixmap(
        symbolIcon(m_iconName, glyph, theme.palette.textSecondary).pixmap(int(glyph), int(glyph)));
    m_title->setFont(type.fontForBaseSize(11, QFont::Medium));
}

// --- EventEditorPermissionPromptRow -------------------------------------------------

EventEditorPermissionPromptRow::EventEditorPermissionPromptRow(const QString& title, const QString& detail,
                                                               const QString& buttonTitle,
                                                               std::function<void()> action, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("promptTitle"));
    m_detail = new QLabel(detail, this);
    m_detail->setObjectName(QStringLiteral("promptDetail"));
    m_detail->setWordWrap(true);
    text->addWidget(m_title);
    text->addWidget(m_detail);
    m_button = new QPushButton(buttonTitle, this);
    m_button->setObjectName(QStringLiteral("promptButton"));
    if (action) connect(m_button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    // Stretch 1 hands the spare width to the text, while the button keeps its own; its top
    // alignment holds it by the title when the detail wraps.
    row->addLayout(text, 1);
    // This 8 comes on top of the layout's own spacing, which makes 18 between text and button at
    // the standard scale.
    row->addSpacing(int(kMinimumSpacer));
    row->addWidget(m_button, 0, Qt::AlignTop);
    setTheme(AppTheme::fallback());
}

void EventEditorPermissionPromptRow::setTheme(const AppTheme& theme) {
    const AppTypography& type = theme.typography;
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setContentsMargins(int(editorPromptIndent(type)), 0, 0, 0);
    row->setSpacing(int(type.scaledBaseSize(kRowSpacing)));
    m_title->setFont(type.fontForBaseSize(11, QFont::Medium));
    m_detail->setFont(type.fontForBaseSize(10, QFont::Normal));
    // Only the detail label gets the secondary colour: its palette is copied, changed in the
    // WindowText role that QLabel draws with, and set back, leaving the other roles alone.
    QPalette secondary = m_detail->palette();
    secondary.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_detail->setPalette(secondary);
    m_button->setFont(type.fontForBaseSize(11, QFont::Normal));
}

}  // namespace orvu
