/*
 * Merges the JSON word files of the resource folder into one set of tables that the whole process
 * shares. shared() runs load(), which hands the files to readFile() in name order and then derives
 * leadWords and trailingParticles from the merged result, so that step must stay last. Map keys
 * and the words of sets are folded by keyOf(), while the merged lists keep words as written.
 * Outside `lengths` the languages share their maps, so a key given by two files keeps the later
 * value.
 */
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>
#include <stdexcept>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

namespace {

const char* const kTablesFolder = ":/quickadd/dates";

QString keyOf(const QString& word) {
    return DateWordTables::keyOf(word);
}

QStringList stringsOf(const json::Value& object, const char* key, const QString& path) {
    return json::optionalStringArray(object, key, path).value_or(QStringList());
}

// A missing map leaves `into` as it was, and a repeated key replaces the earlier value. `read`
// gets the path of the map, not of the entry, so its error does not name the word at fault.
template <typename Value, typename Read>
void readMap(const json::Value& object, const char* key, const QString& path, QHash<QString, Value>& into,
             Read read) {
    const json::Value* map = json::optionalObject(object, key, path);
    if (!map) return;
    for (auto it = map->begin(); it != map->end(); ++it)
        into.insert(keyOf(QString::fromStdString(it.key())), read(it.value(), json::childPath(path, key)));
}

int readInteger(const json::Value& value, const QString& path) {
    if (!value.is_number_integer()) throw json::DecodeError(path, "expected an integer");
    return value.get<int>();
}

// The negated comparison refuses NaN along with zero and negative numbers, while a fraction such
// as 0.5 passes.
double readPositiveNumber(const json::Value& value, const QString& path) {
    if (!value.is_number() || !(value.get<double>() > 0))
        throw json::DecodeError(path, "expected a positive number");
    return value.get<double>();
}

DateWordTables::Meridiem readMeridiem(const json::Value& value, const QString& path) {
    const QString text = value.is_string() ? json::toQString(value) : QString();
    if (text == "am") return DateWordTables::Meridiem::Am;
    if (text == "pm") return DateWordTables::Meridiem::Pm;
    throw json::DecodeError(path, "expected \"am\" or \"pm\"");
}

DateWordTables::WeekdayPrefix readPrefix(const json::Value& value, const QString& path) {
    const QString text = value.is_string() ? json::toQString(value) : QString();
    if (text == "plain") return DateWordTables::WeekdayPrefix::Plain;
    if (text == "nextWeek") return DateWordTables::WeekdayPrefix::NextWeek;
    throw json::DecodeError(path, "expected \"plain\" or \"nextWeek\"");
}

// Adds one language to the tables as it reads, so a throw leaves them half filled; load() lets the
// exception pass, and its local tables go with it.
void readFile(const QString& fileName, DateWordTables& tables) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + fileName.toStdString());
    try {
        const json::Value root = json::parse(file.readAll());
        const QString language = json::requiredString(root, "language");
        tables.locales.append(json::requiredString(root, "locale"));
        readMap(root, "weekdays", "", tables.weekdays, readInteger);
        readMap(root, "months", "", tables.months, readInteger);
        readMap(root, "relativeDays", "", tables.relativeDays, readInteger);
        readMap(root, "weekdayPrefixes", "", tables.weekdayPrefixes, readPrefix);
        readMap(root, "meridiemsBefore", "", tables.meridiemsBefore, readMeridiem);
        readMap(root, "meridiemsAfter", "", tables.meridiemsAfter, readMeridiem);
        // Each day period is needed twice: meridiemsAfter gives "rano" its half of the day, and
        // weakMeridiems stops it from marking a time alone. For a word that is also in
        // "meridiemsAfter", the day period's value wins because it is inserted later.
        QHash<QString, DateWordTables::Meridiem> periods;
        readMap(root, "dayPeriods", "", periods, readMeridiem);
        for (auto it = periods.cbegin(); it != periods.cend(); ++it) {
            tables.meridiemsAfter.insert(it.key(), it.value());
            tables.weakMeridiems.insert(it.key());
        }
        // These words also join the general list, since the range pattern takes its joining words
        // from rangeJoiners alone. The set is looked up with the folded captured word, hence
        // keyOf().
        for (const QString& word : stringsOf(root, "unmarkedRangeJoiners", "")) {
            tables.rangeJoiners.append(word);
            tables.unmarkedRangeJoiners.insert(keyOf(word));
        }
        readMap(root, "clockWords", "", tables.clockWords, readInteger);
        tables.weekdaySuffixes += stringsOf(root, "weekdaySuffixes", "");
        tables.timedPrefixes += stringsOf(root, "timedPrefixes", "");
        tables.dayPrefixes += stringsOf(root, "dayPrefixes", "");
        tables.dayMonthJoiners += stringsOf(root, "dayMonthJoiners", "");
        tables.yearJoiners += stringsOf(root, "yearJoiners", "");
        tables.ordinals += stringsOf(root, "ordinals", "");
        tables.timePrefixes += stringsOf(root, "timePrefixes", "");
        tables.hourSuffixes += stringsOf(root, "hourSuffixes", "");
        const QStringList units = stringsOf(root, "durationUnits", "");
        tables.durationUnits += units;
        // The other length keys are read only in here: a file without lengthPrepositions adds no
        // entry, whatever else it lists.
        if (json::optionalArray(root, "lengthPrepositions")) {
            DateWordTables::LengthWords length;
            length.language = language;
            length.prepositions = stringsOf(root, "lengthPrepositions", "");
            length.timePrepositions = stringsOf(root, "lengthOrTimePrepositions", "");
            for (const QString& word : length.timePrepositions)
                if (!length.prepositions.contains(word))
                    throw json::DecodeError("lengthOrTimePrepositions",
                                            "names a word lengthPrepositions lacks");
            readMap(root, "lengthAmounts", "", length.amounts, readPositiveNumber);
            length.units = units;
            length.shortUnits = stringsOf(root, "lengthShortUnits", "");
            length.joiners = stringsOf(root, "lengthJoiners", "");
            length.halves = stringsOf(root, "lengthHalves", "");
            readMap(root, "lengthWords", "", length.wholeWords, readPositiveNumber);
            length.afterWords = stringsOf(root, "lengthAfterWords", "");
            tables.lengths.append(std::move(length));
        }
        tables.offsetPrepositions += stringsOf(root, "offsetPrepositions", "");
        tables.minuteSuffixes += stringsOf(root, "minuteSuffixes", "");
        tables.halfWords += stringsOf(root, "halfWords", "");
        tables.rangeOpeners += stringsOf(root, "rangeOpeners", "");
        tables.rangeJoiners += stringsOf(root, "rangeJoiners", "");
        tables.rangeClosers += stringsOf(root, "rangeClosers", "");
        tables.joiners += stringsOf(root, "joiners", "");
        for (const QString& word : stringsOf(root, "notNames", "")) tables.notNames.insert(keyOf(word));
        for (const QString& word : stringsOf(root, "eveningDays", "")) tables.eveningDays.insert(keyOf(word));
        for (const QString& word : stringsOf(root, "nextWeek", "")) tables.nextWeekWords.insert(keyOf(word));
        if (const json::Value* samples = json::optionalArray(root, "samples")) {
            for (std::size_t i = 0; i < samples->size(); ++i) {
                const json::Value& sample = samples->at(i);
                const QString path = json::indexPath("samples", static_cast<qsizetype>(i));
                tables.samples.append({language, json::requiredString(sample, "text", path),
                                       json::requiredBool(sample, "time", path)});
            }
        }
    } catch (const json::DecodeError& error) {
        // The file name goes in front here, as in ":/quickadd/dates/en.json:
        // lengthOrTimePrepositions: names a word lengthPrepositions lacks".
        throw std::runtime_error(fileName.toStdString() + ": " + error.path().toStdString() + ": " +
                                 error.reason().toStdString());
    }
}

