#include "orvu_Calendar/Contacts/AttendeeResolver.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <vector>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuGoogleAPI/FreeBusyService.h"

namespace orvu {

namespace {

using Suggestion = ContactsService::ContactSuggestion;
using Candidate = ResolvedAttendee::Candidate;

QString canonicalLower(const QString& text) {
    return text::lowercased(text).normalized(QString::NormalizationForm_C);
}

// Whether `token` is a prefix of `word` that ends between two characters
// (not in front of a combining mark of the word's last matched letter).
bool isCharacterPrefix(const QString& word, const QString& token) {
    if (!word.startsWith(token)) return false;
    if (word.size() == token.size()) return true;
    const QChar::Category next = word.at(token.size()).category();
    return next != QChar::Mark_NonSpacing && next != QChar::Mark_SpacingCombining &&
           next != QChar::Mark_Enclosing;
}

QList<Suggestion> matching(const QList<Suggestion>& found, const QStringList& tokens) {
    QList<Suggestion> kept;
    for (const Suggestion& suggestion : found)
        if (AttendeeResolver::nameMatches(suggestion.name, tokens)) kept.append(suggestion);
    return kept;
}

bool listsAddress(const QList<ResolvedAttendee>& people, const QString& email) {
    for (const ResolvedAttendee& person : people)
        if (const auto address = person.lookupAddress())
            if (address->compare(email, Qt::CaseInsensitive) == 0) return true;
    return false;
}

ResolvedAttendee attendee(QString name, ResolvedAttendee::Status status) {
    return ResolvedAttendee{text::newUuidString(), std::move(name), std::move(status),
                            ResolvedAttendee::Busy::unknown};
}

ResolvedAttendee::Status statusOf(const QList<Candidate>& candidates) {
    if (candidates.size() == 1) return ResolvedAttendee::Resolved{candidates.front()};
    if (candidates.size() > 1) return ResolvedAttendee::Ambiguous{candidates};
    return ResolvedAttendee::Unresolved{};
}

QCoro::Task<QList<Suggestion>> findByName(std::shared_ptr<ContactsService> contacts, QString name) {
    const QString trimmed = text::trimmed(name);
    if (trimmed.isEmpty()) co_return QList<Suggestion>{};
    const QStringList tokens = AttendeeResolver::queryTokens(trimmed);

    const QList<Suggestion> wholeFound = co_await contacts->suggestions(trimmed, std::nullopt);
    const QList<Suggestion> whole = matching(wholeFound, tokens);
    if (!whole.isEmpty()) co_return whole;

    if (tokens.isEmpty()) co_return QList<Suggestion>{};
    // The first word's matches, kept for the last resort when it was searched.
    std::optional<QList<Suggestion>> firstMatches;
    if (tokens.size() >= 2) {
        QList<QStringList> addressesPerToken;  // in the order first found, per token
        QHash<QString, Suggestion> byAddress;
        for (const QString& token : tokens) {
            const QList<Suggestion> tokenFound = co_await contacts->suggestions(token, std::nullopt);
            const QList<Suggestion> found = matching(tokenFound, QStringList{token});
            if (!firstMatches) firstMatches = found;
            QStringList addresses;
            for (const Suggestion& suggestion : found) {
                const QString key = text::lowercased(suggestion.email);
                if (!addresses.contains(key)) addresses.append(key);
                byAddress.insert(key, suggestion);
            }
            addressesPerToken.append(addresses);
        }
        QList<Suggestion> shared;
        for (const QString& address : addressesPerToken.front()) {
            bool inEvery = true;
            for (const QStringList& addresses : addressesPerToken)
                inEvery = inEvery && addresses.contains(address);
            if (inEvery) shared.append(byAddress.value(address));
        }
        if (!shared.isEmpty()) co_return shared;
    }
    if (firstMatches) co_return *firstMatches;
    const QList<Suggestion> firstFound = co_await contacts->suggestions(tokens.front(), std::nullopt);
    co_return matching(firstFound, QStringList{tokens.front()});
}

// What one account's free/busy query gave: an entry per asked address, or
// nothing when the query failed.
struct AccountAnswer {
    std::optional<std::vector<FreeBusyService::CalendarAvailability>> calendars;
    bool cancelled = false;
};

QCoro::Task<AccountAnswer> askAccount(std::shared_ptr<const FreeBusyService> freeBusy, QString account,
                                      QStringList addresses, Date start, Date end,
                                      CancellationToken cancellation) {
    AccountAnswer answer;
    try {
        QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> query =
            freeBusy->fetchPerCalendarAvailability(account, addresses, start, end, cancellation);
        answer.calendars = co_await std::move(query);
    } catch (const CancelledError&) {
        answer.cancelled = true;
    } catch (...) {
        answer.calendars.reset();
    }
    co_return answer;
}

// How much an answer tells: a busy slot seen through any account beats an
// empty answer, which beats a failure.
int weight(ResolvedAttendee::Busy busy) {
    switch (busy) {
        case ResolvedAttendee::Busy::unknown:
            return 0;
        case ResolvedAttendee::Busy::error:
            return 1;
        case ResolvedAttendee::Busy::free:
            return 2;
        case ResolvedAttendee::Busy::busy:
            return 3;
    }
    return 0;
}

void keepStronger(QHash<QString, ResolvedAttendee::Busy>& found, const QString& address,
                  ResolvedAttendee::Busy busy) {
    ResolvedAttendee::Busy& known = found[address];
    if (weight(busy) > weight(known)) known = busy;
}

QCoro::Task<void> askFreeBusy(std::shared_ptr<ContactsService> contacts,
                              AttendeeResolver::FreeBusySource source, QList<ResolvedAttendee>* people,
                              std::optional<Date> start, std::optional<Date> end,
                              CancellationToken cancellation) {
    if (!start || !end || !(*end > *start)) co_return;
    const QList<ContactsService::GoogleAccess> accesses = contacts->googleAccesses();
    if (accesses.isEmpty() || cancellation.isCancelled()) co_return;
    QStringList addresses;
    for (const ResolvedAttendee& person : *people)
        if (const std::optional<QString> address = person.lookupAddress()) addresses.append(*address);
    if (addresses.isEmpty()) co_return;

    // Every account's query starts here, so the accounts are asked side by side.
    std::vector<QCoro::Task<AccountAnswer>> asked;
    for (const ContactsService::GoogleAccess& access : accesses) {
        const std::shared_ptr<const FreeBusyService> freeBusy =
            source ? source(access) : contacts->freeBusyService(access);
        if (!freeBusy) continue;
        asked.push_back(askAccount(freeBusy, access.account, addresses, *start, *end, cancellation));
    }
    if (asked.empty()) co_return;

    QHash<QString, ResolvedAttendee::Busy> found;
    bool cancelled = false;
    for (QCoro::Task<AccountAnswer>& query : asked) {
        const AccountAnswer answer = co_await std::move(query);
        cancelled = cancelled || answer.cancelled;
        if (!answer.calendars) {
            for (const QString& address : addresses)
                keepStronger(found, address, ResolvedAttendee::Busy::error);
            continue;
        }
        for (const FreeBusyService::CalendarAvailability& calendar : *answer.calendars)
            keepStronger(found, calendar.calendarID,
                         calendar.isUnavailable  ? ResolvedAttendee::Busy::error
                         : calendar.busy.empty() ? ResolvedAttendee::Busy::free
                                                 : ResolvedAttendee::Busy::busy);
    }
    if (cancelled || cancellation.isCancelled()) co_return;
    for (ResolvedAttendee& person : *people)
        if (const std::optional<QString> address = person.lookupAddress())
            person.busy = found.value(*address, ResolvedAttendee::Busy::error);
}

QCoro::Task<QList<ResolvedAttendee>> resolveDraft(std::shared_ptr<ContactsService> contacts,
                                                  AttendeeResolver::FreeBusySource freeBusy, EventDraft draft,
                                                  CancellationToken cancellation) {
    QList<ResolvedAttendee> people;
    if (draft.attendeeRelations.isEmpty() && draft.attendeeNames.isEmpty() && draft.attendeeEmails.isEmpty())
        co_return people;

    for (const QString& relation : draft.attendeeRelations) {
        if (cancellation.isCancelled()) co_return people;
        const QList<Suggestion> found = co_await contacts->relationContacts(relation);
        people.append(
            attendee(QString::fromUtf8("my ") + relation, statusOf(AttendeeResolver::candidates(found))));
    }

    if (cancellation.isCancelled()) co_return people;
    // Every name's lookup starts here, so the names are searched side by side;
    // their answers are taken in the draft's order.
    std::vector<QCoro::Task<QList<Suggestion>>> lookups;
    lookups.reserve(std::size_t(draft.attendeeNames.size()));
    for (const QString& name : draft.attendeeNames) lookups.push_back(findByName(contacts, name));
    for (qsizetype index = 0; index < draft.attendeeNames.size(); ++index) {
        if (cancellation.isCancelled()) co_return people;
        const QString& name = draft.attendeeNames.at(index);
        const QList<Suggestion> matches = co_await std::move(lookups[std::size_t(index)]);
        const QList<Candidate> candidates = AttendeeResolver::candidates(matches);
        if (!candidates.isEmpty()) {
            people.append(attendee(name, statusOf(candidates)));
            continue;
        }
        const QList<Suggestion> members = co_await contacts->groupContacts(name);
        if (members.isEmpty()) {
            people.append(attendee(name, ResolvedAttendee::Unresolved{}));
            continue;
        }
        for (const Suggestion& member : members) {
            if (listsAddress(people, member.email)) continue;
            const QString shown = member.name.isEmpty() ? member.email : member.name;
            people.append(attendee(shown, ResolvedAttendee::Resolved{{shown, member.email}}));
        }
    }
    if (cancellation.isCancelled()) co_return people;

    for (const QString& email : draft.attendeeEmails) {
        if (listsAddress(people, email)) continue;
        people.append(attendee(email, ResolvedAttendee::Resolved{{email, email}}));
    }

    co_await askFreeBusy(contacts, std::move(freeBusy), &people, draft.startDate(), draft.endDate(),
                         cancellation);
    co_return people;
}

}  // namespace

AttendeeResolver::AttendeeResolver(std::shared_ptr<ContactsService> contacts, FreeBusySource freeBusy)
    : m_contacts(std::move(contacts)), m_freeBusy(std::move(freeBusy)) {
    if (!m_contacts) m_contacts = std::make_shared<ContactsService>();
}

QCoro::Task<QList<ResolvedAttendee>> AttendeeResolver::resolve(EventDraft draft,
                                                               CancellationToken cancellation) const {
    return resolveDraft(m_contacts, m_freeBusy, std::move(draft), std::move(cancellation));
}

QCoro::Task<QList<ContactsService::ContactSuggestion>> AttendeeResolver::contactMatches(QString name) const {
    return findByName(m_contacts, std::move(name));
}

QList<ResolvedAttendee::Candidate> AttendeeResolver::candidates(
    const QList<ContactsService::ContactSuggestion>& found) {
    QList<Candidate> list;
    QSet<QString> seen;
    for (const Suggestion& suggestion : found) {
        const QString key = text::lowercased(suggestion.email);
        if (seen.contains(key)) continue;
        seen.insert(key);
        list.append({suggestion.name.isEmpty() ? suggestion.email : suggestion.name, suggestion.email});
    }
    return list;
}

QStringList AttendeeResolver::queryTokens(const QString& text) {
    return canonicalLower(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool AttendeeResolver::nameMatches(const QString& name, const QStringList& tokens) {
    const QStringList words = queryTokens(name);
    for (const QString& token : tokens) {
        const QString canonical = token.normalized(QString::NormalizationForm_C);
        bool found = false;
        for (const QString& word : words)
            if (isCharacterPrefix(word, canonical)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

}  // namespace orvu
