#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <utility>

// Reading and damaging store files behind the runtime's back, as a failing
// disk or another program would: for tests of how the store meets damage.
namespace orvu::test {

// SHA-256 of the file's bytes in hex (of no bytes when it cannot be read).
QByteArray fileSha256(const QString& path);

// The root page of the index of `table` over exactly `columns` (0 when there
// is none), and the file's page size.
std::pair<qint64, qint64> indexRootPage(const QString& path, const QString& table,
                                        const QStringList& columns);

// Overwrites one whole page of the file with bytes that are no valid page.
// Fails the running test when the file cannot be written.
void overwritePage(const QString& path, qint64 page, qint64 pageSize);

}  // namespace orvu::test
