/*
 * Builds the onboarding page where a Google account is connected and the first download is shown.
 * The decisions lie with a ConnectStepModel: the constructor fills its configuration from the
 * page's inputs, clicks and switches go to its slots, and its `changed` signal makes refresh()
 * copy the state back into the widgets. The page has two layouts, a list of service rows with
 * switches or a logo with a tagline, chosen once at construction. Progress is handed to
 * OnboardingDownloadProgress, which draws a filled bar when the total is known and a sliding
 * segment when it is not. Showing and hiding the page is reported to the model as well.
 */
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariantAnimation>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"

namespace orvu {

namespace {

constexpr int kSideMargin = 20;

QLabel* centredLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setOnboardingTextColor(label, color);
    return label;
}

// A column of at most `maximumWidth`, centred in the page with side margins.
QWidget* centredColumn(QWidget* content, int maximumWidth, QMargins margins, QWidget* parent) {
    // Returns the holder, not the content. Adding the content to the row makes the holder its
    // parent, which refresh() relies on to hide the progress bar together with its margins. A
    // maximumWidth of 0 or less means no cap.
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(margins);
    row->setSpacing(0);
    if (maximumWidth > 0) content->setMaximumWidth(maximumWidth);
    row->addWidget(content, 1);  // a capped widget sits centred in its cell
    return holder;
}

}  // namespace

// The system's red, for error text.
static const QColor kErrorRed = QColor::fromRgbF(1.0, 0.23, 0.19);

// ---- OnboardingDownloadProgress ----

std::optional<double> OnboardingDownloadProgress::fraction(
    const std::optional<CalendarSyncProgress>& progress) {
    // A missing total and a total below 1 both mean "not known yet", which also rules out a
    // division by zero.
    if (!progress || !progress->totalCalendars || *progress->totalCalendars < 1) return std::nullopt;
    const double value =
        static_cast<double>(progress->completedCalendars) / static_cast<double>(*progress->totalCalendars);
    // 3 of 4 calendars gives 0.75. The clamp keeps the bar inside its track should the completed
    // count exceed the total.
    return std::clamp(value, 0.0, 1.0);
}

// Without a usable fraction the text says that calendars are still being looked for. Past that
// check the total is known to be present and at least 1, so it can be dereferenced. A total of 1
// uses the short form without a completed count; 3 of 8 uses the longer one.
QString OnboardingDownloadProgress::countText(const std::optional<CalendarSyncProgress>& progress) {
    if (!fraction(progress)) return onboardingPageText("Looking for your calendars");
    const int total = int(*progress->totalCalendars);
    if (total == 1) return localizedCount("Onboarding", QStringLiteral("%n calendars"), total);
    // The completed count fills %1 afterwards, once the localized text for this total has been
    // chosen.
    return localizedCount("Onboarding", QStringLiteral("%1 of %n calendars"), total)
        .arg(progress->completedCalendars);
}

OnboardingDownloadProgress::OnboardingDownloadProgress(const OnboardingPageEnvironment& environment,
                                                       QWidget* parent)
    : QWidget(parent), m_env(environment) {
    setAccessibleName(onboardingPageText("Downloading your calendars"));
    auto* layout = new QVBoxLayout(this);
    // The top margin keeps a strip free for the bar, which is no widget of its own but drawn there
    // by paintEvent().
    layout->setContentsMargins(0, kBarHeight + kSpacing, 0, 0);
    layout->setSpacing(0);
    m_label = centredLabel(countText(std::nullopt), onboardingFont(environment, 12, QFont::Medium),
                           environment.theme.palette.textSecondary, this);
    m_label->setObjectName(QStringLiteral("onboarding-download-count"));
    layout->addWidget(m_label);
    // The description follows the label's text here and in setProgress(), so assistive technology
    // hears the same count that is shown.
    setAccessibleDescription(m_label->text());

    // Glides m_shown towards a new fraction. Its start and end values are set for each run in
    // setProgress().
    m_valueAnimation = new QVariantAnimation(this);
    m_valueAnimation->setDuration(350);
    m_valueAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_valueAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_shown = value.toDouble();
        update();
    });
    m_sweepAnimation = new QVariantAnimation(this);
    m_sweepAnimation->setStartValue(0.0);
    m_sweepAnimation->setEndValue(1.0);
    m_sweepAnimation->setDuration(1400);
    // Repeats without end, so it runs until updateIndeterminateAnimation() stops it.
    m_sweepAnimation->setLoopCount(-1);
    connect(m_sweepAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_sweep = value.toDouble();
        update();
    });
}

