/*
 * Turns lines of JSON into quick-add cases, runs a case through the sentence parser and compares
 * the outcome with what the case expects. Loading reads a file line by line and hands each line
 * that isn't blank to the parse function, which checks keys and value kinds up front and throws
 * QuickAddCaseError at the first problem. Running builds the parser's context from the case alone,
 * plus the patterns the caller passes in. Comparing relies on the earlier checks, so it converts
 * expected values freely and records one result per expected key, with both sides as readable
 * text. A mismatch is therefore data in the comparison, while a malformed case is an exception.
 */
#include "QuickAddCases/QuickAddCase.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QSet>

#include "OrvuCore/Event/EventDraft.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/NameTagger.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

namespace {

// The keys a case may have at its top level. Parsing rejects a key that is not listed, so a new
// one must be added here as well as read in parseQuickAddCase.
const char* const kCaseKeys[] = {"id",        "language", "sentence",      "now",      "zone",   "locale",
                                 "calendars", "firstName", "demo",         "currentMoment", "detector", "tagger",
                                 "source",    "expect"};
// The expect keys, in the order they are compared and reported.
const char* const kExpectKeys[] = {"empty",          "title",          "start",         "end",
                                   "isAllDay",       "location",       "attendeeEmails", "attendeeNames",
                                   "attendeeRelations", "calendarHint", "requestsMeet",  "spans"};

// Being noreturn lets callers dereference an optional or convert a value right after the check
// that calls this, with no else branch. The message reads like "cases.jsonl:7: unknown key "x"".
[[noreturn]] void fail(const QString& file, int line, const QString& reason) {
    throw QuickAddCaseError(
        QString(file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + reason).toStdString());
}

// An absent key arrives as an undefined value and fails like a wrong kind, so callers with an
// optional key test contains() first. An empty list is valid. `key` serves only the message, which
// is why it can be a dotted name such as "tagger.people".
QStringList stringList(const QJsonValue& value, const QString& key, const QString& file, int line) {
    if (!value.isArray()) fail(file, line, QStringLiteral("\"%1\" must be a list of texts").arg(key));
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString()) fail(file, line, QStringLiteral("\"%1\" must be a list of texts").arg(key));
        list.append(item.toString());
    }
    return list;
}

// A value that is not text and text that is not a date both end as an empty optional, so one
// failure covers both.
Date instant(const QJsonValue& value, const QString& key, const QString& file, int line) {
    const std::optional<Date> date = value.isString() ? Date::fromIso8601(value.toString()) : std::nullopt;
    // QJsonDocument holds only an array or an object at its root, so the value is wrapped in a
    // list to print it: a number 5 shows as [5].
    if (!date) fail(file, line, QStringLiteral("\"%1\" must be ISO 8601 with an offset, got %2")
                                    .arg(key, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(
                                                  QJsonDocument::Compact))));
    return *date;
}

