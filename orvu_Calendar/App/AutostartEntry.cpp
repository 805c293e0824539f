/*
 * Builds the login entry that starts `orvu --background` and asks the user once whether to have
 * it. The static entry() is the single description behind both the file the constructor sets up
 * and the text contents() returns. The question box defers its answer to offerOnce(), which alone
 * records that the user was asked and then writes or deletes the entry.
 */
#include "orvu_Calendar/App/AutostartEntry.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

QString localized(const char* text) {
    return QCoreApplication::translate("AutostartEntry", text);
}

}  // namespace

AutostartEntry::AutostartEntry(QString path) : m_file(entry(), std::move(path)) {}

QString AutostartEntry::defaultPath() {
    return AutostartFile::defaultPath(QLatin1String(kFileName));
}

AutostartFile::Entry AutostartEntry::entry() {
    AutostartFile::Entry entry;
    entry.fileName = QLatin1String(kFileName);
    entry.name = QStringLiteral("Orvu");
    entry.comment = QStringLiteral("Delivers event reminders while no window is open");
    entry.command = QStringLiteral("orvu --background");
    entry.icon = QStringLiteral("app.quillet.orvu");
    return entry;
}

QByteArray AutostartEntry::contents() {
    // Empty when AutostartFile yields no text for the entry.
    return AutostartFile::contents(entry()).value_or(QByteArray());
}

bool AutostartEntry::isEnabled() const {
    return m_file.isEnabled();
}

bool AutostartEntry::setEnabled(bool enabled) {
    return m_file.setEnabled(enabled);
}

bool AutostartEntry::offerOnce(UserDefaults& defaults, const std::function<bool()>& ask) {
    const QString key = QString::fromLatin1(kAskedKey);
    if (defaults.boolean(key).value_or(false)) return false;
    // Recorded before `ask` runs, so a nested call made while it waits returns false instead of
    // asking again.
    defaults.set(key, true);
    setEnabled(ask());
    return true;
}

void AutostartEntry::offerOnceWithQuestion(std::shared_ptr<UserDefaults> defaults, QWidget* parent) {
    const QString key = QString::fromLatin1(kAskedKey);
    if (defaults->boolean(key).value_or(false)) return;
    QMessageBox* question = makeQuestion(parent);
    const QString path = m_file.path();
    // Captures the path, not `this`, so this object may go before the answer comes; the shared
    // pointer keeps the defaults alive. Until then nothing is recorded, so an unanswered question
    // comes up again at a later call.
    QObject::connect(question, &QMessageBox::finished, question, [question, defaults, path](int) {
        // Escape counts as No, the box's only reject choice.
        const bool background = question->clickedButton() == question->button(QMessageBox::Yes);
        AutostartEntry(path).offerOnce(*defaults, [background] { return background; });
        question->deleteLater();
    });
    question->open();
}

QMessageBox* AutostartEntry::makeQuestion(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("autostartQuestion"));
    box->setWindowTitle(localized("Run in the background at login"));
    box->setIcon(QMessageBox::Question);
    box->setText(localized("Run in the background at login?"));
    box->setInformativeText(
        localized("Orvu can start without a window when you log in, so event reminders arrive even "
                  "while it is closed."));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    return box;
}

}  // namespace orvu