QSize OnboardingDownloadProgress::sizeHint() const {
    // The width equals the cap the connect page sets on this column.
    return {332, kBarHeight + kSpacing + m_label->sizeHint().height()};
}

void OnboardingDownloadProgress::setProgress(std::optional<CalendarSyncProgress> progress) {
    m_progress = progress;
    m_label->setText(countText(m_progress));
    setAccessibleDescription(m_label->text());
    const std::optional<double> target = fraction(m_progress);
    // Stopped before anything else, or a glide still running would go on overwriting the m_shown
    // set below.
    m_valueAnimation->stop();
    if (target) {
        // With reduced motion, or while nobody can see the bar, the value is taken over at once.
        if (m_env.reduceMotion || !isVisible()) {
            m_shown = *target;
        } else {
            // Starts from what is on screen, not from the previous target. If a glide from 0.25 to
            // 0.5 has reached 0.4 when 0.75 arrives, the bar moves on from 0.4 without a jump.
            m_valueAnimation->setStartValue(m_shown);
            m_valueAnimation->setEndValue(*target);
            m_valueAnimation->start();
        }
    } else {
        // When the total becomes unknown the bar is emptied, so the next known fraction grows from
        // zero.
        m_shown = 0;
    }
    updateIndeterminateAnimation();
    update();
}

// The one place that starts or stops the sweep, called whenever progress or visibility changes. It
// needs an unknown total, a visible widget and motion allowed. A sweep already running is left
// alone, so frequent progress updates do not disturb it.
void OnboardingDownloadProgress::updateIndeterminateAnimation() {
    const bool run = isIndeterminate() && isVisible() && !m_env.reduceMotion;
    if (run && m_sweepAnimation->state() != QAbstractAnimation::Running)
        m_sweepAnimation->start();
    else if (!run)
        m_sweepAnimation->stop();
}

void OnboardingDownloadProgress::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Progress may have been set while the widget was hidden, when no sweep was started, so the
    // decision is made again here.
    updateIndeterminateAnimation();
}

void OnboardingDownloadProgress::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Stops the endless sweep, which would otherwise keep asking for repaints of a widget that is
    // hidden.
    updateIndeterminateAnimation();
}

void OnboardingDownloadProgress::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), kBarHeight);
    const double radius = kBarHeight / 2.0;
    QColor trackColor = m_env.theme.palette.accent;
    trackColor.setAlphaF(0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);
    painter.setBrush(m_env.theme.palette.accent);
    if (isIndeterminate()) {
        // A segment a third of the track wide sliding across it.
        const double segment = track.width() / 3;
        // Runs from fully outside on the left to fully outside on the right, so the jump back at
        // the end of a loop is not seen. On a track 330 wide the segment is 110 and moves from
        // -110 to 330; at half time it starts at 110, in the middle.
        const double left = -segment + m_sweep * (track.width() + segment);
        // The clip cuts off the parts of the segment that lie beyond either end of the track.
        painter.setClipRect(track);
        painter.drawRoundedRect(QRectF(left, 0, segment, kBarHeight), radius, radius);
    } else if (m_shown > 0) {
        // The fill is never narrower than the bar is high, so a tiny fraction shows as a full
        // round dot and not as a squashed sliver. A value of 0 draws the track alone.
        painter.drawRoundedRect(
            QRectF(0, 0, std::max(track.width() * m_shown, double(kBarHeight)), kBarHeight), radius, radius);
    }
}

