/*
 * Builds the head of a settings pane from a hand-painted symbol, a QLabel title and a hand-painted
 * description of at most two lines. The two painted parts are private widgets that take their
 * colours from the palette at paint time, and they leave the decisions to the class's static
 * functions: gradientStops() picks the icon's colours and descriptionLines() wraps the text. Both
 * statics work from their arguments alone, so they can be called without a widget. The description
 * remembers its wrapped lines by width, because layout and painting ask for them repeatedly.
 */
#include "orvu_Calendar/Settings/SettingsSectionHeader.h"

#include <QtCore/QHash>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

namespace {

constexpr double kDarkEndOpacity = 0.58;
constexpr double kLightEndOpacity = 0.72;
const QColor kOrange(255, 149, 0);

// QColor::lightness() runs from 0 to 255, so a window colour of lightness 127 counts as dark and
// one of 128 as light.
ColorScheme schemeOf(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}

// The symbol's silhouette filled with the header's gradient.
class HeaderIcon : public QWidget {
public:
    HeaderIcon(QString symbol, QWidget* parent) : QWidget(parent), m_symbol(std::move(symbol)) {
        setFixedSize(SettingsSectionHeader::kIconFrame, SettingsSectionHeader::kIconFrame);
        setAccessibleName(QString());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double scale = devicePixelRatioF();
        const auto bitmap = SymbolRenderer::render(m_symbol, SettingsSectionHeader::kIconPointSize, scale);
        if (!bitmap) return;
        QImage glyph = SymbolRenderer::tinted(*bitmap, Qt::black);
        // The image counts device pixels while the widget counts points: a glyph 46 pixels wide at
        // ratio 2 is 23 points wide and starts at (32 - 23) / 2 = 4.5.
        const QSizeF size = QSizeF(glyph.size()) / glyph.devicePixelRatio();
        const QPointF origin((width() - size.width()) / 2, (height() - size.height()) / 2);
        const auto [start, end] = SettingsSectionHeader::gradientStops(
            m_symbol, palette().color(QPalette::Highlight), schemeOf(palette()));
        {
            // SourceIn keeps the alpha already in the image and replaces its colour, so the
            // gradient shows only where the symbol has ink and the black tint never reaches the
            // screen. The enclosing block ends this painter before the image is drawn on the
            // widget.
            QPainter fill(&glyph);
            fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QLinearGradient gradient(QPointF(0, 0), QPointF(size.width(), size.height()));
            gradient.setColorAt(0, start);
            gradient.setColorAt(1, end);
            fill.fillRect(QRectF(QPointF(0, 0), size), gradient);
        }
        painter.drawImage(origin, glyph);
    }

private:
    QString m_symbol;
};

// The description, cut after its second line.
class HeaderDescription : public QWidget {
public:
    HeaderDescription(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
        setFont(AppTypography::standard().font(SettingsSectionHeader::kDescriptionSize, QFont::Normal));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The height depends on the width, since a narrow header may need two lines where a wide
        // one needs one.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAccessibleName(m_text);
    }

    const QString& text() const { return m_text; }
    // Laid out once for each width the layout asks of (the size hint, the
    // height for the shown width, the paint) until the font changes.
    QStringList lines(int width) const {
        if (const auto found = m_lines.constFind(width); found != m_lines.constEnd()) return *found;
        // Dragging a window edge can ask for many widths. With eight held, all are dropped before
        // the next is added, so the store never grows past eight.
        if (m_lines.size() >= kRememberedWidths) m_lines.clear();
        return *m_lines.insert(width, SettingsSectionHeader::descriptionLines(m_text, font(), width));
    }

    bool hasHeightForWidth() const override { return true; }
    // Rounded up so that the last line is not clipped: two lines of 13.2 give 26.4 and so a height
    // of 27. An empty description has no lines and takes no height.
    int heightForWidth(int width) const override {
        return static_cast<int>(std::ceil(lines(width).size() * QFontMetricsF(font()).lineSpacing()));
    }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    // The width may shrink to nothing, but the height is still worked out for 200 points, because
    // a width of 0 yields no lines and therefore no height.
    QSize minimumSizeHint() const override { return {0, heightForWidth(200)}; }

protected:
    void changeEvent(QEvent* event) override {
        // Line breaks and the ellipsis depend on the font, so lines wrapped with the old one no
        // longer fit.
        if (event->type() == QEvent::FontChange) m_lines.clear();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const QFontMetricsF metrics(font());
        // drawText() with a point places the baseline there, so the first line starts one ascent
        // below the top edge.
        double y = metrics.ascent();
        for (const QString& line : lines(width())) {
            painter.drawText(QPointF(0, y), line);
            y += metrics.lineSpacing();
        }
    }

private:
    static constexpr qsizetype kRememberedWidths = 8;

    QString m_text;
    mutable QHash<int, QStringList> m_lines;  // by width
};

}  // namespace

SettingsSectionHeader::SettingsSectionHeader(const QString& title, const QString& description,
                                             const QString& systemImage, QWidget* parent)
    : QWidget(parent), m_systemImage(systemImage) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 4, 2, 4);
    row->setSpacing(kSpacing);
    auto* icon = new HeaderIcon(systemImage, this);
    // A symbol the bundled set lacks leaves no empty square.
    icon->setVisible(SymbolRenderer::render(systemImage, kIconPointSize, 1.0).has_value());
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("settingsHeaderTitle"));
    m_title->setFont(AppTypography::standard().font(kTitleSize, QFont::DemiBold));
    texts->addWidget(m_title);
    auto* shown = new HeaderDescription(description, this);
    shown->setObjectName(QStringLiteral("settingsHeaderDescription"));
    // Held as a plain QWidget because HeaderDescription is private to this source. description()
    // and shownDescriptionLines() cast it back unchecked, so nothing but a HeaderDescription may
    // be stored here.
    m_description = shown;
    texts->addWidget(shown);
    row->addLayout(texts, 1);
}

QString SettingsSectionHeader::title() const {
    return m_title->text();
}

QString SettingsSectionHeader::description() const {
    return static_cast<HeaderDescription*>(m_description)->text();
}

std::pair<QColor, QColor> SettingsSectionHeader::gradientStops(const QString& systemImage,
                                                               const QColor& accent, ColorScheme scheme) {
    const QColor base = systemImage == QLatin1String("sidebar.trailing") ? kOrange : accent;
    QColor end = base;
    // Scales the base colour's own alpha instead of replacing it: an accent at alpha 0.5 ends at
    // 0.5 * 0.58 = 0.29 on dark.
    end.setAlphaF(base.alphaF() * (scheme == ColorScheme::dark ? kDarkEndOpacity : kLightEndOpacity));
    return {base, end};
}

QStringList SettingsSectionHeader::descriptionLines(const QString& text, const QFont& font, double width) {
    // Written as a negated comparison so that a NaN width is turned away together with zero and
    // negative ones.
    if (text.isEmpty() || !(width > 0)) return {};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's start and length are read, because it decides
        // where the line breaks and where the next one begins.
        line.setLineWidth(width);
        // With a limit of 2 this holds once one line is stored. A remainder that fits comes back
        // from elidedText() unchanged, so the ellipsis appears only when text is cut.
        if (lines.size() == kDescriptionLineLimit - 1) {
            // The last line shown takes the rest, cut to the width.
            const QString rest = text.mid(line.textStart()).simplified();
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QStringList SettingsSectionHeader::shownDescriptionLines() const {
    return static_cast<HeaderDescription*>(m_description)->lines(m_description->width());
}

}  // namespace orvu
