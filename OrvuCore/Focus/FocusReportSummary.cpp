/*
 * Converts report summaries and their nested buckets and calendar shares to and from JSON, and
 * compares the daily figure with the baseline. The two list templates call toJson or fromJson on
 * each element, so a nested record type needs both. Decoding passes a path down to the elements,
 * which lets an error name the place where it arose. Figures are taken as given: decoding checks
 * presence and type but does not recompute totals from the buckets or shares.
 */
#include "OrvuCore/Focus/FocusReportSummary.h"

namespace orvu {

namespace {

// Called before any key is read, so that a value of the wrong kind is reported at its own path and
// not as a missing key.
void requireObject(const json::Value& value, const QString& path) {
    if (!value.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
}

// Decodes elements in order and keeps that order. The first bad element throws out of the whole
// list, so a caller never receives a partial one.
template <typename Record>
std::vector<Record> decodeList(const json::Value& object, const char* key, const QString& path) {
    const json::Value& array = json::requiredArray(object, key, path);
    const QString arrayPath = json::childPath(path, key);
    std::vector<Record> records;
    records.reserve(array.size());
    for (std::size_t index = 0; index < array.size(); ++index) {
        // Each element gets a path made of the list's key and its zero-based index, so the third
        // bucket is reported under "buckets" at index 2.
        records.push_back(
            Record::fromJson(array[index], json::indexPath(arrayPath, static_cast<qsizetype>(index))));
    }
    return records;
}

template <typename Record>
json::Value encodeList(const std::vector<Record>& records) {
    // Starting from an explicit array keeps an empty list an array in the output, as decodeList
    // requires the key to hold one.
    json::Value array = json::Value::array();
    for (const Record& record : records) array.push_back(record.toJson());
    return array;
}

}  // namespace

json::Value FocusReportSummary::Bucket::toJson() const {
    json::Value object = json::Value::object();
    object["start"] = json::fromDate(start);
    object["focusSeconds"] = focusSeconds;
    object["breakSeconds"] = breakSeconds;
    return object;
}

FocusReportSummary::Bucket FocusReportSummary::Bucket::fromJson(const json::Value& object,
                                                                const QString& path) {
    requireObject(object, path);
    Bucket bucket;
    bucket.start = json::requiredDate(object, "start", path);
    bucket.focusSeconds = json::requiredInteger(object, "focusSeconds", path);
    bucket.breakSeconds = json::requiredInteger(object, "breakSeconds", path);
    return bucket;
}

json::Value FocusReportSummary::CalendarShare::toJson() const {
    json::Value object = json::Value::object();
    // The three optional texts leave no key behind when absent and are read back with
    // optionalString, so absence survives a round trip.
    json::putIfPresent(object, "calendarID", calendarID);
    json::putIfPresent(object, "name", name);
    json::putIfPresent(object, "colorHex", colorHex);
    object["focusSeconds"] = focusSeconds;
    return object;
}

FocusReportSummary::CalendarShare FocusReportSummary::CalendarShare::fromJson(const json::Value& object,
                                                                              const QString& path) {
    requireObject(object, path);
    CalendarShare share;
    share.calendarID = json::optionalString(object, "calendarID", path);
    share.name = json::optionalString(object, "name", path);
    share.colorHex = json::optionalString(object, "colorHex", path);
    share.focusSeconds = json::requiredInteger(object, "focusSeconds", path);
    return share;
}

QString FocusReportSummary::scopeRawValue(Scope scope) {
    // These words are part of the JSON form and must match those that scopeFromRawValue accepts,
    // or written reports could no longer be read.
    return scope == Scope::week ? QStringLiteral("week") : QStringLiteral("day");
}

std::optional<FocusReportSummary::Scope> FocusReportSummary::scopeFromRawValue(const QString& rawValue) {
    // The match is exact and case-sensitive: "Week" gives nullopt, which fromJson turns into an
    // error.
    if (rawValue == u"day") return Scope::day;
    if (rawValue == u"week") return Scope::week;
    return std::nullopt;
}

FocusReportSummary FocusReportSummary::empty(Scope scope, Date start, Date end) {
    // The counts, totals and lists keep their member defaults, so a field added later needs a
    // default of zero or empty to fit here.
    FocusReportSummary summary;
    summary.scope = scope;
    summary.start = start;
    summary.end = end;
    return summary;
}

std::optional<double> FocusReportSummary::changeFromAverage() const {
    // Rules out division by zero and negative baselines.
    if (baselineAverageSeconds < 1) return std::nullopt;
    // Both sides are converted before dividing, since integer division would drop the fraction. A
    // daily 5400 against a baseline of 3600 gives 0.5, 1800 gives -0.5, and no focus at all gives
    // -1.
    return static_cast<double>(dailyFocusSeconds - baselineAverageSeconds) /
           static_cast<double>(baselineAverageSeconds);
}

json::Value FocusReportSummary::toJson() const {
    json::Value object = json::Value::object();
    object["scope"] = json::fromString(scopeRawValue(scope));
    object["start"] = json::fromDate(start);
    object["end"] = json::fromDate(end);
    object["focusSeconds"] = focusSeconds;
    object["breakSeconds"] = breakSeconds;
    object["dailyFocusSeconds"] = dailyFocusSeconds;
    object["baselineAverageSeconds"] = baselineAverageSeconds;
    // Buckets and calendars are written in vector order, and equality compares vectors in order
    // too, so reordering either makes a different summary.
    object["buckets"] = encodeList(buckets);
    object["sessions"] = sessions;
    object["interruptions"] = interruptions;
    object["cameBack"] = cameBack;
    object["tasksDone"] = tasksDone;
    object["breaks"] = breaks;
    object["calendars"] = encodeList(calendars);
    return object;
}

// Fills a local summary that is returned only once every key has decoded; an exception on the way
// discards it.
FocusReportSummary FocusReportSummary::fromJson(const json::Value& object) {
    requireObject(object, QString());
    FocusReportSummary summary;
    const QString scopeText = json::requiredString(object, "scope");
    const auto scope = scopeFromRawValue(scopeText);
    // The scope text may be a valid string and still name no scope, so this case raises its own
    // error, quoting the text found.
    if (!scope)
        throw json::DecodeError(QStringLiteral("scope"),
                                QStringLiteral("unknown scope \"%1\"").arg(scopeText));
    summary.scope = *scope;
    summary.start = json::requiredDate(object, "start");
    summary.end = json::requiredDate(object, "end");
    summary.focusSeconds = json::requiredInteger(object, "focusSeconds");
    summary.breakSeconds = json::requiredInteger(object, "breakSeconds");
    summary.dailyFocusSeconds = json::requiredInteger(object, "dailyFocusSeconds");
    summary.baselineAverageSeconds = json::requiredInteger(object, "baselineAverageSeconds");
    // The summary is the root of the document, so its lists start from an empty path.
    summary.buckets = decodeList<Bucket>(object, "buckets", QString());
    summary.sessions = json::requiredInteger(object, "sessions");
    summary.interruptions = json::requiredInteger(object, "interruptions");
    summary.cameBack = json::requiredInteger(object, "cameBack");
    summary.tasksDone = json::requiredInteger(object, "tasksDone");
    summary.breaks = json::requiredInteger(object, "breaks");
    summary.calendars = decodeList<CalendarShare>(object, "calendars", QString());
    return summary;
}

}  // namespace orvu
