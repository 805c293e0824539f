#include "orvu_Calendar/Editor/EditorSectionRows.h"

#include <QtCore/QHash>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

QCoro::Task<bool> editorDebounce(std::shared_ptr<Clock> clock, std::chrono::milliseconds delay,
                                 CancellationToken cancellation) {
    bool cancelled = false;
    try {
        co_await clock->sleep(delay, cancellation);
    } catch (const CancelledError&) {
        cancelled = true;
    }
    co_return !cancelled && !cancellation.isCancelled();
}

QIcon editorSymbolIcon(QStringView name, double pointSize, const QColor& color) {
    static const QHash<QString, QString> fallbacks{
        {QStringLiteral("person.2"), QStringLiteral("person.fill.checkmark")},
        {QStringLiteral("person.2.badge.gearshape"), QStringLiteral("person.badge.key")},
        {QStringLiteral("person.crop.circle.badge.plus"), QStringLiteral("person.badge.key")},
        {QStringLiteral("questionmark.circle.fill"), QStringLiteral("questionmark.circle")},
        {QStringLiteral("calendar.badge.clock"), QStringLiteral("calendar")},
        {QStringLiteral("video"), QStringLiteral("video.fill")},
        {QStringLiteral("link.badge.plus"), QStringLiteral("link")},
        {QStringLiteral("minus.circle.fill"), QStringLiteral("minus.circle")},
        {QStringLiteral("text.alignleft"), QStringLiteral("doc.on.doc")},
    };
    // A symbol drawn in a size and colour never changes: each is drawn once
    // per process (a sheet shows the same few symbols on every guest row).
    static QHash<QString, QIcon> drawn;
    const QString key = name.toString() + QLatin1Char('|') + QString::number(pointSize) + QLatin1Char('|') +
                        QString::number(quint64(color.rgba64()), 16);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd()) return *found;
    QIcon icon = symbolIcon(name, pointSize, color);
    if (icon.isNull())
        if (const auto fallback = fallbacks.constFind(name.toString()); fallback != fallbacks.constEnd())
            icon = symbolIcon(*fallback, pointSize, color);
    if (drawn.size() >= 512) drawn.clear();
    drawn.insert(key, icon);
    return icon;
}

int editorIconColumnWidth(const AppTheme& theme) {
    return static_cast<int>(theme.typography.scaledBaseSize(18));
}

QFont editorFont(const AppTheme& theme, double baseSize, QFont::Weight weight) {
    return theme.typography.fontForBaseSize(baseSize, weight);
}

QLabel* editorIconLabel(const QString& symbol, const AppTheme& theme, QWidget* parent) {
    auto* label = new QLabel(parent);
    const int column = editorIconColumnWidth(theme);
    label->setFixedWidth(column);
    label->setAlignment(Qt::AlignCenter);
    if (!symbol.isEmpty())
        label->setPixmap(
            editorSymbolIcon(symbol, column * 0.75, theme.palette.textSecondary).pixmap(column, column));
    return label;
}

QLabel* editorSecondaryLabel(const QString& text, const AppTheme& theme, double baseSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(editorFont(theme, baseSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    label->setPalette(palette);
    return label;
}

void colourRowButtonLabel(QLabel* label, const QColor& colour) {
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name(QColor::HexArgb)));
}

EditorRowButton::EditorRowButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 2px; }"));
}

QSize EditorRowButton::sizeHint() const {
    return layout() ? layout()->sizeHint().expandedTo(QPushButton::sizeHint()) : QPushButton::sizeHint();
}

EditorDisclosureRow::EditorDisclosureRow(const QString& icon, const QString& title, const QString& detail,
                                         const QString& accessibleName, const AppTheme& theme,
                                         QWidget* parent)
    : QWidget(parent), m_button(new EditorRowButton(this)) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setAccessibleName(accessibleName);
    m_button->setObjectName(QStringLiteral("editor-disclosure-button"));
    outer->addWidget(m_button);

    auto* row = new QHBoxLayout(m_button);
    row->setContentsMargins(0, 2, 4, 2);
    row->setSpacing(10);
    row->addWidget(editorIconLabel(icon, theme, m_button));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* titleLabel = new QLabel(title, m_button);
    titleLabel->setFont(editorFont(theme, 12));
    titleLabel->setObjectName(QStringLiteral("editor-disclosure-title"));
    texts->addWidget(titleLabel);
    QLabel* detailLabel = nullptr;
    if (!detail.isEmpty()) {
        detailLabel = editorSecondaryLabel(detail, theme, 10, m_button);
        detailLabel->setObjectName(QStringLiteral("editor-disclosure-detail"));
        texts->addWidget(detailLabel);
    }
    colourRowButtonLabel(titleLabel, theme.palette.textPrimary);
    if (detailLabel) colourRowButtonLabel(detailLabel, theme.palette.textSecondary);
    row->addLayout(texts, 1);
    auto* chevron = new QLabel(m_button);
    chevron->setPixmap(editorSymbolIcon(u"chevron.right", 9, theme.palette.textSecondary).pixmap(10, 10));
    row->addWidget(chevron);
    for (QLabel* label : m_button->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_button, &QPushButton::clicked, this, &EditorDisclosureRow::activated);
}

EditorExpandedSectionHeader::EditorExpandedSectionHeader(const QString& icon, const QString& title,
                                                         const AppTheme& theme, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(10);
    row->addWidget(editorIconLabel(icon, theme, this));
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setFont(editorFont(theme, 12, QFont::DemiBold));
    titleLabel->setObjectName(QStringLiteral("editor-section-header-title"));
    row->addWidget(titleLabel, 1);
}

EditorPermissionPromptRow::EditorPermissionPromptRow(const QString& title, const QString& detail,
                                                     const QString& buttonTitle, const AppTheme& theme,
                                                     QWidget* parent)
    : QWidget(parent), m_button(new QPushButton(buttonTitle, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(10);
    row->addWidget(editorIconLabel(QString(), theme, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setFont(editorFont(theme, 11, QFont::Medium));
    texts->addWidget(titleLabel);
    auto* detailLabel = editorSecondaryLabel(detail, theme, 10, this);
    detailLabel->setWordWrap(true);
    texts->addWidget(detailLabel);
    row->addLayout(texts, 1);
    m_button->setFont(editorFont(theme, 11));
    m_button->setObjectName(QStringLiteral("editor-permission-button"));
    row->addWidget(m_button, 0, Qt::AlignTop);
    connect(m_button, &QPushButton::clicked, this, &EditorPermissionPromptRow::triggered);
}

void EditorPermissionPromptRow::setButtonTitle(const QString& title) {
    m_button->setText(title);
}

}  // namespace orvu
