#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>

#include "orvu_Calendar/Sidebars/SignInWaitingDialog.h"

class QWidget;

namespace orvu {

class AuthenticationService;
class SyncManager;

// The calendar list's connect action: runs the Google sign-in in the browser
// while a window-modal "Waiting for sign-in…" dialog offers Cancel, and on
// success starts the first sync of the new account (the sync loop with a
// first cycle at once, or one more cycle when the loop already runs).
//
// One sign-in at a time: a second click while one runs raises its dialog.
// Cancel (or closing the dialog) cancels the browser sign-in; nothing is
// stored. A sign-in that fails for another reason closes the dialog and
// says why in a window-modal warning, in the words of
// signInFailureExplanation() (the details go to the log); a cancelled one
// says nothing. Main thread only; the flow cancels a running
// sign-in when it is destroyed, and a sign-in that ends after that touches
// nothing of it.
class AccountConnectFlow : public QObject {
    Q_OBJECT
public:
    enum class Outcome { connected, canceled, failed };

    struct Dependencies {
        std::shared_ptr<AuthenticationService> authentication;
        SyncManager* syncManager = nullptr;
        // The window the dialogs are modal to (absent: none).
        std::function<QWidget*()> window;
    };

    static constexpr const char* kFailureTitle =
        QT_TRANSLATE_NOOP("Sidebars", "Could Not Connect Google Calendar");

    explicit AccountConnectFlow(Dependencies dependencies, QObject* parent = nullptr);
    ~AccountConnectFlow() override;

    void connectAccount();
    void cancel();
    bool isRunning() const { return m_running; }
    SignInWaitingDialog* waitingDialog() const { return m_dialog; }

Q_SIGNALS:
    // Once per sign-in, after the dialog closed; `message` is the failure's
    // text (empty unless failed).
    void finished(AccountConnectFlow::Outcome outcome, const QString& message);

private:
    static QCoro::Task<void> run(QPointer<AccountConnectFlow> self,
                                 std::shared_ptr<AuthenticationService> authentication);
    void finish(Outcome outcome, const QString& message);
    void startFirstSync();

    Dependencies m_dependencies;
    bool m_running = false;
    QPointer<SignInWaitingDialog> m_dialog;
};

}  // namespace orvu
