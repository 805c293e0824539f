#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

namespace orvu {

class MenuBarRowView;

// One choosable entry of the tray panel: its row view and what choosing it
// does. Chosen with the keyboard (Return on the highlighted row) it runs the
// handler at once (fire); chosen with the mouse or by accessibility
// (activate) it closes the panel first and runs the handler on a later turn
// of the event loop, after the click has been handled. The row view is
// owned by the panel's layout; the item and the view outlive each other
// safely. Main thread only.
class MenuBarRowItem : public QObject {
    Q_OBJECT
public:
    MenuBarRowItem(MenuBarRowView* rowView, std::function<void()> handler, QObject* parent = nullptr);
    ~MenuBarRowItem() override;

    MenuBarRowView* rowView() const { return m_rowView; }
    const std::function<void()>& handler() const { return m_handler; }

    void fire();
    void activate();

    // How the panel closes (absent: the row's window closes).
    void setCloser(std::function<void()> closer) { m_closer = std::move(closer); }
    // Closes the panel that shows the row.
    void closePanel() const;

private:
    QPointer<MenuBarRowView> m_rowView;
    std::function<void()> m_handler;
    std::function<void()> m_closer;
};

}  // namespace orvu
