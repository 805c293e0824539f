#pragma once

#include <QtCore/QAbstractItemModel>
#include <memory>
#include <unordered_map>
#include <vector>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineList.h"

namespace orvu {

// The item model of the calendar outline: one top-level item per group, its
// rows under it. Items are reused by id across updates: the same ids emit only
// dataChanged; a changed row list of one group inserts and removes rows of
// that group only; a changed list of groups resets the model (the view puts
// selection, expansion and scroll back). Main thread only.
class CalendarOutlineModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        NodeIDRole = Qt::UserRole + 1,  // "group:<id>" on headers, the row id on rows
        IsGroupRole,
        TintRole,          // QColor, invalid for the accent colour
        HasAddActionRole,  // headers with a "+"
    };

    explicit CalendarOutlineModel(QObject* parent = nullptr);
    ~CalendarOutlineModel() override;

    void update(CalendarOutlineList list);
    const CalendarOutlineList& list() const { return m_list; }

    static QString groupNodeID(const QString& groupID) { return QStringLiteral("group:") + groupID; }
    QModelIndex indexForNode(const QString& nodeID) const;
    // The group or row behind an index; null for another kind of index.
    const CalendarOutlineGroup* group(const QModelIndex& index) const;
    const CalendarOutlineRow* row(const QModelIndex& index) const;
    bool isGroup(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Accessible text: the title; accessible description: "Toggle visibility"
    // on a calendar row, "New Calendar" on a header with an add action.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The add button's tool tip and accessible description.
    static QString newCalendarText();
    // Edit role: hands the typed text to the row's rename, unchanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // One calendar row ("app.orvu.sidebar-calendar") or one account header
    // ("app.orvu.sidebar-account"); nothing for anything else.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }

Q_SIGNALS:
    // After an update that reset the model.
    void groupsReset();

private:
    struct Node {
        QString id;
        bool isGroup = false;
        CalendarOutlineGroup group;
        CalendarOutlineRow row;
        Node* parent = nullptr;
        std::vector<Node*> children;
    };
    using NodeMap = std::unordered_map<QString, std::unique_ptr<Node>>;
    Node* nodeOf(const QModelIndex& index) const;
    Node* take(NodeMap& previous, const QString& id);

    CalendarOutlineList m_list;
    std::vector<Node*> m_roots;
    NodeMap m_nodes;
};

}  // namespace orvu
