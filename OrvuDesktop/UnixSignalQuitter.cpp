/*
 * Carries a Unix signal out of its handler into the Qt event loop as one byte through a socket
 * pair. The constructor opens the pair, publishes the write end and then installs the handlers;
 * the notifier on the read end calls readSignal, which announces the signal and asks for the quit.
 * The descriptors are globals because a plain signal handler gets no object pointer.
 */
#include "OrvuDesktop/UnixSignalQuitter.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <cerrno>
#include <csignal>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

// The write end the handler uses; -1 while no quitter is installed.
volatile sig_atomic_t g_writeFd = -1;
int g_fds[2] = {-1, -1};

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

const QLoggingCategory& lcSignals() {
    return log::category("AppLifecycle");
}

void onSignal(int signalNumber) {
    // The interrupted code may be about to read errno, which write can overwrite.
    const int savedErrno = errno;
    const int fd = g_writeFd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

struct UnixSignalQuitter::SavedHandler {
    int signalNumber;
    struct sigaction previous;
};

UnixSignalQuitter::UnixSignalQuitter(QObject* parent) : QObject(parent) {
    if (g_writeFd >= 0) {
        qCWarning(lcSignals()) << "Quit signals are already handled in this process";
        return;
    }
    // Non-blocking at both ends: the handler cannot hang on a full buffer, and the loop in
    // readSignal ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0) {
        qCWarning(lcSignals()) << "Could not set up quit signals:" << strerror(errno);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_fds[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UnixSignalQuitter::readSignal);
    g_writeFd = g_fds[0];

    for (const int signalNumber : kSignals) {
        struct sigaction action {};
        action.sa_handler = &onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        auto saved = std::make_unique<SavedHandler>();
        saved->signalNumber = signalNumber;
        if (::sigaction(signalNumber, &action, &saved->previous) != 0) {
            qCWarning(lcSignals()) << "Could not handle signal" << signalNumber << ":" << strerror(errno);
            continue;
        }
        m_saved.push_back(std::move(saved));
    }
    m_installed = m_saved.size() == std::size(kSignals);
}

UnixSignalQuitter::~UnixSignalQuitter() {
    for (const auto& saved : m_saved) ::sigaction(saved->signalNumber, &saved->previous, nullptr);
    // Without a notifier this instance never took the globals; clearing them would cut off the one
    // that did.
    if (!m_notifier) return;
    g_writeFd = -1;
    m_notifier.reset();
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void UnixSignalQuitter::readSignal() {
    unsigned char byte = 0;
    bool any = false;
    int last = 0;
    // Drains all that is queued: SIGTERM (15) and then SIGINT (2) before this runs give one quit,
    // reported as 2.
    while (::read(g_fds[1], &byte, 1) == 1) {
        any = true;
        last = byte;
    }
    if (!any) return;
    qCInfo(lcSignals()) << "Quitting on signal" << last;
    Q_EMIT quitRequested(last);
    QCoreApplication::quit();
}

}  // namespace orvu
