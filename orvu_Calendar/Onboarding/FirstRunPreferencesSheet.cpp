#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRandomGenerator>
#include <QtCore/QVariantAnimation>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"

namespace orvu {

namespace {

bool decided(NotificationAuthorizationStatus status) {
    return status == NotificationAuthorizationStatus::denied ||
           status == NotificationAuthorizationStatus::authorized ||
           status == NotificationAuthorizationStatus::provisional;
}

bool granted(NotificationAuthorizationStatus status) {
    return status == NotificationAuthorizationStatus::authorized ||
           status == NotificationAuthorizationStatus::provisional;
}

// Our party popper above the title: a striped cone with streamers and dots.
class PartyPopper : public QWidget {
public:
    explicit PartyPopper(QWidget* parent) : QWidget(parent) {
        setFixedSize(34, 34);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width() / 34.0, height() / 34.0);
        QPainterPath cone;
        cone.moveTo(4, 31);
        cone.lineTo(11, 12);
        cone.lineTo(23, 24);
        cone.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 176, 40));
        painter.drawPath(cone);
        painter.setClipPath(cone);
        painter.setBrush(QColor(236, 88, 62));
        for (const double offset : {0.0, 7.0}) {
            QPainterPath band;
            band.moveTo(5 + offset, 32);
            band.lineTo(9 + offset, 16 + offset * 0.3);
            band.lineTo(12 + offset, 19 + offset * 0.3);
            band.lineTo(9 + offset, 34);
            band.closeSubpath();
            painter.drawPath(band);
        }
        painter.setClipping(false);
        const auto streamer = [&](const QColor& color, QPointF a, QPointF c1, QPointF c2, QPointF b) {
            painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            QPainterPath path(a);
            path.cubicTo(c1, c2, b);
            painter.drawPath(path);
        };
        streamer(QColor(66, 133, 244), {15, 13}, {14, 7}, {20, 8}, {19, 3});
        streamer(QColor(52, 168, 83), {20, 19}, {24, 14}, {28, 18}, {31, 12});
        streamer(QColor(234, 67, 53), {17, 16}, {22, 10}, {26, 9}, {28, 4});
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(171, 71, 188));
        painter.drawEllipse(QPointF(26, 24), 1.6, 1.6);
        painter.setBrush(QColor(66, 133, 244));
        painter.drawEllipse(QPointF(11, 5), 1.5, 1.5);
        painter.setBrush(QColor(250, 176, 40));
        painter.drawEllipse(QPointF(31, 28), 1.4, 1.4);
    }
};

}  // namespace

// ---- FirstRunConfetti ----

FirstRunConfetti::FirstRunConfetti(QPointF emitter, QWidget* parent) : QWidget(parent), m_emitter(emitter) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName({});
    static const QColor colors[] = {QColor(66, 133, 244), QColor(234, 67, 53),  QColor(52, 168, 83),
                                    QColor(251, 188, 5),  QColor(240, 98, 146), QColor(149, 117, 205),
                                    QColor(255, 152, 0)};
    QRandomGenerator random(20260105);  // the same burst every time
    for (int i = 0; i < kPieces; ++i) {
        m_pieces.push_back({random.bounded(360.0) * M_PI / 180.0, 0.45 + random.bounded(0.55),
                            random.bounded(720.0) - 360.0, i % 5, colors[i % 7]});
    }
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kDurationMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { setProgress(1.0); });
}

void FirstRunConfetti::burst() {
    ++m_burstCount;
    m_progress = 0;
    m_animation->stop();
    m_animation->start();
    update();
}

void FirstRunConfetti::setEmitter(QPointF emitter) {
    m_emitter = emitter;
    update();
}

void FirstRunConfetti::setProgress(double progress) {
    m_progress = std::clamp(progress, 0.0, 1.0);
    update();
}

