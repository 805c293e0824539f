#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "OrvuCore/Event/PartialDraft.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class DateDetector;
class QuickAddPatterns;

// One quick-add case of a JSON Lines file (tests/QuickAdd/README.md gives
// the format): a sentence, what the parse reads besides it, and the fields
// of the reading it must give. Only the keys of `expect` are compared.
struct QuickAddCase {
    QString file;
    int line = 0;

    QString id;
    QString language;
    QString sentence;
    Date now;
    QString nowText;
    TimeZone zone = TimeZone::utc();
    QString locale = QStringLiteral("en_US");
    QStringList calendars;
    QString firstName;
    bool demo = false;
    Date currentMoment;
    QString detector = QStringLiteral("icu");  // "icu" or "none"
    // A gazetteer over exactly these names; absent: the null tagger.
    std::optional<QStringList> taggerPeople;
    std::optional<QStringList> taggerPlaces;
    QString source;
    QJsonObject expect;

    // "file:line (id)", for messages.
    QString where() const;
};

// A line of a case file that is not a valid case; the message starts with
// "file:line: ".
class QuickAddCaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every case of a .jsonl file, in file order; blank lines are skipped. Throws
// QuickAddCaseError for a file that cannot be read, a line that is not a
// JSON object, a missing or malformed key, an unknown expect key, or an id
// used twice in the file.
QList<QuickAddCase> loadQuickAddCases(const QString& path);
QuickAddCase parseQuickAddCase(const QByteArray& line, const QString& file, int lineNumber);

// The date detector a case asks for: "none" gives none (nullptr), "icu" the
// detector of the build for the locale.
std::unique_ptr<DateDetector> makeCaseDetector(const QString& kind, const QString& locale);

// Runs the case's sentence through the parser with the case's zone, now,
// calendars, first name, demo flag, detector and tagger.
PartialDraft runQuickAddCase(const QuickAddCase& quickAddCase, const QuickAddPatterns& patterns);

struct FieldComparison {
    QString field;  // an expect key
    bool passed = false;
    QString expected;
    QString actual;
};

struct CaseComparison {
    QString id;
    std::vector<FieldComparison> fields;  // one per expect key, in a fixed order

    bool passed() const;
    // Whether the named field was compared and failed.
    bool failed(const QString& field) const;
    // The failing fields, one line each: "start: expected …, got …".
    QString diff() const;
};

// Compares only the keys of the case's `expect` with the parse.
CaseComparison compareQuickAddCase(const QuickAddCase& quickAddCase, const PartialDraft& parse);

}  // namespace orvu
