#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// A private hooks folder whose scripts append their name to one run log.
class HookFolder {
public:
    HookFolder() {
        EXPECT_TRUE(m_root.isValid());
        ::mkdir(QFile::encodeName(folder()).constData(), 0700);
    }

    // The private folder that holds the hooks folder.
    QString root() const { return m_root.path(); }
    QString folder() const { return m_root.filePath(QStringLiteral("hooks")); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QString scratch(const QString& name) const { return m_root.filePath(name); }

    // A /bin/sh script that logs its name, then runs `body`.
    void write(const QString& name, const QByteArray& body = "exit 0", mode_t mode = 0700) const {
        writeScript(path(name), name, body, mode);
    }

    void writeScript(const QString& file, const QString& name, const QByteArray& body, mode_t mode) const {
        QFile script(file);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\n' '" + name.toUtf8() + "' >> '" + QFile::encodeName(log()) +
                     "'\n" + body + "\n");
        script.close();
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
    }

    QString log() const { return m_root.filePath(QStringLiteral("runs.log")); }

    QStringList runs() const {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_root;
};
