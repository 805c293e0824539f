#include "orvu_Calendar/Popovers/EventDetailDescriptionSection.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QMimeData>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtGui/QTextList>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <cmath>

#include "OrvuCore/EventHelpers/DescriptionLinkifier.h"
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"

namespace orvu {

namespace {

constexpr double kTextBaseSize = 12;
constexpr int kToggleSpacing = 4;

// Whether `text` holds an HTML tag: "<" and a letter, "/" or "!", closed by
// ">" before the next "<". One pass.
bool holdsMarkup(QStringView text) {
    qsizetype at = text.indexOf(u'<');
    while (at >= 0 && at + 1 < text.size()) {
        const QChar next = text.at(at + 1);
        qsizetype end = at + 1;
        while (end < text.size() && text.at(end) != u'<' && text.at(end) != u'>') ++end;
        if (end < text.size() && text.at(end) == u'>' && (next.isLetter() || next == u'/' || next == u'!'))
            return true;
        at = end < text.size() && text.at(end) == u'<' ? end : text.indexOf(u'<', end);
    }
    return false;
}

// The runs the card shows. A description with anchors is linked; one
// without is shown as stored (no addresses are detected in it), except that
// markup in it is reduced to its text rather than shown as tags.
DescriptionAttributedText readRuns(const QString& description) {
    DescriptionAttributedText runs = linkifiedDescription(description);
    const bool asStored = runs.size() == 1 && !runs.front().link && runs.front().text == description;
    if (asStored && holdsMarkup(description)) {
        if (auto plain = EventDescriptionSummary::displayPlainText(description))
            return {{*plain, std::nullopt}};
    }
    return runs;
}

// Reading a long description's links is costly and a card is often opened
// again for the same event: the last few descriptions read are kept, by
// their text. Main thread only, as the card is.
DescriptionAttributedText shownRuns(const QString& description) {
    struct Read {
        QString description;
        DescriptionAttributedText runs;
    };
    static constexpr qsizetype kKept = 4;
    static QList<Read> kept;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept.at(i).description != description) continue;
        if (i > 0) kept.move(i, 0);
        return kept.front().runs;
    }
    DescriptionAttributedText runs = readRuns(description);
    kept.prepend({description, runs});
    if (kept.size() > kKept) kept.removeLast();
    return runs;
}

int ceilToInt(double value) {
    return std::isfinite(value) ? static_cast<int>(std::ceil(value)) : 0;
}

}  // namespace

EventDescriptionTextView::EventDescriptionTextView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    connect(this, &QTextBrowser::anchorClicked, this, &EventDescriptionTextView::linkActivated);
}

QVariant EventDescriptionTextView::loadResource(int, const QUrl&) {
    return {};
}

QMimeData* EventDescriptionTextView::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    const int heldEnd = document()->characterCount() - 1;
    if (!m_whole || !selection.hasSelection() || selection.selectionEnd() < heldEnd ||
        m_whole->characterCount() <= document()->characterCount())
        return QTextBrowser::createMimeDataFromSelection();
    // The held text is the whole text's beginning: the same positions.
    QTextCursor whole(const_cast<QTextDocument*>(m_whole));
    whole.setPosition(selection.selectionStart());
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment(whole);
    auto* data = new QMimeData;
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml());
    return data;
}