void FirstRunConfetti::paintEvent(QPaintEvent*) {
    if (!hasBurst() || m_progress <= 0 || m_progress >= 1) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = m_progress;
    const double thrown = 1 - std::pow(1 - std::min(1.0, t * 1.6), 3);  // fast out, then drift
    painter.setOpacity(1 - t);
    painter.setPen(Qt::NoPen);
    const double s = kPieceSize;
    for (const Piece& piece : m_pieces) {
        const QPointF at =
            m_emitter +
            QPointF(std::cos(piece.angle), std::sin(piece.angle)) * kRadius * piece.reach * thrown +
            QPointF(0, kFall * t * t);
        painter.save();
        painter.translate(at);
        painter.rotate(piece.spin * t);
        painter.setBrush(piece.color);
        switch (piece.shape) {
            case 0:
                painter.drawEllipse(QPointF(0, 0), s / 2, s / 2);
                break;
            case 1: {
                QPainterPath triangle;
                triangle.moveTo(0, -s / 2);
                triangle.lineTo(s / 2, s / 2);
                triangle.lineTo(-s / 2, s / 2);
                triangle.closeSubpath();
                painter.drawPath(triangle);
                break;
            }
            case 2:
                painter.drawRect(QRectF(-s / 2, -s / 2, s, s));
                break;
            case 3:
                painter.drawRect(QRectF(-s / 2, -s / 6, s, s / 3));
                break;
            default:
                painter.drawRoundedRect(QRectF(-s / 2, -s / 8, s, s / 4), 1, 1);
                painter.drawRoundedRect(QRectF(-s / 8, -s / 2, s / 4, s), 1, 1);
                break;
        }
        painter.restore();
    }
}

// ---- FirstRunPreferencesSheet ----

QString FirstRunPreferencesSheet::notificationButtonTitle(NotificationAuthorizationStatus status,
                                                          bool hasSettingsURL) {
    if (granted(status)) return onboardingPageText("Enabled");
    if (status == NotificationAuthorizationStatus::denied && hasSettingsURL)
        return onboardingPageText("Open Settings");
    return onboardingPageText("Enable");
}

