#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"

namespace orvu {

namespace {

constexpr const char* kFormat = "orvu-search-index";
constexpr int kVersion = 1;

bool fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

QString SearchIndexFile::defaultPath() {
    return QDir(XdgPaths::appGroupDir()).filePath(QString::fromLatin1(kFileName));
}

QByteArray SearchIndexFile::encode(const QList<SearchIndexRow>& rows) {
    // Written member by member: a document of QJsonObjects costs several
    // times as much for the tens of thousands of rows of a busy window.
    WidgetJsonWriter out;
    out.beginObject();
    out.string("format", QString::fromLatin1(kFormat));
    out.integer("version", kVersion);
    out.beginArray("rows");
    for (const auto& row : rows) {
        out.beginObject();
        out.string("id", row.id);
        out.string("title", row.title);
        out.value("start", json::Value(row.startDate.unixSeconds()));
        out.value("end", json::Value(row.endDate.unixSeconds()));
        out.boolean("allDay", row.isAllDay);
        out.string("calendarID", row.calendarID);
        out.string("calendarRowID", row.calendarRowID);
        out.string("calendarName", row.calendarName);
        out.string("accountEmail", row.accountEmail);
        out.put("location", row.location);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.bytes();
}

void SearchIndexFile::write(const QString& path, const QList<SearchIndexRow>& rows) {
    QString reason;
    const QString folder = QFileInfo(path).absolutePath();
    if (!XdgPaths::ensureDirectory(folder, &reason)) throw AtomicFileError(path, reason);
    QByteArray bytes;
    try {
        bytes = encode(rows);
    } catch (const json::EncodeError& error) {  // a date without a JSON number
        throw AtomicFileError(path, error.reason());
    }
    AtomicFile::write(path, bytes, AtomicFile::kPrivateMode);
}

std::optional<QList<SearchIndexRow>> SearchIndexFile::read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return std::nullopt;
    }
    // The size is checked on what is read, not on what stat said: the file
    // may be replaced between the two.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) {
        fail(error, QStringLiteral("index file larger than %1 bytes").arg(kMaxBytes));
        return std::nullopt;
    }
    return decode(bytes, error);
}

std::optional<QList<SearchIndexRow>> SearchIndexFile::decode(const QByteArray& bytes, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        fail(error, QStringLiteral("index file is not JSON: %1").arg(parseError.errorString()));
        return std::nullopt;
    }
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
        root.value(QStringLiteral("version")).toInt() != kVersion ||
        !root.value(QStringLiteral("rows")).isArray()) {
        fail(error, QStringLiteral("index file has an unknown format"));
        return std::nullopt;
    }
    QList<SearchIndexRow> rows;
    const QJsonArray array = root.value(QStringLiteral("rows")).toArray();
    rows.reserve(array.size());
    for (const auto& value : array) {
        const QJsonObject object = value.toObject();
        SearchIndexRow row;
        row.id = object.value(QStringLiteral("id")).toString();
        if (row.id.isEmpty()) continue;
        row.title = object.value(QStringLiteral("title")).toString();
        row.startDate = Date::fromUnixSeconds(object.value(QStringLiteral("start")).toDouble());
        row.endDate = Date::fromUnixSeconds(object.value(QStringLiteral("end")).toDouble());
        row.isAllDay = object.value(QStringLiteral("allDay")).toBool();
        row.calendarID = object.value(QStringLiteral("calendarID")).toString();
        row.calendarRowID = object.value(QStringLiteral("calendarRowID")).toString();
        row.calendarName = object.value(QStringLiteral("calendarName")).toString();
        row.accountEmail = object.value(QStringLiteral("accountEmail")).toString();
        const QJsonValue location = object.value(QStringLiteral("location"));
        if (location.isString()) row.location = location.toString();
        rows.append(std::move(row));
    }
    return rows;
}

}  // namespace orvu