EventDescriptionContentView::EventDescriptionContentView(const QString& description, const AppTheme& theme,
                                                         std::function<bool(const QUrl&)> isOpenable,
                                                         bool isExpanded, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_isExpanded(isExpanded) {
    setObjectName(QStringLiteral("eventDetailDescription"));
    setAccessibleName(tr("Event description"));
    m_html = DescriptionLinkifier::escapedHtml(shownRuns(description), isOpenable);

    m_text = new EventDescriptionTextView(this);
    m_text->setObjectName(QStringLiteral("eventDetailDescriptionText"));
    const QFont font = theme.typography.fontForBaseSize(kTextBaseSize, QFont::Normal);
    m_text->setFont(font);
    m_text->document()->setDefaultFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, theme.palette.textSecondary);
    palette.setColor(QPalette::Link, theme.palette.accent);
    palette.setColor(QPalette::LinkVisited, theme.palette.accent);
    palette.setColor(QPalette::Base, Qt::transparent);
    m_text->setPalette(palette);
    // Our own style sheet only: link colour from the theme.
    m_text->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(theme.palette.accent.name(QColor::HexRgb)));
    // The text is read once, into the measured copy (made with the view's
    // settings); the view takes from it what it shows.
    m_measured = m_text->document()->clone(this);
    m_measured->setDocumentMargin(m_text->document()->documentMargin());
    m_measured->setHtml(m_html);
    m_textKey = qHash(m_html);
    connect(m_text, &EventDescriptionTextView::linkActivated, this,
            &EventDescriptionContentView::linkActivated);

    m_toggle = EventDetailRows::textButton(QString(), kTextBaseSize, QFont::Medium,
                                           theme.palette.textSecondary, theme, this);
    m_toggle->setObjectName(QStringLiteral("eventDetailDescriptionToggle"));
    m_toggle->hide();
    connect(m_toggle, &QPushButton::clicked, this, [this] { setExpanded(!m_isExpanded); });

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::Label);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    relayout(width());
}

void EventDescriptionContentView::setExpanded(bool expanded) {
    if (expanded == m_isExpanded) return;
    m_isExpanded = expanded;
    relayout(width());
    updateGeometry();
    Q_EMIT expandedChanged(expanded);
}

bool EventDescriptionContentView::isCut() const {
    return m_isCut;
}

EventDescriptionContentView::Heights EventDescriptionContentView::measure(int textWidth, bool whole) const {
    textWidth = std::max(1, textWidth);
    whole = whole || m_isExpanded;
    // Laying out a long text is the costly part: measure each width once.
    for (const MeasuredWidth& known : m_widths)
        if (known.width == textWidth && known.textKey == m_textKey && (known.heights.isWhole || !whole))
            return known.heights;
    ++m_measureCount;
    std::optional<Heights> heights = whole ? std::nullopt : measureSixLines(textWidth);
    if (!heights) heights = measureWhole(textWidth);
    MeasuredWidth* slot = nullptr;
    for (MeasuredWidth& known : m_widths)
        if (known.width == textWidth && known.textKey == m_textKey) slot = &known;
    if (!slot) {
        slot = &m_widths[size_t(m_nextWidth)];
        m_nextWidth = (m_nextWidth + 1) % kMeasuredWidths;
    }
    // The six lines measured alone are the whole layout's six lines.
    Q_ASSERT(slot->width != textWidth || slot->heights.isWhole == heights->isWhole ||
             std::abs(slot->heights.collapsed - heights->collapsed) < 0.01);
    *slot = {textWidth, m_textKey, *heights};
    return *heights;
}

EventDescriptionContentView::Heights EventDescriptionContentView::measureWhole(int textWidth) const {
    QTextDocument* document = m_measured;
    document->setTextWidth(textWidth);
    Heights heights;
    heights.isWhole = true;
    heights.full = document->size().height();
    heights.collapsed = heights.full;
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines) continue;
        const QRectF blockRect = layout->blockBoundingRect(block);
        for (int i = 0; i < lines->lineCount(); ++i) {
            ++heights.lines;
            if (heights.lines == kCollapsedLineCount) {
                const QTextLine line = lines->lineAt(i);
                heights.collapsed = blockRect.top() + line.y() + line.height();
            }
            if (heights.lines == kCollapsedLineCount + 1) {
                const QTextLine line = lines->lineAt(i);
                const int end = block.position() + line.textStart() + line.textLength();
                if (end < document->characterCount() - 1) heights.shownLength = end;
            }
        }
    }
    return heights;
}