FirstRunPreferencesSheet::FirstRunPreferencesSheet(
    OnboardingNotificationAuthorizing* notifications, const OnboardingPermissionSettings& permissionSettings,
    ConsentWriters* consents, std::function<void()> onDone, const OnboardingPageEnvironment& environment,
    QWidget* parent, OnboardingConsentAvailability availability, bool calendarConnected)
    : QWidget(parent),
      m_notifications(notifications),
      m_permissionSettings(permissionSettings),
      m_consents(consents),
      m_onDone(std::move(onDone)),
      m_env(environment),
      m_clock(environment.clock ? environment.clock : makeSystemClock()),
      m_calendarConnected(calendarConnected) {
    setObjectName(QStringLiteral("first-run-preferences"));
    setFocusPolicy(Qt::StrongFocus);
    const AppThemePalette& palette = environment.theme.palette;
    QPalette background = this->palette();
    background.setColor(QPalette::Window, palette.canvas);
    background.setColor(QPalette::WindowText, palette.textPrimary);
    setPalette(background);
    setAutoFillBackground(true);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 22, 20, 22);
    page->setSpacing(0);
    // Only a connected calendar is celebrated; without one the page shows
    // what is missing, quietly.
    if (calendarConnected) {
        page->addWidget(new PartyPopper(this), 0, Qt::AlignHCenter);
    } else {
        auto* symbol =
            new OnboardingGlyphView(OnboardingGlyph::calendar, palette.textSecondary, 30, 34, this);
        symbol->setObjectName(QStringLiteral("first-run-no-calendar-symbol"));
        page->addWidget(symbol, 0, Qt::AlignHCenter);
    }

    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 6, 0, 0);
    headerColumn->setSpacing(8);
    auto* title = new QLabel(calendarConnected ? onboardingPageText("Your calendar is ready")
                                               : onboardingPageText("No calendar is connected"),
                             header);
    title->setObjectName(QStringLiteral("first-run-title"));
    QFont titleFont = onboardingFont(environment, 22, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    setOnboardingTextColor(title, palette.textPrimary);
    headerColumn->addWidget(title);
    auto* subtitle = new QLabel(
        calendarConnected
            ? onboardingPageText("Choose how Orvu helps you. You can change these settings later.")
            : onboardingPageText("Connect Google Calendar from the sidebar to see and add your events. "
                                 "Choose how Orvu helps you; you can change these settings later."),
        header);
    subtitle->setObjectName(QStringLiteral("first-run-subtitle"));
    subtitle->setFont(onboardingFont(environment, 13, QFont::Normal));
    subtitle->setAlignment(Qt::AlignHCenter);
    subtitle->setWordWrap(true);
    setOnboardingTextColor(subtitle, palette.textSecondary);
    headerColumn->addWidget(subtitle);
    page->addWidget(header);

    auto* rows = new QWidget(this);
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 22, 0, 0);
    rowColumn->setSpacing(0);
    int rowCount = 0;
    const auto addRow = [&](OnboardingGlyph glyph, const QString& rowTitle, const QString& rowSubtitle,
                            QWidget* control, bool visible) {
        QFrame* divider = nullptr;
        if (rowCount > 0) {
            divider = new QFrame(rows);
            divider->setFixedHeight(1);
            divider->setAutoFillBackground(true);
            QColor line = palette.border;
            line.setAlphaF(line.alphaF() * 0.5);
            QPalette dividerPalette = divider->palette();
            dividerPalette.setColor(QPalette::Window, line);
            divider->setPalette(dividerPalette);
            divider->setVisible(visible);
            rowColumn->addWidget(divider);
        }
        ++rowCount;
        auto* row = new QWidget(rows);
        row->setVisible(visible);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(4, 11, 4, 11);
        layout->setSpacing(12);
        layout->addWidget(new OnboardingGlyphView(glyph, palette.textSecondary, 20, 24, row));
        auto* texts = new QWidget(row);
        auto* textColumn = new QVBoxLayout(texts);
        textColumn->setContentsMargins(0, 0, 0, 0);
        textColumn->setSpacing(4);
        auto* name = new QLabel(rowTitle, texts);
        name->setFont(onboardingFont(environment, 14, QFont::Medium));
        name->setWordWrap(true);
        setOnboardingTextColor(name, palette.textPrimary);
        auto* detail = new QLabel(rowSubtitle, texts);
        detail->setFont(onboardingFont(environment, 12, QFont::Normal));
        detail->setWordWrap(true);
        setOnboardingTextColor(detail, palette.textSecondary);
        textColumn->addWidget(name);
        textColumn->addWidget(detail);
        layout->addWidget(texts, 1);
        control->setParent(row);
        control->setAccessibleName(rowTitle);
        layout->addWidget(control, 0, Qt::AlignVCenter);
        rowColumn->addWidget(row);
    };

    m_notificationButton = new QPushButton(notificationButtonTitle(m_notificationStatus, false), this);
    m_notificationButton->setObjectName(QStringLiteral("first-run-notifications"));
    m_notificationButton->setFont(onboardingFont(environment, 13, QFont::Normal));
    // A regular push button in the page's colours rather than the desktop style's.
    m_notificationButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                       " padding: 3px 12px; }"
                       "QPushButton:pressed { background: %4; }"
                       "QPushButton:disabled { color: %5; }")
            .arg(palette.surfaceElevated.name(QColor::HexArgb), palette.textPrimary.name(QColor::HexArgb),
                 palette.border.name(QColor::HexArgb), palette.selection.name(QColor::HexArgb),
                 palette.textSecondary.name(QColor::HexArgb)));
    connect(m_notificationButton, &QPushButton::clicked, this,
            &FirstRunPreferencesSheet::handleNotificationButton);
    m_liveUpdates = new OnboardingSwitch(environment, this);
    m_liveUpdates->setObjectName(QStringLiteral("first-run-live-updates"));
    m_diagnostics = new OnboardingSwitch(environment, this);
    m_diagnostics->setObjectName(QStringLiteral("first-run-diagnostics"));
    m_usageCounts = new OnboardingSwitch(environment, this);
    m_usageCounts->setObjectName(QStringLiteral("first-run-usage-counts"));
    addRow(OnboardingGlyph::bell, onboardingPageText("Meeting reminders"),
           onboardingPageText("Don't miss upcoming events."), m_notificationButton, true);
    addRow(OnboardingGlyph::sync, onboardingPageText("Faster calendar updates"),
           onboardingPageText("Get changes from Google right away."), m_liveUpdates, true);
    addRow(OnboardingGlyph::pulse, onboardingPageText("Send crash reports"),
           onboardingPageText("No account or calendar data. Off by default."), m_diagnostics,
           availability.crashReports);
    addRow(OnboardingGlyph::chart, onboardingPageText("Share anonymous usage counts"),
           onboardingPageText("No IP, account or calendar data. Off by default."), m_usageCounts,
           availability.usageCounts);
    page->addWidget(rows);

    page->addStretch(1);
    page->addSpacing(16);
    m_done = new OrvuPrimaryButton(onboardingPageText("Done"), environment, this);
    m_done->setObjectName(QStringLiteral("first-run-done"));
    connect(m_done, &QAbstractButton::clicked, this, &FirstRunPreferencesSheet::finish);
    m_done->setFixedWidth(320);
    page->addWidget(m_done, 0, Qt::AlignHCenter);

    connect(m_liveUpdates, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_consents) m_consents->setLiveUpdatesEnabled(on);
        refreshSwitches();
    });
    connect(m_diagnostics, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_consents) m_consents->setDiagnosticsConsent(on);
        refreshSwitches();
    });
    connect(m_usageCounts, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_consents) m_consents->setUsageCountsEnabled(on);
        refreshSwitches();
    });
    if (environment.defaults)
        connect(environment.defaults.get(), &UserDefaults::changed, this, [this] { refreshSwitches(); });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) refreshNotificationStatus();
                });

    m_confetti = new FirstRunConfetti(QPointF(0, 50), this);
    m_confetti->setGeometry(rect());
    m_confetti->raise();
    m_confetti->setVisible(calendarConnected && !environment.reduceMotion);
    refreshSwitches();
}

