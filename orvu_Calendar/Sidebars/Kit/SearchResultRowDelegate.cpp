/*
 * Turns a search input into a measured and painted row. Measuring and painting both go through
 * prepared(), which computes the row's texts, lays out its paragraphs for one width and caches the
 * result, so a row is painted with the line breaks it was measured with. layoutBlocks() decides
 * widths and heights, and paint() walks down the row by the same steps, so a change to spacing in
 * one needs the same change in the other. The context and theme shape the cached rows without
 * being part of the cache key, which is why their setters empty the cache.
 */
#include "orvu_Calendar/Sidebars/Kit/SearchResultRowDelegate.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QAbstractItemView>
#include <cmath>
#include <memory>

#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaRowFrame.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

constexpr double kTitleSize = 13;
constexpr double kSubtitleSize = 12;
constexpr double kSymbolSize = 10;
constexpr double kContentSpacing = 4;
constexpr double kLineSpacing = 1;
constexpr int kMaxLines = 2;

// The ranges are copied without a check against the text, so they must already count UTF-16 code
// units of the very string they are laid out with.
QList<QTextLayout::FormatRange> highlightFormats(const QList<Utf16Range>& highlights, const AppTheme& theme) {
    QList<QTextLayout::FormatRange> formats;
    QColor fill = theme.palette.accent;
    fill.setAlphaF(0.3f);
    for (const Utf16Range& range : highlights) {
        QTextLayout::FormatRange format;
        format.start = range.start;
        format.length = range.length;
        format.format.setFontWeight(QFont::Bold);
        format.format.setBackground(fill);
        formats.append(format);
    }
    return formats;
}

// One paragraph laid out to a width, at most two lines.
struct TextBlock {
    // QTextLayout cannot be copied; the shared pointer lets a block be returned and stored by
    // value.
    std::shared_ptr<QTextLayout> layout;
    double height = 0;

