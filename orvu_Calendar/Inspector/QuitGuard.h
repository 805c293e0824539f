#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <vector>

namespace orvu {

// Something on screen that may hold an edit not yet on disk (a live
// inspector). Asked by the QuitGuard before the application quits.
class QuitParticipant {
public:
    virtual ~QuitParticipant() = default;

    // Saves what it holds now and calls `done` once the quit may go on
    // (true) or the user chose to stay (false). When a question must be
    // answered first (an edit held back for it, or raised by this save), the
    // participant shows it and calls `done` after the answer; `done` may run
    // before this returns. `done` is called at most once.
    virtual void prepareToQuit(std::function<void(bool mayQuit)> done) = 0;
    // Saves everything it holds now without asking anything (a quit that
    // cannot wait, such as a termination signal).
    virtual void commitWithoutAsking() = 0;
};

// The one gate every quit of the application passes. A quit that can wait
// (the Quit command of the menu or tray, the last window closing) calls
// requestQuit(): each live participant in turn saves its edits, showing a
// waiting question first; when all agree the quit runs, and when the user
// cancels a question the application stays open. A quit that cannot wait
// (SIGTERM, SIGINT, SIGHUP) calls commitAllWithoutAsking() and goes on.
//
// Participants register with the object whose life they share and leave by
// themselves when it is destroyed (one that goes while it is being asked
// counts as agreeing). Main thread only.
//
//   QuitGuard guard;
//   guard.add(controller, controller);                 // the inspector, while it lives
//   guard.requestQuit([] { QCoreApplication::quit(); });
//   connect(&signals, &UnixSignalQuitter::quitRequested, &guard, &QuitGuard::commitAllWithoutAsking);
class QuitGuard : public QObject {
    Q_OBJECT

public:
    explicit QuitGuard(QObject* parent = nullptr);
    ~QuitGuard() override;

    // `participant` is asked at every quit until remove() or until `lifetime`
    // is destroyed. Adding it again changes nothing.
    void add(QuitParticipant* participant, QObject* lifetime);
    void remove(QuitParticipant* participant);
    bool contains(const QuitParticipant* participant) const;

    // Asks the participants in the order they were added and then runs
    // `quit`, or stops at the first that keeps the application open (then
    // `quitCancelled`). A request made while one is under way replaces its
    // `quit` and does not ask again.
    void requestQuit(std::function<void()> quit);
    bool isQuitPending() const { return m_pending; }

    // Every participant saves now, unasked; the quit is not held up.
    void commitAllWithoutAsking();

Q_SIGNALS:
    // The user chose to keep the application open.
    void quitCancelled();

private:
    struct Entry {
        QuitParticipant* participant;
        QPointer<QObject> lifetime;
    };
    void askNext();
    void prune();

    std::vector<Entry> m_entries;
    std::vector<QuitParticipant*> m_queue;  // still to ask in this quit
    std::function<void()> m_quit;
    bool m_pending = false;
    quint64 m_round = 0;
};

}  // namespace orvu
