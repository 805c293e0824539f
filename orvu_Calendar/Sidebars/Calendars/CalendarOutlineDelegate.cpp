/*
 * Draws the outline's headers and calendar rows and supplies the line edit for renames. The static
 * rectangle helpers are the one source of row geometry, so painting and the editor's placement
 * agree on where the title ends. Row content comes from the model's roles, colours and fonts from
 * the stored theme, and the hover and editing states from the view. A rename runs from
 * createEditor through setEditorData to setModelData, which passes the text to the model.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDelegate.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLineEdit>

#include "OrvuUI/Theme/AppThemePalette.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {

namespace {

// Scales the alpha the colour already has: 0.5 with a factor of 0.7 becomes 0.35.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

}  // namespace

CalendarOutlineDelegate::CheckboxLook CalendarOutlineDelegate::checkboxLook(const QColor& fill) {
    const QColor srgb = fill.toRgb();
    const double red = srgb.redF(), green = srgb.greenF(), blue = srgb.blueF();
    const double luminance = AppThemePalette::relativeLuminance(red, green, blue);
    CheckboxLook look;
    // Both bounds are strict, so a luminance of exactly 0.6 or 0.04 gets no outline. White, at 1,
    // and black, at 0, both get one.
    look.outlined = luminance > 0.6 || luminance < 0.04;
    look.check = AppThemePalette::prefersDarkOnAccent(red, green, blue) ? QColor::fromRgbF(0.1, 0.1, 0.1)
                                                                        : QColor(Qt::white);
    return look;
}

// In a 32-pixel row at the origin the box starts at x 7, y 8. Dividing by 2.0 keeps the half pixel
// of an odd height.
QRectF CalendarOutlineDelegate::checkboxRect(const QRect& row) {
    const double top = row.top() + (row.height() - kCheckboxSize) / 2.0;
    return QRectF(row.left() + kCheckboxLeading, top, kCheckboxSize, kCheckboxSize);
}

// QRect::right() is one less than the true edge, hence the + 1. A row 200 wide at x 0 gives 199 +
// 1 - 4 - 20 = 176, so the button spans 176 to 196.
QRect CalendarOutlineDelegate::addButtonRect(const QRect& row) {
    return QRect(row.right() + 1 - kAddButtonTrailing - kAddButtonSize,
                 row.top() + (row.height() - kAddButtonSize) / 2, kAddButtonSize, kAddButtonSize);
}

// The view is also the QObject parent, so it owns the delegate. A fallback theme serves until
// setTheme is called.
CalendarOutlineDelegate::CalendarOutlineDelegate(CalendarOutlineView* view)
    : QStyledItemDelegate(view), m_view(view), m_theme(AppTheme::fallback()) {}

// Only stores the theme; no repaint is requested here.
void CalendarOutlineDelegate::setTheme(const AppTheme& theme) {
    m_theme = theme;
}

QFont CalendarOutlineDelegate::rowFont(bool selected) const {
    return m_theme.typography.font(13, selected ? QFont::DemiBold : QFont::Normal);
}

QFont CalendarOutlineDelegate::groupFont() const {
    return m_theme.typography.font(12, QFont::Medium);
}

QColor CalendarOutlineDelegate::tertiaryColor() const {
    return withAlpha(m_theme.palette.textSecondary, 0.7);
}

// The height is fixed whatever the row holds; 200 stands in when the option carries no width yet.
QSize CalendarOutlineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width() > 0 ? option.rect.width() : 200, kRowHeight);
}

void CalendarOutlineDelegate::paintCheckbox(QPainter& painter, const QRectF& square, bool on,
                                            const QColor& tint) const {
    // Half a pixel inward puts the one-pixel outline on pixel centres, so it stays crisp under
    // antialiasing.
    const QRectF box = square.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 4, 4);
    if (!on) {
        painter.setPen(QPen(tertiaryColor(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        return;
    }
    // A row without a valid tint takes the theme's accent. An unchecked box has returned above and
    // shows no tint.
    const QColor fill = tint.isValid() ? tint : m_theme.palette.accent;
    painter.fillPath(outline, fill);
    const CheckboxLook look = checkboxLook(fill);
    if (look.outlined) {
        painter.setPen(QPen(tertiaryColor(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    QPainterPath check;
    const double middle = box.center().y();
    // For a square at x 7, y 8 the inset box runs from 7.5 to 22.5 with its middle at 16, so the
    // tick goes through (11, 16), (14, 19.5) and (19, 12.5).
    check.moveTo(box.left() + 3.5, middle);
    check.lineTo(box.left() + 6.5, middle + 3.5);
    check.lineTo(box.right() - 3.5, middle - 3.5);
    painter.setPen(QPen(look.check, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
}

void CalendarOutlineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Paired with a restore on both ways out, the header's early return included, so pens and
    // fonts do not leak into the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect rect = option.rect;
    const bool isGroup = index.data(CalendarOutlineModel::IsGroupRole).toBool();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const QRectF pill = QRectF(rect).adjusted(4, 1, -4, -1);
    // Selection wins over hover. Headers get no hover pill, but a selected header still gets the
    // selection one.
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(withAlpha(m_theme.palette.textPrimary, 0.10));
        painter->drawRoundedRect(pill, 6, 6);
    } else if (hovered && !isGroup) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(withAlpha(m_theme.palette.textPrimary, 0.08));
        painter->drawRoundedRect(pill, 6, 6);
    }

    const QRect add = addButtonRect(rect);
    if (isGroup) {
        painter->setFont(groupFont());
        painter->setPen(tertiaryColor());
        const bool hasAdd = index.data(CalendarOutlineModel::HasAddActionRole).toBool();
        // The title stops 4 pixels before the button's place even when there is no button, so
        // titles elide at the same edge. In a row 200 wide that leaves 176 - 4 - 5 = 167.
        const QRect text(rect.left() + kHeaderLeading, rect.top(),
                         add.left() - 4 - (rect.left() + kHeaderLeading), rect.height());
        painter->drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        if (hasAdd) {
            // State_MouseOver covers the whole row, so the view is asked whether the pointer is
            // over the button itself.
            const bool overButton = m_view && m_view->isHoveringAddButton(index);
            const QColor color = overButton ? m_theme.palette.textPrimary : tertiaryColor();
            painter->setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
            const QPointF center = QRectF(add).center();
            painter->drawLine(center + QPointF(-4.5, 0), center + QPointF(4.5, 0));
            painter->drawLine(center + QPointF(0, -4.5), center + QPointF(0, 4.5));
        }
        painter->restore();
        return;
    }

    const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    paintCheckbox(*painter, checkboxRect(rect), on,
                  index.data(CalendarOutlineModel::TintRole).value<QColor>());
    // During a rename the line edit shows the text, and painting the title as well would put a
    // second copy beneath it.
    const bool editing = m_view && m_view->isEditing(index);
    if (!editing) {
        painter->setFont(rowFont(selected));
        painter->setPen(m_theme.palette.textPrimary);
        const QRect text(rect.left() + kTitleLeading, rect.top(),
                         add.left() - 4 - (rect.left() + kTitleLeading), rect.height());
        painter->drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    }
    painter->restore();
}

QWidget* CalendarOutlineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("calendarRenameField"));
    editor->setFrame(false);
    // The normal weight is used even though a selected row's title is painted semibold.
    editor->setFont(rowFont(false));
    return editor;
}

void CalendarOutlineDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Later updates of the row leave the text being typed alone.
    if (editor->property("orvuFilled").toBool()) return;
    // The cast holds because createEditor makes nothing but QLineEdit.
    auto* field = static_cast<QLineEdit*>(editor);
    field->setText(index.data(Qt::EditRole).toString());
    field->selectAll();
    // Marks the first fill as done; this is what the check at the top reads on later calls.
    editor->setProperty("orvuFilled", true);
}

// The text is passed on as typed, neither trimmed nor checked for being empty; the model's setData
// decides what becomes of it.
void CalendarOutlineDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void CalendarOutlineDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const {
    const QRect rect = option.rect;
    // Starts 2 pixels left of the painted title and ends at the same right edge. A 200 by 32 row
    // at the origin gives x 29, y 5, width 143 and height 22.
    editor->setGeometry(rect.left() + kTitleLeading - 2, rect.top() + 5,
                        addButtonRect(rect).left() - 4 - (rect.left() + kTitleLeading - 2),
                        rect.height() - 10);
}

}  // namespace orvu
