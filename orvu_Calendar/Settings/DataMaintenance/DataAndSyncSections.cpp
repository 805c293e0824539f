/*
 * Builds the sync, settings sync and maintenance sections and redraws them from a
 * DataMaintenanceController and, where there is one, a SyncManager. Signals from both end in
 * refresh(), which works out the state afresh instead of following single changes. Maintenance
 * buttons call start() directly or by way of confirm(), and the outcome comes back through the
 * same signals. The sync interval takes another path: chooseInterval() writes it to the defaults
 * and posts a notification. build() must run before anything calls refresh(), which uses the
 * widgets unchecked. The controller and the defaults are required; the sync manager, synced
 * settings and notification centre may be null.
 */
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <climits>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// Minutes, kept as the item's data. build() adds one more entry when the interval in force is not
// listed here.
constexpr int kIntervalChoices[] = {1, 5, 10, 15, 30};
// Side of the status symbol and height of the spinner, equal so that the row keeps its height when
// one replaces the other.
constexpr int kIndicatorPoints = 12;

// A free function has no tr() of its own, so the class lends its translation context. The number
// also picks the plural form.
QString intervalTitle(int minutes) {
    return DataAndSyncSections::tr("Every %n minutes", nullptr, minutes);
}

// Returns a button without text: refresh() titles the four operation buttons, and build() titles
// the one for diagnostics.
QPushButton* smallButton(const QString& identifier, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(identifier);
    // Push buttons inside a dialog are auto-default; turned off, the Return key does not press one
    // of these by accident.
    button->setAutoDefault(false);
    QFont font = button->font();
    // Scales the inherited size, so 10 points become 9 and a larger system font stays larger.
    font.setPointSizeF(font.pointSizeF() * 0.9);
    button->setFont(font);
    return button;
}

}  // namespace

DataAndSyncSections::DataAndSyncSections(Environment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)) {
    setObjectName(QStringLiteral("dataAndSyncSections"));
    build();
    DataMaintenanceController* controller = m_environment.controller;
    connect(controller, &DataMaintenanceController::stateChanged, this, &DataAndSyncSections::refresh);
    // Without a sync manager the sections still work from the controller's state alone.
    if (SyncManager* sync = m_environment.syncManager) {
        // The list needs one common type, so all of these signals must have the same signature. A
        // signal with other parameters needs its own connect().
        for (const auto signal : {&SyncManager::isSyncingChanged, &SyncManager::isLoadingHistoryChanged,
                                  &SyncManager::isSyncingDateRangeChanged, &SyncManager::lastSyncErrorChanged,
                                  &SyncManager::pushActiveChanged, &SyncManager::repositoryChanged})
            connect(sync, signal, this, &DataAndSyncSections::refresh);
        // A sync that ended anywhere: the network, the accounts and the date are read again.
        connect(sync, &SyncManager::lastSuccessfulSyncDateChanged, this, [this] {
            // The snapshots are renewed before the redraw, otherwise refresh() would show the
            // controller's older values.
            m_environment.controller->refreshSnapshots();
            refresh();
        });
    }
    // Nothing has been announced yet, so the first state is drawn by hand.
    refresh();
}

DataAndSyncSections::~DataAndSyncSections() = default;

// The environment is captured by value, so the factory can outlive the caller's copy and be called
// more than once. Each call makes a new widget owned by the given parent.
std::function<QWidget*(QWidget*)> DataAndSyncSections::factory(Environment environment) {
    return
        [environment](QWidget* parent) -> QWidget* { return new DataAndSyncSections(environment, parent); };
}