// ---- OnboardingCalendarLogo ----

OnboardingCalendarLogo::OnboardingCalendarLogo(const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_env(environment) {
    setFixedSize(kSize, kSize);
    setAccessibleName({});
}

void OnboardingCalendarLogo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are given on a grid of 92 units and multiplied by this factor, so the
    // drawing follows kSize.
    const double unit = kSize / 92.0;
    const QRectF sheet(8 * unit, 12 * unit, 76 * unit, 72 * unit);
    const double corner = 14 * unit;
    const QColor blue = onboardingServiceColor(OnboardingServiceIcon::calendar);
    // Soft shadow, the white sheet, then the header band clipped to it.
    painter.setPen(Qt::NoPen);
    // The shadow is a plain offset copy without blur; it is more opaque in the dark scheme, where
    // a faint one would be lost.
    painter.setBrush(QColor(0, 0, 0, m_env.dark ? 70 : 28));
    painter.drawRoundedRect(sheet.translated(0, 2 * unit), corner, corner);
    painter.setBrush(QColor(Qt::white));
    painter.drawRoundedRect(sheet, corner, corner);
    QPainterPath sheetPath;
    sheetPath.addRoundedRect(sheet, corner, corner);
    painter.save();
    painter.setClipPath(sheetPath);
    painter.setBrush(blue);
    painter.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 20 * unit));
    painter.restore();
    // Two rings over the band.
    painter.setBrush(blue.darker(125));
    // The rings are centred on 30 and 62 and reach from 6 to 20, so they stand 6 units above the
    // sheet's top edge at 12.
    for (const double x : {30.0, 62.0})
        painter.drawRoundedRect(QRectF((x - 3) * unit, 6 * unit, 6 * unit, 14 * unit), 3 * unit, 3 * unit);
    // A grid of days, today's square filled.
    QColor day = blue;
    day.setAlphaF(0.22);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Columns start at 18, 33, 48 and 63 and rows at 41, 54 and 67, so the grid ends at 73
            // × 75, inside the sheet. The filled square is a fixed one, the third in the second
            // row, and does not follow the date.
            const QRectF cell((18 + column * 15) * unit, (41 + row * 13) * unit, 10 * unit, 8 * unit);
            painter.setBrush(row == 1 && column == 2 ? blue : day);
            painter.drawRoundedRect(cell, 2 * unit, 2 * unit);
        }
    }
}

// ---- OnboardingConnectView ----

