#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

namespace orvu {

// A failed file-system call of the store's own file handling (snapshots,
// copies): the errno value in the "posix" domain, with the call and the path.
class StoreFileError : public std::exception {
public:
    static constexpr const char* kDomain = "posix";

    StoreFileError(int errorNumber, QString operation, QString path);

    QString domain() const { return QString::fromLatin1(kDomain); }
    int code() const { return m_errorNumber; }
    const QString& operation() const { return m_operation; }
    const QString& path() const { return m_path; }
    // "<operation> <path>: <strerror text>"
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_errorNumber;
    QString m_operation;
    QString m_path;
    QByteArray m_what;
};

}  // namespace orvu