void DataAndSyncSections::build() {
    // The three sections stacked as a settings form stacks its sections.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsForm::kSpacing);

    // ---- Sync ----
    m_syncSection = new SettingsSection(tr("Sync"), this);
    column->addWidget(m_syncSection);
    // Symbol and spinner share this cell, and refresh() shows exactly one of them beside the text.
    auto* statusValue = new QWidget(this);
    auto* statusRow = new QHBoxLayout(statusValue);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(6);
    m_indicator = new QLabel(statusValue);
    m_indicator->setObjectName(QStringLiteral("data-status-indicator"));
    m_spinner = new QProgressBar(statusValue);
    m_spinner->setObjectName(QStringLiteral("data-status-spinner"));
    // An empty range gives a moving bar that claims no amount; the measured progress has its own
    // row below.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(32, kIndicatorPoints);
    m_status = new QLabel(statusValue);
    m_status->setObjectName(QStringLiteral("data-status"));
    statusRow->addWidget(m_indicator);
    statusRow->addWidget(m_spinner);
    statusRow->addWidget(m_status);
    m_syncSection->addRow(tr("Status"), statusValue);

    m_lastSync = new QLabel(this);
    m_lastSync->setObjectName(QStringLiteral("data-last-sync"));
    m_lastSync->setForegroundRole(QPalette::PlaceholderText);
    m_syncSection->addRow(tr("Last successful sync"), m_lastSync);

    // Label and bar sit in one widget, so that setRowVisible() can hide both together.
    m_progressRow = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_progressLabel = new QLabel(m_progressRow);
    m_progress = new QProgressBar(m_progressRow);
    m_progress->setObjectName(QStringLiteral("data-progress"));
    // The bar counts in whole numbers, so thousandths are used to make it move smoothly; refresh()
    // scales the fraction to match.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    progressLayout->addWidget(m_progressLabel);
    progressLayout->addWidget(m_progress);
    m_syncSection->addRow(m_progressRow);

    const QColor errorColor(0xd9, 0x30, 0x25);
    m_errorRow = new QWidget(this);
    auto* errorLayout = new QHBoxLayout(m_errorRow);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(4);
    auto* errorSymbol = new QLabel(m_errorRow);
    // The bundled symbols have no filled exclamation circle: the filled triangle, in red.
    errorSymbol->setPixmap(
        symbolIcon(u"exclamationmark.triangle.fill", 11, errorColor).pixmap(QSize(11, 11)));
    errorSymbol->setAlignment(Qt::AlignTop);
    m_error = new QLabel(m_errorRow);
    m_error->setObjectName(QStringLiteral("data-maintenance-error"));
    m_error->setWordWrap(true);
    // Error messages are shown letter for letter, even when they contain something that looks like
    // markup.
    m_error->setTextFormat(Qt::PlainText);
    {
        QFont font = m_error->font();
        font.setPointSizeF(font.pointSizeF() * 0.92);
        m_error->setFont(font);
        QPalette palette = m_error->palette();
        // Only this label's palette is changed, which leaves the other rows with the theme's text
        // colour.
        palette.setColor(QPalette::WindowText, errorColor);
        m_error->setPalette(palette);
    }
    // Aligned to the top, the symbol stays beside the first line when a long message wraps.
    errorLayout->addWidget(errorSymbol, 0, Qt::AlignTop);
    errorLayout->addWidget(m_error, 1);
    m_syncSection->addRow(m_errorRow);

    // Shares its purpose with the interval picker below: refresh() shows one of the two rows,
    // depending on whether push is active.
    m_updateMode = new QLabel(tr("Live updates with a 30-minute fallback"), this);
    m_updateMode->setObjectName(QStringLiteral("data-update-mode"));
    m_updateMode->setForegroundRole(QPalette::PlaceholderText);
    m_syncSection->addRow(tr("Update mode"), m_updateMode);

    m_interval = new QComboBox(this);
    m_interval->setObjectName(QStringLiteral("data-sync-interval"));
    m_interval->setAccessibleName(tr("Sync interval"));
    for (const int minutes : kIntervalChoices) m_interval->addItem(intervalTitle(minutes), minutes);
    // What the sync loop waits, which for a stored value out of range is
    // another value than the stored one.
    const int minutes = int(std::min<qint64>(
        SyncManager::intervalMinutes(m_environment.defaults->integer(QString::fromLatin1(kSyncIntervalKey))
                                         .value_or(kDefaultSyncIntervalMinutes)),
        INT_MAX));
    // The search goes by the number, not the title. With 7 minutes in force nothing is found,
    // "Every 7 minutes" is appended after the five choices, and the index becomes 5.
    int index = m_interval->findData(minutes);
    if (index < 0) {
        // A value no choice names is shown as it is until the user picks one.
        m_interval->addItem(intervalTitle(minutes), minutes);
        index = m_interval->count() - 1;
    }
    m_interval->setCurrentIndex(index);
    // activated reports only the user's choice, so the selection made above writes nothing.
    connect(m_interval, &QComboBox::activated, this, &DataAndSyncSections::chooseInterval);
    m_syncSection->addRow(tr("Sync interval"), m_interval);

    // ---- Settings sync ----
    if (m_environment.syncedSettings) {
        auto* settingsSync = new SettingsSection(tr("Settings Sync"), this);
        column->addWidget(settingsSync);
        settingsSync->addRow(new SyncedSettingsRows(*m_environment.syncedSettings, true, this));
    }

    // ---- Maintenance ----
    auto* maintenance = new SettingsSection(tr("Maintenance"), this);
    column->addWidget(maintenance);
    // Puts the help text both beside the button and into its accessible description, so a screen
    // reader gives the same explanation.
    const auto addRow = [&](const QString& title, const QString& help, QPushButton* button) {
        button->setAccessibleDescription(help);
        maintenance->addRow(new SettingsLabel(title, help, this), button);
    };
    m_syncNow = smallButton(QStringLiteral("data-sync-now"), this);
    addRow(tr("Sync Now"), tr("Fetch the latest calendar and event changes."), m_syncNow);
    m_reload = smallButton(QStringLiteral("data-reload-history"), this);
    addRow(tr("Reload Event History"), tr("Refresh recent and upcoming events for calendars active in Orvu."),
           m_reload);
    m_resync = smallButton(QStringLiteral("data-force-resync"), this);
    addRow(tr("Force Resync All Calendars"),
           tr("Discard the sync cursors and fetch every calendar from Google again. Your local events stay "
              "in place."),
           m_resync);
    m_rebuild = smallButton(QStringLiteral("data-rebuild-cache"), this);
    addRow(tr("Rebuild Local Calendar Cache"),
           tr("Replace the local event copy and then perform a full sync."), m_rebuild);
    m_diagnostics = smallButton(QStringLiteral("data-sync-diagnostics"), this);
    // Titled here once, because this button runs no operation and so never gets a running title in
    // refresh().
    m_diagnostics->setText(tr("Open…"));
    m_diagnostics->setAccessibleName(tr("Open…"));
    addRow(tr("Sync Diagnostics"),
           tr("See what the sync knows about each calendar, and copy a report for support."), m_diagnostics);
    // Extra height goes below the sections, never into them.
    column->addStretch(1);

    // Sync and resync start at once, while reload and rebuild ask first through confirm().
    connect(m_syncNow, &QPushButton::clicked, this, [this] { start(DataMaintenanceOperation::syncNow); });
    connect(m_reload, &QPushButton::clicked, this,
            [this] { confirm(DataMaintenanceOperation::reloadEventHistory); });
    connect(m_resync, &QPushButton::clicked, this,
            [this] { start(DataMaintenanceOperation::forceResyncAllCalendars); });
    connect(m_rebuild, &QPushButton::clicked, this,
            [this] { confirm(DataMaintenanceOperation::rebuildLocalCalendarCache); });
    // Only sets the controller's flag; this class does not open the diagnostics itself.
    connect(m_diagnostics, &QPushButton::clicked, this,
            [this] { m_environment.controller->setShowsSyncDiagnostics(true); });
}

