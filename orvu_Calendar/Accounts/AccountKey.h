#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// The account key under which a Google identity is stored: among `accounts`
// (in their order) whose entry in `subjectsByAccount` equals `subject`, the
// first whose text differs from `email` without regard to case, else the
// first of them; when none carries the subject, the first account equal to
// `email` without regard to case, spelled as stored; else `email` itself.
// An account kept under an older address of the same identity therefore
// keeps that key. Pure; never fails.
QString accountKey(const QString& subject, const QString& email, const QStringList& accounts,
                   const QMap<QString, QString>& subjectsByAccount);

}  // namespace orvu
