#include "orvu_Calendar/App/AutostartEntry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QMessageBox>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& lcAutostart() {
    return log::category("Notifications");
}

QString localized(const char* text) {
    return QCoreApplication::translate("AutostartEntry", text);
}

}  // namespace

AutostartEntry::AutostartEntry(QString path) : m_path(std::move(path)) {}

QString AutostartEntry::defaultPath() {
    return QDir(XdgPaths::configHome()).filePath(QStringLiteral("autostart/") + QLatin1String(kFileName));
}

QByteArray AutostartEntry::contents() {
    return QByteArrayLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Orvu\n"
        "Comment=Delivers event reminders while no window is open\n"
        "Exec=orvu --background\n"
        "Icon=app.quillet.orvu\n"
        "Terminal=false\n"
        "NoDisplay=true\n"
        "X-GNOME-Autostart-enabled=true\n");
}

bool AutostartEntry::isEnabled() const {
    return QFileInfo(m_path).isFile();
}

bool AutostartEntry::setEnabled(bool enabled) {
    if (!enabled) {
        if (!QFileInfo::exists(m_path) || QFile::remove(m_path)) return true;
        qCWarning(lcAutostart()) << "The autostart entry could not be removed";
        return false;
    }
    if (!XdgPaths::ensureDirectory(QFileInfo(m_path).absolutePath())) {
        qCWarning(lcAutostart()) << "The autostart folder could not be made";
        return false;
    }
    try {
        AtomicFile::write(m_path, contents(), 0644);
    } catch (const AtomicFileError& error) {
        qCWarning(lcAutostart()) << "The autostart entry could not be written:" << error.what();
        return false;
    }
    return true;
}

bool AutostartEntry::offerOnce(UserDefaults& defaults, const std::function<bool()>& ask) {
    const QString key = QString::fromLatin1(kAskedKey);
    if (defaults.boolean(key).value_or(false)) return false;
    defaults.set(key, true);
    setEnabled(ask());
    return true;
}

void AutostartEntry::offerOnceWithQuestion(std::shared_ptr<UserDefaults> defaults, QWidget* parent) {
    const QString key = QString::fromLatin1(kAskedKey);
    if (defaults->boolean(key).value_or(false)) return;
    QMessageBox* question = makeQuestion(parent);
    const QString path = m_path;
    QObject::connect(question, &QMessageBox::finished, question, [question, defaults, path](int) {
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