OnboardingConnectView::OnboardingConnectView(Inputs inputs, const OnboardingPageEnvironment& environment,
                                             QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_env(environment) {
    setObjectName(QStringLiteral("onboarding-connect"));
    // Lets the page itself hold the focus, so that keyPressEvent() receives Return even when no
    // button is focused.
    setFocusPolicy(Qt::StrongFocus);
    ConnectStepModel::Configuration configuration;
    configuration.accountService = m_inputs.accountService;
    // Without the permission rows the model is given no notification authorizer, even if the
    // inputs carry one.
    configuration.notifications = m_inputs.showsPermissionSettings ? m_inputs.notifications : nullptr;
    configuration.synchronizer = m_inputs.synchronizer;
    configuration.permissionSettings = m_inputs.permissionSettings;
    configuration.signInMode = m_inputs.signInMode;
    configuration.reusesConnectedAccount = m_inputs.reusesConnectedAccount;
    configuration.autoStart = m_inputs.autoStart;
    configuration.onAuthenticationStarted = m_inputs.onAuthenticationStarted;
    configuration.onSyncStarted = m_inputs.onSyncStarted;
    configuration.onContinueWithoutLogin = m_inputs.onContinueWithoutLogin;
    configuration.onComplete = m_inputs.onComplete;
    configuration.store = m_inputs.store;
    configuration.clock = environment.clock;
    configuration.contacts = m_inputs.contacts;
    configuration.defaults = environment.defaults;
    // The model must exist before the widgets, because the switches, the button title and the skip
    // button below read their first state from it. It is a child of the page and goes away with
    // it.
    m_model = new ConnectStepModel(std::move(configuration), this);

    const AppThemePalette& palette = environment.theme.palette;
    const bool permissions = m_inputs.showsPermissionSettings;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    m_title = new OnboardingPageTitle(onboardingPageText("Add your calendar"), permissions ? 3 : 2,
                                      environment, this);
    page->addWidget(m_title);

    auto* subtitle = centredLabel(
        permissions ? onboardingPageText("You can change these settings later.") : m_inputs.calendarSubtitle,
        onboardingFont(environment, 14, QFont::Normal), palette.textSecondary, this);
    subtitle->setObjectName(QStringLiteral("onboarding-connect-subtitle"));
    subtitle->setContentsMargins(kSideMargin, 6, kSideMargin, 0);
    page->addWidget(subtitle);

    // The contacts and notifications rows are created in this branch only, which is why refresh()
    // tests both pointers before using them.
    if (permissions) {
        auto* rows = new QWidget(this);
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        // This row only informs: it ends in a fixed checkmark where the rows below have a switch.
        auto* google = new QWidget(rows);
        google->setObjectName(QStringLiteral("onboarding-google-calendar-row"));
        google->setMinimumHeight(OnboardingServiceRow::kMinimumHeight);
        google->setToolTip(onboardingPageText("View and manage your calendar events."));
        google->setAccessibleDescription(google->toolTip());
        auto* googleLayout = new QHBoxLayout(google);
        googleLayout->setContentsMargins(0, 0, 0, 0);
        googleLayout->setSpacing(OnboardingServiceRow::kSpacing);
        googleLayout->addWidget(
            new OnboardingGlyphView(OnboardingGlyph::calendar,
                                    onboardingServiceColor(OnboardingServiceIcon::calendar), 26, 34, google));
        auto* googleTitle = new QLabel(onboardingPageText("Google Calendar"), google);
        googleTitle->setFont(onboardingFont(environment, 14, QFont::Medium));
        setOnboardingTextColor(googleTitle, palette.textPrimary);
        googleLayout->addWidget(googleTitle);
        googleLayout->addStretch(1);
        googleLayout->addWidget(
            new OnboardingGlyphView(OnboardingGlyph::checkmarkCircle, palette.success, 20, 20, google));
        column->addWidget(google);

        m_contactsRow =
            new OnboardingServiceRow(OnboardingServiceIcon::contacts, onboardingPageText("Contacts"),
                                     onboardingPageText("Find people in your Contacts app."),
                                     m_model->localContactsEnabled(), false, environment, rows);
        m_contactsRow->setObjectName(QStringLiteral("onboarding-contacts-row"));
        // The switch only passes the wish to the model. refresh() later sets the row to what the
        // model holds, so a change the model did not take over is turned back.
        connect(m_contactsRow, &OnboardingServiceRow::toggled, m_model,
                &ConnectStepModel::setLocalContactsEnabled);
        column->addWidget(m_contactsRow);
        m_notificationsRow = new OnboardingServiceRow(
            OnboardingServiceIcon::notifications, onboardingPageText("Notifications"),
            onboardingPageText("Show reminders and invitation updates on this device."),
            m_model->notificationsShownOn(), false, environment, rows);
        m_notificationsRow->setObjectName(QStringLiteral("onboarding-notifications-row"));
        connect(m_notificationsRow, &OnboardingServiceRow::toggled, m_model,
                &ConnectStepModel::setNotificationsSwitch);
        column->addWidget(m_notificationsRow);
        // The consent controls are optional and appear only if the inputs supply them.
        if (m_inputs.consents) {
            m_consentControls = new OnboardingExtraConsentControls(*m_inputs.consents, environment, rows,
                                                                   m_inputs.consentAvailability);
            column->addWidget(m_consentControls);
        }
        page->addWidget(centredColumn(rows, 440, QMargins(kSideMargin, 18, kSideMargin, 0), this));
    } else {
        auto* card = new QWidget(this);
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(18);
        column->addWidget(new OnboardingCalendarLogo(environment, card), 0, Qt::AlignHCenter);
        auto* tagline =
            centredLabel(onboardingPageText("Connect once to see your events and get started."),
                         onboardingFont(environment, 15, QFont::Normal), palette.textSecondary, card);
        tagline->setObjectName(QStringLiteral("onboarding-connect-tagline"));
        column->addWidget(tagline);
        page->addWidget(centredColumn(card, 380, QMargins(0, 30, 0, 12), this));
    }

    m_status = centredLabel({}, onboardingFont(environment, 11, QFont::Medium), palette.textSecondary, this);
    m_status->setObjectName(QStringLiteral("onboarding-connect-status"));
    // Plain text keeps a message that happens to contain markup characters from being rendered as
    // rich text.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setContentsMargins(kSideMargin, 8, kSideMargin, 0);
    page->addWidget(m_status);
    m_progress = new OnboardingDownloadProgress(environment, this);
    m_progress->setObjectName(QStringLiteral("onboarding-connect-progress"));
    page->addWidget(centredColumn(m_progress, 332, QMargins(kSideMargin, 14, kSideMargin, 0), this));

    // The stretch pushes the buttons to the bottom edge; the spacing after it keeps a gap of 16
    // when the page is too low for any stretch.
    page->addStretch(1);
    page->addSpacing(16);

    m_google = new OrvuGoogleButton(m_model->buttonTitle(), environment, this);
    m_google->setObjectName(QStringLiteral("onboarding-google-button"));
    // 332 + 2 × 14 = 360: the label gets the same width as the progress column, with the button's
    // own margins on top.
    m_google->setMaximumWidth(332 + 2 * OrvuGoogleButton::kHorizontalMargin);
    connect(m_google, &QAbstractButton::clicked, m_model, &ConnectStepModel::primaryAction);
    // Asked once at construction. If there is no skip button, m_skip is passed on unset and
    // refresh() leaves it alone.
    if (m_model->showsSkip()) {
        auto* skip = new QPushButton(onboardingPageText("Skip for now"), this);
        skip->setObjectName(QStringLiteral("onboarding-skip"));
        skip->setFlat(true);
        skip->setCursor(Qt::PointingHandCursor);
        skip->setFont(onboardingFont(environment, 13, QFont::Medium));
        skip->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; padding: 0;"
                           " color: rgb(255, 56, 61); }"
                           "QPushButton:disabled { color: rgba(255, 56, 61, 0.35); }"));
        connect(skip, &QAbstractButton::clicked, m_model, &ConnectStepModel::continueWithoutLogin);
        m_skip = skip;
    }
    page->addWidget(new OnboardingPageActions(m_google, m_skip, environment, this));

    // Connected before the first refresh() below, which brings the widgets in line with the model
    // without waiting for a signal.
    connect(m_model, &ConnectStepModel::changed, this, &OnboardingConnectView::refresh);
    connect(m_model, &ConnectStepModel::permissionAlertRaised, this, &OnboardingConnectView::showAlert);
    refresh();
}