    static TextBlock make(const QString& text, const QFont& font,
                          const QList<QTextLayout::FormatRange>& formats, double width) {
        TextBlock block;
        block.layout = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        block.layout->setTextOption(option);
        // The formats go in before any line is made, because bold glyphs are wider and change
        // where lines break.
        block.layout->setFormats(formats);
        block.layout->beginLayout();
        double y = 0;
        // Text beyond the second line gets no line at all, so it is neither measured nor drawn,
        // and no ellipsis marks the cut.
        for (int lines = 0; lines < kMaxLines; ++lines) {
            QTextLine line = block.layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(std::max(1.0, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        block.layout->endLayout();
        // An empty text can still yield a line with the font's height. Reporting 0 lets callers
        // leave out the block together with the spacing above it.
        block.height = text.isEmpty() ? 0 : y;
        return block;
    }
};

}  // namespace

// The laid-out paragraphs and the measures paint() needs to place them. contentHeight leaves out
// the inner vertical padding, which the callers add.
struct SearchResultRowDelegate::Blocks {
    TextBlock title;
    TextBlock subtitle;
    std::optional<TextBlock> notes;
    double titleLeft = 0;  // after the focus symbol
    double contentHeight = 0;
};

// A cache entry. The input and width are kept beside the results because the cache key is just
// their hash, and a hit has to be confirmed against the real values.
struct SearchResultRowDelegate::Prepared {
    SearchResultRowInput input;
    double width = 0;
    SearchResultRowText text;
    Blocks blocks;
};

SearchResultRowDelegate::SearchResultRowDelegate(AgendaContext context, const AppTheme& theme,
                                                 QObject* parent)
    : QStyledItemDelegate(parent), m_context(std::move(context)), m_theme(theme) {}

// An equal context returns early and so keeps the cached rows. The cache must go on a real change,
// since time labels and the time column depend on the context.
void SearchResultRowDelegate::setContext(AgendaContext context) {
    if (context == m_context) return;
    m_context = std::move(context);
    m_prepared.clear();
}

void SearchResultRowDelegate::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    m_prepared.clear();
}

// Returns the cached row if its width and input really match. On a hash collision the row is built
// anew and takes the other's place under that key. The shared pointer keeps a row alive for its
// caller even if the cache is emptied meanwhile.
std::shared_ptr<const SearchResultRowDelegate::Prepared> SearchResultRowDelegate::prepared(
    const SearchResultRowInput& input, double width) const {
    // A list shows a few dozen rows; a bound keeps a long session's worth small.
    constexpr qsizetype kKeptRows = 512;
    const size_t key = qHashMulti(qHash(input), width);
    if (const auto found = m_prepared.constFind(key); found != m_prepared.constEnd()) {
        // Comparing the widths exactly works because they come from whole-pixel rectangles or the
        // fixed 280.
        if ((*found)->width == width && (*found)->input == input) return *found;
    }
    auto made = std::make_shared<Prepared>();
    made->input = input;
    made->width = width;
    made->text = SearchResultRowText::make(input, m_context);
    made->blocks = layoutBlocks(made->text, width);
    // The whole cache is dropped when full, rather than single entries; rows still in use are
    // rebuilt at their next measuring or painting.
    if (m_prepared.size() >= kKeptRows) m_prepared.clear();
    m_prepared.insert(key, made);
    return made;
}

// Works out the text width left in the row, lays out each paragraph in it and adds up the height.
// Uses the current context and theme but not the cache, so prepared() can call it to fill an
// entry.
SearchResultRowDelegate::Blocks SearchResultRowDelegate::layoutBlocks(const SearchResultRowText& text,
                                                                      double width) const {
    const AppTypography& type = m_theme.typography;
    // A dummy rectangle starting at x 0 makes content.left() the plain offset of the content from
    // the inner edge, used here for any row width.
    const double frameContentLeft =
        AgendaRowFrame::layout(QRectF(0, 0, 1000, 1),
                               agendaTimeColumnWidth(m_context.timeMode, type.textScale))
            .content.left();
    const double symbol = text.trailingSymbol == SearchResultRowText::Symbol::none
                              ? 0.0
                              : type.scaled(kSymbolSize) + kContentSpacing;
    // At a width of 280 the paddings take 8 and 16, leaving 256 before the frame offset and the
    // trailing symbol come off. The symbol's space is taken from all paragraphs, not just the
    // title, and the floor of 1 keeps very narrow rows valid.
    const double textWidth =
        std::max(1.0, width - 2 * kOuterPadding - 2 * kInnerHorizontalPadding - frameContentLeft - symbol);

    Blocks blocks;
    blocks.titleLeft = text.showsFocusSymbol ? type.scaled(kSymbolSize) + kContentSpacing : 0.0;
    QFont titleFont = type.paintFont(kTitleSize, QFont::Medium);
    titleFont.setStrikeOut(text.isTitleStruckOut);
    // The focus symbol narrows the title alone, and both title lines start after it.
    blocks.title = TextBlock::make(text.title, titleFont, highlightFormats(text.titleHighlights, m_theme),
                                   textWidth - blocks.titleLeft);
    const QFont subtitleFont = type.paintFont(kSubtitleSize, QFont::Normal);
    blocks.subtitle = TextBlock::make(text.subtitle, subtitleFont,
                                      highlightFormats(text.subtitleHighlights, m_theme), textWidth);
    // An empty title still holds one line's height, so the row does not collapse. paint() repeats
    // this maximum to find where the subtitle starts.
    double height = std::max(blocks.title.height, QFontMetricsF(titleFont).height());
    if (blocks.subtitle.height > 0) height += kLineSpacing + blocks.subtitle.height;
    if (text.notesLine) {
        blocks.notes = TextBlock::make(*text.notesLine, subtitleFont,
                                       highlightFormats(text.notesHighlights, m_theme), textWidth);
        height += kLineSpacing + blocks.notes->height;
    }
    blocks.contentHeight = height;
    return blocks;
}

// Lays the text out afresh on each call: without the input there is nothing to look up in the
// cache. The height formula must stay the same as in sizeHint().
double SearchResultRowDelegate::rowHeight(const SearchResultRowText& text, double width) const {
    return std::ceil(layoutBlocks(text, width).contentHeight + 2 * kInnerVerticalPadding);
}

QSize SearchResultRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant value = index.data(kInputRole);
    if (!value.canConvert<SearchResultRowInput>()) return QStyledItemDelegate::sizeHint(option, index);
    // A view may ask for a size before the option has a rectangle; 280 then stands in, and the row
    // is cached under that width.
    const double width = option.rect.width() > 0 ? option.rect.width() : 280;
    const auto row = prepared(value.value<SearchResultRowInput>(), width);
    return {static_cast<int>(width),
            static_cast<int>(std::ceil(row->blocks.contentHeight + 2 * kInnerVerticalPadding))};
}

