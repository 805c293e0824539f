/*
 * Finds the word that stands for the user by trying the address book card, then a calendar's
 * account address, then a fixed word. The card can be read in two ways, at once through
 * grantedCardGivenName() or on a queue inside resolveOwnerFirstName(); both go through
 * meCardGivenName(), and an exception in either becomes "no name". ownerFirstName() then applies
 * the order of preference to plain values.
 */
#include "orvu_Calendar/QuickAdd/OwnerFirstName.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

// Only white space starts a new word, so "JEAN-LUC" gives "Jean-luc".
QString capitalizedWords(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const char32_t c : text.toUcs4()) {
        const bool space = text::isMember(c, text::CharacterSet::WhitespacesAndNewlines);
        if (space)
            result += QString::fromUcs4(&c, 1);
        else if (wordStart) {
            // Title case differs from upper case for a few single characters, such as "ǆ", which
            // becomes "ǅ" and not "Ǆ".
            const char32_t title = QChar::toTitleCase(c);
            result += QString::fromUcs4(&title, 1);
        } else
            result += text::lowercased(QString::fromUcs4(&c, 1));
        wordStart = space;
    }
    return result;
}

// Empty pieces are skipped, so an address with nothing before its at sign gives the domain
// instead.
std::optional<QString> ownerNameFromEmail(const QString& email) {
    const QStringList pieces = email.split(u'@', Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return std::nullopt;
    return capitalizedWords(pieces.first());
}

std::shared_ptr<Calendar> preferredCalendar(const std::vector<std::shared_ptr<Calendar>>& calendars,
                                            const std::optional<QString>& id) {
    // An id that matches no calendar is not an error; the search goes on with the primary one.
    if (id)
        for (const auto& calendar : calendars)
            if (calendar && calendar->id() == *id) return calendar;
    for (const auto& calendar : calendars)
        if (calendar && calendar->isPrimary()) return calendar;
    // Null entries are skipped above but not here, so the result can be null for a list that is
    // not empty.
    return calendars.empty() ? nullptr : calendars.front();
}

std::optional<QString> meCardGivenName(const LocalContactsProvider& contacts) {
    const std::optional<LocalContact> card = contacts.ownCard();
    if (!card) return std::nullopt;
    QString given = text::trimmed(card->givenName);
    if (given.isEmpty()) return std::nullopt;
    return given;
}

QString ownerFirstName(const std::vector<std::shared_ptr<Calendar>>& calendars,
                       const std::optional<QString>& preferredCalendarID,
                       const std::optional<QString>& cardGivenName) {
    // Only emptiness is tested, so the name must already be trimmed, as meCardGivenName() does.
    if (cardGivenName && !cardGivenName->isEmpty()) return *cardGivenName;
    if (const auto calendar = preferredCalendar(calendars, preferredCalendarID))
        if (auto name = ownerNameFromEmail(calendar->accountEmail())) return *name;
    return QStringLiteral("Me");
}

std::optional<QString> grantedCardGivenName(const LocalContactsProvider* contacts) {
    if (!contacts || contacts->status() != LocalContactsStatus::authorized) return std::nullopt;
    try {
        return meCardGivenName(*contacts);
    } catch (const std::exception&) {
        return std::nullopt;  // an unreadable card gives no name
    }
}

QCoro::Task<QString> resolveOwnerFirstName(std::vector<std::shared_ptr<Calendar>> calendars,
                                           std::optional<QString> preferredCalendarID,
                                           std::shared_ptr<LocalContactsProvider> contacts,
                                           std::shared_ptr<SerialQueue> reader) {
    std::optional<QString> given;
    if (contacts && reader && contacts->status() == LocalContactsStatus::authorized) {
        try {
            // The task holds a bare pointer; the coroutine's own `contacts` keeps the provider
            // alive while it is suspended.
            given = co_await reader->run([provider = contacts.get()] { return meCardGivenName(*provider); });
        } catch (const std::exception&) {
            given.reset();  // an unreadable card gives no name
        }
    }
    co_return ownerFirstName(calendars, preferredCalendarID, given);
}

}  // namespace orvu