OnboardingConnectView::~OnboardingConnectView() = default;

void OnboardingConnectView::setProgress(std::optional<CalendarSyncProgress> progress) {
    m_progress->setProgress(progress);
}

void OnboardingConnectView::refresh() {
    // One answer governs the title, the Google button and the skip button, so they are enabled and
    // disabled together.
    const bool canStart = m_model->canStartConnection();
    m_title->setEnabled(canStart);
    m_google->setText(m_model->buttonTitle());
    m_google->setEnabled(canStart);
    if (m_skip) m_skip->setEnabled(canStart);

    const bool syncing = m_model->stage() == ImportStage::syncing;
    const bool showsError = m_model->errorMessage().has_value();
    // An error outranks a running sync: with both present the message is shown and the bar is
    // hidden.
    const bool showsProgress = !showsError && syncing;
    // Seeds the bar each time it is about to appear; while it is showing, updates arrive through
    // setProgress(). isVisibleTo() asks about the state within this page, whether or not the page
    // itself is on screen. This has to come before setVisible() below: the bar is still hidden
    // here, so the value is taken over at once instead of gliding up from an old one.
    if (showsProgress && m_inputs.synchronizer && !m_progress->isVisibleTo(this))
        m_progress->setProgress(m_inputs.synchronizer->syncProgress());
    // Hides the holder, not just the bar, so that the margins around it take no space either.
    // Status text and progress take turns, and exactly one of them is shown.
    m_progress->parentWidget()->setVisible(showsProgress);
    m_status->setVisible(!showsProgress);
    if (showsError) {
        m_status->setText(*m_model->errorMessage());
        m_status->setFont(onboardingFont(m_env, 11, QFont::Medium));
        // Reserves 32 plus the label's top margin of 8 for an error. The other branch sets it back
        // to 0, or the gap would stay after the error is gone.
        m_status->setMinimumHeight(32 + 8);
        setOnboardingTextColor(m_status, kErrorRed);
    } else {
        m_status->setText(m_inputs.accountNotice);
        m_status->setMinimumHeight(0);
        setOnboardingTextColor(m_status, m_env.theme.palette.textSecondary);
    }
    if (m_contactsRow) m_contactsRow->setOn(m_model->localContactsEnabled());
    if (m_notificationsRow) m_notificationsRow->setOn(m_model->notificationsShownOn());
}

