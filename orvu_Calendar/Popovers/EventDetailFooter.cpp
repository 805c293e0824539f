#include "orvu_Calendar/Popovers/EventDetailFooter.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "orvu_Calendar/Popovers/EventDetailResponseRow.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// A thin rule with 8 points above and below it.
QWidget* makeDivider(QWidget* parent, QList<QWidget*>& dividers) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* line = new QFrame(box);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    layout->addWidget(line);
    dividers.append(line);
    return box;
}

QToolButton* makeButton(QWidget* parent, const char* objectName) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// "ellipsis.circle": a ring with three dots, drawn at twice the size.
QIcon moreIcon(double pointSize, const QColor& color) {
    const int side = int(std::ceil(pointSize));
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(0, 0, side, side).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.setPen(QPen(color, 1.2));
    painter.drawEllipse(ring);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double radius = side / 14.0;
    for (const double dx : {-0.25, 0.0, 0.25})
        painter.drawEllipse(ring.center() + QPointF(dx * side, 0), radius, radius);
    return QIcon(pixmap);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

}  // namespace

QPixmap eventDetailDotPixmap(const QColor& color, int side) {
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, side, side));
    return pixmap;
}

EventDetailFooter::EventDetailFooter(const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme) {
    setObjectName(QStringLiteral("eventDetailFooter"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_calendarSection = new QWidget(this);
    {
        auto* section = new QVBoxLayout(m_calendarSection);
        section->setContentsMargins(0, 0, 0, 6);
        section->setSpacing(0);
        section->addWidget(makeDivider(m_calendarSection, m_dividers));
        auto* row = new QWidget(m_calendarSection);
        row->setObjectName(QStringLiteral("eventDetailCalendarRow"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        m_calendarIcon = new QLabel(row);
        m_calendarIcon->setAlignment(Qt::AlignCenter);
        rowLayout->addWidget(m_calendarIcon);
        auto* label = new QHBoxLayout;
        label->setSpacing(6);
        m_calendarDot = new QLabel(row);
        m_calendarName = new QLabel(row);
        m_calendarName->setObjectName(QStringLiteral("eventDetailCalendarName"));
        m_calendarName->setTextFormat(Qt::PlainText);
        label->addWidget(m_calendarDot);
        label->addWidget(m_calendarName, 1);
        rowLayout->addLayout(label, 1);
        section->addWidget(row);
    }
    column->addWidget(m_calendarSection);

    m_responseSection = new QWidget(this);
    {
        auto* section = new QVBoxLayout(m_responseSection);
        section->setContentsMargins(0, 0, 0, 6);
        section->setSpacing(0);
        section->addWidget(makeDivider(m_responseSection, m_dividers));
        m_responseRow = new EventDetailResponseRow(theme, m_responseSection);
        connect(m_responseRow, &EventDetailResponseRow::responseChosen, this, &EventDetailFooter::responseChosen);
        section->addWidget(m_responseRow);
    }
    column->addWidget(m_responseSection);

    column->addWidget(makeDivider(this, m_dividers));
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(2);
    m_edit = makeButton(this, "eventDetailEdit");
    m_edit->setText(tr("Edit"));
    m_edit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_duplicate = makeButton(this, "eventDetailDuplicate");
    m_duplicate->setToolTip(tr("Duplicate"));
    m_duplicate->setAccessibleName(tr("Duplicate"));
    m_copyLink = makeButton(this, "eventDetailCopyLink");
    m_copyLink->setToolTip(tr("Copy link"));
    m_copyLink->setAccessibleName(tr("Copy link"));
    m_more = makeButton(this, "eventDetailMore");
    m_more->setToolTip(tr("More"));
    m_more->setAccessibleName(tr("More"));
    m_delete = makeButton(this, "eventDetailDelete");
    m_delete->setText(tr("Delete"));
    m_delete->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actions->addWidget(m_edit);
    actions->addSpacing(10 - actions->spacing());
    actions->addWidget(m_duplicate);
    actions->addWidget(m_copyLink);
    actions->addWidget(m_more);
    actions->addStretch(1);
    actions->addWidget(m_delete);
    column->addLayout(actions);

    connect(m_edit, &QToolButton::clicked, this, &EventDetailFooter::editClicked);
    connect(m_duplicate, &QToolButton::clicked, this, &EventDetailFooter::duplicateClicked);
    connect(m_copyLink, &QToolButton::clicked, this, &EventDetailFooter::copyLinkClicked);
    connect(m_delete, &QToolButton::clicked, this, &EventDetailFooter::deleteClicked);
    connect(m_more, &QToolButton::clicked, this, &EventDetailFooter::openMoreMenu);
    setTheme(theme);
}

void EventDetailFooter::setModel(const EventDetailFooterModel& model) {
    if (model == m_model) return;
    m_model = model;
    apply();
}

void EventDetailFooter::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_responseRow->setTheme(theme);
    const AppTypography& type = theme.typography;
    for (QWidget* line : m_dividers) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, theme.palette.border);
        line->setPalette(palette);
    }
    m_calendarIcon->setFixedWidth(int(type.scaledBaseSize(16)));
    m_calendarName->setFont(type.fontForBaseSize(12, QFont::Normal));
    setTextColor(m_calendarName, theme.palette.textPrimary);
    const QSize frame(int(type.scaledBaseSize(26)), int(type.scaledBaseSize(24)));
    for (QToolButton* icon : {m_duplicate, m_copyLink, m_more}) {
        icon->setFixedSize(frame);
        icon->setIconSize(QSize(int(type.scaledBaseSize(13)), int(type.scaledBaseSize(13))));
    }
    for (QToolButton* labelled : {m_edit, m_delete}) {
        labelled->setFont(type.fontForBaseSize(12, QFont::Normal));
        labelled->setIconSize(QSize(int(type.scaledBaseSize(12)), int(type.scaledBaseSize(12))));
    }
    setTextColor(m_edit, theme.palette.textPrimary);
    setTextColor(m_delete, theme.palette.danger);
    apply();
}

void EventDetailFooter::apply() {
    const AppTypography& type = m_theme.typography;
    const QColor secondary = m_theme.palette.textSecondary;

    m_calendarSection->setVisible(m_model.calendarName.has_value());
    if (m_model.calendarName) {
        const double iconSize = type.scaledBaseSize(12);
        m_calendarIcon->setPixmap(
            symbolIcon(m_model.isBirthday ? u"gift.fill" : u"calendar", iconSize, secondary)
                .pixmap(QSize(int(iconSize), int(iconSize))));
        const int dot = int(type.scaledBaseSize(8));
        m_calendarDot->setPixmap(eventDetailDotPixmap(
            m_model.calendarColor.isValid() ? m_model.calendarColor : m_theme.palette.accent, dot));
        m_calendarDot->setFixedSize(dot, dot);
        m_calendarName->setText(*m_model.calendarName);
    }

    m_responseSection->setVisible(m_model.showsResponseRow);
    m_responseRow->setStatus(m_model.responseStatus);

    const EventDetailActionAvailability& can = m_model.availability;
    m_edit->setVisible(can.canEditDetails);
    m_duplicate->setVisible(can.canDuplicate);
    m_copyLink->setVisible(can.canCopyLink);
    const double iconPoints = type.scaledBaseSize(13);
    m_edit->setIcon(symbolIcon(u"pencil", type.scaledBaseSize(12), m_theme.palette.textPrimary));
    m_delete->setIcon(symbolIcon(u"trash", type.scaledBaseSize(12), m_theme.palette.danger));
    m_duplicate->setIcon(symbolIcon(u"plus.square.on.square", iconPoints, secondary));
    m_copyLink->setIcon(symbolIcon(m_model.linkCopied ? u"checkmark" : u"link", iconPoints, secondary));
    m_copyLink->setProperty("symbol", m_model.linkCopied ? QStringLiteral("checkmark") : QStringLiteral("link"));
    m_more->setIcon(moreIcon(iconPoints, secondary));
}

void EventDetailFooter::openMoreMenu() {
    if (!m_moreEntries) return;
    QMenu* menu = buildMenu(m_moreEntries(), this);
    menu->setObjectName(QStringLiteral("eventDetailMoreMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_more->mapToGlobal(QPoint(0, m_more->height())));
}

}  // namespace orvu