// Must name every operation that refresh() titles, because the result is used there without a
// check for null.
QPushButton* DataAndSyncSections::operationButton(DataMaintenanceOperation operation) const {
    switch (operation) {
        case DataMaintenanceOperation::syncNow:
            return m_syncNow;
        case DataMaintenanceOperation::reloadEventHistory:
            return m_reload;
        case DataMaintenanceOperation::forceResyncAllCalendars:
            return m_resync;
        case DataMaintenanceOperation::rebuildLocalCalendarCache:
            return m_rebuild;
    }
    // Reached only by a value outside the four cases.
    return nullptr;
}

QMessageBox* DataAndSyncSections::confirmation() const {
    return m_confirmation;
}

// The controller's own message comes before the sync manager's last error, so a failed maintenance
// action is not hidden behind a sync error. With neither, the result is empty and the error row
// disappears.
std::optional<QString> DataAndSyncSections::displayedError() const {
    if (const std::optional<QString>& message = m_environment.controller->errorMessage()) return message;
    if (SyncManager* sync = m_environment.syncManager)
        if (const std::optional<AppError>& error = sync->lastSyncError()) return error->userSentence();
    return std::nullopt;
}

QString DataAndSyncSections::progressText() const {
    // A running operation names itself. The sync manager's flags are asked only when the work was
    // not started as an operation of the controller.
    if (const std::optional<DataMaintenanceOperation> active = m_environment.controller->activeOperation()) {
        switch (*active) {
            case DataMaintenanceOperation::syncNow:
                return tr("Syncing…");
            case DataMaintenanceOperation::reloadEventHistory:
                return tr("Reloading History…");
            case DataMaintenanceOperation::rebuildLocalCalendarCache:
                return tr("Rebuilding Cache…");
            case DataMaintenanceOperation::forceResyncAllCalendars:
                return tr("Resyncing All Calendars…");
        }
    }
    SyncManager* sync = m_environment.syncManager;
    // Asked before isSyncing(), so that the more exact text wins when both are true.
    if (sync && sync->isLoadingHistory()) return tr("Reloading History…");
    if (sync && sync->isSyncing()) return tr("Syncing…");
    // Covers a busy state that neither an operation nor these two flags explain.
    return tr("Working…");
}

