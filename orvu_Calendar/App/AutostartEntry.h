#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>
#include <memory>

#include "OrvuDesktop/AutostartFile.h"

class QMessageBox;
class QWidget;

namespace orvu {

class UserDefaults;

// "Run in the background at login": the application's XDG autostart entry
// (an AutostartFile) that starts `orvu --background` when the user logs in,
// so reminders come while no window is open. On: the entry is written
// (whole, atomically); off: it is deleted. The user is asked once, at the first launch that knows the
// choice; the answer is recorded under kAskedKey whatever it was.
// Main thread only.
//
//   AutostartEntry entry;            // $XDG_CONFIG_HOME/autostart/app.quillet.orvu.desktop
//   entry.offerOnce(*defaults, ask); // asks only the first time
class AutostartEntry {
public:
    static constexpr const char* kFileName = "app.quillet.orvu.desktop";
    static constexpr const char* kAskedKey = "orvu.autostart.asked";

    explicit AutostartEntry(QString path = defaultPath());

    static QString defaultPath();
    const QString& path() const { return m_file.path(); }

    // What the entry says: Orvu, started as `orvu --background`.
    static AutostartFile::Entry entry();
    // The entry's text.
    static QByteArray contents();
    bool isEnabled() const;
    // Writes or deletes the entry; false (and a line in the log) when the
    // file system refuses, with nothing half written.
    bool setEnabled(bool enabled);

    // Asks through `ask` (true: run in the background) unless the question
    // was asked before, then records that it was and applies the answer.
    // Returns whether it asked.
    bool offerOnce(UserDefaults& defaults, const std::function<bool()>& ask);
    // The same, answered later through a non-modal question over `parent`.
    void offerOnceWithQuestion(std::shared_ptr<UserDefaults> defaults, QWidget* parent);

    // The question the user sees: "Run in the background at login", Yes/No.
    static QMessageBox* makeQuestion(QWidget* parent);

private:
    AutostartFile m_file;
};

}  // namespace orvu
