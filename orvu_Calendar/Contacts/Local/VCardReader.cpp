/*
 * Turns vCard text into contacts, groups and photos in stages. read() unfolds the text into lines
 * and feeds each line between BEGIN and END through parseLine() to Card::add(), which sorts it
 * into the card's fields. At END, take() lets the card finish itself, checks it and files it under
 * the reader's contacts or group cards. Results add up over successive read() calls, and
 * snapshot() adds the category groups last, when all the contacts are known.
 */
#include "orvu_Calendar/Contacts/Local/VCardReader.h"

#include <QtCore/QSet>

#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

struct Parameter {
    QString name;  // upper-case
    QStringList values;
};

// One unfolded line taken apart. The value stays escaped because lists must be split at their
// separators first: after unescaping, an escaped comma could not be told from a separating one.
struct ContentLine {
    QString group;  // lower-case, "" when none
    QString name;   // upper-case
    QList<Parameter> parameters;
    QString value;  // still escaped

    // Values of a repeated parameter are joined, so "TYPE=a;TYPE=b" and "TYPE=a,b" give the same
    // list.
    QStringList parameter(const QString& wanted) const {
        QStringList values;
        for (const Parameter& p : parameters)
            if (p.name == wanted) values += p.values;
        return values;
    }
    bool hasParameterValue(const QString& wanted, const QString& value) const {
        for (const QString& v : parameter(wanted))
            if (v.compare(value, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
};

// Splits "group.NAME;P=a,"b;c";Q:value" at the first ':' outside quotes.
std::optional<ContentLine> parseLine(const QString& line) {
    ContentLine parsed;
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(':') && !quoted) {
            colon = i;
            break;
        }
    }
    // None makes read() mark the whole card as malformed.
    if (colon < 0) return std::nullopt;
    parsed.value = line.mid(colon + 1);

    // The head: name and parameters, split at ';' outside quotes.
    QStringList pieces;
    QString piece;
    quoted = false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = line[i];
        // The quotes stay in the piece, since the value loop below needs them to tell a quoted
        // comma from a separating one.
        if (c == QLatin1Char('"')) quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted) {
            pieces << piece;
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    pieces << piece;
    QString name = pieces.takeFirst().trimmed();
    // "item1.EMAIL" gives the group "item1" and the name "EMAIL". The group ties lines of one card
    // together, such as a related name and its label.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        parsed.group = name.left(dot).toLower();
        name = name.mid(dot + 1);
    }
    if (name.isEmpty()) return std::nullopt;
    parsed.name = name.toUpper();
    for (const QString& p : pieces) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        Parameter parameter;
        // A bare value ("WORK", vCard 2.1 style) is a TYPE.
        parameter.name = eq < 0 ? QStringLiteral("TYPE") : p.left(eq).trimmed().toUpper();
        const QString values = eq < 0 ? p : p.mid(eq + 1);
        QString value;
        quoted = false;
        // Quotes are dropped here and protect the commas inside them: "a,b",c gives the two values
        // a,b and c.
        for (const QChar c : values) {
            if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == QLatin1Char(',') && !quoted) {
                parameter.values << value.trimmed();
                value.clear();
            } else {
                value.append(c);
            }
        }
        // The last value has no comma after it, so it is added here; "P=" gives one empty value.
        parameter.values << value.trimmed();
        parsed.parameters << parameter;
    }
    return parsed;
}

// Backslash with n or N becomes a line break; before another character the backslash is dropped
// and the character kept. A lone backslash at the very end stays as it is.
QString unescape(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value[++i];
        out.append(next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : next);
    }
    return out;
}

