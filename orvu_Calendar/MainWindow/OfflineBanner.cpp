#include "orvu_Calendar/MainWindow/OfflineBanner.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kSymbolSize = 12;
constexpr double kCaptionSize = 11;

}  // namespace

OfflineBanner::OfflineBanner(NetworkMonitor* monitor, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    m_symbol = new QLabel(this);
    row->addWidget(m_symbol, 0, Qt::AlignVCenter);
    m_text = new QLabel(tr("Offline — changes will sync when you're back online."), this);
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    row->addStretch(1);
    applyTheme();

    if (monitor) {
        setVisible(!monitor->isConnected());
        connect(monitor, &NetworkMonitor::isConnectedChanged, this,
                [this](bool isConnected) { setVisible(!isConnected); });
    }
}

void OfflineBanner::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    applyTheme();
}

QString OfflineBanner::text() const {
    return m_text->text();
}

void OfflineBanner::applyTheme() {
    const QColor secondary = m_theme.palette.textSecondary;
    m_symbol->setPixmap(symbolIcon(u"wifi.slash", kSymbolSize, secondary).pixmap(int(kSymbolSize)));
    m_text->setFont(m_theme.typography.font(kCaptionSize, QFont::Normal));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, secondary);
    m_text->setPalette(palette);
    update();
}

void OfflineBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor wash = m_theme.palette.textSecondary;
    wash.setAlphaF(float(wash.alphaF() * kBackgroundOpacity));
    painter.fillRect(rect(), wash);
}

}  // namespace orvu
