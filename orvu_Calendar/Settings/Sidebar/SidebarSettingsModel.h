#pragma once

#include <QtCore/QObject>
#include <memory>

#include "OrvuCore/Preferences/RightSidebarLayout.h"

namespace orvu {

class UserDefaults;

// The right-sidebar layout as the settings pane edits it. It holds no copy:
// every read takes the text stored under "rightSidebar.layout.v1" (the
// default layout when it is missing or unreadable), and every edit reads,
// changes and stores the result at once, writing only when the stored text
// changes. An unreadable text therefore stays as it is until the first edit
// that gives a layout other than the default. The right sidebar follows the
// key by itself; nothing is posted.
//
// `layoutChanged` is emitted whenever the stored text changes, whoever wrote
// it. Main thread only.
class SidebarSettingsModel : public QObject {
    Q_OBJECT
public:
    explicit SidebarSettingsModel(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    RightSidebarLayout layout() const;
    // False while the layout equals the default one (order, visibility and
    // the heights kept in the stored text all count).
    bool canReset() const;

    void setVisible(RightSidebarWidget widget, bool visible);
    void moveUp(RightSidebarWidget widget);
    void moveDown(RightSidebarWidget widget);
    // Stores the default layout: its order, visibility and equal heights.
    void reset();

Q_SIGNALS:
    void layoutChanged();

private:
    void store(const RightSidebarLayout& layout);

    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
