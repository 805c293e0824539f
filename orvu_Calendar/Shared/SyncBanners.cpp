/*
 * Two banners about calendar sync. RateLimitBanner counts down to a given time with a clock timer
 * that runs only while the banner is shown. ScopeReconnectBanner asks for missing permissions:
 * which accounts it concerns is read from the store each time, and its clicks, dismissals and the
 * end of a reconnect all pass through refresh, which brings the button, the tooltip and the
 * visibility up to date.
 */
#include "orvu_Calendar/Shared/SyncBanners.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <cmath>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "orvu_Calendar/Shared/GlassSurface.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

const QColor kOrange(255, 149, 0);
const QColor kAccentRed = QColor::fromRgbF(1.0f, 0.22f, 0.24f);

}  // namespace

qint64 rateLimitCountdownSeconds(Date until, Date now) {
    const double seconds = until.secondsSinceReferenceDate() - now.secondsSinceReferenceDate();
    // Written as a negation so that NaN also gives 0, as a time already reached does.
    if (!(seconds > 0)) return 0;
    // Rounded up, so 2.1 seconds left read 3 and 0 appears only once the time has come.
    return static_cast<qint64>(std::ceil(seconds));
}

// The clock must not be null: it is read here and again by the timer calls. m_now is read through
// m_clock because the parameter has been moved from by then, which requires m_clock to be declared
// before m_now.
RateLimitBanner::RateLimitBanner(Date until, std::function<void()> onSyncNow, std::shared_ptr<Clock> clock,
                                 QWidget* parent)
    : QWidget(parent), m_until(until), m_clock(std::move(clock)), m_now(m_clock->now()) {
    // Without this the widget would not paint the Window colour set below. The text colours reach
    // the label and the button because children inherit the palette.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    QColor background = kOrange;
    background.setAlphaF(0.18f);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, kOrange);
    palette.setColor(QPalette::ButtonText, kOrange);
    setPalette(palette);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    auto* image = new QLabel(this);
    image->setPixmap(symbolIcon(u"exclamationmark.triangle.fill", 12, kOrange).pixmap(12, 12));
    row->addWidget(image);
    m_text = new QLabel(this);
    row->addWidget(m_text);
    row->addStretch(1);
    // Without a callback there is no button, so the click handler does not have to test for one.
    if (onSyncNow) {
        m_syncNow = new QPushButton(tr("Sync now"), this);
        m_syncNow->setFlat(true);
        connect(m_syncNow, &QPushButton::clicked, this, [callback = std::move(onSyncNow)] { callback(); });
        row->addWidget(m_syncNow);
    }
    m_text->setText(countdownText());
}

RateLimitBanner::~RateLimitBanner() {
    // The timer's callback holds a plain this, so it must not outlive the banner.
    if (m_timer) m_clock->cancelTimer(*m_timer);
}

QString RateLimitBanner::countdownText() const {
    return tr("Sync paused by Google rate limit. Resuming in %1s.")
        .arg(rateLimitCountdownSeconds(m_until, m_now));
}

// Past the end the count stays at 0; the timer keeps running until the banner is hidden or
// destroyed.
void RateLimitBanner::tick() {
    m_now = m_clock->now();
    m_text->setText(countdownText());
}

void RateLimitBanner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget can get more than one show event, such as when its window is restored, so a running
    // timer is kept and not doubled.
    if (!m_timer) m_timer = m_clock->startTimer(std::chrono::seconds(1), true, [this] { tick(); });
}

void RateLimitBanner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_timer) {
        m_clock->cancelTimer(*m_timer);
        // Cleared so that the next show event starts a new timer.
        m_timer.reset();
    }
}