// Checks the kind of each expected value when the case is read, so that compareQuickAddCase can
// call toBool() or toString() without a wrong kind silently becoming false or empty text. A new
// expect key needs a branch here, an entry in kExpectKeys and a branch in the comparison.
void checkExpect(const QJsonObject& expect, const QString& file, int line) {
    QSet<QString> known;
    for (const char* key : kExpectKeys) known.insert(QString::fromLatin1(key));
    for (auto it = expect.begin(); it != expect.end(); ++it) {
        const QString key = it.key();
        if (!known.contains(key)) fail(file, line, QStringLiteral("unknown expect key \"%1\"").arg(key));
        const QJsonValue value = it.value();
        const bool ok = [&] {
            if (key == QLatin1String("empty") || key == QLatin1String("isAllDay") ||
                key == QLatin1String("requestsMeet"))
                return value.isBool();
            if (key == QLatin1String("title")) return value.isString();
            // Empty text is allowed beside a readable date: it expects the draft to have no time.
            if (key == QLatin1String("start") || key == QLatin1String("end"))
                return value.isString() && (value.toString().isEmpty() || Date::fromIso8601(value.toString()));
            // Null is a real expectation here, that the draft has no such value, and differs from
            // leaving the key out, which skips the comparison.
            if (key == QLatin1String("location") || key == QLatin1String("calendarHint"))
                return value.isString() || value.isNull();
            if (key == QLatin1String("spans")) {
                if (!value.isArray()) return false;
                for (const QJsonValue& span : value.toArray()) {
                    // toObject() on something else gives an empty object, so the reads below are
                    // harmless before isObject() has its say. "kind" and "text" are needed, "at"
                    // may be left out but must be a number when given.
                    const QJsonObject object = span.toObject();
                    if (!span.isObject() || !ParsedSpan::kindFromRawValue(object.value(QLatin1String("kind")).toString()) ||
                        !object.value(QLatin1String("text")).isString() ||
                        (object.contains(QLatin1String("at")) && !object.value(QLatin1String("at")).isDouble()))
                        return false;
                }
                return true;
            }
            // What remains are the attendee lists. stringList throws its own message for a bad
            // one, so coming back from it means the value is fine.
            stringList(value, key, file, line);
            return true;
        }();
        if (!ok) fail(file, line, QStringLiteral("expect key \"%1\" has a value of the wrong kind").arg(key));
    }
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString listText(const QStringList& list) {
    QStringList items;
    for (const QString& item : list) items.append(quoted(item));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString optionalText(const std::optional<QString>& text) {
    return text ? quoted(*text) : QStringLiteral("null");
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An instant as written in the draft, with the case's wall time beside it.
QString instantText(const QString& iso, const TimeZone& zone) {
    if (iso.isEmpty()) return QStringLiteral("\"\" (no time)");
    const std::optional<Date> date = Date::fromIso8601(iso);
    if (!date) return quoted(iso) + QStringLiteral(" (unreadable)");
    // The offset is taken at this very instant, so it follows daylight saving time. Adding it to
    // the instant and printing the sum as if it were UTC gives the wall time; the last character,
    // the UTC mark, is then cut off because the real offset follows.
    const int offset = zone.secondsFromGMT(*date);
    const QString local = Date(date->secondsSinceReferenceDate() + offset).iso8601().chopped(1);
    // The sign is dropped here and written separately, since an offset of -1800 seconds would
    // otherwise lose it in an hour part of 0. For -12600: 12600 / 60 = 210 minutes, 210 / 60 = 3
    // and 210 % 60 = 30, which gives "-03:30".
    const int minutes = std::abs(offset) / 60;
    return quoted(iso) + QStringLiteral(" (") + local + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')) +
           QLatin1Char(')');
}

// The range counts from the start of the sentence, so this needs the same sentence that was
// parsed; the draft's span carries no text of its own into this message.
QString spanText(const QString& sentence, const ParsedSpan& span) {
    const ParsedSpan::Range& range = span.range();
    return ParsedSpan::rawValue(span.kind()) + QLatin1Char(' ') +
           quoted(sentence.mid(range.lowerBound, range.count())) + QStringLiteral(" at ") +
           QString::number(range.lowerBound);
}

}  // namespace

QString QuickAddCase::where() const {
    return file + QLatin1Char(':') + QString::number(line) + QStringLiteral(" (") + id + QLatin1Char(')');
}

// Throws at the first problem, so a returned case has passed each check below. `file` and
// `lineNumber` are kept in the case for later messages; nothing is read from the file here.
QuickAddCase parseQuickAddCase(const QByteArray& line, const QString& file, int lineNumber) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError)
        fail(file, lineNumber, QStringLiteral("not JSON: %1 at column %2").arg(error.errorString()).arg(error.offset + 1));
    if (!document.isObject()) fail(file, lineNumber, QStringLiteral("a case is a JSON object"));
    const QJsonObject object = document.object();
    QSet<QString> known;
    for (const char* key : kCaseKeys) known.insert(QString::fromLatin1(key));
    // Runs before values are read, so a misspelt optional key is an error instead of quietly
    // leaving its default in force.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key())) fail(file, lineNumber, QStringLiteral("unknown key \"%1\"").arg(it.key()));

    QuickAddCase result;
    result.file = file;
    result.line = lineNumber;
    const auto requiredText = [&](const char* key) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString()) fail(file, lineNumber, QStringLiteral("\"%1\" is required text").arg(QLatin1String(key)));
        return value.toString();
    };
    // Only an absent key takes the fallback. A key that is present with null is not text and
    // fails.
    const auto optionalString = [&](const char* key, const QString& fallback) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        if (!value.isString()) fail(file, lineNumber, QStringLiteral("\"%1\" must be text").arg(QLatin1String(key)));
        return value.toString();
    };
    result.id = requiredText("id");
    // Only the id is refused when empty, as it names the case in messages and must be unique in
    // its file. An empty sentence is a legitimate input to test.
    if (result.id.isEmpty()) fail(file, lineNumber, QStringLiteral("\"id\" is empty"));
    result.sentence = requiredText("sentence");
    // The text is kept as written beside the parsed instant, because the instant alone does not
    // retain the offset it was written with.
    result.nowText = requiredText("now");
    result.now = instant(object.value(QLatin1String("now")), QStringLiteral("now"), file, lineNumber);
    const QString zoneName = requiredText("zone");
    const std::optional<TimeZone> zone = TimeZone::named(zoneName);
    if (!zone) fail(file, lineNumber, QStringLiteral("unknown zone \"%1\"").arg(zoneName));
    result.zone = *zone;
    result.language = optionalString("language", QString());
    result.locale = optionalString("locale", QStringLiteral("en_US"));
    result.firstName = optionalString("firstName", QString());
    result.source = optionalString("source", QString());
    result.detector = optionalString("detector", QStringLiteral("icu"));
    if (result.detector != QLatin1String("icu") && result.detector != QLatin1String("none"))
        fail(file, lineNumber, QStringLiteral("\"detector\" is \"icu\" or \"none\", got \"%1\"").arg(result.detector));
    if (object.contains(QLatin1String("calendars")))
        result.calendars = stringList(object.value(QLatin1String("calendars")), QStringLiteral("calendars"), file,
                                      lineNumber);
    const QJsonValue demo = object.value(QLatin1String("demo"));
    if (!demo.isUndefined() && !demo.isBool()) fail(file, lineNumber, QStringLiteral("\"demo\" must be true or false"));
    result.demo = demo.toBool(false);
    // Without a moment of its own the case uses `now` for both, so `now` must have been read
    // already.
    result.currentMoment = object.contains(QLatin1String("currentMoment"))
                               ? instant(object.value(QLatin1String("currentMoment")), QStringLiteral("currentMoment"),
                                         file, lineNumber)
                               : result.now;
    // The presence of the key matters, not only its content: "tagger": {} sets both lists to empty
    // ones, which later creates a tagger that knows no names, while no key leaves both unset and
    // the case runs without a tagger.
    if (object.contains(QLatin1String("tagger"))) {
        const QJsonValue tagger = object.value(QLatin1String("tagger"));
        if (!tagger.isObject()) fail(file, lineNumber, QStringLiteral("\"tagger\" must be an object"));
        const QJsonObject names = tagger.toObject();
        for (auto it = names.begin(); it != names.end(); ++it)
            if (it.key() != QLatin1String("people") && it.key() != QLatin1String("places"))
                fail(file, lineNumber, QStringLiteral("unknown tagger key \"%1\"").arg(it.key()));
        result.taggerPeople = names.contains(QLatin1String("people"))
                                  ? stringList(names.value(QLatin1String("people")), QStringLiteral("tagger.people"),
                                               file, lineNumber)
                                  : QStringList();
        result.taggerPlaces = names.contains(QLatin1String("places"))
                                  ? stringList(names.value(QLatin1String("places")), QStringLiteral("tagger.places"),
                                               file, lineNumber)
                                  : QStringList();
    }
    const QJsonValue expect = object.value(QLatin1String("expect"));
    // A case without "expect" keeps an empty object. Comparing it yields no fields and so counts
    // as passed.
    if (!expect.isUndefined()) {
        if (!expect.isObject()) fail(file, lineNumber, QStringLiteral("\"expect\" must be an object"));
        result.expect = expect.toObject();
        checkExpect(result.expect, file, lineNumber);
    }
    return result;
}

