#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuUI/Theme/AppTheme.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvu {

// The "Share Availability" card: a range of days, working hours and the
// shortest slot worth offering; "Generate availability" searches the user's
// free time and shows it as a text grouped by day, "Copy" puts the shown
// text on the clipboard and says "Copied!" for 2 seconds of the clock.
//
// A search clears the previous result, polish and error first, then shows
// either the text ("No free slots found in the selected range." for none) or
// only the error. The polished text (a rewrite of the result into a short
// message) keeps its states, but this build has no rewriter, so no Polish
// button shows; a polish that ends after a newer search started is dropped.
// Its tasks hold the sheet through QPointer: once the sheet is gone, a late
// answer writes nowhere. Each opening builds a new sheet. Main thread only.
class AvailabilitySheet : public QWidget {
    Q_OBJECT
public:
    using TimeSlot = FreeBusyService::TimeSlot;
    using Search = std::function<QCoro::Task<std::vector<TimeSlot>>(
        Date startDate, Date endDate, int workStart, int workEnd, int minimumSlotMinutes)>;
    // The polished message of a result, or nothing; never throws.
    using Rewrite =
        std::function<QCoro::Task<std::optional<QString>>(QString rawText, std::vector<TimeSlot>)>;

    static constexpr double kWidth = 360;
    static constexpr double kResultMaxHeight = 240;
    static constexpr std::chrono::seconds kCopiedDuration{2};
    static const std::vector<int>& minimumSlotChoices();  // 15, 30, 45, 60, 90, 120

    struct Dependencies {
        Search search;
        std::shared_ptr<Clock> clock;  // "now" (the demo clock in demo mode) and the copy confirmation
        std::function<void()> close;   // sets the presenter's flag to false
        GregorianCalendar calendar = GregorianCalendar::current();
        Rewrite rewrite;  // none: no Polish button
        // The user's clock form of the hours and the result's times; none: the locale's.
        std::function<TimeDisplayMode()> timeMode;
    };

    explicit AvailabilitySheet(Dependencies dependencies, QWidget* parent = nullptr);
    ~AvailabilitySheet() override;

    void setTheme(const AppTheme& theme);

    // Form values.
    Date startDate() const { return m_startDate; }
    Date endDate() const { return m_endDate; }
    int workStart() const { return m_workStart; }
    int workEnd() const { return m_workEnd; }
    int minimumSlotMinutes() const { return m_minimumSlotMinutes; }
    void setRange(Date startDate, Date endDate);
    void setWorkingHours(int workStart, int workEnd);
    void setMinimumSlotMinutes(int minutes);

    // State.
    bool isLoading() const { return m_isLoading; }
    const QString& rawText() const { return m_rawText; }
    const std::vector<TimeSlot>& freeSlots() const { return m_freeSlots; }
    const std::optional<QString>& humanizedText() const { return m_humanizedText; }
    bool showingHumanized() const { return m_showingHumanized; }
    bool isHumanizing() const { return m_isHumanizing; }
    bool humanizeFailed() const { return m_humanizeFailed; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool copied() const { return m_copied; }
    QString displayedText() const;
    void setShowingHumanized(bool showing);

    // Actions. Each runs in a task of its own that outlives nothing: a late
    // result for a deleted sheet is dropped.
    void generate();
    void humanize();
    void copyToPasteboard();

    // Widgets, for the window's tests and screenshots.
    QPushButton* generateButton() const { return m_generate; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* polishButton() const { return m_polish; }
    QLabel* errorLabel() const { return m_error; }
    QPlainTextEdit* resultBox() const { return m_result; }

    static QString slotLengthText(int minutes);

Q_SIGNALS:
    void stateChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TimeDisplayMode timeMode() const;
    static QCoro::Task<void> runSearch(QPointer<AvailabilitySheet> self, Search search, Date start, Date end,
                                       int workStart, int workEnd, int minimumSlotMinutes);
    static QCoro::Task<void> runRewrite(QPointer<AvailabilitySheet> self, Rewrite rewrite, quint64 generation,
                                        QString rawText, std::vector<TimeSlot> slots);
    static QCoro::Task<void> runCopiedTimer(QPointer<AvailabilitySheet> self, std::shared_ptr<Clock> clock);
    void finishSearch(std::optional<std::vector<TimeSlot>> slots, QString error);
    void refreshView();
    void fillEndHours();

    Dependencies m_deps;
    AppTheme m_theme = AppTheme::fallback();
    Date m_startDate;
    Date m_endDate;
    int m_workStart = 9;
    int m_workEnd = 17;
    int m_minimumSlotMinutes = 30;
    bool m_isLoading = false;
    QString m_rawText;
    std::vector<TimeSlot> m_freeSlots;
    std::optional<QString> m_humanizedText;
    bool m_showingHumanized = false;
    bool m_isHumanizing = false;
    bool m_humanizeFailed = false;
    std::optional<QString> m_errorMessage;
    bool m_copied = false;
    quint64 m_generation = 0;

    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_startHour = nullptr;
    QComboBox* m_endHour = nullptr;
    QComboBox* m_minimumSlot = nullptr;
    QPushButton* m_generate = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_switch = nullptr;
    QPushButton* m_rawSegment = nullptr;
    QPushButton* m_polishedSegment = nullptr;
    QPlainTextEdit* m_result = nullptr;
    QLabel* m_polishFailed = nullptr;
    QWidget* m_footer = nullptr;
    QPushButton* m_polish = nullptr;
    QPushButton* m_copy = nullptr;
};

}  // namespace orvu
