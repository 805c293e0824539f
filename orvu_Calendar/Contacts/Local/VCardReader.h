#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include "orvu_Calendar/Contacts/Local/LocalContact.h"

namespace orvu {

// Reads vCard 3.0 and 4.0 text (RFC 2426, RFC 6350) into cards and groups:
// unfolded lines; FN, N, NICKNAME, every EMAIL, UID; RELATED with its TYPE
// (and the X-ABRELATEDNAMES / X-ABLabel pairs 3.0 address books write);
// KIND:group (or X-ADDRESSBOOKSERVER-KIND) cards with MEMBER lines, and
// CATEGORIES as groups; an embedded PHOTO (base64 or a data: URI; a URL is
// kept as no photo, never fetched). A malformed card (no END, a line
// without ':', no or another VERSION, nothing to name or reach it by) is
// skipped and counted; the rest of the text is still read.
//
// Feed it the files of a source in order, then take the snapshot.
class VCardReader {
public:
    explicit VCardReader(qsizetype maximumCards);

    // Reads the cards of one file's text. `origin` names the file inside
    // its source; cards without a UID get one made from it. Stops at the
    // card limit (see reachedLimit).
    void read(const QByteArray& data, const QString& origin);

    qsizetype skippedCards() const { return m_skipped; }
    qsizetype cardCount() const { return m_cards; }
    bool reachedLimit() const { return m_cards >= m_maximumCards; }

    // The cards and groups read so far (group cards, then the categories in
    // the order first met).
    LocalContactsSnapshot snapshot() const&;
    LocalContactsSnapshot snapshot() &&;  // moves the cards out

private:
    struct Card;
    void take(Card card, const QString& origin, qsizetype index);
    QList<LocalContactGroup> groups() const;

    qsizetype m_maximumCards;
    qsizetype m_cards = 0;
    qsizetype m_skipped = 0;
    QList<LocalContact> m_contacts;
    QList<LocalContactGroup> m_groupCards;
    QHash<QString, QByteArray> m_photos;
};

}  // namespace orvu