// The order of the checks is the order of importance: running work, then an error, then
// availability, then the last result. refresh() picks its symbol in the same order, so a change
// here needs the same change there, or text and symbol would disagree.
QString DataAndSyncSections::statusText() const {
    const DataMaintenanceController& controller = *m_environment.controller;
    if (controller.isBusy()) return progressText();
    if (displayedError()) return tr("Sync needs attention");
    const DataMaintenanceController::Availability availability = controller.availability();
    if (availability != DataMaintenanceController::Availability::available)
        return DataMaintenanceController::message(availability);
    return controller.lastSuccessfulOperation() ? tr("Last action completed") : tr("Ready");
}

// Can be called at any time and as often as signals arrive, since it sets each part from the
// current state. That state is read through the controller and the sync manager; it does not renew
// the snapshots.
void DataAndSyncSections::refresh() {
    const DataMaintenanceController& controller = *m_environment.controller;
    const bool busy = controller.isBusy();
    const bool available = controller.availability() == DataMaintenanceController::Availability::available;
    const std::optional<QString> error = displayedError();

    // The indicator.
    QColor color;
    if (busy) {
        // Only the name is recorded. No picture is drawn while busy, so the colour may stay unset.
        m_indicatorSymbol = QStringLiteral("spinner");
    } else if (error || !available) {
        m_indicatorSymbol = QStringLiteral("exclamationmark.triangle.fill");
        color = QColor(0xf0, 0x8a, 0x00);
    } else if (controller.lastSuccessfulOperation()) {
        m_indicatorSymbol = QStringLiteral("checkmark.circle.fill");
        color = QColor(0x2e, 0xa0, 0x43);
    } else {
        m_indicatorSymbol = QStringLiteral("circle.fill");
        // Read from the palette at the moment of drawing, which is why changeEvent() has to draw
        // again.
        color = palette().color(QPalette::PlaceholderText);
    }
    m_spinner->setVisible(busy);
    m_indicator->setVisible(!busy);
    if (!busy) {
        // The plain dot is drawn at 7 points and the other symbols at 12, but the pixmap is asked
        // for at 12 by 12 in every case.
        const double points = m_indicatorSymbol == u"circle.fill" ? 7 : kIndicatorPoints;
        m_indicator->setPixmap(
            symbolIcon(m_indicatorSymbol, points, color).pixmap(QSize(kIndicatorPoints, kIndicatorPoints)));
    }
    m_status->setText(statusText());
    // The text is muted while maintenance is available and idle, and takes the full text colour
    // when something runs or stands in the way.
    m_status->setForegroundRole(available && !busy ? QPalette::PlaceholderText : QPalette::WindowText);

    // Last success.
    const std::optional<Date> last = controller.lastSuccessfulSync();
    // Converted to the desktop's time zone and written in the short form of the user's locale.
    m_lastSync->setText(last ? QLocale().toString(last->toQDateTime().toLocalTime(), QLocale::ShortFormat)
                             : tr("Not yet synced"));

    // Progress, only with a fraction while an operation runs.
    const bool showsProgress = controller.activeOperation() && controller.progress();
    m_syncSection->setRowVisible(m_progressRow, showsProgress);
    if (showsProgress) {
        m_progressLabel->setText(progressText());
        // The conversion cuts off the rest: 0.4567 becomes 456 of 1000.
        m_progress->setValue(int(*controller.progress() * 1000));
    }

    m_syncSection->setRowVisible(m_errorRow, error.has_value());
    m_error->setText(error.value_or(QString()));

    // No sync manager counts as no push, which leaves the interval picker visible.
    const bool push = m_environment.syncManager && m_environment.syncManager->pushActive();
    m_syncSection->setRowVisible(m_updateMode, push);
    m_syncSection->setRowVisible(m_interval, !push);

    // Buttons and their running titles; a disabled one says why.
    const QString why = available ? QString() : DataMaintenanceController::message(controller.availability());
    // Read once, so all four buttons are compared with the same operation.
    const std::optional<DataMaintenanceOperation> active = controller.activeOperation();
    const auto title = [&](DataMaintenanceOperation operation, const QString& idle, const QString& running) {
        QPushButton* button = operationButton(operation);
        // An empty optional equals no operation, so with nothing active every button has its idle
        // title. While a rebuild runs, only that button reads "Rebuilding…".
        const QString text = active == operation ? running : idle;
        button->setText(text);
        button->setAccessibleName(text);
        button->setEnabled(available);
        // `why` is empty while maintenance is available, which also clears a reason left from
        // before.
        button->setToolTip(why);
        button->setStatusTip(why);
    };
    title(DataMaintenanceOperation::syncNow, tr("Sync Now"), tr("Syncing…"));
    title(DataMaintenanceOperation::reloadEventHistory, tr("Reload…"), tr("Reloading…"));
    title(DataMaintenanceOperation::forceResyncAllCalendars, tr("Resync…"), tr("Resyncing…"));
    title(DataMaintenanceOperation::rebuildLocalCalendarCache, tr("Rebuild…"), tr("Rebuilding…"));
    // Handled apart from the lambda, which finds its button by operation; diagnostics have none.
    m_diagnostics->setEnabled(available);
    m_diagnostics->setToolTip(why);
    m_diagnostics->setStatusTip(why);
}