// One bad line fails the whole file: the exception leaves before the list is returned, so callers
// do not get part of the cases. Ids are tracked per call, so two files may share one.
QList<QuickAddCase> loadQuickAddCases(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QuickAddCaseError(QString(path + QStringLiteral(": cannot be read: ") + file.errorString()).toStdString());
    QList<QuickAddCase> cases;
    QSet<QString> ids;
    int lineNumber = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Counted before blank lines are skipped, so the number in a message matches the line an
        // editor shows.
        ++lineNumber;
        if (line.trimmed().isEmpty()) continue;
        QuickAddCase parsed = parseQuickAddCase(line, path, lineNumber);
        if (ids.contains(parsed.id)) fail(path, lineNumber, QStringLiteral("id \"%1\" is used twice").arg(parsed.id));
        ids.insert(parsed.id);
        cases.append(std::move(parsed));
    }
    return cases;
}

PartialDraft runQuickAddCase(const QuickAddCase& quickAddCase, const QuickAddPatterns& patterns) {
    // The context below takes plain pointers from get(). Both owners are locals of this function,
    // so they outlive the parse call; `patterns` belongs to the caller and must do the same.
    const std::unique_ptr<DateDetector> detector = makeCaseDetector(quickAddCase.detector, quickAddCase.locale);
    std::unique_ptr<NameTagger> tagger;
    // One list is enough to get a tagger; the other then counts as empty. With neither, the
    // pointer in the context stays null.
    if (quickAddCase.taggerPeople || quickAddCase.taggerPlaces)
        tagger = std::make_unique<GazetteerNameTagger>(GazetteerNameTagger::Names{
            quickAddCase.taggerPeople.value_or(QStringList()), quickAddCase.taggerPlaces.value_or(QStringList())});
    SentenceParseContext context;
    context.now = quickAddCase.now;
    context.zone = quickAddCase.zone;
    context.calendarNames = quickAddCase.calendars;
    context.userFirstName = quickAddCase.firstName;
    context.demoActive = quickAddCase.demo;
    context.currentMoment = quickAddCase.currentMoment;
    context.patterns = &patterns;
    context.detector = detector.get();
    context.tagger = tagger.get();
    return SentenceParser::parse(quickAddCase.sentence, context);
}

