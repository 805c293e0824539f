/*
 * Shows sync, network and error states as a centred column of pills over the bottom of the
 * calendar area. refresh() works out the text and visibility of the five pills from the sources
 * after each signal, then place() fits the overlay to its layout and anchor() moves it into
 * position. The event filter on the parent area and resizeEvent() repeat the positioning when
 * sizes change. The reconnect banner is handled apart by buildScopeReconnectBanner(), which swaps
 * the widget at the top of the layout.
 */
#include "orvu_Calendar/MainWindow/CalendarStatusOverlay.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/MainWindow/BusyIndicator.h"
#include "orvu_Calendar/Shared/GlassSurface.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SyncBanners.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

const QColor kSystemRed = QColor::fromRgb(255, 59, 48);
const QColor kSystemOrange = QColor::fromRgb(255, 149, 0);
// In pixels; only pills that allow more than one line are held to it.
constexpr int kMaximumCaptionWidth = 420;

// The caption font: the widget's font at 11 pixels.
QFont captionFont(const QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(11);
    return font;
}

}  // namespace

// ---- CalendarStatusPill ----

CalendarStatusPill::CalendarStatusPill(const QString& symbol, std::optional<QColor> tint, int maximumLines,
                                       std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), m_tint(tint), m_maximumLines(maximumLines) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(6);
    if (symbol.isEmpty()) {
        m_spinner = new BusyIndicator(std::move(clock), this);
        m_spinner->setFixedSize(12, 12);
        row->addWidget(m_spinner, 0, Qt::AlignVCenter);
    } else {
        auto* icon = new QLabel(this);
        const QColor colour = tint.value_or(palette().color(QPalette::WindowText));
        icon->setPixmap(symbolIcon(symbol, 11, colour).pixmap(QSize(12, 12)));
        row->addWidget(icon, 0, Qt::AlignVCenter);
    }
    m_label = new QLabel(this);
    m_label->setFont(captionFont(this));
    // Captions can be error messages shown verbatim, so markup characters in them must appear as
    // typed.
    m_label->setTextFormat(Qt::PlainText);
    // This limit is what cuts a long caption: with a line spacing of 14 pixels and two lines, the
    // label ends at 28.
    m_label->setMaximumHeight(QFontMetrics(m_label->font()).lineSpacing() * maximumLines);
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText,
                     tint ? m_theme.palette.textPrimary : m_theme.palette.textSecondary);
    m_label->setPalette(colours);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
}

QString CalendarStatusPill::text() const {
    return m_label->text();
}

void CalendarStatusPill::setText(const QString& text) {
    m_label->setText(text);
    // One-line pills never wrap. In a two-line pill a caption 600 pixels wide gets a label of 420
    // and wraps, and the height limit from the constructor cuts whatever passes the second line.
    if (m_maximumLines > 1) {
        // Text that fits the widest pill stays on one line; longer text
        // wraps at that width and is cut after the last allowed line.
        const bool fits = QFontMetrics(m_label->font()).horizontalAdvance(text) <= kMaximumCaptionWidth;
        m_label->setWordWrap(!fits);
        if (fits)
            m_label->setMaximumWidth(QWIDGETSIZE_MAX);
        else
            m_label->setFixedWidth(kMaximumCaptionWidth);
    }
}

void CalendarStatusPill::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The spinner is not started in the constructor; it follows visibility, so a hidden pill has
    // no running animation.
    if (m_spinner) m_spinner->start();
}

void CalendarStatusPill::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_spinner) m_spinner->stop();
}

void CalendarStatusPill::setTheme(const AppTheme& theme) {
    // Skipping an equal theme is fine even on the first call, since the constructor already
    // coloured the label from the fallback theme.
    if (m_theme == theme) return;
    m_theme = theme;
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, m_tint ? theme.palette.textPrimary : theme.palette.textSecondary);
    m_label->setPalette(colours);
    update();
}

void CalendarStatusPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const GlassSurface surface = m_tint ? GlassSurface::tinted(*m_tint) : GlassSurface::regular();
    // Half a pixel comes off each side: a pill of 100 by 24 gets a capsule from 0.5 to 99.5 across
    // and 0.5 to 23.5 down, which leaves room for a one-pixel outline within the widget.
    paintGlassSurface(painter, GlassSurface::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)), surface,
                      m_theme.palette);
}

void CalendarStatusPill::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pill that was pressed even when the pointer has left it, so the
    // position test lets the user drag away to call off the tap. Other releases go to the base
    // class, which passes them on to the parent.
    if (m_tap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// ---- CalendarStatusOverlay ----

CalendarStatusOverlay::CalendarStatusOverlay(Sources sources, std::function<void()> dismissActionError,
                                             QWidget* calendarArea)
    : QWidget(calendarArea),
      m_sources(std::move(sources)),
      m_dismissActionError(std::move(dismissActionError)) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);
    // The layout fixes the overlay's size to its size hint, and hidden items take no space. A
    // banner that shows or hides itself therefore resizes the overlay without a call to refresh().
    m_layout->setSizeConstraint(QLayout::SetFixedSize);

    buildScopeReconnectBanner();
    m_syncFailed = new CalendarStatusPill(QStringLiteral("exclamationmark.triangle"), kSystemRed, 1,
                                          m_sources.clock, this);
    m_syncFailed->setText(tr("Sync failed"));
    m_actionError = new CalendarStatusPill(QStringLiteral("exclamationmark.triangle"), kSystemOrange, 2,
                                           m_sources.clock, this);
    m_actionError->setToolTip(tr("Tap to dismiss"));
    // The action is looked up at the click, not copied here, so followActionError() can still
    // replace it later.
    m_actionError->setTapAction([this] {
        if (m_dismissActionError) m_dismissActionError();
    });
    m_offline = new CalendarStatusPill(QStringLiteral("wifi.slash"), kSystemRed, 1, m_sources.clock, this);
    m_offline->setText(tr("Offline"));
    m_waitingChanges =
        new CalendarStatusPill(QStringLiteral("clock"), std::nullopt, 1, m_sources.clock, this);
    m_waitingChanges->setToolTip(
        tr("Your changes are kept on this computer and go to Google when it "
           "can be reached."));
    m_loadingHistory = new CalendarStatusPill(QString(), std::nullopt, 1, m_sources.clock, this);
    m_loadingHistory->setText(tr("Loading history..."));
    for (QWidget* pill : {static_cast<QWidget*>(m_syncFailed), static_cast<QWidget*>(m_actionError),
                          static_cast<QWidget*>(m_offline), static_cast<QWidget*>(m_waitingChanges),
                          static_cast<QWidget*>(m_loadingHistory)})
        m_layout->addWidget(pill, 0, Qt::AlignHCenter);

    if (SyncManager* sync = m_sources.syncManager) {
        connect(sync, &SyncManager::lastSyncErrorChanged, this, &CalendarStatusOverlay::refresh);
        connect(sync, &SyncManager::isLoadingHistoryChanged, this, &CalendarStatusOverlay::refresh);
        connect(sync, &SyncManager::isSyncingChanged, this, &CalendarStatusOverlay::refresh);
    }
    if (m_sources.notifications && m_sources.waitingChangeCount) {
        QPointer<CalendarStatusOverlay> self(this);
        m_storeChanges = m_sources.notifications->addObserver(
            QString::fromLatin1(CalendarRepository::kCalendarDidMutate), [self](const Notification&) {
                if (self) self->refresh();
            });
    }
    // m_scopeReconnect is set only when demo mode is off and the factory returned a banner, so
    // this one test covers both.
    if (m_sources.notifications && m_scopeReconnect) {
        // A sign-in or a refused call changes what the accounts granted.
        QPointer<CalendarStatusOverlay> self(this);
        m_scopeChanges = m_sources.notifications->addObserver(
            QString::fromLatin1(GrantedScopeStore::didChangeNotification), [self](const Notification&) {
                if (self) self->buildScopeReconnectBanner();
            });
    }
    if (NetworkMonitor* network = m_sources.network)
        connect(network, &NetworkMonitor::isConnectedChanged, this, &CalendarStatusOverlay::refresh);
    // A child gets no event when its parent is resized, so the overlay has to watch the area
    // itself.
    if (calendarArea) calendarArea->installEventFilter(this);
    refresh();
}

void CalendarStatusOverlay::buildScopeReconnectBanner() {
    if (m_sources.demoModeActive || !m_sources.makeScopeReconnectBanner) return;
    // The old banner may be the one whose reconnect has just ended.
    if (m_scopeReconnect) {
        // deleteLater() keeps the old banner alive until control is back in the event loop, so it
        // is hidden and taken out of the layout at once. Deleting it directly could destroy it
        // while its own code is still running.
        m_scopeReconnect->hide();
        m_scopeReconnect->deleteLater();
        m_layout->removeWidget(m_scopeReconnect);
    }
    m_scopeReconnect = m_sources.makeScopeReconnectBanner(this);
    if (m_scopeReconnect) {
        if (m_theme) m_scopeReconnect->setTheme(*m_theme);
        m_layout->insertWidget(0, m_scopeReconnect, 0, Qt::AlignHCenter);
    }
    // Runs without a banner too, because removing the old one changes the height.
    place();
}

