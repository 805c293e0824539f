#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace orvu {

class Clock;
class InspectorLengthPopup;
class GoogleTasksService;
class ModelContext;
class NotificationCenter;
class UserDefaults;

// The inline row that adds a Google task: a field ("Add a task"), and while
// the user works on a task the due-day chips (Today, Tomorrow, No date), the
// "Time" chip and a start and length for a slot. Return creates the task on
// Google in the list for new tasks; one with a due day and a slot is also
// stored at once with its schedule row, so it shows before the next sync;
// every creation then asks for a sync. The row clears before the Google
// call; a creation that fails puts the title back while the field is still
// empty and shows "Couldn't add the task." until the next edit. Creations
// may overlap (each submit is one create). In demo mode the task is stored
// at once, slot or not, and never sent. Escape resets the row. Main
// thread; creations outlive the row harmlessly.
class TaskAddRow : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;
        GregorianCalendar calendar = GregorianCalendar::current();
        // The Google Tasks client of an account (null: the create fails).
        std::function<std::shared_ptr<GoogleTasksService>(const QString& account)> tasksService;
        // Asks the sync loop for a run and returns when it was handled.
        std::function<QCoro::Task<void>()> requestSync;
        // The explainer of local task times, shown the first time only.
        std::function<void()> showTaskTimeExplainerOnce;
        // Demo mode: a new task goes into the (demo) store only, with an id
        // of its own; nothing is sent to Google and no sync is asked for.
        bool demoMode = false;
    };

    // What a submit hands to its creation.
    struct Submission {
        QString title;
        QString listGoogleID;
        QString accountEmail;
        std::optional<Date> due;
        std::optional<std::pair<Date, qint64>> schedule;  // start and minutes
    };

    static constexpr const char* kFailureText = QT_TRANSLATE_NOOP("Tasks", "Couldn't add the task.");

    TaskAddRow(Dependencies dependencies, const AppTheme& theme, QWidget* parent = nullptr);
    ~TaskAddRow() override;

    void setContext(std::shared_ptr<ModelContext> context) { m_context = std::move(context); }
    void setTheme(const AppTheme& theme);
    // Whether the chips and the time row may show (the full layout).
    void setShowsOptions(bool shows);
    void setTasksService(std::function<std::shared_ptr<GoogleTasksService>(const QString&)> service);
    void setRequestSync(std::function<QCoro::Task<void>()> requestSync);

    // The state the row holds.
    QString title() const;
    std::optional<Date> due() const { return m_due; }
    std::optional<Date> time() const { return m_time; }
    qint64 minutes() const { return m_minutes; }
    bool isAdding() const { return m_adding > 0; }
    bool optionsVisible() const;
    QString failureMessage() const;

    // The controls, for the layouts and tests.
    QLineEdit* field() const { return m_field; }
    QPushButton* todayChip() const { return m_today; }
    QPushButton* tomorrowChip() const { return m_tomorrow; }
    QPushButton* noDateChip() const { return m_noDate; }
    QPushButton* timeChip() const { return m_timeChip; }
    QWidget* timeRow() const { return m_timeRow; }
    QTimeEdit* timeField() const { return m_timeField; }
    InspectorLengthPopup* lengthMenu() const { return m_length; }

    // The chip actions and Return.
    void selectDue(std::optional<Date> day);
    void toggleTime();
    void submit();
    void reset();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Date now() const;
    qint64 preferredMinutes() const;
    void refresh();
    void creationEnded(const Submission& submission, bool succeeded);
    static QCoro::Task<void> create(QPointer<TaskAddRow> row, Submission submission,
                                    std::shared_ptr<ModelContext> context, Dependencies dependencies);

    Dependencies m_dependencies;
    AppTheme m_theme;
    std::shared_ptr<ModelContext> m_context;
    bool m_showsOptions = true;
    bool m_fieldFocused = false;
    std::optional<Date> m_due;
    std::optional<Date> m_time;
    qint64 m_minutes = 30;
    int m_adding = 0;
    bool m_showsFailure = false;

    QLineEdit* m_field = nullptr;
    QWidget* m_progress = nullptr;
    QLabel* m_failure = nullptr;
    QWidget* m_chips = nullptr;
    QPushButton* m_today = nullptr;
    QPushButton* m_tomorrow = nullptr;
    QPushButton* m_noDate = nullptr;
    QPushButton* m_timeChip = nullptr;
    QWidget* m_timeRow = nullptr;
    QTimeEdit* m_timeField = nullptr;
    InspectorLengthPopup* m_length = nullptr;
};

}  // namespace orvu
