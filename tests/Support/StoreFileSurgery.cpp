#include "Support/StoreFileSurgery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <functional>

namespace orvu::test {

QByteArray fileSha256(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::pair<qint64, qint64> indexRootPage(const QString& path, const QString& table,
                                        const QStringList& columns) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto query = [db](const char* sql, const QString& parameter,
                            const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        const QByteArray bound = parameter.toUtf8();
        if (!parameter.isNull()) sqlite3_bind_text(statement, 1, bound.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt* s, int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)));
    };
    qint64 root = 0;
    qint64 pageSize = 0;
    query("PRAGMA page_size", QString(), [&](sqlite3_stmt* s) { pageSize = sqlite3_column_int64(s, 0); });
    query("SELECT name, rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = ?", table,
          [&](sqlite3_stmt* s) {
              QStringList indexed;
              query("SELECT name FROM pragma_index_info(?)", text(s, 0),
                    [&](sqlite3_stmt* c) { indexed << text(c, 0); });
              if (indexed == columns) root = sqlite3_column_int64(s, 1);
          });
    sqlite3_close(db);
    return {root, pageSize};
}

void overwritePage(const QString& path, qint64 page, qint64 pageSize) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    ASSERT_EQ(file.write(QByteArray(pageSize, char(0xA5))), pageSize);
}

}  // namespace orvu::test
