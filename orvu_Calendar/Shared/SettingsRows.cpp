#include "orvu_Calendar/Shared/SettingsRows.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/SyncedSettings.h"
#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZoneLabel.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

QToolButton* symbolButton(const char16_t* symbol, const QString& accessibleName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    setPaletteTintedIcon(button, QString::fromUtf16(symbol), 13, QPalette::WindowText);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    return button;
}

}  // namespace

QString timeZoneDisplayName(const QString& identifier) {
    return TimeZoneLabel::placeName(identifier);
}

SettingsHelpIcon::SettingsHelpIcon(const QString& text, QWidget* parent)
    : SymbolLabel(QStringLiteral("questionmark.circle"), 13, QPalette::PlaceholderText, parent) {
    setToolTip(text);
    setAccessibleName(tr("Help"));
    setAccessibleDescription(text);
}

SettingsLabel::SettingsLabel(const QString& title, const std::optional<QString>& help, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new QLabel(title, this), 0, Qt::AlignVCenter);
    if (help) {
        m_help = new SettingsHelpIcon(*help, this);
        row->addWidget(m_help, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
}

AccountAliasesSection::AccountAliasesSection(QString account, bool explainsWithHelpIcon,
                                             std::shared_ptr<UserDefaults> defaults, QWidget* parent)
    : QWidget(parent), m_account(std::move(account)), m_defaults(std::move(defaults)) {
    m_aliases = AccountAliasStore::aliases(m_account, *m_defaults);
    const QString title = tr("Other email addresses for %1").arg(m_account);
    const QString explanation = tr("Invitations sent to these addresses are treated as yours.");
    auto* column = new QVBoxLayout(this);
    if (explainsWithHelpIcon)
        column->addWidget(new SettingsLabel(title, explanation, this));
    else
        column->addWidget(new QLabel(title, this));
    m_rows = new QVBoxLayout;
    column->addLayout(m_rows);

    auto* addRow = new QHBoxLayout;
    m_draft = new QLineEdit(this);
    m_draft->setAccessibleName(tr("Email address"));
    m_draft->setPlaceholderText(QStringLiteral("name@example.com"));
    m_draft->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText);
    connect(m_draft, &QLineEdit::textChanged, this,
            [this] { m_add->setEnabled(AccountAliasStore::normalized(m_draft->text()).has_value()); });
    connect(m_draft, &QLineEdit::returnPressed, this, &AccountAliasesSection::addDraft);
    addRow->addWidget(m_draft, 1);
    m_add = new QPushButton(tr("Add"), this);
    m_add->setFlat(true);
    m_add->setEnabled(false);
    connect(m_add, &QPushButton::clicked, this, &AccountAliasesSection::addDraft);
    addRow->addWidget(m_add);
    column->addLayout(addRow);
    if (!explainsWithHelpIcon) {
        auto* footer = new QLabel(explanation, this);
        footer->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(footer);
    }
    rebuildRows();
}

void AccountAliasesSection::addDraft() {
    const auto address = AccountAliasStore::normalized(m_draft->text());
    if (!address) return;
    AccountAliasStore::setAliases(m_aliases + QStringList{*address}, m_account, *m_defaults);
    m_aliases = AccountAliasStore::aliases(m_account, *m_defaults);
    m_draft->clear();
    rebuildRows();
}

void AccountAliasesSection::removeAlias(const QString& alias) {
    QStringList kept = m_aliases;
    kept.removeAll(alias);
    AccountAliasStore::setAliases(kept, m_account, *m_defaults);
    m_aliases = AccountAliasStore::aliases(m_account, *m_defaults);
    rebuildRows();
}

void AccountAliasesSection::rebuildRows() {
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    for (const QString& alias : m_aliases) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(alias, row));
        layout->addStretch(1);
        auto* remove = symbolButton(u"minus.circle", tr("Remove address"), row);
        connect(remove, &QToolButton::clicked, this, [this, alias] { removeAlias(alias); });
        layout->addWidget(remove);
        m_rows->addWidget(row);
    }
}

AdditionalTimeZonesRows::AdditionalTimeZonesRows(std::shared_ptr<UserDefaults> defaults,
                                                 std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), m_defaults(std::move(defaults)), m_clock(std::move(clock)) {
    auto* column = new QVBoxLayout(this);
    m_rows = new QVBoxLayout;
    column->addLayout(m_rows);
    m_add = new QToolButton(this);
    m_add->setText(tr("Add time zone"));
    setPaletteTintedIcon(m_add, QStringLiteral("plus"), 13, QPalette::WindowText);
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_add->setPopupMode(QToolButton::InstantPopup);
    m_add->setMenu(
        regionMenu([this] { return m_clock->now(); }, [this](const QString& id) { addZone(id); }, m_add));
    column->addWidget(m_add, 0, Qt::AlignLeft);
    connect(m_defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String(AdditionalTimeZones::storageKey) ||
            key == QLatin1String(AdditionalTimeZones::legacyKey))
            rebuild();
    });
    rebuild();
}