void OnboardingConnectView::showAlert(ConnectStepModel::PermissionAlert alert) {
    const bool contacts = alert == ConnectStepModel::PermissionAlert::contacts;
    // Allocated on the heap because open() returns at once while the box is still showing;
    // WA_DeleteOnClose frees it afterwards. Being window modal, it blocks only this page's window.
    auto* box = new QMessageBox(
        QMessageBox::Information,
        contacts ? onboardingPageText("Contacts access is off") : onboardingPageText("Notifications are off"),
        contacts ? onboardingPageText("Enable Contacts access in Settings.")
                 : onboardingPageText("Enable notifications for Orvu in Settings."),
        QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("onboarding-permission-alert"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Without a settings page to open, the alert only informs.
    if (m_model->settingsURL(alert).isEmpty()) {
        box->setStandardButtons(QMessageBox::Ok);
    } else {
        QPushButton* open = box->addButton(onboardingPageText("Open Settings"), QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(open);
        connect(open, &QAbstractButton::clicked, m_model, &ConnectStepModel::openSettingsForAlert);
    }
    // finished() is emitted however the box is closed, by a button or by Escape, so the model
    // learns of the dismissal in each case.
    connect(box, &QDialog::finished, m_model, &ConnectStepModel::dismissPermissionAlert);
    box->open();
}

void OnboardingConnectView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as when the window is minimised and
    // restored. They are left out so that the model hears only of the page being shown by the
    // application.
    if (!event->spontaneous()) m_model->pageAppeared();
}

void OnboardingConnectView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Mirrors showEvent(), so that appearing and disappearing are judged by the same rule.
    if (!event->spontaneous()) m_model->pageDisappeared();
}

// Receives Return and Enter when the page has the focus or a focused child did not take the key.
// The action goes straight to the same model slot the Google button uses. A focused onboarding
// button accepts the press it turns into a click, so that press does not also arrive here.
void OnboardingConnectView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_model->primaryAction();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvu
