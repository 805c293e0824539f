#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Shared/SymbolLabel.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orvu {

class SyncedSettings;
class UserDefaults;

// The place a time-zone identifier names, as every view writes it
// (TimeZoneLabel::placeName): "Warsaw", "New York", "UTC".
QString timeZoneDisplayName(const QString& identifier);

// A "questionmark.circle" in the secondary text colour of the moment, whose
// tooltip and accessibility hint explain a row.
class SettingsHelpIcon : public SymbolLabel {
    Q_OBJECT
public:
    explicit SettingsHelpIcon(const QString& text, QWidget* parent = nullptr);
};

// A settings row's label: the title, and 5 points after it a help icon when
// `help` is given.
class SettingsLabel : public QWidget {
    Q_OBJECT
public:
    SettingsLabel(const QString& title, const std::optional<QString>& help, QWidget* parent = nullptr);
    SettingsHelpIcon* helpIcon() const { return m_help; }

private:
    SettingsHelpIcon* m_help = nullptr;
};

// The other e-mail addresses of one account, kept through AccountAliasStore in
// `defaults`. "Add" (and Return) stores the normalised draft and shows what
// the store kept; an address that does not normalise keeps "Add" disabled and
// leaves the draft. Main thread only.
class AccountAliasesSection : public QWidget {
    Q_OBJECT
public:
    AccountAliasesSection(QString account, bool explainsWithHelpIcon, std::shared_ptr<UserDefaults> defaults,
                          QWidget* parent = nullptr);

    const QStringList& aliases() const { return m_aliases; }
    void addDraft();
    void removeAlias(const QString& alias);

    QLineEdit* draftField() const { return m_draft; }
    QPushButton* addButton() const { return m_add; }

private:
    void rebuildRows();

    QString m_account;
    std::shared_ptr<UserDefaults> m_defaults;
    QStringList m_aliases;
    QVBoxLayout* m_rows = nullptr;
    QLineEdit* m_draft = nullptr;
    QPushButton* m_add = nullptr;
};

// Up to three extra time zones over the "additionalTimeZones" list and the
// older "secondaryTimeZone" first zone. Every action rewrites both settings
// in the cleaned form of the resulting list, also when the change itself was
// refused (a fourth zone, a duplicate, the local zone, an unknown zone, a
// move past either end). The rows follow any change of either setting.
// Main thread only.
class AdditionalTimeZonesRows : public QWidget {
    Q_OBJECT
public:
    AdditionalTimeZonesRows(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock,
                            QWidget* parent = nullptr);

    QStringList zones() const;
    void addZone(const QString& identifier);
    void replaceZone(int index, const QString& identifier);
    void moveZone(int index, int offset);
    void removeZone(int index);

    // The row's menu label: display name and header label ("Tokyo (GMT+9 +8h)").
    QString rowTitle(int index) const;
    QToolButton* addButton() const { return m_add; }
    QToolButton* upButton(int index) const;
    QToolButton* downButton(int index) const;
    // The common zones by region, each named by its zone label
    // (TimeZoneLabel::label) at `now()` when the menu opens; choosing one
    // calls `choose` with its identifier.
    static QMenu* regionMenu(std::function<Date()> now, std::function<void(const QString&)> choose,
                             QWidget* parent);

private:
    template <typename Operation>
    void change(Operation operation);
    void rebuild();

    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<Clock> m_clock;
    QVBoxLayout* m_rows = nullptr;
    QToolButton* m_add = nullptr;
    QList<QWidget*> m_rowWidgets;
};

// The switch, status, last success and "sync now" of the settings kept in
// step through the synced folder (SyncedSettings). Main thread only.
class SyncedSettingsRows : public QWidget {
    Q_OBJECT
public:
    SyncedSettingsRows(SyncedSettings& sync, bool isEmbedded, QWidget* parent = nullptr);

    QString statusText() const;
    QString statusSymbol() const;  // empty for none
    QString lastSyncText() const;
    QCheckBox* enabledSwitch() const { return m_switch; }
    QPushButton* syncNowButton() const { return m_syncNow; }

    static QString switchTitle();
    static QString switchHelp();

private:
    void refresh();

    SyncedSettings& m_sync;
    QCheckBox* m_switch = nullptr;
    QLabel* m_statusSymbol = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_lastSync = nullptr;
    QPushButton* m_syncNow = nullptr;
};

}  // namespace orvu
