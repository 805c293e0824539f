#include "OrvuIntents/SnippetViews/StatusSnippet.h"

#include <algorithm>

#include "OrvuIntents/SnippetViews/SnippetFont.h"

namespace orvu {

double StatusSnippet::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    const double left = origin.x() + SnippetContainer::kHorizontalPadding;
    const double inner = width - 2 * SnippetContainer::kHorizontalPadding;
    double y = origin.y() + SnippetContainer::kVerticalPadding;

    const QFont message = SnippetFonts::font(SnippetFont::message);
    const double iconSize = SnippetFonts::pointSize(SnippetFont::icon);
    const double firstLine = SnippetCanvas::lineHeight(message);
    canvas.drawSymbol(content.systemImage, iconSize, QPointF(left, y + (firstLine - iconSize) / 2),
                      canvas.style().secondary());
    const double textLeft = left + iconSize + 8;
    const double height = canvas.drawWrapped(message, canvas.style().secondary(), QPointF(textLeft, y),
                                             inner - (textLeft - left), content.message, 0);
    y += std::max(height, iconSize);

    if (content.showsActions) {
        y += 8;
        const QString label = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Open Orvu"));
        const QSizeF size = SnippetCanvas::borderedButtonSize(label);
        const QRectF rect = canvas.borderedButton(label, QPointF(left + inner - size.width(), y));
        canvas.addButton({SnippetAction::openOrvu, rect, QUrl()});
        y += rect.height();
    }
    return y + SnippetContainer::kVerticalPadding - origin.y();
}

}  // namespace orvu
