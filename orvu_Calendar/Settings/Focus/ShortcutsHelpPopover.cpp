#include "orvu_Calendar/Settings/Focus/ShortcutsHelpPopover.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace orvu {

ShortcutsHelpPopover::ShortcutsHelpPopover(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setObjectName(QStringLiteral("shortcutsHelpPopover"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(10);

    auto* headline = new QLabel(tr("Create two hooks"), this);
    QFont bold = headline->font();
    bold.setWeight(QFont::DemiBold);
    headline->setFont(bold);
    column->addWidget(headline);
    auto* intro = new QLabel(tr("Orvu runs them in the background to switch your Focus mode. During a "
                                "Focus session it also turns on your desktop’s do-not-disturb."),
                             this);
    intro->setWordWrap(true);
    intro->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(intro);

    auto* stepGrid = new QGridLayout;
    stepGrid->setHorizontalSpacing(6);
    stepGrid->setVerticalSpacing(5);
    const QStringList texts = steps();
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < texts.size(); ++i) {
        auto* number = new QLabel(QStringLiteral("%1.").arg(i + 1), this);
        number->setFont(digits);
        number->setForegroundRole(QPalette::PlaceholderText);
        auto* text = new QLabel(texts[i], this);
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        stepGrid->addWidget(number, i, 0, Qt::AlignTop);
        stepGrid->addWidget(text, i, 1);
    }
    stepGrid->setColumnStretch(1, 1);
    column->addLayout(stepGrid);

    m_open = new QPushButton(tr("Open Hooks Folder"), this);
    m_open->setFlat(true);
    m_open->setCursor(Qt::PointingHandCursor);
    m_open->setForegroundRole(QPalette::Link);
    connect(m_open, &QPushButton::clicked, this, [this] {
        close();
        Q_EMIT openHooksFolderRequested();
    });
    column->addWidget(m_open, 0, Qt::AlignLeft);
}

QStringList ShortcutsHelpPopover::steps() {
    return {tr("Open the hooks folder."),
            tr("Add a program or script named exactly <b>“orvu Focus On”</b> that turns your Focus mode on."),
            tr("Add a second one named exactly <b>“orvu Focus Off”</b> that turns it off."),
            tr("Make both executable and writable only by you.")};
}

void ShortcutsHelpPopover::popUp(QWidget* anchor) {
    adjustSize();
    if (anchor) {
        const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        move(below.x() - width() / 2, below.y() + 4);
    }
    show();
}

}  // namespace orvu
