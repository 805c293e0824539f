#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtWidgets/QMessageBox>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"

class QWidget;

namespace orvu {

class CalendarRepository;
class Clock;
class ModelContext;
class UserDefaults;

// One question of "orvu.taskBlockPrompt": whether a completed or deleted
// task's upcoming focus blocks go too, and its texts.
struct FocusBlockPrompt {
    // The most blocks one question offers; a longer list is refused whole.
    static constexpr qsizetype kMaximumBlocks = 100;

    TaskBlockPrompts::Kind kind = TaskBlockPrompts::Kind::completed;
    QString taskTitle;  // may be empty
    QStringList eventIDs;
    std::vector<Date> starts;  // as many as eventIDs, in the same order

    // The question a notification's user info asks, or none when it is not
    // one: "kind" a text of the two kinds, "eventIDs" a list of texts (one
    // to kMaximumBlocks of them), "starts" a list of as many dates; a
    // "taskTitle" that is not a text counts as empty.
    static std::optional<FocusBlockPrompt> parse(const QVariantMap& userInfo);

    // "Remove the 14:30 block?", "Delete the Thu 9:00 block too?",
    // "Remove 3 upcoming blocks?", "Delete 3 upcoming blocks too?": a
    // block of another day than `now`'s in `calendar` carries its
    // abbreviated weekday.
    QString title(Date now, const GregorianCalendar& calendar, TimeDisplayMode mode) const;
    // The quoted title (or "(No title)") and what stays unless removed.
    QString message() const;
    // "Remove" for a completion, "Delete" for a deletion.
    QString destructiveLabel() const;
};

// The main window's half of the task block prompts: turns each valid
// "orvu.taskBlockPrompt" into a window-modal question ("Keep", the default
// and Escape's answer, or "Remove"/"Delete"), and relays the repository's
// notice that a focus block became a plain busy event as an event-action
// failure ("Focus", "Created as a busy block — this calendar doesn't allow
// Focus Time.").
//
// A question is shown only when every id it names is a stored focus block of
// the user's accounts, and the answer deletes only those still stored then,
// through the repository, telling no guests. A new question replaces the one
// on screen. The task title shows as plain text. Main thread, main context.
class FocusBlockPromptsController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kBusyFallbackMessage = QT_TRANSLATE_NOOP(
        "FocusBlockPrompts", "Created as a busy block \u2014 this calendar doesn't allow Focus Time.");

    struct Dependencies {
        QWidget* window = nullptr;  // the questions' parent
        NotificationCenter* center = nullptr;
        ModelContext* context = nullptr;
        std::function<std::shared_ptr<CalendarRepository>()> repository;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;  // "timeFormat"
        std::function<QSet<QString>()> accounts;
    };

    explicit FocusBlockPromptsController(Dependencies dependencies, QObject* parent = nullptr);
    ~FocusBlockPromptsController() override;

    // The question on screen, if any.
    QMessageBox* openDialog() const { return m_dialog.data(); }
    const std::optional<FocusBlockPrompt>& prompt() const { return m_prompt; }

    // What a notification's user info asks, checked against the store: none
    // when it is malformed or names an id that is no stored focus block of
    // the accounts.
    std::optional<FocusBlockPrompt> verified(const QVariantMap& userInfo) const;
    // Shows the question for `userInfo` when verified() accepts it.
    void receive(const QVariantMap& userInfo);

private:
    void present(const FocusBlockPrompt& prompt);
    void removeBlocks(const QStringList& eventIDs);

    Dependencies m_deps;
    std::optional<FocusBlockPrompt> m_prompt;
    QPointer<QMessageBox> m_dialog;
    NotificationCenter::Token m_promptObserver;
    NotificationCenter::Token m_busyObserver;
};

}  // namespace orvu