void CalendarStatusOverlay::setActionErrorMessage(const std::optional<QString>& message) {
    // An empty string becomes no value, so refresh() can decide the pill's visibility by
    // has_value() alone.
    const std::optional<QString> normalised =
        message && !message->isEmpty() ? message : std::optional<QString>();
    if (m_actionErrorMessage == normalised) return;
    m_actionErrorMessage = normalised;
    refresh();
}

void CalendarStatusOverlay::followActionError(MainWindowModel& model) {
    // A click on the pill clears the message in the model; the model's change signal then brings
    // the empty value back through setActionErrorMessage(), which hides the pill. The model is
    // captured by reference and must outlive the overlay's use of it.
    m_dismissActionError = [&model] { model.setActionErrorMessage(std::nullopt); };
    connect(&model, &MainWindowModel::actionErrorMessageChanged, this,
            [this, &model] { setActionErrorMessage(model.actionErrorMessage()); });
    setActionErrorMessage(model.actionErrorMessage());
}

void CalendarStatusOverlay::setTheme(const AppTheme& theme) {
    for (CalendarStatusPill* pill :
         {m_syncFailed, m_actionError, m_offline, m_waitingChanges, m_loadingHistory})
        pill->setTheme(theme);
    m_theme = theme;
    if (m_scopeReconnect) m_scopeReconnect->setTheme(theme);
}

void CalendarStatusOverlay::stopCountingWaitingChanges() {
    m_storeChanges.reset();
    // Dropping the observer alone is not enough, since sync and network signals also reach
    // refresh(). With the function empty, the next refresh() counts zero and hides the pill.
    m_sources.waitingChangeCount = nullptr;
}

void CalendarStatusOverlay::refresh() {
    // Without a monitor the network counts as up, so the offline pill stays hidden.
    const bool connected = !m_sources.network || m_sources.network->isConnected();
    SyncManager* sync = m_sources.syncManager;
    // While offline only "Offline" shows, even if an error is set. When the network returns, its
    // signal runs refresh() and "Sync failed" appears if the error is still there.
    const bool syncFailed =
        !m_sources.demoModeActive && connected && sync && sync->lastSyncError().has_value();
    m_syncFailed->setToolTip(syncFailed ? sync->lastSyncError()->userSentence() : QString());
    m_syncFailed->setVisible(syncFailed);
    if (m_actionErrorMessage) m_actionError->setText(*m_actionErrorMessage);
    m_actionError->setVisible(m_actionErrorMessage.has_value());
    m_offline->setVisible(!connected);
    // In demo mode the count function is not even called.
    const qint64 waiting =
        !m_sources.demoModeActive && m_sources.waitingChangeCount ? m_sources.waitingChangeCount() : 0;
    // The number is written in the default locale: in US English, 1200 gives "1,200 changes wait
    // for Google". At zero the old text stays in the hidden pill.
    if (waiting > 0)
        m_waitingChanges->setText(waiting == 1
                                      ? tr("1 change waits for Google")
                                      : tr("%1 changes wait for Google").arg(QLocale().toString(waiting)));
    m_waitingChanges->setVisible(waiting > 0);
    m_loadingHistory->setVisible(sync && sync->isLoadingHistory());
    place();
}

void CalendarStatusOverlay::place() {
    if (!parentWidget()) return;
    // Applies pending visibility and text changes, so that the size hint read next is current. An
    // invalid hint of -1 by -1 becomes 0 by 0.
    m_layout->activate();
    resize(sizeHint().expandedTo(QSize(0, 0)));
    // Called explicitly because a resize to the same size raises no resize event, while the area
    // around the overlay may have changed.
    anchor();
}

void CalendarStatusOverlay::anchor() {
    QWidget* area = parentWidget();
    if (!area) return;
    // In an area of 800 by 600, an overlay of 200 by 60 goes to x 300 and y 528, with its bottom
    // at 588. Grown to a height of 98 it moves to y 490 and the bottom stays at 588. An area
    // narrower than the overlay gives a negative x, so it sticks out equally on both sides.
    move((area->width() - width()) / 2, area->height() - kBottomPadding - height());
    raise();
}

void CalendarStatusOverlay::resizeEvent(QResizeEvent* event) {
    // The stack grows and shrinks with its items (the reconnect banner comes
    // and goes on its own); its bottom stays where it was.
    QWidget::resizeEvent(event);
    // Only moves the overlay; place() would resize it again from within its own resize event.
    anchor();
}

bool CalendarStatusOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The area already has its new size when the event arrives. The event is not consumed, so the
    // area still handles it.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvu
