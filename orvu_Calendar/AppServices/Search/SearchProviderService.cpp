#include "orvu_Calendar/AppServices/Search/SearchProviderService.h"

#include <sys/stat.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"

namespace orvu {

namespace {

const QLoggingCategory& lcProvider() {
    return log::category("SearchProvider");
}

// KRunner's whole query: the terms' limits and a separator each.
constexpr qsizetype kMaxQueryLength = SearchMatcher::kMaxTerms * (SearchMatcher::kMaxTermLength + 1);

QString tr(const char* text) {
    return QCoreApplication::translate("SearchProvider", text);
}

// One line of plain text: control characters (line breaks, tabs) become spaces.
QString oneLine(const QString& text) {
    QString line = text;
    for (QChar& character : line) {
        if (character.category() == QChar::Other_Control) character = u' ';
    }
    return line.simplified();
}

}  // namespace

SearchProviderService::SearchProviderService(Environment environment)
    : m_environment(std::move(environment)),
      m_indexPath(m_environment.indexPath.isEmpty() ? SearchIndexFile::defaultPath()
                                                    : m_environment.indexPath),
      m_dayFormat(DateFormat::fromTemplate(QStringLiteral("EEEMMMd"), m_environment.locale,
                                           m_environment.timeZone.value_or(TimeZone::current()))),
      m_timeFormat(DateFormat::fromTemplate(QStringLiteral("jm"), m_environment.locale,
                                            m_environment.timeZone.value_or(TimeZone::current()))) {
    armIdleTimer();
}

SearchProviderService::~SearchProviderService() {
    if (m_idleTimer) m_environment.clock->cancelTimer(*m_idleTimer);
}

void SearchProviderService::noteCall() {
    armIdleTimer();
}

void SearchProviderService::armIdleTimer() {
    if (m_idleTimer) m_environment.clock->cancelTimer(*m_idleTimer);
    m_idleTimer = m_environment.clock->startTimer(kIdleTimeout, false, [this] {
        m_idleTimer.reset();
        qCInfo(lcProvider()) << "No search for" << kIdleTimeout.count() << "s; leaving";
        if (m_environment.idleExit) m_environment.idleExit();
    });
}

SearchProviderService::FileStamp SearchProviderService::stamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            static_cast<quint64>(info.st_ino), static_cast<quint64>(info.st_dev)};
}

const SearchMatcher& SearchProviderService::matcher() {
    const FileStamp now = stamp(m_indexPath);
    if (m_matcher && m_loadedStamp == now) return *m_matcher;
    QList<SearchIndexRow> rows;
    if (now.exists && now.size <= SearchIndexFile::kMaxBytes) {
        QString reason;
        if (auto read = SearchIndexFile::read(m_indexPath, &reason))
            rows = std::move(*read);
        else
            qCWarning(lcProvider()).noquote() << "The search index was not read:" << reason;
    } else if (now.exists) {
        qCWarning(lcProvider()) << "The search index is larger than" << SearchIndexFile::kMaxBytes
                                << "bytes; it answers nothing";
    }
    m_matcher = std::make_unique<SearchMatcher>(std::move(rows));
    m_loadedStamp = now;
    return *m_matcher;
}

SearchMatcher::Result SearchProviderService::initialResults(const QStringList& terms) {
    if (auto refusal = SearchMatcher::check(terms)) return {refusal, {}};
    return matcher().match(terms, m_environment.clock->now());
}

SearchMatcher::Result SearchProviderService::subsearchResults(const QStringList& previous,
                                                              const QStringList& terms) {
    if (previous.size() > kMaxResults) return {SearchMatcher::Refusal::tooManyTerms, {}};
    if (auto refusal = SearchMatcher::check(terms)) return {refusal, {}};
    return matcher().narrow(previous, terms);
}

std::optional<QList<QVariantMap>> SearchProviderService::resultMetas(const QStringList& ids) {
    if (ids.size() > kMaxResults) return std::nullopt;
    const SearchMatcher& index = matcher();
    QList<QVariantMap> metas;
    for (const QString& id : ids) {
        const SearchIndexRow* row = index.row(id);
        if (!row) continue;
        metas.append(QVariantMap{{QStringLiteral("id"), row->id},
                                 {QStringLiteral("name"), name(*row)},
                                 {QStringLiteral("description"), description(*row)},
                                 {QStringLiteral("gicon"), kIconName}});
    }
    return metas;
}

bool SearchProviderService::activate(const QString& id) {
    const SearchIndexRow* row = matcher().row(id);
    if (!row) return false;
    if (m_environment.opener)
        m_environment.opener(OrvuDeepLink::eventURL(OrvuDeepLink::appStoreScheme, row->id, row->startDate));
    return true;
}

void SearchProviderService::launchSearch() {
    if (m_environment.opener) m_environment.opener(OrvuDeepLink::todayURL(OrvuDeepLink::appStoreScheme));
}

std::optional<QList<SearchProviderService::RunnerMatch>> SearchProviderService::runnerMatches(
    const QString& query) {
    if (query.size() > kMaxQueryLength) return std::nullopt;
    const QStringList terms = query.simplified().split(u' ', Qt::SkipEmptyParts);
    const SearchMatcher::Result result = initialResults(terms);
    if (result.refusal) return std::nullopt;
    const SearchMatcher& index = matcher();
    QList<RunnerMatch> matches;
    for (qsizetype i = 0; i < result.ids.size(); ++i) {
        const SearchIndexRow* row = index.row(result.ids[i]);
        if (!row) continue;
        // Relevance falls with the rank: what is under way or next comes first.
        matches.append({row->id,
                        name(*row),
                        kIconName,
                        kRunnerPossibleMatch,
                        1.0 - 0.5 * double(i) / double(kMaxResults),
                        {{QStringLiteral("subtext"), description(*row)}}});
    }
    return matches;
}

bool SearchProviderService::run(const QString& matchID, const QString& actionID) {
    if (!actionID.isEmpty()) return false;
    return activate(matchID);
}

QString SearchProviderService::name(const SearchIndexRow& row) const {
    const QString title = oneLine(row.title);
    return title.isEmpty() ? tr("(No title)") : title;
}

QString SearchProviderService::description(const SearchIndexRow& row) const {
    QString when = m_dayFormat.format(row.startDate);
    if (row.isAllDay) {
        when += u", " + tr("all day");
    } else {
        const bool sameDay = m_dayFormat.format(row.endDate) == when;
        when += u", " + m_timeFormat.format(row.startDate) + u" – " +
                (sameDay ? QString() : m_dayFormat.format(row.endDate) + u", ") +
                m_timeFormat.format(row.endDate);
    }
    QString where = oneLine(row.location.value_or(QString()));
    if (where.isEmpty()) where = oneLine(row.calendarName);
    return where.isEmpty() ? when : when + u" · " + where;
}

}  // namespace orvu
