#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuDesktop/Bus/BusCallerCheck.h"

namespace orvu {

// Keeps Orvu to one process per user session.
//
// The first process owns the application id as a well-known name on the
// session bus (never queued, never replaced) and exports the standard
// org.freedesktop.Application interface at the object path derived from the id
// ("app.quillet.orvu" -> "/app/quillet/orvu"). A later launch finds the name
// taken, hands its URLs and files to the owner with Open (or Activate when it
// has none) and leaves with `Role::Forwarded`.
//
// The owner accepts calls only from processes of its own user: the bus tells
// the caller's uid and any other is refused with AccessDenied. An Open carries
// at most `kMaxUris` entries of at most `kMaxUriBytes` bytes each, every one a
// valid absolute URL. ActivateAction runs one of the desktop entry's actions
// (`exportedActions()`, which take no parameter); anything else, another
// action name and unknown methods are refused without a signal. Without a
// session bus the process runs alone (`Role::Alone`, with a warning).
//
// Main thread only; signals are emitted on the main thread.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { Primary, Forwarded, Alone };

    static constexpr int kMaxUris = 64;
    static constexpr int kMaxUriBytes = 8 * 1024;

    // Tells the uid of a bus peer by its unique name (BusCallerCheck). Tests
    // replace it to pose as another user.
    using SenderUid = BusCallerCheck::SenderUid;

    // `bus` defaults to the session bus.
    explicit SingleInstance(QString applicationId, std::optional<QDBusConnection> bus = std::nullopt,
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the name, or forwards `uris` (URLs and file URLs of this launch,
    // in order) to the process that holds it, with `platformData` beside the
    // desktop's activation token; with `action` (one of exportedActions(), a
    // launch by the desktop entry's action) that action instead, as the
    // desktop's ActivateAction would. Call once.
    Role start(const QList<QUrl>& uris, const QVariantMap& platformData = {},
               const std::optional<QString>& action = std::nullopt);
    // This process's own launch asked for `action`: emits actionRequested as
    // an ActivateAction from the desktop does. False for any other text.
    bool runAction(const QString& action, const QVariantMap& platformData = {});

    Role role() const { return m_role; }
    // True when this launch reached the running Orvu but it refused the
    // request (another user, or URIs it does not accept).
    bool forwardRefused() const { return m_forwardRefused; }

    // The object path the interface lives at for an application id.
    static QString objectPath(const QString& applicationId);

    // The action ids of the desktop entry's Actions= line, which ActivateAction
    // accepts: today's events, start focus, availability for 30 minutes (the
    // ready-made actions, answered as a notification), and the launcher
    // menu's new event, sync now and settings (the running window's).
    static const QStringList& exportedActions();

    void setSenderUidForTesting(SenderUid senderUid);

Q_SIGNALS:
    // Another launch without URLs, or the desktop's "open the application".
    void activateRequested(const QVariantMap& platformData);
    // Another launch with URLs and files.
    void openRequested(const QList<QUrl>& uris, const QVariantMap& platformData);
    // The desktop's launcher ran one of `exportedActions()`; `parameters` is
    // always empty.
    void actionRequested(const QString& action, const QVariantList& parameters,
                         const QVariantMap& platformData);

private:
    enum class ForwardOutcome { Delivered, Refused, Unreachable };
    ForwardOutcome forward(const QList<QUrl>& uris, QVariantMap platformData,
                           const std::optional<QString>& action);

    QString m_applicationId;
    QDBusConnection m_bus;
    bool m_hasBus = false;
    Role m_role = Role::Alone;
    bool m_objectRegistered = false;
    SenderUid m_senderUid;
    bool m_forwardRefused = false;
    std::unique_ptr<QObject> m_busObject;
};

}  // namespace orvu