// The store must not be null, as refresh at the end already queries it. That call can hide the
// banner before it is ever shown.
ScopeReconnectBanner::ScopeReconnectBanner(QStringList accounts, QString requiredScopes, bool isForced,
                                           std::shared_ptr<GrantedScopeStore> store,
                                           ReconnectAction reconnect, QWidget* parent)
    : QWidget(parent),
      m_accounts(std::move(accounts)),
      m_requiredScopes(std::move(requiredScopes)),
      m_isForced(isForced),
      m_store(std::move(store)),
      m_reconnect(std::move(reconnect)) {
    auto* row = new QHBoxLayout(this);
    // The capsule pads its content; the glass hugs the padded row.
    row->setContentsMargins(8, 0, 4, 0);
    m_reconnectButton = new QPushButton(this);
    m_reconnectButton->setFlat(true);
    m_reconnectButton->setIcon(symbolIcon(u"person.badge.key", 11, kAccentRed));
    m_reconnectButton->setText(tr("New Google permissions needed") + QStringLiteral("  ") +
                               tr("·  Click to reconnect."));
    m_reconnectButton->setContentsMargins(12, 6, 6, 6);
    connect(m_reconnectButton, &QPushButton::clicked, this, &ScopeReconnectBanner::startReconnect);
    row->addWidget(m_reconnectButton);
    m_dismissButton = new QToolButton(this);
    m_dismissButton->setAutoRaise(true);
    m_dismissButton->setIcon(symbolIcon(u"xmark", 9, kAccentRed));
    m_dismissButton->setAccessibleName(tr("Dismiss"));
    m_dismissButton->setToolTip(tr("Don't ask again"));
    // The accounts are looked up at the click, so only those still being reminded are dismissed.
    connect(m_dismissButton, &QToolButton::clicked, this, [this] { dismiss(visibleAccounts()); });
    row->addWidget(m_dismissButton);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = buildContextMenu(this);
        // Each request builds a new menu from the accounts of that moment, so the menu deletes
        // itself on closing instead of piling up under the banner.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(mapToGlobal(at));
    });
    refresh();
}

// Asks the store at every call and keeps no result, so a dismissal shows at once in the tooltip,
// the menu and isWanted.
QStringList ScopeReconnectBanner::visibleAccounts() const {
    QStringList visible;
    for (const QString& account : m_accounts) {
        if (m_store->shouldRemindReconnect(account, m_requiredScopes)) visible.append(account);
    }
    return visible;
}

QString ScopeReconnectBanner::helpText() const {
    return tr("Google Tasks, meeting rooms and availability need permissions these accounts have not granted "
              "yet: ") +
           visibleAccounts().join(QStringLiteral(", "));
}

bool ScopeReconnectBanner::isWanted() const {
    // A forced banner stays even when every account has been dismissed.
    return m_isForced || !visibleAccounts().isEmpty();
}

void ScopeReconnectBanner::dismiss(const QStringList& accounts) {
    for (const QString& account : accounts) m_store->dismissReconnectReminder(account, m_requiredScopes);
    refresh();
    // Sent last, so that a listener finds the store and the banner already updated.
    Q_EMIT dismissalsChanged();
}

void ScopeReconnectBanner::startReconnect() {
    if (m_isReconnecting) return;
    // Set before the reconnect begins, because the completion may run within that call and must
    // find the flag to clear.
    m_isReconnecting = true;
    refresh();
    QPointer<ScopeReconnectBanner> self(this);
    // The completion carries no result, so it has to be called after a failure or a cancelled
    // attempt too; until then the button stays disabled. It may come after the banner has gone,
    // hence the QPointer.
    m_reconnect([self] {
        if (!self) return;
        self->m_isReconnecting = false;
        self->refresh();
    });
}

QMenu* ScopeReconnectBanner::buildContextMenu(QWidget* parent) const {
    auto* menu = new QMenu(parent);
    // The method is const but the actions call dismiss, which is not. The weak pointer covers a
    // menu that was given another parent and outlives the banner.
    QPointer<ScopeReconnectBanner> self(const_cast<ScopeReconnectBanner*>(this));
    for (const QString& account : visibleAccounts()) {
        menu->addAction(tr("Don't ask again for %1").arg(menuTitle(account)), menu, [self, account] {
            if (self) self->dismiss({account});
        });
    }
    return menu;
}

void ScopeReconnectBanner::refresh() {
    m_reconnectButton->setEnabled(!m_isReconnecting);
    m_reconnectButton->setToolTip(helpText());
    // Hides but never shows: a banner hidden here stays hidden until other code shows it, even if
    // an account needs a reminder again.
    if (!isWanted()) hide();
}

void ScopeReconnectBanner::setTheme(const AppTheme& theme) {
    m_theme = theme;
    update();
}

void ScopeReconnectBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn half a unit inside each edge, so a widget of 200 by 28 gets a capsule of 199 by 27.
    paintGlassSurface(painter, GlassSurface::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)),
                      GlassSurface::tinted(kAccentRed), m_theme.palette);
}

}  // namespace orvu
