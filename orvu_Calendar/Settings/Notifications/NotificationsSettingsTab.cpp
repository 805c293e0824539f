/*
 * Builds the whole pane once in the constructor and then keeps it in step with a single model
 * through signals. A user's action goes straight to a model method; the model's change signals
 * come back to refreshAccess(), rebuildAlerts() and refreshPreferences(), which read the model
 * afresh and set the controls. Only the timed-alert rows and the entries of the add menu are
 * discarded and made again; the other controls live as long as the pane. The constructor runs the
 * three refreshes itself once the widgets exist, and showEvent() asks the model to load when the
 * pane comes on screen.
 */
#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsTab.h"

#include <QtGui/QShowEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Time/DurationUnitsFormat.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/Settings/Notifications/CustomTimedAlertDialog.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// A `pointSize` of 0 or less leaves the label its inherited font, as the "No alerts" text uses it.
// The colour is given as a palette role, not a fixed colour, so it follows a change of palette.
QLabel* secondaryText(const QString& text, double pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    if (pointSize > 0) label->setFont(AppTypography::standard().font(pointSize, QFont::Normal));
    return label;
}

// The first of `names` the bundled symbols draw, tinted `color`.
QIcon symbol(std::initializer_list<QStringView> names, double pointSize, const QColor& color) {
    for (const QStringView name : names) {
        const QIcon icon = symbolIcon(name, pointSize, color);
        if (!icon.isNull()) return icon;
    }
    // With a null icon a button has no picture, and symbolLabel() gets an empty pixmap.
    return {};
}

QLabel* symbolLabel(std::initializer_list<QStringView> names, double pointSize, const QColor& color,
                    QWidget* parent) {
    auto* label = new QLabel(parent);
    const int side = qRound(pointSize);
    label->setPixmap(symbol(names, pointSize, color).pixmap(side, side));
    // The size is fixed even when no symbol could be drawn, so the text beside the label keeps its
    // place.
    label->setFixedSize(side, side);
    return label;
}

QString minutesText(qint64 minutes) {
    return DurationUnitsFormat::format({{DurationUnitsFormat::Unit::Minute, minutes}},
                                       DurationUnitsFormat::Width::Wide);
}

}  // namespace