// True also when nothing was compared.
bool CaseComparison::passed() const {
    for (const FieldComparison& field : fields)
        if (!field.passed) return false;
    return true;
}

// False covers both a field that passed and one that was not compared, so it can't stand in for
// "passed". The first match decides, which suffices because the comparison adds a name at most
// once.
bool CaseComparison::failed(const QString& field) const {
    for (const FieldComparison& comparison : fields)
        if (comparison.field == field) return !comparison.passed;
    return false;
}

QString CaseComparison::diff() const {
    QStringList lines;
    for (const FieldComparison& field : fields)
        if (!field.passed)
            lines.append(field.field + QStringLiteral(": expected ") + field.expected + QStringLiteral(", got ") +
                         field.actual);
    return lines.join(QLatin1Char('\n'));
}

// Does not throw on a mismatch: each expected key gets its own entry, so one run shows all the
// differences together.
CaseComparison compareQuickAddCase(const QuickAddCase& quickAddCase, const PartialDraft& parse) {
    CaseComparison result;
    result.id = quickAddCase.id;
    const QJsonObject& expect = quickAddCase.expect;
    const std::optional<EventDraft>& draft = parse.draft;
    const auto add = [&](const char* field, bool passed, QString expected, QString actual) {
        result.fields.push_back({QString::fromLatin1(field), passed, std::move(expected), std::move(actual)});
    };
    const QString noDraft = QStringLiteral("no draft");
    // Walks the fixed list and not the object, whose keys come sorted by name, so reports keep the
    // order of kExpectKeys.
    for (const char* key : kExpectKeys) {
        const QString name = QString::fromLatin1(key);
        if (!expect.contains(name)) continue;
        const QJsonValue value = expect.value(name);
        if (name == QLatin1String("empty")) {
            // Looks at the whole parse result, not just at a missing draft, and comes before the
            // draft check because it has to work without one.
            const bool empty = parse == PartialDraft::empty();
            add(key, empty == value.toBool(), boolText(value.toBool()), boolText(empty));
            continue;
        }
        // Without a draft every key but "empty" fails, even one that expects null, "" or an empty
        // list. A case for an empty reading with "title": "" beside "empty": true thus fails on
        // the title.
        if (!draft) {
            add(key, false, QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)),
                noDraft);
            continue;
        }
        if (name == QLatin1String("title")) {
            add(key, draft->title == value.toString(), quoted(value.toString()), quoted(draft->title));
        } else if (name == QLatin1String("start") || name == QLatin1String("end")) {
            const QString& actual = name == QLatin1String("start") ? draft->startISO : draft->endISO;
            const QString expected = value.toString();
            bool passed = false;
            if (expected.isEmpty()) {
                passed = actual.isEmpty();
            } else {
                // Compares instants, not texts, so the same moment under another offset passes:
                // 10:00:00+01:00 equals 09:00:00Z on the same day. A draft text the formatter
                // can't read gives no date and fails.
                const std::optional<Date> actualDate = EventDraft::isoFormatter().date(actual);
                passed = actualDate && *actualDate == Date::fromIso8601(expected);
            }
            add(key, passed, quoted(expected), instantText(actual, quickAddCase.zone));
        } else if (name == QLatin1String("isAllDay") || name == QLatin1String("requestsMeet")) {
            const bool actual = name == QLatin1String("isAllDay") ? draft->isAllDay : draft->requestsMeet;
            add(key, actual == value.toBool(), boolText(value.toBool()), boolText(actual));
        } else if (name == QLatin1String("location") || name == QLatin1String("calendarHint")) {
            const std::optional<QString>& actual =
                name == QLatin1String("location") ? draft->location : draft->calendarHint;
            // toString() would turn null into empty text, so null is told apart first: an expected
            // null matches only an unset value, not "".
            const std::optional<QString> expected =
                value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
            add(key, actual == expected, optionalText(expected), optionalText(actual));
        } else if (name == QLatin1String("spans")) {
            QStringList expected;
            QStringList actual;
            // A different count settles the result at once and also guards the indexing below:
            // with 3 expected and 2 found, `passed` starts false and parse.spans[2] is not
            // touched.
            bool passed = static_cast<size_t>(value.toArray().size()) == parse.spans.size();
            const QJsonArray spans = value.toArray();
            for (qsizetype index = 0; index < spans.size(); ++index) {
                const QJsonObject span = spans.at(index).toObject();
                const QString kind = span.value(QLatin1String("kind")).toString();
                const QString text = span.value(QLatin1String("text")).toString();
                QString line = kind + QLatin1Char(' ') + quoted(text);
                if (span.contains(QLatin1String("at")))
                    line += QStringLiteral(" at ") + QString::number(span.value(QLatin1String("at")).toInt());
                expected.append(line);
                // After the first difference the loop goes on only to finish the expected side of
                // the message.
                if (!passed) continue;
                const ParsedSpan& got = parse.spans[static_cast<size_t>(index)];
                const ParsedSpan::Range& range = got.range();
                // Spans are matched by position in the list, so their order counts. Without "at"
                // the place in the sentence is left unchecked; giving it tells apart two spans
                // with the same text, such as a word that occurs twice.
                passed = ParsedSpan::rawValue(got.kind()) == kind &&
                         quickAddCase.sentence.mid(range.lowerBound, range.count()) == text &&
                         (!span.contains(QLatin1String("at")) ||
                          range.lowerBound == span.value(QLatin1String("at")).toInt());
            }
            for (const ParsedSpan& span : parse.spans) actual.append(spanText(quickAddCase.sentence, span));
            add(key, passed, QLatin1Char('[') + expected.join(QStringLiteral("; ")) + QLatin1Char(']'),
                QLatin1Char('[') + actual.join(QStringLiteral("; ")) + QLatin1Char(']'));
        } else {
            // Lists must agree in order and in repeats: ["a", "b"] does not match ["b", "a"].
            const QStringList expected = stringList(value, name, quickAddCase.file, quickAddCase.line);
            const QStringList& actual = name == QLatin1String("attendeeEmails")  ? draft->attendeeEmails
                                        : name == QLatin1String("attendeeNames") ? draft->attendeeNames
                                                                                 : draft->attendeeRelations;
            add(key, actual == expected, listText(expected), listText(actual));
        }
    }
    return result;
}

}  // namespace orvu