QStringList AdditionalTimeZonesRows::zones() const {
    return AdditionalTimeZones(m_defaults->string(AdditionalTimeZones::storageKey).value_or(QString()),
                               m_defaults->string(AdditionalTimeZones::legacyKey).value_or(QString()),
                               TimeZone::current())
        .ids();
}

template <typename Operation>
void AdditionalTimeZonesRows::change(Operation operation) {
    AdditionalTimeZones list(zones(), TimeZone::current());
    operation(list);
    m_defaults->set(AdditionalTimeZones::storageKey, list.stored());
    m_defaults->set(AdditionalTimeZones::legacyKey, list.legacy());
    rebuild();
}

void AdditionalTimeZonesRows::addZone(const QString& identifier) {
    change([&](AdditionalTimeZones& list) { list.add(identifier, TimeZone::current()); });
}

void AdditionalTimeZonesRows::replaceZone(int index, const QString& identifier) {
    change([&](AdditionalTimeZones& list) { list.replace(index, identifier, TimeZone::current()); });
}

void AdditionalTimeZonesRows::moveZone(int index, int offset) {
    change([&](AdditionalTimeZones& list) { list.move(index, offset); });
}

void AdditionalTimeZonesRows::removeZone(int index) {
    change([&](AdditionalTimeZones& list) { list.remove(index); });
}

QString AdditionalTimeZonesRows::rowTitle(int index) const {
    const QStringList ids = zones();
    if (index < 0 || index >= ids.size()) return {};
    const TimeZoneOffsetTable table(m_clock->now(), TimeZone::current(), ids.at(index));
    return tr("%1 (%2)").arg(timeZoneDisplayName(ids.at(index)), table.headerLabel());
}

QToolButton* AdditionalTimeZonesRows::upButton(int index) const {
    return index >= 0 && index < m_rowWidgets.size()
               ? m_rowWidgets.at(index)->findChild<QToolButton*>(QStringLiteral("up"))
               : nullptr;
}

QToolButton* AdditionalTimeZonesRows::downButton(int index) const {
    return index >= 0 && index < m_rowWidgets.size()
               ? m_rowWidgets.at(index)->findChild<QToolButton*>(QStringLiteral("down"))
               : nullptr;
}

QMenu* AdditionalTimeZonesRows::regionMenu(std::function<Date()> now,
                                           std::function<void(const QString&)> choose, QWidget* parent) {
    auto* menu = new QMenu(parent);
    QList<QAction*> zones;
    for (const auto& region : TimeZoneOffsetTable::commonTimeZones()) {
        QMenu* sub = menu->addMenu(menuTitle(region.name));
        for (const auto& zone : region.zones) {
            const QString id = zone.identifier;
            QAction* action = sub->addAction(QString(), menu, [choose, id] { choose(id); });
            action->setData(id);
            zones.append(action);
        }
    }
    // Each zone's short name is that of the day the menu opens on.
    const auto name = [zones, now = std::move(now)] {
        const Date at = now();
        for (QAction* action : zones)
            action->setText(menuTitle(TimeZoneLabel::label(action->data().toString(), at)));
    };
    name();
    QObject::connect(menu, &QMenu::aboutToShow, menu, name);
    return menu;
}

void AdditionalTimeZonesRows::rebuild() {
    for (QWidget* row : std::as_const(m_rowWidgets)) {
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    const QStringList ids = zones();
    for (int i = 0; i < ids.size(); ++i) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* zoneMenu = new QToolButton(row);
        zoneMenu->setObjectName(QStringLiteral("zone"));
        zoneMenu->setText(menuTitle(rowTitle(i)));
        zoneMenu->setPopupMode(QToolButton::InstantPopup);
        zoneMenu->setAutoRaise(true);
        zoneMenu->setMenu(regionMenu([this] { return m_clock->now(); },
                                     [this, i](const QString& id) { replaceZone(i, id); }, zoneMenu));
        layout->addWidget(zoneMenu);
        layout->addSpacing(4);
        layout->addStretch(1);
        auto* up = symbolButton(u"chevron.up", tr("Move time zone up"), row);
        up->setObjectName(QStringLiteral("up"));
        up->setEnabled(i > 0);
        connect(up, &QToolButton::clicked, this, [this, i] { moveZone(i, -1); });
        layout->addWidget(up);
        auto* down = symbolButton(u"chevron.down", tr("Move time zone down"), row);
        down->setObjectName(QStringLiteral("down"));
        down->setEnabled(i + 1 < ids.size());
        connect(down, &QToolButton::clicked, this, [this, i] { moveZone(i, 1); });
        layout->addWidget(down);
        auto* remove = symbolButton(u"minus.circle", tr("Remove time zone"), row);
        connect(remove, &QToolButton::clicked, this, [this, i] { removeZone(i); });
        layout->addWidget(remove);
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
    }
    m_add->setEnabled(ids.size() < AdditionalTimeZones::maxCount);
}

