#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

namespace orvu {

// The organizer's copy of an event refused a guest's change (HTTP 403 or
// 404): only the organizer can edit the event.
class OrganizerCopyRejection : public std::exception {
public:
    explicit OrganizerCopyRejection(int statusCode);

    int statusCode() const { return m_statusCode; }
    // "The organizer's calendar didn't accept the change (<status>). Only the
    // organizer can edit this event."
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_statusCode;
    QByteArray m_what;
};

}  // namespace orvu
