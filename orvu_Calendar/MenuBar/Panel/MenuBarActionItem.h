#pragma once

#include <QtCore/QString>
#include <QtGui/QKeySequence>
#include <functional>

#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {

// One of the panel's fixed commands: a plain row with its title and, at the
// trailing edge, its key (Ctrl+0, Ctrl+, or Ctrl+Q, which also work while
// the panel has the keyboard). Makes its own row view. Main thread only.
class MenuBarActionItem : public MenuBarRowItem {
    Q_OBJECT
public:
    static constexpr int kHeight = 22;

    MenuBarActionItem(const QString& title, const QKeySequence& key, std::function<void()> handler,
                      QObject* parent = nullptr);

    const QString& title() const { return m_title; }
    const QKeySequence& key() const { return m_key; }
    // A title that follows what the command does now ("Syncing…").
    void setTitle(const QString& title);
    // A disabled row is drawn dimmed and chooses nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const;

private:
    QString m_title;
    QKeySequence m_key;
};

}  // namespace orvu
