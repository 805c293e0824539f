#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

namespace orvu {

// Why an intent gave no answer. `name` is the failure's UpperCamelCase name
// (the bus reports it as "app.quillet.orvu.Error.<name>", orvu-cli prints it)
// and `message` the sentence for the user. `parameter`, when not empty, names
// the parameter whose value the user should give again ("title").
class IntentFailure : public std::exception {
public:
    IntentFailure(QString name, QString message, QString parameter = {})
        : m_name(std::move(name)),
          m_message(std::move(message)),
          m_parameter(std::move(parameter)),
          m_what(m_message.toUtf8()) {}

    const QString& name() const { return m_name; }
    const QString& message() const { return m_message; }
    const QString& parameter() const { return m_parameter; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_name;
    QString m_message;
    QString m_parameter;
    QByteArray m_what;
};

}  // namespace orvu