QString SyncedSettingsRows::switchTitle() {
    return tr("Sync settings through the synced folder");
}

QString SyncedSettingsRows::switchHelp() {
    return tr(
        "Settings, task list colors and account names are kept, encrypted, in the synced folder you set up "
        "for focus sessions, and merged whenever you open the app, so every computer that joined that "
        "folder shares them. Google accounts stay in each computer's keyring: this switch does not affect "
        "them.");
}

SyncedSettingsRows::SyncedSettingsRows(SyncedSettings& sync, bool isEmbedded, QWidget* parent)
    : QWidget(parent), m_sync(sync) {
    // The host gives the margins: the rows line up with the rows around them.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(
        new SettingsLabel(switchTitle(), isEmbedded ? std::optional<QString>(switchHelp()) : std::nullopt,
                          this),
        1);
    m_switch = new QCheckBox(this);
    m_switch->setAccessibleName(switchTitle());
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_sync.isEnabled()) m_sync.setEnabled(on);
    });
    switchRow->addWidget(m_switch);
    column->addLayout(switchRow);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(new QLabel(tr("Status"), this));
    statusRow->addStretch(1);
    m_statusSymbol = new QLabel(this);
    statusRow->addWidget(m_statusSymbol);
    statusRow->addSpacing(6);
    m_status = new QLabel(this);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    statusRow->addWidget(m_status);
    column->addLayout(statusRow);

    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(new QLabel(tr("Last successful sync"), this));
    lastRow->addStretch(1);
    m_lastSync = new QLabel(this);
    m_lastSync->setForegroundRole(QPalette::PlaceholderText);
    lastRow->addWidget(m_lastSync);
    column->addLayout(lastRow);

    m_syncNow = new QPushButton(isEmbedded ? tr("Sync Settings Now") : tr("Sync Now"), this);
    connect(m_syncNow, &QPushButton::clicked, this, [this] { m_sync.syncNow(); });
    column->addWidget(m_syncNow, 0, Qt::AlignLeft);

    connect(&m_sync, &SyncedSettings::statusChanged, this, &SyncedSettingsRows::refresh);
    connect(&m_sync, &SyncedSettings::lastSyncDateChanged, this, &SyncedSettingsRows::refresh);
    connect(&m_sync, &SyncedSettings::isEnabledChanged, this, &SyncedSettingsRows::refresh);
    refresh();
}

QString SyncedSettingsRows::statusText() const {
    if (!m_sync.isEnabled()) return tr("Off");
    switch (m_sync.status()) {
        case SyncedSettings::Status::idle:
            return tr("Ready");
        case SyncedSettings::Status::synced:
            return tr("Up to date");
        case SyncedSettings::Status::unavailable:
            return tr("Synced folder unavailable");
        case SyncedSettings::Status::failed:
            return tr("Sync failed");
    }
    return {};
}

QString SyncedSettingsRows::statusSymbol() const {
    switch (m_sync.status()) {
        case SyncedSettings::Status::idle:
            return {};
        case SyncedSettings::Status::synced:
            return QStringLiteral("checkmark.circle.fill");
        case SyncedSettings::Status::unavailable:
        case SyncedSettings::Status::failed:
            return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

QString SyncedSettingsRows::lastSyncText() const {
    const auto date = m_sync.lastSyncDate();
    if (!date) return tr("Not yet synced");
    return DateFormat::fromStyles(DateFormat::Style::Medium, DateFormat::Style::Short, QString(),
                                  TimeZone::current())
        .format(*date);
}

void SyncedSettingsRows::refresh() {
    {
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(m_sync.isEnabled());
    }
    const QString symbol = statusSymbol();
    if (symbol.isEmpty()) {
        m_statusSymbol->clear();
        m_statusSymbol->hide();
    } else {
        const QColor tint =
            m_sync.status() == SyncedSettings::Status::synced ? QColor(52, 199, 89) : QColor(255, 149, 0);
        m_statusSymbol->setPixmap(symbolIcon(symbol, 13, tint).pixmap(13, 13));
        m_statusSymbol->show();
    }
    m_status->setText(statusText());
    m_lastSync->setText(lastSyncText());
    m_syncNow->setEnabled(m_sync.isEnabled());
}

}  // namespace orvu