// Draws from the back forwards: fill, frame, then the texts and symbols. Indexes without a search
// input are left to the base class.
void SearchResultRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QVariant value = index.data(kInputRole);
    if (!value.canConvert<SearchResultRowInput>()) return QStyledItemDelegate::paint(painter, option, index);
    const SearchResultRowInput input = value.value<SearchResultRowInput>();
    const auto row = prepared(input, option.rect.width());
    const SearchResultRowText& text = row->text;
    const Blocks& blocks = row->blocks;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Multiplying keeps an opacity the painter already had. It covers the fill too, so a selected
    // past row shows its tint at 55 % as well.
    painter->setOpacity(painter->opacity() * text.opacity);
    const QRectF fillRect = QRectF(option.rect).adjusted(kOuterPadding, 0, -kOuterPadding, 0);
    const bool selected = input.isSelected || option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (selected || hovered) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(selected ? SidebarTints::softFill(m_theme) : SidebarTints::faintFill(m_theme));
        painter->drawRoundedRect(fillRect, kCornerRadius, kCornerRadius);
    }

    // These insets, 4 and 8 on either side, are the 24 points layoutBlocks() subtracts; if they
    // differ, text runs under the trailing symbol or stops short of it.
    const QRectF inner = fillRect.adjusted(kInnerHorizontalPadding, kInnerVerticalPadding,
                                           -kInnerHorizontalPadding, -kInnerVerticalPadding);
    const AgendaRowFrame frame{text.timeLabel, text.isTimeEmphasised, text.barColor, text.isBarDashed};
    frame.paint(*painter, inner, m_context, m_theme);
    // Uses the same time column width as layoutBlocks(), so the text begins at the offset it was
    // measured for.
    const QRectF content =
        AgendaRowFrame::layout(inner, agendaTimeColumnWidth(m_context.timeMode, m_theme.typography.textScale))
            .content;

    const double symbolSide = m_theme.typography.scaled(kSymbolSize);
    double y = content.top();
    if (text.showsFocusSymbol)
        symbolIcon(QStringLiteral("moon.fill"), symbolSide, focusAccentColor())
            .paint(painter, QRectF(content.left(), y + 3, symbolSide, symbolSide).toAlignedRect());
    // The highlight formats set no text colour, so matched and unmatched characters alike take the
    // pen's.
    painter->setPen(m_theme.palette.textPrimary);
    blocks.title.layout->draw(painter, QPointF(content.left() + blocks.titleLeft, y));
    // Must equal the title's share of contentHeight, including the one-line minimum for an empty
    // title.
    y += std::max(blocks.title.height, QFontMetricsF(blocks.title.layout->font()).height());
    painter->setPen(m_theme.palette.textSecondary);
    if (blocks.subtitle.height > 0) {
        y += kLineSpacing;
        blocks.subtitle.layout->draw(painter, QPointF(content.left(), y));
        y += blocks.subtitle.height;
    }
    if (blocks.notes) {
        y += kLineSpacing;
        blocks.notes->layout->draw(painter, QPointF(content.left(), y));
    }
    // Drawn in the strip at the right that layoutBlocks() kept free, level with the title's first
    // line.
    if (text.trailingSymbol != SearchResultRowText::Symbol::none) {
        const QString name = text.trailingSymbol == SearchResultRowText::Symbol::video
                                 ? QStringLiteral("video.fill")
                                 : QStringLiteral("repeat");
        symbolIcon(name, symbolSide, m_theme.palette.textSecondary)
            .paint(painter, QRectF(content.right() - symbolSide, content.top() + 3, symbolSide, symbolSide)
                                .toAlignedRect());
    }
    painter->restore();
}

}  // namespace orvu
