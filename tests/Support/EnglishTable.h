#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>

namespace orvu::test {

// The application's English table (its singular forms of the texts that
// count something) installed as the launch installs it, for the life of
// this object. `loaded` tells whether the build made it beside the programs.
// Every test program's main() holds one.
class EnglishTable {
public:
    EnglishTable() {
        const QString built = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/../orvu_Calendar/translations"));
        loaded =
            m_table.load(QStringLiteral("orvu_en"), built) && QCoreApplication::installTranslator(&m_table);
    }
    ~EnglishTable() { QCoreApplication::removeTranslator(&m_table); }
    EnglishTable(const EnglishTable&) = delete;
    EnglishTable& operator=(const EnglishTable&) = delete;

    bool loaded = false;

private:
    QTranslator m_table;
};

}  // namespace orvu::test