// Our text is one block (its line breaks are line separators): its first
// seven lines are laid out as the document lays them out, without the rest.
// None when there are not seven lines, or the text is not one plain block:
// then the whole layout decides.
std::optional<EventDescriptionContentView::Heights> EventDescriptionContentView::measureSixLines(
    int textWidth) const {
    const QTextDocument* document = m_measured;
    const QTextBlock block = document->begin();
    if (document->blockCount() != 1 || !block.isValid() || block.textList()) return std::nullopt;
    const QTextBlockFormat format = block.blockFormat();
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    if (format.topMargin() != 0 || format.leftMargin() != 0 || format.rightMargin() != 0 ||
        format.textIndent() != 0 || format.indent() != 0 ||
        format.lineHeightType() != QTextBlockFormat::SingleHeight || format.nonBreakableLines() ||
        frame.margin() != 0 || frame.padding() != 0 || frame.border() != 0)
        return std::nullopt;
    QTextLayout lines(block.text(), document->defaultFont());
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(block.textDirection());
    lines.setTextOption(option);
    lines.setFormats(block.textFormats());
    lines.beginLayout();
    int y = 0;  // in 64ths of a pixel, as the document's layout steps its lines
    double collapsed = 0;
    int count = 0;
    int seventhEnd = -1;
    while (count <= kCollapsedLineCount) {
        QTextLine line = lines.createLine();
        if (!line.isValid()) break;
        line.setLeadingIncluded(true);
        line.setLineWidth(textWidth);
        line.setPosition(QPointF(0, y / 64.0));
        ++count;
        if (count == kCollapsedLineCount) collapsed = y / 64.0 + line.height();
        if (count == kCollapsedLineCount + 1) seventhEnd = line.textStart() + line.textLength();
        y += int(std::lround(line.height() * 64));
    }
    lines.endLayout();
    if (count <= kCollapsedLineCount) return std::nullopt;
    Heights heights;
    heights.collapsed = collapsed;
    if (seventhEnd < block.length() - 1) heights.shownLength = seventhEnd;
    return heights;
}

int EventDescriptionContentView::textHeight(const Heights& heights) const {
    return ceilToInt(m_isExpanded || !heights.isCut() ? heights.full : heights.collapsed);
}

int EventDescriptionContentView::heightForWidth(int width) const {
    const Heights heights = measure(width);
    const bool showsToggle = m_isExpanded || heights.isCut();
    const int height = textHeight(heights);
    return showsToggle ? height + kToggleSpacing + m_toggle->sizeHint().height() : height;
}

QSize EventDescriptionContentView::sizeHint() const {
    const int width = m_measuredWidth > 0 ? m_measuredWidth : 240;
    return {width, heightForWidth(width)};
}

void EventDescriptionContentView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout(width());
}

void EventDescriptionContentView::showText(int length) {
    const int whole = m_measured->characterCount() - 1;
    length = length < 0 ? whole : std::min(length, whole);
    if (length == m_shownLength) return;
    QTextDocument* shown = m_text->document();
    if (length > m_shownLength) {
        // The part it lacks, from the measured copy.
        QTextCursor part(m_measured);
        part.setPosition(m_shownLength);
        part.setPosition(length, QTextCursor::KeepAnchor);
        QTextCursor end(shown);
        end.movePosition(QTextCursor::End);
        end.insertFragment(QTextDocumentFragment(part));
    } else {
        QTextCursor tail(shown);
        tail.setPosition(length);
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tail.removeSelectedText();
    }
    m_shownLength = length;
    m_text->setWholeText(length < whole ? m_measured : nullptr);
}

void EventDescriptionContentView::relayout(int width) {
    if (width <= 0) width = 240;
    const Heights heights = measure(width);
    m_measuredWidth = width;
    const bool cut = heights.isCut();
    m_isCut = cut;
    // A clamped text view lays out what it holds, all of it: it holds the
    // lines it shows (and the next), the whole text once expanded.
    showText(m_isExpanded || !cut ? -1 : heights.shownLength);
    const int height = textHeight(heights);
    m_shownHeight = height;
    m_text->setGeometry(0, 0, width, height);
    m_text->verticalScrollBar()->setValue(0);
    const bool showsToggle = m_isExpanded || cut;
    m_toggle->setText(m_isExpanded ? tr("Show less") : tr("Show more"));
    m_toggle->adjustSize();
    m_toggle->setVisible(showsToggle);
    if (showsToggle) m_toggle->move(0, height + kToggleSpacing);
    // The layouts above cache heights by width: tell them when ours changed.
    const int needed = showsToggle ? height + kToggleSpacing + m_toggle->sizeHint().height() : height;
    if (needed != this->height()) updateGeometry();
}

}  // namespace orvu
