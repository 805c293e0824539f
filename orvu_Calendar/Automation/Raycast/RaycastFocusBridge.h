#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace orvu {

class PomodoroService;
class UserDefaults;

// Mirrors the pomodoro's focus time into the Raycast launcher's focus
// sessions: when a focus phase starts (or another focus block's title takes
// over) it opens raycast://focus/start with the goal and the seconds left;
// when focus stops, pauses or turns into a break it opens
// raycast://focus/complete. Nothing comes back from Raycast.
//
// The pomodoro service calls sync() after every change of its timer state.
// The bridge remembers the state it saw last (`previous`) and sends at most
// one link per call, judged against it; a change of the seconds left alone
// never sends anything. It acts only while "orvu.focus.raycast.enabled" is on
// and a handler for raycast: links is installed, yet `previous` follows every
// call, so turning the mirroring on in a running session sends nothing until
// the session stops or another goal begins.
//
// One instance, owned by the application. Main thread only.
class RaycastFocusBridge {
public:
    static constexpr const char* kEnabledKey = "orvu.focus.raycast.enabled";
    static constexpr const char* kCategoriesKey = "orvu.focus.raycast.categories";
    // The goal of focus time without a focus block.
    static constexpr const char* kDefaultGoal = "Orvu Focus";

    struct Snapshot {
        // The timer runs and is not in a break.
        bool isRunningFocus = false;
        // The focus block's title, or kDefaultGoal.
        QString goal;
        // Whole seconds left in the current phase.
        qint64 remainingSeconds = 0;

        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    struct Command {
        enum class Kind { start, complete };
        Kind kind = Kind::complete;
        QString goal;                // start only
        qint64 durationSeconds = 0;  // start only

        static Command start(QString goal, qint64 durationSeconds);
        static Command complete();
        friend bool operator==(const Command&, const Command&) = default;
    };

    struct Environment {
        // The pomodoro's state now (snapshotOf the application's service).
        std::function<Snapshot()> currentSnapshot;
        // Where the two preferences are read: the standard defaults.
        std::shared_ptr<UserDefaults> defaults;
        // Empty: isRaycastInstalled().
        std::function<bool()> isRaycastInstalled;
        // Hands a link to the desktop without waiting for the outcome; empty:
        // the desktop's handler for the link's scheme.
        std::function<void(const QUrl&)> openLink;
    };

    // Takes the current snapshot as `previous`; sends nothing.
    explicit RaycastFocusBridge(Environment environment);

    // The snapshot of a pomodoro service.
    static Snapshot snapshotOf(const PomodoroService& pomodoro);
    // True when the desktop has an application for raycast: links (read from
    // the XDG association files, nothing run). The focus settings use it to
    // decide whether they offer the Raycast options.
    static bool isRaycastInstalled();

    // What one call sends going from `previous` to `current`; none: nothing.
    static std::optional<Command> command(const Snapshot& previous, const Snapshot& current);
    // The deep link of a command with the categories text (comma separated,
    // blanks around names and empty names dropped); none without a command.
    static std::optional<QUrl> url(const std::optional<Command>& command, const QString& categories);

    // Sets `previous` to the current snapshot again, sending nothing; the
    // launch calls it once the timer has restored its session, so a session
    // that is still running does not start a new Raycast session.
    void prime();
    // Decides and sends (at most one link), then keeps the current snapshot
    // as `previous`.
    void sync();

    const Snapshot& previous() const { return m_previous; }

private:
    Snapshot current() const;

    Environment m_environment;
    Snapshot m_previous;
};

}  // namespace orvu
