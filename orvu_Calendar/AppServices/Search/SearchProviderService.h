#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/AppServices/Search/SearchMatcher.h"

namespace orvu {

// What the desktop's search asks of Orvu, answered from the index file the
// app writes (SearchIndexFile): GNOME Shell's result sets, result metas,
// activation and "launch search", and KRunner's matches and runs. The
// session-bus side is SearchProviderBus; this class holds the rules.
//
// The file is read again only when its size, modification time or inode
// changed, never more than SearchIndexFile::kMaxBytes; a missing, oversized
// or malformed file answers nothing. Terms are refused past
// SearchMatcher::kMaxTerms or kMaxTermLength; at most kMaxResults ids come
// back, ranked from the clock's now (SearchMatcher), and KRunner's relevance
// falls in that order; only ids the index holds are described or opened.
// Nothing is written anywhere.
//
// Every accepted call re-arms the idle timer: kIdleTimeout after the last
// one (or after construction), `idleExit` runs once.
//
// Main thread only (the clock's timers run there).
class SearchProviderService {
public:
    static constexpr std::chrono::seconds kIdleTimeout{60};
    static constexpr int kMaxResults = SearchMatcher::kMaxResults;
    // KRunner's "possible match" (org.kde.krunner1 match types).
    static constexpr int kRunnerPossibleMatch = 30;
    static inline const QString kIconName = QStringLiteral("app.quillet.orvu");

    using LinkOpener = std::function<void(const QUrl&)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        QString indexPath;  // empty: SearchIndexFile::defaultPath()
        LinkOpener opener;  // opens orvu: links (AppLinkOpener in the program)
        std::function<void()> idleExit;
        std::optional<TimeZone> timeZone;  // the descriptions' zone; unset: TimeZone::current()
        QString locale;                    // the descriptions' locale; empty: the current one
    };

    // One KRunner match: (id, text, icon name, type, relevance, properties).
    struct RunnerMatch {
        QString id;
        QString text;
        QString iconName;
        int type = kRunnerPossibleMatch;
        double relevance = 0;
        QVariantMap properties;  // "subtext": the description
    };

    explicit SearchProviderService(Environment environment);
    ~SearchProviderService();
    SearchProviderService(const SearchProviderService&) = delete;
    SearchProviderService& operator=(const SearchProviderService&) = delete;

    // Restarts the idle countdown; the bus calls it for every accepted call.
    void noteCall();

    SearchMatcher::Result initialResults(const QStringList& terms);
    // Refused as well when `previous` holds more than kMaxResults ids.
    SearchMatcher::Result subsearchResults(const QStringList& previous, const QStringList& terms);
    // The metas ("id", "name", "description", "gicon") of the ids the index
    // holds, in the order asked; nothing when more than kMaxResults are asked.
    std::optional<QList<QVariantMap>> resultMetas(const QStringList& ids);
    // Opens the event's link; false for an id the index does not hold.
    bool activate(const QString& id);
    // Opens the app on today.
    void launchSearch();

    // The query split at white space into terms; nothing when refused.
    std::optional<QList<RunnerMatch>> runnerMatches(const QString& query);
    // The default action (an empty action id) opens the event; false for an
    // unknown match or action.
    bool run(const QString& matchID, const QString& actionID);

    // "Wed, Apr 21, 10:00 – 11:00 · Main Street 5": day and time, then the
    // location or else the calendar's name.
    QString description(const SearchIndexRow& row) const;
    QString name(const SearchIndexRow& row) const;

    const QString& indexPath() const { return m_indexPath; }

private:
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stamp(const QString& path);
    const SearchMatcher& matcher();
    void armIdleTimer();

    Environment m_environment;
    QString m_indexPath;
    std::optional<FileStamp> m_loadedStamp;
    std::unique_ptr<SearchMatcher> m_matcher;
    DateFormat m_dayFormat;
    DateFormat m_timeFormat;
    std::optional<Clock::TimerId> m_idleTimer;
};

}  // namespace orvu
