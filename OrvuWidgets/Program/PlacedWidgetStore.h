#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuWidgets/Program/PlacedWidget.h"

namespace orvu {

// The placed widgets, kept in the suite "app.quillet.orvu.widgets" under one
// key, in placing order. The suite itself sets an unreadable file aside (as
// "<file>.corrupt-<time>") and starts from what it could read; a stored list
// of the wrong type, or records this program cannot use, are skipped with a
// line in the log and overwritten only by the user's next change. Every
// change writes the whole list; a change that leaves it as it was writes
// nothing. Main thread only.
class PlacedWidgetStore {
public:
    static constexpr const char* kSuiteName = "app.quillet.orvu.widgets";
    static constexpr const char* kPlacedKey = "placedWidgets";

    explicit PlacedWidgetStore(std::shared_ptr<UserDefaults> defaults);

    const std::vector<PlacedWidget>& widgets() const { return m_widgets; }
    std::optional<PlacedWidget> widget(const QString& id) const;

    // Places a new widget of a kind in a family it is offered in (nullopt
    // otherwise), with the default configuration and no position.
    std::optional<PlacedWidget> add(WidgetKind kind, WidgetFamily family);
    // Replaces the widget of the same id; false when there is none.
    bool update(const PlacedWidget& widget);
    bool remove(const QString& id);

private:
    void save();

    std::shared_ptr<UserDefaults> m_defaults;
    std::vector<PlacedWidget> m_widgets;
};

}  // namespace orvu
