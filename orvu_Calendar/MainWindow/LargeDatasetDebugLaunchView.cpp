#include "orvu_Calendar/MainWindow/LargeDatasetDebugLaunchView.h"

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {

namespace {

QString uiText(const char* text) {
    return QCoreApplication::translate("LargeDatasetDebugLaunchView", text);
}

QCoro::Task<void> loadCounts(QPointer<LargeDatasetDebugLaunchView> view,
                             std::shared_ptr<ModelContainer> container) {
    const LargeDatasetSeeder::Counts counts = co_await LargeDatasetSeeder::counts(std::move(container));
    if (!view) co_return;
    view->setCounts(counts);
}

QFont fontOf(FontDesign design, int pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont font(AppFontRegistry::shared().systemFamilyName(design));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The icon at 54 points, clipped to a rounded square of radius 12.
QPixmap roundedIcon(const QImage& icon, qreal scale) {
    constexpr int kSide = 54;
    QPixmap pixmap(QSize(kSide, kSide) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kSide, kSide), 12, 12);
    painter.setClipPath(clip);
    painter.drawImage(QRectF(0, 0, kSide, kSide), icon);
    return pixmap;
}

}  // namespace

LargeDatasetDebugLaunchView::LargeDatasetDebugLaunchView(Environment environment, QWidget* parent)
    : QWidget(parent), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("largeDatasetDebugLaunch"));
    setMinimumSize(720, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(18);
    layout->addStretch(1);

    if (!m_env.icon.isNull()) {
        auto* icon = new QLabel(this);
        // Drawn for a 2x screen at least, so it stays sharp when the window moves to one.
        icon->setPixmap(roundedIcon(m_env.icon, std::max(2.0, devicePixelRatioF())));
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
    }

    auto* titles = new QVBoxLayout();
    titles->setSpacing(6);
    auto* title = new QLabel(uiText("Large Dataset Debug Ready"), this);
    title->setFont(fontOf(FontDesign::standard, 20, QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    titles->addWidget(title);
    auto* subtitle = new QLabel(uiText("Attach a profiler now, then open the calendar UI."), this);
    subtitle->setFont(fontOf(FontDesign::standard, 12));
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    subtitle->setAlignment(Qt::AlignCenter);
    titles->addWidget(subtitle);
    layout->addLayout(titles);

    m_rowsBox = new QWidget(this);
    m_rowsBox->setObjectName(QStringLiteral("largeDatasetDebugRows"));
    m_rowsBox->setFixedWidth(300 + 2 * 14);
    m_rowsBox->setAttribute(Qt::WA_StyledBackground);
    m_rowsBox->setStyleSheet(QStringLiteral(
        "#largeDatasetDebugRows { background: rgba(128, 128, 128, 0.12); border-radius: 8px; }"));
    m_rows = new QVBoxLayout(m_rowsBox);
    m_rows->setContentsMargins(14, 14, 14, 14);
    m_rows->setSpacing(8);
    addRow(uiText("Store"), QString::fromLatin1(LargeDatasetSeeder::kLargeStoreFileName));
    addRow(uiText("Profile"), m_env.profile.value_or(uiText("unknown")));
    addRow(uiText("Counts"), uiText("loading"));
    m_countsRow = m_rows->itemAt(m_rows->count() - 1)->widget();
    layout->addWidget(m_rowsBox, 0, Qt::AlignHCenter);

    m_openButton = new QPushButton(uiText("Open Calendar UI"), this);
    m_openButton->setDefault(true);
    m_openButton->setAutoDefault(true);
    m_openButton->setMinimumHeight(32);
    connect(m_openButton, &QPushButton::clicked, this, [this] {
        if (m_env.openCalendarUI) m_env.openCalendarUI();
    });
    layout->addWidget(m_openButton, 0, Qt::AlignHCenter);

    auto* note = new QLabel(
        uiText(
            "Automatic sync, push, tray polling, and startup widget export are paused in this debug store."),
        this);
    note->setFont(fontOf(FontDesign::standard, 11));
    note->setForegroundRole(QPalette::PlaceholderText);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setFixedWidth(520);
    layout->addWidget(note, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    if (m_env.container) static_cast<void>(loadCounts(QPointer(this), m_env.container));
}

void LargeDatasetDebugLaunchView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window's default action is the open button.
    m_openButton->setFocus();
}

void LargeDatasetDebugLaunchView::addRow(const QString& label, const QString& value) {
    auto* row = new QWidget(m_rowsBox);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(label, row);
    name->setObjectName(QStringLiteral("label"));
    name->setFont(fontOf(FontDesign::monospaced, 12));
    name->setForegroundRole(QPalette::PlaceholderText);
    auto* shown = new QLabel(value, row);
    shown->setObjectName(QStringLiteral("value"));
    shown->setFont(fontOf(FontDesign::monospaced, 12));
    line->addWidget(name);
    line->addStretch(1);
    line->addWidget(shown);
    m_rows->addWidget(row);
}

void LargeDatasetDebugLaunchView::setCounts(const LargeDatasetSeeder::Counts& counts) {
    if (m_countsRow) {
        m_rows->removeWidget(m_countsRow);
        delete m_countsRow;
        m_countsRow = nullptr;
    } else {
        // Counted again: the four rows follow the two fixed ones.
        while (m_rows->count() > 2) delete m_rows->takeAt(2)->widget();
    }
    addRow(uiText("Events"), QString::number(counts.events));
    addRow(uiText("Calendars"), QString::number(counts.calendars));
    addRow(uiText("Attendees"), QString::number(counts.eventsWithAttendees));
    addRow(uiText("Recurring"), QString::number(counts.recurringInstances));
}

QList<std::pair<QString, QString>> LargeDatasetDebugLaunchView::rows() const {
    QList<std::pair<QString, QString>> rows;
    for (int i = 0; i < m_rows->count(); ++i) {
        QWidget* row = m_rows->itemAt(i)->widget();
        if (!row) continue;
        auto* label = row->findChild<QLabel*>(QStringLiteral("label"));
        auto* value = row->findChild<QLabel*>(QStringLiteral("value"));
        if (label && value) rows.append({label->text(), value->text()});
    }
    return rows;
}

}  // namespace orvu