// Splits at an unescaped separator, then unescapes each part.
QStringList splitEscaped(const QString& value, QChar separator) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\')) {
            // Steps over the escaped character, so it cannot count as a separator: a\,b,c split at
            // the comma gives "a,b" and "c".
            ++i;
        } else if (value[i] == separator) {
            parts << unescape(QStringView(value).mid(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last separator, which may be empty. An empty value therefore gives one
    // empty part, not an empty list.
    parts << unescape(QStringView(value).mid(start));
    return parts;
}

// Cuts the nine characters of "urn:uuid:", so that a MEMBER or RELATED reference written with the
// prefix equals a UID written without it.
QString withoutUrnUuid(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.startsWith(QLatin1String("urn:uuid:"), Qt::CaseInsensitive)) return trimmed.mid(9);
    return trimmed;
}

bool isMailto(const QString& value) {
    return value.trimmed().startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// "_$!<Mother>!$_" (a 3.0 address book's own label) gives "mother".
QString relationLabel(const QString& label) {
    QString plain = label.trimmed();
    if (plain.startsWith(QLatin1String("_$!<")) && plain.endsWith(QLatin1String(">!$_")))
        plain = plain.mid(4, plain.size() - 8);
    return plain.toLower();
}

// Blanks left over from folding are removed first, because the strict decoding refuses characters
// outside the alphabet. Broken or empty data gives none, not a partial photo.
std::optional<QByteArray> decodeBase64(QByteArray encoded) {
    encoded.replace(' ', QByteArray()).replace('\t', QByteArray());
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    return std::move(decoded.decoded);
}

// The bytes of an embedded photo; none for a URL (never fetched).
std::optional<QByteArray> photoBytes(const ContentLine& line) {
    const QString value = line.value.trimmed();
    if (line.hasParameterValue(QStringLiteral("ENCODING"), QStringLiteral("b")) ||
        line.hasParameterValue(QStringLiteral("ENCODING"), QStringLiteral("base64")))
        return decodeBase64(value.toLatin1());
    if (value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        if (comma < 0) return std::nullopt;
        // In "data:image/png;base64,..." the comma is at 21, so the header is the 16 characters
        // "image/png;base64". Data in another encoding is taken as no photo.
        const QString header = value.mid(5, comma - 5);
        if (!header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) return std::nullopt;
        return decodeBase64(value.mid(comma + 1).toLatin1());
    }
    return std::nullopt;
}

}  // namespace

// A card while its lines are still coming in. Contact and group fields are filled side by side,
// because the line that makes it a group may come after the others.
struct VCardReader::Card {
    bool malformed = false;
    QString version;
    bool isGroup = false;
    bool hasName = false;
    LocalContact contact;
    LocalContactGroup group;
    QStringList evolutionListEmails;
    std::optional<QByteArray> photo;
    // 3.0 related names and their labels, by item group.
    QHash<QString, QString> relatedNames;
    QHash<QString, QString> itemLabels;
    // The keys of relatedNames in the order met, since a hash keeps no order.
    QStringList relatedOrder;

    // Names arrive in upper case from parseLine(), so plain comparison is enough. A line with an
    // unknown name is ignored and does not spoil the card.
    void add(const ContentLine& line) {
        const QString& name = line.name;
        if (name == QLatin1String("VERSION")) {
            version = line.value.trimmed();
        } else if (name == QLatin1String("FN")) {
            contact.formattedName = unescape(line.value).trimmed();
            hasName = hasName || !contact.formattedName.isEmpty();
        } else if (name == QLatin1String("N")) {
            // value() gives an empty string for a missing part, so an N line with just a family
            // name is fine.
            const QStringList parts = splitEscaped(line.value, QLatin1Char(';'));
            contact.familyName = parts.value(0).trimmed();
            contact.givenName = parts.value(1).trimmed();
            hasName = true;
        } else if (name == QLatin1String("NICKNAME")) {
            for (const QString& nickname : splitEscaped(line.value, QLatin1Char(',')))
                if (!nickname.trimmed().isEmpty()) contact.nicknames << nickname.trimmed();
        } else if (name == QLatin1String("EMAIL")) {
            QString email = unescape(line.value).trimmed();
            // "mailto:" is seven characters long; the value was trimmed above, so the prefix
            // starts at 0.
            if (isMailto(email)) email = email.mid(7);
            if (!email.isEmpty()) contact.emails << email;
        } else if (name == QLatin1String("UID")) {
            contact.uid = withoutUrnUuid(unescape(line.value));
        } else if (name == QLatin1String("KIND") || name == QLatin1String("X-ADDRESSBOOKSERVER-KIND")) {
            isGroup =
                unescape(line.value).trimmed().compare(QLatin1String("group"), Qt::CaseInsensitive) == 0;
        } else if (name == QLatin1String("X-EVOLUTION-LIST")) {
            isGroup = isGroup ||
                      unescape(line.value).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (name == QLatin1String("MEMBER") || name == QLatin1String("X-ADDRESSBOOKSERVER-MEMBER")) {
            const QString member = unescape(line.value).trimmed();
            if (isMailto(member)) {
                if (!member.mid(7).trimmed().isEmpty()) group.memberEmails << member.mid(7).trimmed();
            } else if (!member.isEmpty()) {
                group.memberUids << withoutUrnUuid(member);
            }
        } else if (name == QLatin1String("CATEGORIES")) {
            // Repeats are dropped here because groups() adds the card's UID once for each category
            // listed.
            for (const QString& category : splitEscaped(line.value, QLatin1Char(',')))
                if (!category.trimmed().isEmpty() && !contact.categories.contains(category.trimmed()))
                    contact.categories << category.trimmed();
        } else if (name == QLatin1String("RELATED")) {
            addRelated(line);
        } else if (name == QLatin1String("X-ABRELATEDNAMES")) {
            // Names without an item group get keys of their own, "#0" for the first entry, so they
            // do not overwrite each other. Labels are stored just for real groups, so such a name
            // ends up with an empty label.
            const QString key = line.group.isEmpty()
                                    ? QStringLiteral("#") + QString::number(relatedOrder.size())
                                    : line.group;
            relatedNames.insert(key, unescape(line.value).trimmed());
            relatedOrder << key;
        } else if (name == QLatin1String("X-ABLABEL")) {
            // The label may come before or after its name, so the two are paired in finish().
            if (!line.group.isEmpty()) itemLabels.insert(line.group, unescape(line.value));
        } else if (name == QLatin1String("PHOTO")) {
            // The first photo with usable bytes wins; a URL leaves the place open for a later
            // PHOTO line.
            if (!photo) photo = photoBytes(line);
        }
    }

    void addRelated(const ContentLine& line) {
        const QString value = unescape(line.value).trimmed();
        if (value.isEmpty()) return;
        LocalContactRelation relation;
        const bool text = line.hasParameterValue(QStringLiteral("VALUE"), QStringLiteral("text"));
        if (!text && value.startsWith(QLatin1String("urn:uuid:"), Qt::CaseInsensitive)) {
            relation.uid = withoutUrnUuid(value);
        } else if (!text && isMailto(value)) {
            return;  // an address, not a card or a name
        } else if (!text && value.contains(QLatin1String("://"))) {
            return;  // a web address: nothing to match
        } else {
            // Text; or a bare identifier, which may be a card's UID or a name.
            relation.name = value;
            // Without a space it is kept as both UID and name: "jane" fills both fields, "Jane
            // Doe" just the name. VALUE=text rules out the UID.
            if (!text && !value.contains(QLatin1Char(' '))) relation.uid = value;
        }
        QStringList labels = line.parameter(QStringLiteral("TYPE"));
        if (labels.isEmpty()) labels << QString();
        // One relation for each label, so "TYPE=a,b" gives two with the same target, and no TYPE
        // gives one with an empty label.
        for (const QString& label : labels) {
            relation.label = relationLabel(label);
            contact.relations << relation;
        }
    }

    // Does what needs all the lines of the card: pairs related names with their labels and works
    // out a contact list's members. take() calls it once, before anything is moved out of the
    // card.
    void finish() {
        for (const QString& key : relatedOrder) {
            const QString name = relatedNames.value(key);
            if (name.isEmpty()) continue;
            contact.relations << LocalContactRelation{relationLabel(itemLabels.value(key)), name, QString()};
        }
        // A desktop address book's contact list: its members are its EMAIL
        // lines, written "Name <address>".
        if (isGroup && group.memberUids.isEmpty() && group.memberEmails.isEmpty()) {
            for (const QString& email : contact.emails) {
                // "Jane <x>" gives "x"; without a proper pair of brackets the whole text is taken
                // as the address.
                const qsizetype open = email.lastIndexOf(QLatin1Char('<'));
                const qsizetype close = email.lastIndexOf(QLatin1Char('>'));
                const QString address =
                    open >= 0 && close > open ? email.mid(open + 1, close - open - 1).trimmed() : email;
                if (!address.isEmpty()) group.memberEmails << address;
            }
        }
    }

    // A group needs no name or address, but the version is checked for groups too.
    bool valid() const {
        if (malformed) return false;
        if (version != QLatin1String("3.0") && version != QLatin1String("4.0")) return false;
        return isGroup || hasName || !contact.emails.isEmpty();
    }
};

// With a limit of zero or less, reachedLimit() is true from the start and read() takes nothing.
VCardReader::VCardReader(qsizetype maximumCards) : m_maximumCards(maximumCards) {}

void VCardReader::read(const QByteArray& data, const QString& origin) {
    // Unfold: a line that begins with a space or a tab continues the one before.
    const QString textData = QString::fromUtf8(data);
    QStringList lines;
    for (QStringView raw : QStringView(textData).split(QLatin1Char('\n'))) {
        if (raw.endsWith(QLatin1Char('\r'))) raw.chop(1);
        // Just one leading blank is removed, so further ones belong to the text: "FN:ab" followed
        // by " cd" gives "FN:abcd". A blank at the start of the first line has nothing to continue
        // and is kept.
        if ((raw.startsWith(QLatin1Char(' ')) || raw.startsWith(QLatin1Char('\t'))) && !lines.isEmpty())
            lines.last().append(raw.mid(1));
        else
            lines << raw.toString();
    }

    std::optional<Card> card;
    qsizetype begun = 0;  // cards begun in this file, for made-up UIDs
    for (const QString& line : lines) {
        // The count grows in take() alone, so the limit falls between cards and never cuts one in
        // half. Cards after it are not counted as skipped.
        if (reachedLimit()) return;
        const QString trimmed = line.trimmed();
        if (trimmed.compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) == 0) {
            if (card) ++m_skipped;  // the one before never ended
            card.emplace();
            ++begun;
            continue;
        }
        // Text outside a card is ignored and counts as nothing.
        if (!card) continue;
        if (trimmed.compare(QLatin1String("END:VCARD"), Qt::CaseInsensitive) == 0) {
            // The index starts at 0 and counts skipped cards too, so a made-up UID does not shift
            // when an earlier card turns out to be invalid.
            take(std::move(*card), origin, begun - 1);
            // Moving from the card leaves the optional filled; without the reset, the next BEGIN
            // or the end of the text would count this card as skipped.
            card.reset();
            continue;
        }
        // A blank line has no colon and would otherwise mark the card as malformed.
        if (trimmed.isEmpty()) continue;
        if (const auto parsed = parseLine(line))
            card->add(*parsed);
        else
            card->malformed = true;
    }
    if (card) ++m_skipped;  // cut off, or no END
}

void VCardReader::take(Card card, const QString& origin, qsizetype index) {
    card.finish();
    if (!card.valid()) {
        ++m_skipped;
        return;
    }
    // Group cards count towards the limit as well as contacts.
    ++m_cards;
    // The second card of "a.vcf" becomes "a.vcf#1". This must come before the UID is used as group
    // id and photo key below.
    if (card.contact.uid.isEmpty()) card.contact.uid = origin + QLatin1Char('#') + QString::number(index);
    if (card.isGroup) {
        card.group.id = card.contact.uid;
        card.group.name =
            card.contact.formattedName.isEmpty() ? card.contact.displayName() : card.contact.formattedName;
        m_groupCards << std::move(card.group);
        // A group card does not become a contact, and its photo is not kept.
        return;
    }
    if (card.photo) {
        card.contact.hasPhoto = true;
        // Stored before the contact is moved away, as its UID is the key. A later card with the
        // same UID replaces the photo.
        m_photos.insert(card.contact.uid, std::move(*card.photo));
    }
    m_contacts << std::move(card.contact);
}

// Starts from the group cards and adds one group for each distinct category, compared exactly, so
// "Work" and "work" stay apart.
QList<LocalContactGroup> VCardReader::groups() const {
    QList<LocalContactGroup> groups = m_groupCards;
    QHash<QString, qsizetype> categoryIndex;
    for (const LocalContact& contact : m_contacts) {
        for (const QString& category : contact.categories) {
            auto found = categoryIndex.find(category);
            if (found == categoryIndex.end()) {
                // The size before appending is the index of the new group: after two group cards,
                // the first category gets 2. An index stays good when the list grows, where a
                // pointer might not.
                found = categoryIndex.insert(category, groups.size());
                groups << LocalContactGroup{QStringLiteral("category:") + category, category, {}, {}};
            }
            groups[*found].memberUids << contact.uid;
        }
    }
    return groups;
}

LocalContactsSnapshot VCardReader::snapshot() const& {
    return LocalContactsSnapshot(m_contacts, groups(), m_photos);
}

LocalContactsSnapshot VCardReader::snapshot() && {
    // Built before the moves below, since groups() reads m_contacts. Afterwards the reader's
    // counts still hold, but its contacts and photos are gone.
    QList<LocalContactGroup> all = groups();
    return LocalContactsSnapshot(std::move(m_contacts), std::move(all), std::move(m_photos));
}

}  // namespace orvu
