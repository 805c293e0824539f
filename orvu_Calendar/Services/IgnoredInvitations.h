#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

namespace orvu {

class UserDefaults;

// The invitations the user chose to ignore: their keys (the series id, else
// the event id) under "ignoredInvitationIDs", an array of texts written whole
// by the invitations list and read by it, the toolbar's count and the
// invitation reminders. A missing or malformed value reads as none.
class IgnoredInvitations {
public:
    static constexpr const char* kStorageKey = "ignoredInvitationIDs";

    static QSet<QString> read(const UserDefaults& defaults);
    // Sorted, so the stored text does not change with the set's order.
    static void write(UserDefaults& defaults, const QSet<QString>& keys);
};

}  // namespace orvu
