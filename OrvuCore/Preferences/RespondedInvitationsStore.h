#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu {

class UserDefaults;

// The invitations the user answered in this application: event ids and the
// series ids of series answered as a whole (an answer to one occurrence
// records that occurrence alone, never its series), kept under "respondedInvitationIDs"
// (an array of texts) in the defaults it is given. The invitations list,
// the toolbar's count and the invitation reminders leave them out, before
// any sync brings the answer back from Google. Nothing removes an id.
//
// Reads the stored array once, when made; text that is not an array of
// texts starts an empty set. Every mark writes the whole set at once, so it
// survives a restart. Main thread only.
class RespondedInvitationsStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kStorageKey = "respondedInvitationIDs";

    explicit RespondedInvitationsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    // The one store of the process, over the standard defaults as they are
    // now; made on first use, and made again once the standard defaults are
    // replaced (UserDefaults::setStandardForTesting).
    static std::shared_ptr<RespondedInvitationsStore> shared();
    // The one store over `defaults` while any holder keeps it (shared() for
    // the standard defaults), so the count and the list of one window see
    // one set.
    static std::shared_ptr<RespondedInvitationsStore> over(const std::shared_ptr<UserDefaults>& defaults);

    const QSet<QString>& ids() const { return m_ids; }
    bool contains(const QString& id) const { return m_ids.contains(id); }

    // Inserts `id` and, when given and not empty, `alternateID`, then stores the set.
    void markResponded(const QString& id, const std::optional<QString>& alternateID = std::nullopt);
    // The same for many pairs, storing the set once (also for none).
    void markAllResponded(const std::vector<std::pair<QString, std::optional<QString>>>& pairs);

Q_SIGNALS:
    // The set changed (an insertion that added nothing is silent).
    void idsChanged();

private:
    bool insert(const QString& id, const std::optional<QString>& alternateID);
    void store();

    std::shared_ptr<UserDefaults> m_defaults;
    QSet<QString> m_ids;
};

}  // namespace orvu
