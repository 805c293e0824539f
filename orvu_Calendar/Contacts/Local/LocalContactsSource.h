#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <functional>
#include <memory>

class QObject;

namespace orvu {

class LocalContactsProvider;
class UserDefaults;

// Which local address book the user chose, in the settings:
//   "localContactsSource"  "vcardFolder" (with "localContactsFolder", the
//                          folder's path) or "desktop" (Evolution Data
//                          Server's address books); anything else, or
//                          nothing: none.
struct LocalContactsSource {
    static inline const QString kSourceKey = QStringLiteral("localContactsSource");
    static inline const QString kFolderKey = QStringLiteral("localContactsFolder");
    static inline const QString kVCardFolder = QStringLiteral("vcardFolder");
    static inline const QString kDesktop = QStringLiteral("desktop");

    // The provider for the chosen source; NoLocalContacts when none is
    // chosen or the folder is not given. `askUser` puts Orvu's consent question.
    static std::unique_ptr<LocalContactsProvider> make(std::shared_ptr<UserDefaults> settings,
                                                       std::function<QCoro::Task<bool>()> askUser = {},
                                                       QObject* parent = nullptr);
};

}  // namespace orvu