NotificationsSettingsTab::NotificationsSettingsTab(Environment environment, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("notificationsSettingsTab"));
    // Made before any control because the connections below use m_model as their receiver. It is a
    // child of the pane, so Qt deletes it with the pane; `environment` is moved from and must not
    // be read after this line.
    m_model = new NotificationsSettingsModel(std::move(environment), this);

    auto* form = new SettingsForm(this);
    form->addRow(new SettingsScrollableHeader(
        tr("Notifications"),
        tr("Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge."),
        QStringLiteral("bell.circle.fill"), this));

    // No notification service: alerts wait until one answers.
    m_serviceSection = form->addSection();
    auto* serviceRow = new QWidget(this);
    auto* serviceLine = new QHBoxLayout(serviceRow);
    serviceLine->setContentsMargins(0, 4, 0, 4);
    serviceLine->setSpacing(12);
    serviceLine->addWidget(
        symbolLabel({u"bell.slash.fill", u"bell"}, 24, QColor(0xFF, 0x95, 0x00), serviceRow));
    auto* serviceTexts = new QVBoxLayout;
    serviceTexts->setSpacing(4);
    auto* serviceTitle = new QLabel(tr("No notification service is running"), serviceRow);
    serviceTitle->setFont(AppTypography::standard().font(13, QFont::Medium));
    serviceTexts->addWidget(serviceTitle);
    serviceTexts->addWidget(secondaryText(
        tr("Event alerts appear once your desktop’s notification service is running."), 11, serviceRow));
    serviceLine->addLayout(serviceTexts, 1);
    m_checkService = new QPushButton(tr("Check Again"), serviceRow);
    m_checkService->setFont(AppTypography::standard().font(11, QFont::Normal));
    serviceLine->addWidget(m_checkService);
    // The click only asks the model to look again. The section goes away when accessChanged
    // reaches refreshAccess(), not here.
    connect(m_checkService, &QPushButton::clicked, m_model,
            &NotificationsSettingsModel::checkNotificationService);
    m_serviceSection->addRow(serviceRow);

    // Makes one switch row and records the box in m_switches, which is how refreshPreferences()
    // and switchFor() find it. A switch added without going through here would never be given the
    // stored value.
    const auto addSwitch = [this](SettingsSection* section, Switch which, const QString& title,
                                  const std::optional<QString>& help) {
        auto* toggle = new QCheckBox(this);
        // The visible title is a separate label in the row, so the box has no text of its own to
        // be read out.
        toggle->setAccessibleName(title);
        m_switches[which] = toggle;
        // toggled() is also emitted by setChecked(), unlike clicked(). Code that sets a box from
        // the model therefore has to block its signals, as refreshPreferences() does, or the value
        // would be written straight back.
        connect(toggle, &QCheckBox::toggled, m_model, [this, which](bool on) { m_model->setOn(which, on); });
        if (help)
            section->addRow(new SettingsLabel(title, help, this), toggle);
        else
            section->addRow(title, toggle);
    };

    addSwitch(form->addSection(), Switch::alertsOnThisDevice, tr("Alerts on this device"),
              tr("Use this to keep alerts on one device only."));

    // The default alerts of timed events.
    auto* alertsHeader = new SettingsLabel(
        tr("Default Alerts"),
        tr("Up to five alerts. These apply to timed events without an event-specific reminder."), this);
    // Set in the weight of the other sections' titles.
    alertsHeader->setFont(AppTypography::standard().font(13, QFont::DemiBold));
    m_alertsSection = form->addSection(alertsHeader);
    // This holder outlasts the rows: m_noAlerts stays in it for good, while rebuildAlerts()
    // replaces the content widget placed below that text.
    auto* alertHolder = new QWidget(this);
    m_alertRows = new QVBoxLayout(alertHolder);
    m_alertRows->setContentsMargins(0, 0, 0, 0);
    m_noAlerts = secondaryText(tr("No alerts for timed events"), 0, alertHolder);
    m_alertRows->addWidget(m_noAlerts);
    m_alertsSection->addRow(alertHolder);

    m_addAlert = new QToolButton(this);
    m_addAlert->setText(tr("Add alert"));
    m_addAlert->setIcon(symbol({u"plus"}, 13, palette().color(QPalette::ButtonText)));
    m_addAlert->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A press opens the menu at once; the button has no action of its own.
    m_addAlert->setPopupMode(QToolButton::InstantPopup);
    m_addMenu = new QMenu(m_addAlert);
    m_addAlert->setMenu(m_addMenu);
    // Has to exist before the first rebuildAlerts() at the end of the constructor, which connects
    // the "Custom…" entry to it.
    m_customDialog = new CustomTimedAlertDialog(*m_model, this);
    auto* addRow = new QWidget(this);
    auto* addLine = new QHBoxLayout(addRow);
    addLine->setContentsMargins(0, 0, 0, 0);
    addLine->addWidget(m_addAlert);
    addLine->addStretch(1);
    m_alertsSection->addRow(addRow);

    m_allDay = new QComboBox(this);
    m_allDay->setAccessibleName(tr("All-day events"));
    // Each item carries its minutes as data. The handler below reads them back and
    // refreshPreferences() searches for them, so nothing depends on an item's position or wording.
    for (const int minutes : kAllDayAlertPresets)
        m_allDay->addItem(allDayAlertLabel(minutes), qint64(minutes));
    // activated() is emitted for a choice by the user and not for setCurrentIndex(), so
    // refreshPreferences() can set this box without blocking signals.
    connect(m_allDay, &QComboBox::activated, m_model,
            [this](int index) { m_model->setAllDayAlertMinutes(m_allDay->itemData(index).toLongLong()); });
    m_alertsSection->addRow(tr("All-day events"), m_allDay);

    // Video calls: a fixed alert, nothing to choose.
    SettingsSection* calls = form->addSection(tr("Calls"));
    auto* callRow = new QWidget(this);
    auto* callLine = new QHBoxLayout(callRow);
    callLine->setContentsMargins(0, 0, 0, 0);
    callLine->setSpacing(8);
    callLine->addWidget(
        symbolLabel({u"video.fill"}, 11, palette().color(QPalette::PlaceholderText), callRow));
    callLine->addWidget(secondaryText(tr("Video calls always show an alert 1 minute before."), 11, callRow),
                        1);
    calls->addRow(callRow);

    m_meetingSection = form->addSection(tr("Meetings"));
    addSwitch(m_meetingSection, Switch::meetingEnding, tr("Meeting ending alert"),
              tr("A nudge shortly before a meeting ends, so you can wrap up."));
    m_meetingMinutes = new QComboBox(this);
    m_meetingMinutes->setAccessibleName(tr("Alert before end"));
    for (const qint64 minutes : NotificationsSettingsModel::kMeetingEndingOptions)
        m_meetingMinutes->addItem(minutesText(minutes), minutes);
    // As with the all-day box, only the user's own choice reaches the model, through the data of
    // the item picked.
    connect(m_meetingMinutes, &QComboBox::activated, m_model, [this](int index) {
        m_model->setMeetingEndingMinutes(m_meetingMinutes->itemData(index).toLongLong());
    });
    m_meetingSection->addRow(tr("Alert before end"), m_meetingMinutes);

    SettingsSection* other = form->addSection(tr("Other"));
    addSwitch(other, Switch::invitations, tr("Notify on new invitations"), std::nullopt);
    addSwitch(other, Switch::conflicts, tr("Notify on schedule conflicts"), std::nullopt);
    addSwitch(other, Switch::onlyAnswered, tr("Only alert for events you answered"),
              tr("An invitation you haven’t responded to stays silent until you accept it."));
    addSwitch(other, Switch::travelTime, tr("Travel Time"),
              tr("Create travel buffers for events with locations and alert when it’s time to leave."));

    SettingsSection* badge = form->addSection(tr("App Icon Badge"));
    auto* badgeColumn = new QWidget(this);
    auto* badgeLines = new QVBoxLayout(badgeColumn);
    badgeLines->setContentsMargins(0, 0, 0, 0);
    badgeLines->setSpacing(6);
    m_clearBadge = new QPushButton(tr("Clear Notification Badge"), badgeColumn);
    m_clearBadge->setObjectName(QStringLiteral("clear-notification-badge"));
    auto* buttonLine = new QHBoxLayout;
    buttonLine->addWidget(m_clearBadge);
    buttonLine->addStretch(1);
    badgeLines->addLayout(buttonLine);
    m_badgeNote =
        secondaryText(tr("App icon badge cleared. Scheduled and delivered notifications were not removed."),
                      11, badgeColumn);
    // The constructor never asks the model about this note, so it starts hidden and
    // badgeNoteChanged alone shows or hides it later.
    m_badgeNote->hide();
    badgeLines->addWidget(m_badgeNote);
    badge->addRow(badgeColumn);
    // Read once, here: no signal updates this section, so its visibility stays as it was when the
    // pane was built.
    badge->setVisible(m_model->canClearBadge());
    connect(m_clearBadge, &QPushButton::clicked, m_model,
            &NotificationsSettingsModel::clearNotificationBadge);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(form);

    connect(m_model, &NotificationsSettingsModel::accessChanged, this,
            &NotificationsSettingsTab::refreshAccess);
    connect(m_model, &NotificationsSettingsModel::timedAlertsChanged, this,
            &NotificationsSettingsTab::rebuildAlerts);
    connect(m_model, &NotificationsSettingsModel::preferencesChanged, this,
            &NotificationsSettingsTab::refreshPreferences);
    connect(m_model, &NotificationsSettingsModel::badgeNoteChanged, this,
            [this] { m_badgeNote->setVisible(m_model->isBadgeNoteShown()); });
    // The signals report later changes only, so the first state is fetched by hand. This must stay
    // last, since the three methods use widgets and m_switches entries made above.
    refreshAccess();
    rebuildAlerts();
    refreshPreferences();
}

