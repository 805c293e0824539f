#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

namespace orvu {

// An intent that would mail guests was called without the caller's
// confirmation; nothing was looked up or written. `dialog` is the question to
// put to the user (the bus answers it as app.quillet.orvu.Error.ConfirmationRequired).
class AssistantConfirmationRequired : public std::exception {
public:
    explicit AssistantConfirmationRequired(QString dialog)
        : m_dialog(std::move(dialog)), m_what(m_dialog.toUtf8()) {}
    const QString& dialog() const { return m_dialog; }
    static QString errorName() { return QStringLiteral("ConfirmationRequired"); }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_dialog;
    QByteArray m_what;
};

}  // namespace orvu
