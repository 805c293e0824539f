/*
 * Turns a today card into json and rebuilds it from such json. Writing goes from the envelope to
 * the model to its rows; absent values become null, except the hero's row and focus, which are
 * left out. Reading mirrors this key by key: small typed readers throw at the first mismatch, and
 * the outermost function turns the exception into nullopt. The key and kind names are the contract
 * between the two halves, so a change on one side needs its counterpart on the other.
 */
#include "OrvuIntents/Today/TodaySnippetJson.h"

#include <stdexcept>

#include "OrvuIntents/Snippets/SnippetFormatJson.h"
#include "OrvuIntents/Today/TodayContent.h"

using Json = nlohmann::json;

namespace orvu {
namespace {

// Carries the offending key or a short reason out of nested readers; the catch in
// todayContentFromJson drops it, so callers see just nullopt.
struct BadSnippet : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// nlohmann json expects UTF-8 strings, which is what toStdString produces.
std::string text(const QString& value) {
    return value.toStdString();
}
std::string instant(Date date) {
    return text(date.iso8601(true));
}

// Null keeps the key present: readOptionalText accepts null but throws when the key is missing.
Json optionalText(const std::optional<QString>& value) {
    return value ? Json(text(*value)) : Json(nullptr);
}

// readRow matches these names literally. Without a default label, compilers can warn about an
// unhandled new enumerator.
const char* kindName(TodaySnippetModel::Row::Kind kind) {
    switch (kind) {
        case TodaySnippetModel::Row::Kind::focus:
            return "focus";
        case TodaySnippetModel::Row::Kind::task:
            return "task";
        case TodaySnippetModel::Row::Kind::event:
            break;
    }
    return "event";
}

// readModel compares against these same strings, so a rename changes both directions at once, and
// replies holding the old name no longer read back.
const char* heroName(TodaySnippetModel::Hero::Kind kind) {
    using Kind = TodaySnippetModel::Hero::Kind;
    switch (kind) {
        case Kind::focusSession:
            return "focusSession";
        case Kind::now:
            return "now";
        case Kind::next:
            return "next";
        case Kind::doneForToday:
            return "doneForToday";
        case Kind::freeDay:
            break;
    }
    return "freeDay";
}

// The flags that depend on now and on the day's bounds are stored as already computed, since the
// reader has no calendar to derive them again.
Json rowJson(const TodaySnippetModel::Row& row) {
    Json others = Json::array();
    for (const QString& hex : row.otherColorHexes) others.push_back(text(hex));
    return {{"id", text(row.id)},
            {"kind", kindName(row.kind)},
            {"title", text(row.title)},
            {"start", instant(row.start)},
            {"end", instant(row.end)},
            {"colorHex", text(row.colorHex)},
            {"otherColorHexes", std::move(others)},
            {"calendarCount", row.calendarCount},
            {"location", optionalText(row.location)},
            {"isInvitation", row.isInvitation},
            {"isPast", row.isPast},
            {"conferenceURL",
             row.conferenceURL ? Json(text(row.conferenceURL->toString(QUrl::FullyEncoded))) : Json(nullptr)},
            {"startsBeforeToday", row.startsBeforeToday},
            {"endsAfterToday", row.endsAfterToday}};
}

Json rowsJson(const std::vector<TodaySnippetModel::Row>& rows) {
    Json out = Json::array();
    for (const TodaySnippetModel::Row& row : rows) out.push_back(rowJson(row));
    return out;
}

// Readers: each throws BadSnippet for a missing key or a wrong type.
const Json& member(const Json& object, const char* key) {
    if (!object.is_object()) throw BadSnippet("not an object");
    const auto it = object.find(key);
    if (it == object.end()) throw BadSnippet(key);
    // The reference points into the caller's json, which must outlive it.
    return *it;
}
QString readText(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_string()) throw BadSnippet(key);
    return QString::fromStdString(value.get<std::string>());
}
std::optional<QString> readOptionalText(const Json& object, const char* key) {
    if (member(object, key).is_null()) return std::nullopt;
    return readText(object, key);
}
bool readFlag(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_boolean()) throw BadSnippet(key);
    return value.get<bool>();
}
qint64 readInteger(const Json& object, const char* key) {
    const Json& value = member(object, key);
    // Floating-point numbers are refused, even whole ones such as 3.0.
    if (!value.is_number_integer()) throw BadSnippet(key);
    return value.get<qint64>();
}
Date readInstant(const Json& object, const char* key) {
    const std::optional<Date> date = Date::fromIso8601(readText(object, key));
    if (!date) throw BadSnippet(key);
    return *date;
}
std::optional<Date> readOptionalInstant(const Json& object, const char* key) {
    if (member(object, key).is_null()) return std::nullopt;
    return readInstant(object, key);
}
const Json& readArray(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_array()) throw BadSnippet(key);
    return value;
}