NotificationsSettingsTab::~NotificationsSettingsTab() = default;

// Whatever load() changes reaches the controls through the signals connected in the constructor,
// so nothing is refreshed here.
void NotificationsSettingsTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows (the window coming back from minimised) are not the pane coming on screen.
    if (!event->spontaneous()) m_model->load();
}

// The pointers are good only until the next rebuildAlerts(), which schedules these pickers for
// deletion. Fetch the list again after a change to the alerts.
QList<QComboBox*> NotificationsSettingsTab::alertPickers() const {
    return m_pickers;
}

// `row` counts as in alertPickers(). A negative row or one past the end gives null, and the button
// is replaced at the next rebuild just as the pickers are.
QToolButton* NotificationsSettingsTab::removeButton(int row) const {
    return row >= 0 && row < m_removeButtons.size() ? m_removeButtons.at(row) : nullptr;
}

// Null for a value that has no box in this pane.
QCheckBox* NotificationsSettingsTab::switchFor(Switch which) const {
    const auto found = m_switches.find(which);
    return found == m_switches.end() ? nullptr : found->second;
}

// isVisibleTo() asks whether the widget would be visible if the pane were shown, so a row in a
// closed window still counts as shown while a row in a hidden section does not. Null gives false.
bool NotificationsSettingsTab::isShownInPane(const QWidget* widget) const {
    return widget && widget->isVisibleTo(this);
}

void NotificationsSettingsTab::refreshAccess() {
    m_serviceSection->setVisible(m_model->access() == NotificationsSettingsModel::Access::noService);
}

