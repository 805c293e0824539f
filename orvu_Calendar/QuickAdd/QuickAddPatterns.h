#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

// Every regular expression of the sentence parser and the title builder,
// compiled once into immutable RegularExpressions: the fixed patterns and
// those built from the word tables (each word escaped as a literal).
// Compiling all of them takes a noticeable fraction of a second, so the app
// builds the process's table once, on a worker, when the first place that
// reads sentences opens (the tray's quick add, an editor or inspector:
// warmUpShared()), and every parse borrows it.
//
// Immutable after construction and safe to share between threads. Every
// search runs under the time limit; a pattern ICU refuses, or a search cut
// by the limit, finds nothing (the limit hit is counted).
//
//   const QuickAddPatterns& patterns = QuickAddPatterns::shared();  // not on the GUI thread first
//   auto match = patterns.first(QuickAddPatterns::Id::keywordTomorrow, sentence);
class QuickAddPatterns {
public:
    // The fixed patterns, in the order the parser uses them.
    enum class Id {
        keywordTomorrow,
        keywordInDays,
        keywordThisWeekend,
        keywordNextWeek,
        keywordEnglishWeekday,
        keywordRussianDanishWeekday,
        keywordMonthDay,
        keywordNumericDate,
        timeOfDayRange,
        timeOfDayNoon,
        timeOfDayMeridiem,
        timeOfDayClock,
        timeOfDayBareHour,
        timeRange,
        explicitTimeMeridiem,
        explicitTimeHours,
        explicitTimeO,
        explicitTimeAt,
        explicitTimeV,
        explicitTimeALas,
        explicitTimeRange,
        explicitTimeMarker,
        relativeOffset,
        relativeOffsetAfter,
        durationBeforeMeeting,
        durationCjk,
        nameInitial,
        capitalizedWord,
        addressTimeCut,
        letterRun,
        place,
        attendeeNames,
        calendarTag,
        titleEmail,
        count
    };
    // The pattern lists built from word tables, each in its table's order.
    enum class List {
        conferenceKeywords,      // "\b" keyword "\b", case-insensitive
        todaysWeekdayWords,      // weekday 1 to 7, each weekday's words in order
        todaysWeekdayNextWords,  // "\bnext\s+" word "\b", parallel to the above
        relationPhrases,         // every relation's phrases, relation after relation
        activityWords,           // "\b" word "\b", case-sensitive, for the search
        activityRemovals,        // the same, case-insensitive, for the cleaning
        focusTitleStopWords,     // "\b" fragment "\b", case-insensitive
        titleRemovals,           // the removal patterns, case-insensitive
        // One per language of DateWordTables::lengths, in its order: a
        // length after the language's preposition, and one on its own
        // (groups: LengthGroup).
        lengthsIntroduced,
        lengthsBare,
        count
    };
    // The groups of a match of lengthsIntroduced or lengthsBare. One of four
    // forms takes part:
    // - hours and minutes ("1h30", "1 Std. 30 Min.", "2 hours and 15
    //   minutes"): the hours in digits or in words, the hours' unit, then
    //   the minutes with their unit, or two digits of minutes alone;
    // - a clock's hours and minutes before an hour's unit ("1:30 h");
    // - one amount in digits ("1,5") or words and its unit, with a half after it;
    // - a word that is a whole length ("kwadrans"), with a half after it.
    enum LengthGroup {
        lengthHours = 1,
        lengthHoursWord = 2,        // before a space
        lengthHoursJoinedWord = 3,  // joined to the unit
        lengthHoursUnit = 4,
        lengthMinutes = 5,
        lengthMinutesUnit = 6,
        lengthBareMinutes = 7,
        lengthClockHours = 8,
        lengthClockMinutes = 9,
        lengthClockUnit = 10,
        lengthAmount = 11,
        lengthAmountWord = 12,
        lengthAmountJoinedWord = 13,
        lengthUnit = 14,
        lengthHalf = 15,
        lengthWholeWord = 16,
        lengthWholeWordHalf = 17,
    };

    struct PatternText {
        QString name;  // "place", "relationPhrases[3]"
        QString pattern;
        RegularExpression::Options options;
        // Texts one of which every match contains (a word list's word, a
        // length's prepositions), with the pattern's letter case rule; a
        // text without any of them is not searched. None: every text is.
        QStringList requiredTexts;
    };

    // Every pattern text, fixed ones first, then the lists in order.
    static QList<PatternText> patternTexts();

    // Compiles every pattern once. A pattern ICU refuses stays absent and is
    // named in refused().
    explicit QuickAddPatterns(RegexLimits limits = RegexLimits());
    QuickAddPatterns(const QuickAddPatterns&) = delete;
    QuickAddPatterns& operator=(const QuickAddPatterns&) = delete;

    // The process's table. The first call compiles it (only once, however
    // many threads ask); on the GUI thread it never compiles: it starts the
    // worker and waits for it.
    static const QuickAddPatterns& shared();
    // Starts compiling the process's table on a worker thread and returns.
    static void warmUpShared();
    // How often the process's table was compiled (1 once built).
    static int sharedCompileCount();
    // Whether this is the GUI thread: the thread of a QGuiApplication.
    static bool isGuiThread();

    // The first match at or after `from`; none for a refused pattern or a
    // search that ran past the limit.
    std::optional<RegexMatch> first(Id id, const QString& text, qsizetype from = 0) const;
    QList<RegexMatch> all(Id id, const QString& text) const;
    bool found(Id id, const QString& text) const { return first(id, text).has_value(); }

    int count(List list) const;
    std::optional<RegexMatch> first(List list, int index, const QString& text) const;
    QList<RegexMatch> all(List list, int index, const QString& text) const;
    // `text` with every match of the list's pattern removed; unchanged when
    // the search runs past the limit.
    QString removeAll(List list, int index, const QString& text) const;
    QString removeAll(Id id, const QString& text) const;

    const QStringList& refused() const { return m_refused; }
    int patternCount() const { return static_cast<int>(m_compiled.size()); }
    // Searches cut by the time limit since construction.
    int limitHits() const { return m_limitHits.load(); }

    // Compiles a table once, never on the GUI thread. shared() is one; tests
    // make their own to watch where and how often it compiles.
    class Loader {
    public:
        explicit Loader(std::function<bool()> isGuiThread = &QuickAddPatterns::isGuiThread);
        ~Loader();
        Loader(const Loader&) = delete;
        Loader& operator=(const Loader&) = delete;

        void warmUp();
        const QuickAddPatterns& get();
        int compileCount() const;
        std::optional<std::thread::id> compiledOn() const;

    private:
        void compile();

        std::function<bool()> m_isGuiThread;
        mutable std::mutex m_mutex;
        std::condition_variable m_ready;
        enum class State { idle, compiling, ready } m_state = State::idle;
        std::unique_ptr<QuickAddPatterns> m_table;
        std::thread m_worker;
        int m_compileCount = 0;
        std::optional<std::thread::id> m_compiledOn;
    };

private:
    const RegularExpression* at(int index) const;
    int indexOf(List list, int index) const;
    template <typename Search>
    auto guarded(const RegularExpression* expression, Search search, decltype(search()) fallback) const
        -> decltype(search());

    bool mayMatch(int index, const QString& text) const;

    std::vector<std::optional<RegularExpression>> m_compiled;
    std::vector<QStringList> m_requiredTexts;
    std::vector<int> m_listStart;  // per List, then the end
    QStringList m_refused;
    mutable std::atomic<int> m_limitHits{0};
};

}  // namespace orvu
