/*
 * Reduces an event's guests to the one state its tile shows. The overloads for events and account
 * lists convert their input and end in the overload that takes a prepared address set, where the
 * precedence is decided; the backdrop and unanswered tests ask that same overload, so they cannot
 * disagree with the drawn state. Address matching runs for guest after guest, so lower-casing has
 * a fast path for ASCII text.
 */
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

const QString kNeedsAction = QStringLiteral("needsAction");
const QString kDeclined = QStringLiteral("declined");
const QString kTentative = QStringLiteral("tentative");

// Copies the stored guests into plain snapshots, in their stored order; the order matters because
// the first own entry decides between declined and tentative.
OrvuTileStateResolver::Attendees snapshots(const Event& event) {
    OrvuTileStateResolver::Attendees result;
    const auto attendees = event.attendees();
    result.reserve(attendees.size());
    for (const auto& attendee : attendees) result.append(CalendarEventAttendeeSnapshot::from(attendee));
    return result;
}

// Tells `lowered` how much work a text needs: none, a plain ASCII shift, or Qt's full Unicode
// conversion.
enum class Letters { lowerAscii, ascii, other };

// Whether `text` is ASCII without capitals, ASCII with capitals, or more.
Letters letters(QStringView text) {
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    bool hasCapital = false;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i lastAscii = _mm_set1_epi16(0x7F);
    const __m128i beforeA = _mm_set1_epi16(static_cast<short>(u'A' - 1));
    const __m128i afterZ = _mm_set1_epi16(static_cast<short>(u'Z' + 1));
    // Takes eight UTF-16 units at a time while a full block remains, so no load reads past the
    // end; the loop after it handles the rest, or the whole text without SSE2.
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // The saturating subtraction leaves 0 exactly for units up to 0x7F, so a full mask means
        // eight ASCII units.
        const __m128i ascii = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, lastAscii), _mm_setzero_si128());
        if (_mm_movemask_epi8(ascii) != 0xFFFF) return Letters::other;
        // These comparisons are signed, which is harmless here: units of 0x80 and above have
        // already returned.
        const __m128i capital =
            _mm_and_si128(_mm_cmpgt_epi16(chunk, beforeA), _mm_cmplt_epi16(chunk, afterZ));
        hasCapital = hasCapital || _mm_movemask_epi8(capital) != 0;
    }
#endif
    for (; i < size; ++i) {
        const char16_t c = data[i];
        if (c >= 0x80) return Letters::other;
        hasCapital = hasCapital || (c >= u'A' && c <= u'Z');
    }
    return hasCapital ? Letters::ascii : Letters::lowerAscii;
}

// `text` lower-cased as QString::toLower does; ASCII text without capitals
// comes back as it is, without a copy.
QString lowered(const QString& text) {
    switch (letters(text)) {
        case Letters::lowerAscii:
            return text;
        case Letters::other:
            return text.toLower();
        case Letters::ascii:
            break;
    }
    // The buffer starts uninitialised, so the loop must write every position; an ASCII letter
    // keeps its length when lowered, so the size is exact.
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const QChar c : text) *out++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    return result;
}

bool isBackdropState(TileState state) {
    return state == TileState::free || state == TileState::declined || state == TileState::cancelled;
}

}  // namespace

QSet<QString> OrvuTileStateResolver::ownAddresses(const QStringList& accountEmails) {
    return AccountAliasStore::addresses(accountEmails, *UserDefaults::standard());
}

bool OrvuTileStateResolver::isOwnAddress(const QString& email, const QSet<QString>& loweredAccounts) {
    // The test for an empty set comes first to spare the lower-casing when nothing can match.
    return !loweredAccounts.isEmpty() && loweredAccounts.contains(lowered(email));
}

TileState OrvuTileStateResolver::resolve(const Attendees& attendees, bool isSelected,
                                         const QSet<QString>& loweredAccounts, bool isFree) {
    // The state used when no own reply decides: a missing own entry, an accepted reply and an
    // unrecognised one all end here.
    const TileState fallback = isFree ? TileState::free : TileState::accepted;
    if (isSelected) return TileState::selected;
    if (loweredAccounts.isEmpty() || attendees.isEmpty()) return fallback;

    const CalendarEventAttendeeSnapshot* firstOwn = nullptr;
    // The scan goes on after the first own entry, because a later one may still be unanswered:
    // declined then needsAction gives pending, declined then tentative gives declined.
    for (const auto& attendee : attendees) {
        if (!isOwnAddress(attendee.email, loweredAccounts)) continue;
        if (attendee.responseStatus == kNeedsAction) return TileState::pending;
        if (!firstOwn) firstOwn = &attendee;
    }
    if (!firstOwn) return fallback;
    if (firstOwn->responseStatus == kDeclined) return TileState::declined;
    if (firstOwn->responseStatus == kTentative) return TileState::tentative;
    return fallback;
}

TileState OrvuTileStateResolver::resolve(const Attendees& attendees, bool isSelected,
                                         const QStringList& accountEmails, bool isFree) {
    // The address set is built before the call, so the preferences are read even for a selected
    // tile.
    return resolve(attendees, isSelected, ownAddresses(accountEmails), isFree);
}

TileState OrvuTileStateResolver::resolve(const Event& event, bool isSelected,
                                         const QStringList& accountEmails, bool showsFree) {
    return resolve(snapshots(event), isSelected, accountEmails,
                   showsFree && Event::isFree(event.transparency()));
}

bool OrvuTileStateResolver::isBackdrop(const Attendees& attendees, bool isOutOfOffice, bool isFree,
                                       const QSet<QString>& loweredAccounts) {
    // Selection is passed as false, since `selected` would take precedence and hide a free or
    // declined state. A free event with an unanswered own entry resolves to pending and is no
    // backdrop on that account.
    return isOutOfOffice || isBackdropState(resolve(attendees, false, loweredAccounts, isFree));
}

bool OrvuTileStateResolver::isBackdrop(const Event& event, const QStringList& accountEmails) {
    return isBackdropState(resolve(event, false, accountEmails, true)) || event.isOutOfOffice();
}

bool OrvuTileStateResolver::isUnanswered(const Attendees& attendees, const QSet<QString>& loweredAccounts) {
    // The free flag only changes the fallback, which is never pending, so false loses nothing.
    return resolve(attendees, false, loweredAccounts, false) == TileState::pending;
}

}  // namespace orvu
