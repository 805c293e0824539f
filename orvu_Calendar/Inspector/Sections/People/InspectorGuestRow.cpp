/*
 * Builds one guest row: avatar, name with an optional answer line, and a trailing answer glyph
 * that gives way to a remove button under the pointer. Everything is laid out once in the
 * constructor from the guest and theme passed in; later only the glyph and the button swap.
 * Removal is left to the callback, and without one no button is made and hovering changes nothing.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestRow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "orvu_Calendar/Shared/AttendeeAvatar.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

QIcon glyphIcon(InspectorGuest::Glyph glyph, const AppTheme& theme) {
    // The switch has no default and falls out to the question mark, so a compiler that checks enum
    // switches can point out a newly added glyph.
    switch (glyph) {
        case InspectorGuest::Glyph::checkmark:
            return symbolIcon(u"checkmark", 11, theme.palette.success);
        case InspectorGuest::Glyph::xmark:
            return symbolIcon(u"xmark", 11, theme.palette.danger);
        case InspectorGuest::Glyph::questionmark:
            break;
    }
    return symbolIcon(u"questionmark.circle", 11, theme.palette.textSecondary);
}

}  // namespace

QSize InspectorGuestRow::minimumSizeHint() const {
    QSize size = QWidget::minimumSizeHint();
    // Only raises the layout's own height: 24 becomes 30, while 41 for two lines of text stays 41.
    size.setHeight(std::max(size.height(), kMinimumHeight));
    return size;
}

InspectorGuestRow::InspectorGuestRow(InspectorGuest guest, std::function<void()> onRemove,
                                     const AppTheme& theme, std::shared_ptr<AttendeePhotoSources> photos,
                                     QWidget* parent)
    : QWidget(parent), m_guest(std::move(guest)), m_onRemove(std::move(onRemove)) {
    setObjectName(QStringLiteral("inspectorGuestRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(
        new AttendeeAvatarView(m_guest.attendee, kAvatarSize, false, false, std::move(photos), this));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("inspectorGuestName"));
    // Names come from other people's invitations. Plain text keeps a QLabel from reading one that
    // looks like HTML as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setFont(theme.typography.font(13, QFont::Normal));
    // The font must be set before this line, because the cut at 200 pixels is measured with the
    // label's own metrics. The tool tip keeps the whole name.
    name->setText(name->fontMetrics().elidedText(m_guest.name, Qt::ElideRight, 200));
    name->setToolTip(m_guest.name);
    name->setMinimumWidth(0);
    // With the width ignored, a long name cannot widen the row or the inspector around it; the
    // label takes what the layout gives.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(name);
    // A guest who accepted has no answer line, so the name stands alone beside the avatar.
    if (const auto status = m_guest.statusText()) {
        auto* line = new QLabel(*status, this);
        line->setObjectName(QStringLiteral("inspectorGuestStatus"));
        line->setFont(theme.typography.font(11, QFont::Normal));
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
        line->setPalette(palette);
        texts->addWidget(line);
    }
    row->addLayout(texts, 1);

    m_glyph = new QLabel(this);
    m_glyph->setObjectName(QStringLiteral("inspectorGuestGlyph"));
    m_glyph->setPixmap(glyphIcon(m_guest.responseGlyph(), theme).pixmap(12, 12));
    row->addWidget(m_glyph);
    if (m_onRemove) {
        m_remove = new QToolButton(this);
        m_remove->setObjectName(QStringLiteral("inspectorGuestRemove"));
        m_remove->setAutoRaise(true);
        m_remove->setIcon(symbolIcon(u"minus.circle", 12, theme.palette.textSecondary));
        m_remove->setAccessibleName(tr("Remove %1").arg(m_guest.attendee.email()));
        m_remove->setToolTip(m_remove->accessibleName());
        m_remove->hide();
        connect(m_remove, &QToolButton::clicked, this, [this] {
            // The removal may rebuild the list and delete this row: copy first.
            const auto action = m_onRemove;
            action();
        });
        row->addWidget(m_remove);
    }
}

void InspectorGuestRow::setHovered(bool hovered) {
    // Without a remove button the glyph must stay, or hovering would leave the trailing edge
    // empty.
    if (!m_remove) return;
    m_remove->setVisible(hovered);
    m_glyph->setVisible(!hovered);
}

void InspectorGuestRow::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void InspectorGuestRow::leaveEvent(QEvent* event) {
    // Qt sends the row no leave event when the pointer moves onto one of its children, so the
    // remove button stays visible while it is being reached and clicked.
    setHovered(false);
    QWidget::leaveEvent(event);
}

}  // namespace orvu
