#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <ostream>
#include <stdexcept>

#include "orvu_Calendar/Contacts/Local/LocalContact.h"

namespace orvu::test {

// The cards both fixture folders (fixtures/v3, fixtures/v4) hold, as read.
inline QList<LocalContact> fixtureCards() {
    LocalContact me;
    me.uid = "0a1b-me";
    me.formattedName = "Sam Ray";
    me.givenName = "Sam";
    me.familyName = "Ray";
    me.emails = {"sam@example.com", "s.ray@work.example"};
    me.relations = {{"spouse", "", "0a1b-kim"}, {"mother", "Jane Doe", ""}};
    me.categories = {"Family", "Friends"};
    LocalContact jane;
    jane.uid = "0a1b-jane";
    jane.formattedName = "Jane Doe";
    jane.givenName = "Jane";
    jane.familyName = "Doe";
    jane.emails = {"jane@example.com"};
    LocalContact kim;
    kim.uid = "0a1b-kim";
    kim.formattedName = "Kim Ray";
    kim.givenName = "Kim";
    kim.familyName = "Ray";
    kim.nicknames = {"Kimmy", "K"};
    kim.emails = {"kim@example.com", "Kim.Ray@Home.Example"};
    kim.categories = {"family"};
    kim.hasPhoto = true;
    LocalContact ola;
    ola.uid = "0a1b-solo";
    ola.formattedName = "Ola Nordmann, Jr.";
    ola.emails = {"ola@example.no"};
    return {me, jane, kim, ola};
}

inline QList<LocalContactGroup> fixtureGroups() {
    return {{"0a1b-club", "Book club", {"0a1b-jane", "0a1b-kim"}, {"guest@example.org"}},
            {"category:Family", "Family", {"0a1b-me"}, {}},
            {"category:Friends", "Friends", {"0a1b-me"}, {}},
            {"category:family", "family", {"0a1b-kim"}, {}}};
}

// The one-pixel PNG Kim's card embeds.
inline QByteArray fixturePhoto() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
}

inline void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write fixture");
    file.write(data);
}

// A well-formed 4.0 card of one name and address.
inline QByteArray vcard(const QString& uid, const QString& name, const QString& email) {
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:%1\r\nFN:%2\r\nEMAIL:%3\r\nEND:VCARD\r\n")
        .arg(uid, name, email)
        .toUtf8();
}

}  // namespace orvu::test

namespace orvu {

// Readable failures for cards and groups.
inline void PrintTo(const LocalContact& c, std::ostream* out) {
    QStringList relations;
    for (const LocalContactRelation& r : c.relations) relations << r.label + "=" + r.name + "/" + r.uid;
    *out << QStringLiteral("{%1 | FN %2 | N %3;%4 | nick %5 | %6 | rel %7 | cat %8 | photo %9}")
                .arg(c.uid, c.formattedName, c.familyName, c.givenName, c.nicknames.join(" / "),
                     c.emails.join(" / "), relations.join(" / "), "[" + c.categories.join("] [") + "]",
                     c.hasPhoto ? "yes" : "no")
                .toStdString();
}

inline void PrintTo(const LocalContactGroup& g, std::ostream* out) {
    *out << QStringLiteral("{%1 | %2 | %3 | %4}")
                .arg(g.id, g.name, g.memberUids.join(','), g.memberEmails.join(','))
                .toStdString();
}

}  // namespace orvu
