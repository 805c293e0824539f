#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <limits>
#include <utility>

namespace orvu {

// What a key of a bus method carries and how its value is checked. Every
// method of Orvu's automation interfaces takes one a{sv} and answers one s
// (JSON text); the table below each interface says, per key, the kind, whether
// it is required, its default and its limits, and convertBusArguments applies
// it (BusArgumentConversion.h).
enum class BusKeyKind {
    Text,      // s: trimmed; blank is absent
    Flag,      // b only
    Date,      // s: ISO 8601 date and time with a zone, within a century of now
    Integer,   // any D-Bus integer, or d truncated towards zero
    TextList,  // as: each entry trimmed, blank entries dropped
    Choice,    // s: one of `choices` (mapped to its value)
    Form,      // a{sv} checked against `form`
    FormList,  // aa{sv}, each checked against `form`
    // Accepted so that the caller learns why it is refused: any value but an
    // empty array fails with the key's range refusal (a repeat rule's lists of
    // months or set positions, which Orvu cannot store).
    RefusedUnlessEmpty,
};

// Which refusal a value out of an integer key's range gets: InvalidArgs, or
// the user-facing "UnsupportedRecurrence" of the repeat-rule numbers.
enum class BusRangeRefusal { InvalidArgs, UnsupportedRecurrence };

struct BusFormSpec;

struct BusKeySpec {
    static constexpr int kMaxTextCharacters = 1024;
    static constexpr int kMaxSentenceCharacters = 2000;
    static constexpr int kMaxSearchCharacters = 1000;
    static constexpr int kMaxNotesBytes = 8 * 1024;
    static constexpr int kMaxListEntries = 1000;
    static constexpr int kMaxDateCharacters = 64;

    QString name;
    BusKeyKind kind = BusKeyKind::Text;
    bool required = false;
    // Texts are kept as given, not trimmed, and an empty text is present (a
    // note that an update clears).
    bool keepsText = false;
    // A text blank after trimming is present as the empty text, not absent:
    // a title, whose operation refuses an empty one ("The event needs a
    // title.") rather than reading it as not given.
    bool keepsBlank = false;
    // Given in place of an absent value (a flag, an integer or a choice).
    QVariant defaultValue;

    // Texts (and each entry of a text list): at most this many UTF-16 units,
    // or, with maxBytes set, this many bytes of UTF-8.
    int maxCharacters = kMaxTextCharacters;
    int maxBytes = 0;
    // No control character (text::isLayoutControl: bidirectional overrides
    // and isolates and the line and paragraph separators count as controls)
    // is accepted, except line breaks ("\n", "\r") where this is set.
    bool allowsLineBreaks = false;
    // A guest's name: "<", ">" and "," are refused too, so a name can never
    // pass for an address or for a list of guests.
    bool isGuestName = false;
    // Each entry is an e-mail address: one with a control character, a comma
    // or an angle bracket fails as "AttendeeNeedsEmail".
    bool isAddress = false;
    int maxEntries = kMaxListEntries;

    qint64 minimum = std::numeric_limits<int>::min();
    qint64 maximum = std::numeric_limits<int>::max();
    BusRangeRefusal rangeRefusal = BusRangeRefusal::InvalidArgs;

    // Accepted texts and the value each becomes (exact comparison).
    QList<std::pair<QString, QString>> choices;
    // A choice the caller may name but that is refused with an app error
    // (error case, user-facing message).
    QList<std::pair<QString, std::pair<QString, QString>>> refusedChoices;

    // Forms and form lists.
    const BusFormSpec* form = nullptr;

    // A check against the app's data that the app supplies under this name
    // ("calendarID": a stored calendar the user can write), run before the
    // handler; empty for none.
    QString domainCheck;

    // What the key is for, one line for help texts.
    QString summary;
};

// The keys of an a{sv} form (a guest, a repeat rule, a place).
struct BusFormSpec {
    QString name;
    QList<BusKeySpec> keys;
    // Groups of keys of which at most one may be given.
    QList<QStringList> exclusiveKeys;
    const BusKeySpec* key(const QString& name) const;
};

// When a method needs "confirmed": true before it may run.
enum class BusConfirmation {
    Never,
    Always,
    WhenKeyNotEmpty,  // `confirmationKey` is present and not empty
    WhenKeyPresent,   // `confirmationKey` is present, also empty
};

struct BusMethodSpec {
    static inline const QString kConfirmedKey = QStringLiteral("confirmed");

    QString name;
    QList<BusKeySpec> keys;
    // Groups of keys of which at most one may be given.
    QList<QStringList> exclusiveKeys;
    BusConfirmation confirmation = BusConfirmation::Never;
    QString confirmationKey;
    // The dialog text of the confirmation, in English (the app may supply a
    // translated one).
    QString confirmationDialog;
    QString summary;

    const BusKeySpec* key(const QString& name) const;
    bool needsConfirmationKey() const { return confirmation != BusConfirmation::Never; }
};

// One interface at its object path.
struct BusInterfaceSpec {
    QString name;
    QString objectPath;
    QList<BusMethodSpec> methods;

    const BusMethodSpec* method(const QString& name) const;
    // The <interface> element of the introspection data: one method per entry,
    // in a{sv} "arguments", out s "reply", with an annotation listing the keys.
    QString introspectionXml() const;
};

}  // namespace orvu
