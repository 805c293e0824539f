#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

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
    QJsonArray array;
    for (const auto& row : rows) {
        QJsonObject object{
            {QStringLiteral("id"), row.id},
            {QStringLiteral("title"), row.title},
            {QStringLiteral("start"), row.startDate.unixSeconds()},
            {QStringLiteral("end"), row.endDate.unixSeconds()},
            {QStringLiteral("allDay"), row.isAllDay},
            {QStringLiteral("calendarID"), row.calendarID},
            {QStringLiteral("calendarRowID"), row.calendarRowID},
            {QStringLiteral("calendarName"), row.calendarName},
            {QStringLiteral("accountEmail"), row.accountEmail},
        };
        if (row.location) object.insert(QStringLiteral("location"), *row.location);
        array.append(object);
    }
    const QJsonObject root{{QStringLiteral("format"), QString::fromLatin1(kFormat)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("rows"), array}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void SearchIndexFile::write(const QString& path, const QList<SearchIndexRow>& rows) {
    QString reason;
    const QString folder = QFileInfo(path).absolutePath();
    if (!XdgPaths::ensureDirectory(folder, &reason)) throw AtomicFileError(path, reason);
    AtomicFile::write(path, encode(rows), AtomicFile::kPrivateMode);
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