TodaySnippetModel::Row readRow(const Json& object) {
    TodaySnippetModel::Row row;
    row.id = readText(object, "id");
    const QString kind = readText(object, "kind");
    // A row starts out as an event, so that name only has to be accepted, not assigned; an unknown
    // name throws.
    if (kind == QLatin1String("focus"))
        row.kind = TodaySnippetModel::Row::Kind::focus;
    else if (kind == QLatin1String("task"))
        row.kind = TodaySnippetModel::Row::Kind::task;
    else if (kind != QLatin1String("event"))
        throw BadSnippet("kind");
    row.title = readText(object, "title");
    row.start = readInstant(object, "start");
    row.end = readInstant(object, "end");
    row.colorHex = readText(object, "colorHex");
    for (const Json& hex : readArray(object, "otherColorHexes")) {
        if (!hex.is_string()) throw BadSnippet("otherColorHexes");
        row.otherColorHexes.push_back(QString::fromStdString(hex.get<std::string>()));
    }
    // Clamping happens while the value is still 64-bit, so narrowing to int cannot wrap: -3
    // becomes 0 and 5000 becomes 1000, and the card still loads.
    row.calendarCount = int(std::clamp<qint64>(readInteger(object, "calendarCount"), 0, 1000));
    row.location = readOptionalText(object, "location");
    row.isInvitation = readFlag(object, "isInvitation");
    row.isPast = readFlag(object, "isPast");
    if (const std::optional<QString> link = readOptionalText(object, "conferenceURL")) {
        // The same rule as webLink in the model builder, but here a link that breaks it fails the
        // whole snippet instead of being dropped.
        const QUrl url(*link, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            throw BadSnippet("conferenceURL");
        row.conferenceURL = url;
    }
    row.startsBeforeToday = readFlag(object, "startsBeforeToday");
    row.endsAfterToday = readFlag(object, "endsAfterToday");
    return row;
}

std::vector<TodaySnippetModel::Row> readRows(const Json& object, const char* key) {
    std::vector<TodaySnippetModel::Row> rows;
    for (const Json& row : readArray(object, key)) rows.push_back(readRow(row));
    return rows;
}

Json modelJson(const TodaySnippetModel& model) {
    Json allDay = Json::array();
    for (const TodaySnippetModel::AllDay& item : model.allDay)
        allDay.push_back(
            {{"id", text(item.id)}, {"title", text(item.title)}, {"colorHex", text(item.colorHex)}});
    Json hero = {{"kind", heroName(model.hero.kind)}};
    // Added only when present; readModel tests for this key instead of expecting null.
    if (model.hero.row) hero["row"] = rowJson(*model.hero.row);
    if (const std::optional<WidgetFocusPayload::Running>& focus = model.hero.focus) {
        hero["focus"] = {{"title", optionalText(focus->title)},
                         {"isBreak", focus->isBreak},
                         {"isPaused", focus->isPaused},
                         {"endsAt", focus->endsAt ? Json(instant(*focus->endsAt)) : Json(nullptr)},
                         {"remainingSeconds", focus->remainingSeconds}};
    }
    Json untimed = nullptr;
    if (model.untimedTasks)
        untimed = {{"count", model.untimedTasks->count},
                   {"firstTitle", optionalText(model.untimedTasks->firstTitle)}};
    return {{"allDay", std::move(allDay)},
            {"hero", std::move(hero)},
            {"listRows", rowsJson(model.listRows)},
            {"past", rowsJson(model.past)},
            {"untimedTasks", std::move(untimed)},
            {"total", model.total},
            {"left", model.left},
            {"staleSince", model.staleSince ? Json(instant(*model.staleSince)) : Json(nullptr)}};
}

TodaySnippetModel readModel(const Json& object) {
    using Kind = TodaySnippetModel::Hero::Kind;
    TodaySnippetModel model;
    for (const Json& item : readArray(object, "allDay"))
        model.allDay.push_back({readText(item, "id"), readText(item, "title"), readText(item, "colorHex")});
    const Json& hero = member(object, "hero");
    const QString heroKind = readText(hero, "kind");
    bool found = false;
    // Going through heroName keeps a single table of names. A kind left out of this list could be
    // written but would not read back.
    for (Kind kind : {Kind::focusSession, Kind::now, Kind::next, Kind::doneForToday, Kind::freeDay}) {
        if (heroKind == QLatin1String(heroName(kind))) {
            model.hero.kind = kind;
            found = true;
        }
    }
    if (!found) throw BadSnippet("hero");
    // Indexing a const json needs an existing key, so contains has to come first. A row may be
    // absent for doneForToday and freeDay.
    if (hero.contains("row")) model.hero.row = readRow(hero["row"]);
    // The focus part is required for focusSession and ignored for other kinds, so a hero never
    // carries a session it does not show.
    if (model.hero.kind == Kind::focusSession) {
        const Json& focus = member(hero, "focus");
        WidgetFocusPayload::Running running;
        running.title = readOptionalText(focus, "title");
        running.isBreak = readFlag(focus, "isBreak");
        running.isPaused = readFlag(focus, "isPaused");
        running.endsAt = readOptionalInstant(focus, "endsAt");
        running.remainingSeconds = std::max<qint64>(0, readInteger(focus, "remainingSeconds"));
        model.hero.focus = running;
    }
    // A hero of these kinds promises a row, so its absence fails here and not later, when the
    // empty optional is used.
    if ((model.hero.kind == Kind::now || model.hero.kind == Kind::next) && !model.hero.row)
        throw BadSnippet("row");
    model.listRows = readRows(object, "listRows");
    model.past = readRows(object, "past");
    const Json& untimed = member(object, "untimedTasks");
    if (!untimed.is_null())
        model.untimedTasks =
            TodaySnippetModel::TaskSummary{int(std::clamp<qint64>(readInteger(untimed, "count"), 0, 1000000)),
                                           readOptionalText(untimed, "firstTitle")};
    model.total = int(std::clamp<qint64>(readInteger(object, "total"), 0, 1000000));
    model.left = int(std::clamp<qint64>(readInteger(object, "left"), 0, 1000000));
    model.staleSince = readOptionalInstant(object, "staleSince");
    return model;
}

}  // namespace

Json todaySnippetJson(const TodayContent& content, bool showsActions) {
    Json snippet = {{"kind", "today"},
                    {"showsActions", showsActions},
                    {"now", instant(content.now)},
                    {"model", modelJson(content.model)}};
    // Adds the format's keys at the top level of the snippet, which is the object
    // readSnippetFormat is given on the way back.
    writeSnippetFormat(content.format, snippet);
    return snippet;
}

std::optional<TodayContent> todayContentFromJson(const Json& snippet) {
    try {
        // Another kind of snippet ends here, before its remaining keys are looked at; a missing
        // kind throws and gives the same result.
        if (readText(snippet, "kind") != QLatin1String("today")) return std::nullopt;
        std::optional<SnippetFormat> format = readSnippetFormat(snippet);
        if (!format) return std::nullopt;
        return TodayContent{readModel(member(snippet, "model")), std::move(*format),
                            readInstant(snippet, "now")};
    } catch (const std::exception&) {
        // Covers BadSnippet and the json library's own exceptions alike. The content is returned
        // only once the format, model and moment have all been read.
        return std::nullopt;
    }
}

}  // namespace orvu
