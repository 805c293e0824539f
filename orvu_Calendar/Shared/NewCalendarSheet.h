#pragma once

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtWidgets/QDialog>
#include <functional>
#include <optional>

#include "OrvuFoundation/Defaults/NotificationCenter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orvu {

// The eleven named Google calendar colours, in picker order, with their hex
// colour and Google calendar-list colour id.
struct GoogleCalendarPaletteColor {
    QString name;  // "tomato", ...
    QString hex;
    QString calendarColorID;

    // The colour's name as the interface shows it ("Tomato"), in its language.
    QString title() const;

    static const QList<GoogleCalendarPaletteColor>& allCases();
    static const GoogleCalendarPaletteColor& peacock();
    bool operator==(const GoogleCalendarPaletteColor&) const = default;
};

// The text of an event-action failure: the trimmed "message" entry when it is
// text and not blank, else "Action failed.".
QString eventActionFailureMessage(const QVariantMap* userInfo);

// One creation the sheet asks its host for. `requestID` is new for every
// submit; a failure announced for this creation carries it as "requestID" in
// the "app.quillet.orvu.eventActionFailed" notification's user info.
struct NewCalendarRequest {
    QString requestID;
    QString name;  // trimmed, never blank
    QString colorID;
    QString accountEmail;
};

// The modal sheet that creates a secondary Google calendar: a name, the
// owning account (a picker only with two or more accounts) and a colour.
// Create and Return in the name field submit; a submit starts exactly one
// creation and disables Create until the host answers. Success closes the
// sheet (accepted); a failure keeps the user's choices, shows the failure
// announced for this request (or "Action failed." when none came) in red and
// enables Create again. Failures of other actions are not shown here. Cancel
// and Escape close at once; a creation under way still runs to its end.
// Main thread only.
class NewCalendarSheet : public QDialog {
    Q_OBJECT
public:
    using CreateAction =
        std::function<void(const NewCalendarRequest&, std::function<void(bool created)> done)>;

    NewCalendarSheet(QStringList accounts, std::optional<QString> openedFor,
                     std::function<QString(const QString&)> displayName, CreateAction create,
                     NotificationCenter* center = &NotificationCenter::defaultCenter(),
                     QWidget* parent = nullptr);

    bool canCreate() const;
    void submit();

    QString account() const { return m_account; }
    QString chosenColorName() const;
    std::optional<QString> errorMessage() const { return m_errorMessage; }

    QLineEdit* nameField() const { return m_name; }
    QComboBox* accountPicker() const { return m_picker; }
    QPushButton* createButton() const { return m_createButton; }
    QToolButton* swatch(int index) const { return m_swatches.value(index); }

private:
    void refresh();
    void finish(const QString& requestID, bool created);

    QStringList m_accounts;
    CreateAction m_create;
    QString m_account;
    int m_colorIndex = 0;
    bool m_isCreating = false;
    QString m_requestID;
    std::optional<QString> m_errorMessage;
    NotificationCenter::Token m_failureToken;

    QLineEdit* m_name = nullptr;
    QComboBox* m_picker = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_createButton = nullptr;
    QList<QToolButton*> m_swatches;
};

}  // namespace orvu
