#pragma once

#include <QtCore/QObject>
#include <optional>

namespace orvu {

// Whether the application is in the foreground, for work that waits while
// it is not (the invitation count and list). By default it follows
// QGuiApplication::applicationState; setActive() takes over from then on
// (tests, and windows that know better). `becameActive` fires on each change
// to active. Main thread only.
class ApplicationActivity : public QObject {
    Q_OBJECT
public:
    explicit ApplicationActivity(QObject* parent = nullptr);

    bool isActive() const;
    void setActive(bool active);

Q_SIGNALS:
    void becameActive();

private:
    std::optional<bool> m_override;
};

}  // namespace orvu
