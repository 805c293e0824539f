#pragma once

#include <QtCore/QHash>
#include <QtWidgets/QStyledItemDelegate>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"
#include "orvu_Calendar/Sidebars/Kit/SearchResultRow.h"

namespace orvu {

// Paints event-search result rows in a list view, one SearchResultRowInput
// per index under kInputRole: the agenda row frame (start time, colour
// bar), then the title (size 13 medium, up to two lines, matches bold on
// the accent at 30 %, struck through when declined), the subtitle (size
// 12, secondary, up to two lines) and, for a notes match, the notes line;
// one trailing symbol (video call, else recurring). The row's fill is the
// soft tint while selected (by the input or the view), the faint tint under
// the pointer; past and declined rows draw at 55 %. Main thread only.
class SearchResultRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kInputRole = Qt::UserRole + 40;
    static constexpr double kOuterPadding = 4;  // left and right, outside the fill
    static constexpr double kInnerHorizontalPadding = 8;
    static constexpr double kInnerVerticalPadding = 4;
    static constexpr double kCornerRadius = 6;

    SearchResultRowDelegate(AgendaContext context, const AppTheme& theme, QObject* parent = nullptr);

    // A new context or theme lays the rows out anew; an equal one keeps them.
    void setContext(AgendaContext context);
    void setTheme(const AppTheme& theme);

    // The row's height at a width.
    double rowHeight(const SearchResultRowText& text, double width) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Blocks;
    struct Prepared;
    Blocks layoutBlocks(const SearchResultRowText& text, double width) const;
    // The texts and laid-out paragraphs of a row at a width, kept for the
    // rows painted and measured again (scrolling, hovering, a repaint after
    // the selection moved) until the context or the theme changes.
    std::shared_ptr<const Prepared> prepared(const SearchResultRowInput& input, double width) const;

    AgendaContext m_context;
    AppTheme m_theme;
    mutable QHash<size_t, std::shared_ptr<const Prepared>> m_prepared;
};

}  // namespace orvu