void DataAndSyncSections::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The status symbol is a finished pixmap with its colour drawn in, so Qt cannot recolour it
    // when the theme changes.
    if (event->type() == QEvent::PaletteChange) refresh();
}

void DataAndSyncSections::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The snapshots may have aged while the sections were hidden. refresh() is called directly
    // afterwards and does not wait for the controller to report a change.
    m_environment.controller->refreshSnapshots();
    refresh();
}

void DataAndSyncSections::start(DataMaintenanceOperation operation) {
    // The return value is dropped on purpose of the cast; what came of the request is read from
    // the controller in refresh().
    static_cast<void>(m_environment.controller->perform(operation));
}

// Meant for reload and rebuild only: any operation other than reload gets the texts and the
// warning icon of the rebuild.
void DataAndSyncSections::confirm(DataMaintenanceOperation operation) {
    // One question at a time; a second click while the box is open does nothing.
    if (m_confirmation) return;
    const bool reload = operation == DataMaintenanceOperation::reloadEventHistory;
    auto* box = new QMessageBox(this);
    box->setObjectName(reload ? QStringLiteral("reloadHistoryConfirmation")
                              : QStringLiteral("rebuildCacheConfirmation"));
    box->setIcon(reload ? QMessageBox::Question : QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setText(reload ? tr("Reload Event History?") : tr("Rebuild Local Calendar Cache?"));
    box->setInformativeText(
        reload ? tr("Orvu will refresh the recent and upcoming events for calendars active in Orvu.")
               : tr("Only the local copy of your events will be removed. Nothing will be deleted from Google "
                    "Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will "
                    "then run a full sync and reschedule upcoming alerts."));
    QPushButton* confirmButton =
        box->addButton(reload ? tr("Reload History") : tr("Rebuild Cache"),
                       reload ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole);
    confirmButton->setObjectName(QStringLiteral("confirm"));
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Cancel answers both Return and Escape, so starting the operation takes a deliberate choice
    // of the other button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->setWindowModality(Qt::WindowModal);
    // The box deletes itself once closed, so no caller may keep a plain pointer to it beyond that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DataAndSyncSections> self(this);
    connect(box, &QMessageBox::buttonClicked, this,
            [self, confirmButton, operation](QAbstractButton* button) {
                // Compared by button, so only the confirming one starts the operation; every other
                // way out just closes the box.
                if (self && button == confirmButton) self->start(operation);
            });
    m_confirmation = box;
    // open() returns at once and the answer arrives later through buttonClicked, so nothing after
    // this call may count on a decision.
    box->open();
}

// Writes only a real change, and tells the rest of the program after the value is stored.
void DataAndSyncSections::chooseInterval(int index) {
    const int minutes = m_interval->itemData(index).toInt();
    const QString key = QString::fromLatin1(kSyncIntervalKey);
    const std::optional<qint64> stored = m_environment.defaults->integer(key);
    // Compares with the raw stored value, not the one on display. With 10 stored, picking 10 ends
    // here and 15 goes on; where the stored value is out of range, picking the displayed one still
    // stores it.
    if (stored.value_or(kDefaultSyncIntervalMinutes) == minutes && stored) return;
    // Picking the default while nothing is stored leaves the key unset, so the default goes on
    // applying by itself.
    if (!stored && minutes == kDefaultSyncIntervalMinutes) return;
    // Stored before the post below, so an observer that reads the defaults finds the new interval.
    m_environment.defaults->set(key, minutes);
    NotificationCenter& center =
        m_environment.notifications ? *m_environment.notifications : NotificationCenter::defaultCenter();
    center.post(AppCommandNames::syncIntervalChanged);
}

}  // namespace orvu