DateWordTables load() {
    DateWordTables tables;
    // Sorting by name fixes the merge order, and with it which language wins a shared key and the
    // order of `lengths`.
    const QStringList files = QDir(kTablesFolder).entryList({"*.json"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw std::runtime_error("the date tables are missing from the library's resources");
    for (const QString& name : files) readFile(QString(kTablesFolder) + "/" + name, tables);
    QStringList leads = tables.weekdayPrefixes.keys();
    for (const QStringList* words : {&tables.dayPrefixes, &tables.timePrefixes, &tables.timedPrefixes,
                                     &tables.joiners, &tables.rangeOpeners})
        for (const QString& word : *words) leads.append(keyOf(word));
    for (const DateWordTables::LengthWords& length : tables.lengths)
        for (const QString& word : length.timePrepositions) leads.append(keyOf(word));
    for (const QString& lead : leads) {
        // The empty check must come first, as front() needs a character. Words that open with
        // punctuation or a digit are left out.
        if (lead.isEmpty() || !lead.front().isLetter()) continue;
        const QChar::Script script = lead.front().script();
        // The script of the first letter decides. Hiragana and Hangul words are kept only if they
        // are joiners, such as "の"; Han and Katakana words such as "下周" go to neither list; the
        // rest, such as "el", become lead words.
        const bool joinsAfter = script == QChar::Script_Hiragana || script == QChar::Script_Hangul;
        if (joinsAfter && tables.joiners.contains(lead)) {
            tables.trailingParticles.append(lead);
        } else if (!joinsAfter && script != QChar::Script_Han && script != QChar::Script_Katakana) {
            tables.leadWords.append(lead);
        }
    }
    // Several languages and lists can give the same word, so duplicates are dropped. With the
    // longest first, a reader that takes the first hit finds "a las" (5 characters) before a plain
    // "a".
    for (QStringList* words : {&tables.leadWords, &tables.trailingParticles}) {
        words->removeDuplicates();
        std::stable_sort(words->begin(), words->end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }
    return tables;
}

}  // namespace

// " Janv. " becomes "janv", and "p.m." becomes "p.m" since only periods at the end go. The last
// character stays even when it is a period, so the ordinal "." keeps a key. Words filed and words
// looked up must both pass through here.
QString DateWordTables::keyOf(const QString& word) {
    // Letter case only: the marks of a name are part of it ("på", "مساءً").
    QString key = word.simplified().toCaseFolded();
    while (key.endsWith(u'.') && key.size() > 1) key.chop(1);
    return key;
}

// If load() throws, the static stays uninitialised and the next call tries again. The detector's
// patterns hold a reference to this object, so it has to outlive them.
const DateWordTables& DateWordTables::shared() {
    static const DateWordTables tables = load();
    return tables;
}

}  // namespace orvu
