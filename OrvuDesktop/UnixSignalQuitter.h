#pragma once

#include <QtCore/QObject>
#include <QtCore/QSocketNotifier>
#include <memory>
#include <vector>

namespace orvu {

// Turns SIGTERM, SIGINT and SIGHUP into a normal quit of the Qt event loop, so
// a logout, Ctrl+C or `kill` runs the same shutdown as the Quit command
// (aboutToQuit handlers restore settings and close the store).
//
// The signal handler only writes one byte to a socket pair (async-signal
// safe); the read end wakes the main thread, which emits `quitRequested` and
// then asks the application to quit. One instance per process, made on the
// main thread after the QCoreApplication; its destructor puts the previous
// handlers back.
class UnixSignalQuitter : public QObject {
    Q_OBJECT

public:
    explicit UnixSignalQuitter(QObject* parent = nullptr);
    ~UnixSignalQuitter() override;

    UnixSignalQuitter(const UnixSignalQuitter&) = delete;
    UnixSignalQuitter& operator=(const UnixSignalQuitter&) = delete;

    // False when the socket pair or a handler could not be set up (then the
    // signals keep their previous behaviour).
    bool isInstalled() const { return m_installed; }

Q_SIGNALS:
    // The number of the signal that arrived, before the quit is asked for.
    void quitRequested(int signalNumber);

private:
    void readSignal();

    bool m_installed = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct SavedHandler;
    std::vector<std::unique_ptr<SavedHandler>> m_saved;
};

}  // namespace orvu