// Replaces all the rows with one for each value of timedAlertMinutes(), in the model's order, then
// brings the empty text, the add menu and the add row in line with the same list.
void NotificationsSettingsTab::rebuildAlerts() {
    // Rebuilt while one of its pickers or buttons may still be delivering its click.
    if (m_alertContent) {
        // deleteLater() waits for the event loop, so the old rows are hidden now; otherwise they
        // would stand above the new ones until then.
        m_alertContent->hide();
        m_alertContent->deleteLater();
    }
    // The old pointers are dropped together with their widgets, so the accessors never hand out a
    // picker that is about to be deleted.
    m_pickers.clear();
    m_removeButtons.clear();
    m_alertContent = new QWidget(m_alertRows->parentWidget());
    auto* content = new QVBoxLayout(m_alertContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(6);
    m_alertRows->addWidget(m_alertContent);

    const QColor destructive(0xFF, 0x3B, 0x30);
    for (const qint64 minutes : m_model->timedAlertMinutes()) {
        auto* row = new QWidget(m_alertContent);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* picker = new QComboBox(row);
        picker->setAccessibleName(tr("Timed event alert"));
        for (const qint64 option : ReminderPreferences::alertMinuteOptions(minutes))
            picker->addItem(ReminderPreferences::label(option), option);
        // findData() gives -1 if no option equals `minutes`, and the picker then shows no
        // selection.
        picker->setCurrentIndex(picker->findData(minutes));
        // The handler holds the old minutes by value, so an alert is named by its value and not by
        // its row. Choosing 30 in the row for 10 calls replaceTimedAlert(10, 30); the rows
        // themselves change only when timedAlertsChanged brings a rebuild.
        connect(picker, &QComboBox::activated, m_model, [this, picker, minutes](int index) {
            m_model->replaceTimedAlert(minutes, picker->itemData(index).toLongLong());
        });
        line->addWidget(picker);
        auto* remove = new QToolButton(row);
        remove->setAutoRaise(true);
        remove->setIcon(symbol({u"minus.circle.fill", u"minus.circle"}, 14, destructive));
        remove->setAccessibleName(tr("Remove alert"));
        remove->setToolTip(tr("Remove alert"));
        connect(remove, &QToolButton::clicked, m_model,
                [this, minutes] { m_model->removeTimedAlert(minutes); });
        line->addWidget(remove);
        line->addStretch(1);
        content->addWidget(row);
        // Both lists grow together, so one index means the same row in each.
        m_pickers.append(picker);
        m_removeButtons.append(remove);
    }
    // A widget added to a parent that is already on screen is not shown at once, so the finished
    // rows are shown here.
    m_alertContent->show();
    m_noAlerts->setVisible(m_model->timedAlertMinutes().isEmpty());
    m_alertRows->parentWidget()->updateGeometry();

    // The menu owns the entries it made, so clearing it drops them with their connections and a
    // later choice cannot run twice.
    m_addMenu->clear();
    for (const qint64 minutes : ReminderPreferences::kPresetMinutes) {
        QAction* preset = m_addMenu->addAction(ReminderPreferences::label(minutes));
        preset->setData(minutes);
        // A preset already in the list is greyed out: with an alert at 10 minutes, a preset of 10
        // cannot be chosen a second time.
        preset->setEnabled(!m_model->timedAlertMinutes().contains(minutes));
        connect(preset, &QAction::triggered, m_model, [this, minutes] { m_model->addTimedAlert(minutes); });
    }
    m_addMenu->addSeparator();
    QAction* custom = m_addMenu->addAction(tr("Custom…"));
    // open() returns at once and leaves the dialog modal to its window, so no nested event loop
    // runs inside the menu's signal.
    connect(custom, &QAction::triggered, m_customDialog, &QDialog::open);
    // The add button is withdrawn, not greyed, while the model takes no further alert.
    m_alertsSection->setRowVisible(m_addAlert, m_model->canAddTimedAlert());
}

void NotificationsSettingsTab::refreshPreferences() {
    for (const auto& [which, toggle] : m_switches) {
        // Without the blocker setChecked() would emit toggled() and send the value just read back
        // to the model. It lasts for one pass of the loop, so each box is live again straight
        // after.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(m_model->isOn(which));
    }
    // A stored value that matches no option shows no selection, left alone.
    m_allDay->setCurrentIndex(m_allDay->findData(m_model->allDayAlertMinutes()));
    m_meetingMinutes->setCurrentIndex(m_meetingMinutes->findData(m_model->meetingEndingMinutes()));
    // The choice of minutes has no use while the meeting-ending switch is off, so its row is
    // hidden; the value in the model is not touched.
    m_meetingSection->setRowVisible(m_meetingMinutes, m_model->isOn(Switch::meetingEnding));
}

}  // namespace orvu