FirstRunPreferencesSheet::~FirstRunPreferencesSheet() {
    cancelCelebration();
}

void FirstRunPreferencesSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_confetti->setGeometry(rect());
    m_confetti->setEmitter(QPointF(width() / 2.0, 50));  // top centre, 50 below the edge
}

void FirstRunPreferencesSheet::refreshSwitches() {
    if (!m_consents) return;
    m_liveUpdates->setChecked(m_consents->liveUpdatesEnabled());
    m_diagnostics->setChecked(m_consents->crashReportsEnabled());
    m_usageCounts->setChecked(m_consents->usageCountsEnabled());
}

void FirstRunPreferencesSheet::refreshNotificationButton() {
    const bool hasURL = !m_permissionSettings.notificationsSettingsURL.isEmpty();
    m_notificationButton->setText(notificationButtonTitle(m_notificationStatus, hasURL));
    // With nothing to open, a granted permission leaves nothing to do.
    const bool inert = granted(m_notificationStatus) && !hasURL;
    m_notificationButton->setEnabled(!m_requestingNotifications && !inert);
}

void FirstRunPreferencesSheet::refreshNotificationStatus() {
    if (m_notifications) readStatus(QPointer<FirstRunPreferencesSheet>(this), false);
}

void FirstRunPreferencesSheet::handleNotificationButton() {
    const QUrl url = m_permissionSettings.notificationsSettingsURL;
    if (decided(m_notificationStatus) && !url.isEmpty()) {
        QDesktopServices::openUrl(url);
        return;
    }
    if (granted(m_notificationStatus) || !m_notifications || m_requestingNotifications) return;
    m_requestingNotifications = true;
    refreshNotificationButton();
    readStatus(QPointer<FirstRunPreferencesSheet>(this), true);
}

QCoro::Task<void> FirstRunPreferencesSheet::readStatus(QPointer<FirstRunPreferencesSheet> self,
                                                       bool request) {
    auto reading = request ? self->m_notifications->requestAuthorization()
                           : self->m_notifications->authorizationStatus();
    const NotificationAuthorizationStatus status = co_await std::move(reading);
    if (!self) co_return;
    self->m_notificationStatus = status;
    if (request) self->m_requestingNotifications = false;
    self->refreshNotificationButton();
}

void FirstRunPreferencesSheet::setReduceMotion(bool reduceMotion) {
    if (m_env.reduceMotion == reduceMotion) return;
    m_env.reduceMotion = reduceMotion;
    m_confetti->setVisible(m_calendarConnected && !reduceMotion);
    cancelCelebration();
    if (isVisible()) celebrate();
}

void FirstRunPreferencesSheet::celebrate() {
    if (!m_calendarConnected || m_env.reduceMotion || m_hasCelebrated || m_celebrationTimer) return;
    m_celebrationTimer = m_clock->startTimer(kCelebrationDelay, false, [self = QPointer(this)] {
        if (!self) return;
        self->m_celebrationTimer.reset();
        self->m_hasCelebrated = true;
        self->m_confetti->burst();
    });
}

void FirstRunPreferencesSheet::cancelCelebration() {
    if (!m_celebrationTimer) return;
    m_clock->cancelTimer(*m_celebrationTimer);
    m_celebrationTimer.reset();
}

void FirstRunPreferencesSheet::finish() {
    if (m_finished) return;
    m_finished = true;
    if (m_onDone) m_onDone();
}

void FirstRunPreferencesSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    refreshNotificationStatus();
    celebrate();
    setFocus(Qt::OtherFocusReason);
}

void FirstRunPreferencesSheet::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) cancelCelebration();
}

void FirstRunPreferencesSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            finish();
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace orvu
