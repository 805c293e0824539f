#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu::text {

// The items joined as the locale writes a list ("Ann, Bob, and Cy" in en_US,
// "Ann, Bob i Cy" in pl_PL); an empty locale means the current one. No items
// give the empty text, one item gives itself. Safe from any thread.
QString formatList(const QStringList& items, const QString& locale = QString());

}  // namespace orvu::text
