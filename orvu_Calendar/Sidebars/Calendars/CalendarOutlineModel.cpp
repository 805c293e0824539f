/*
 * Keeps the outline's groups and rows as a two-level tree of nodes and serves it to a Qt view.
 * m_nodes owns the nodes by id, while m_roots and each header's children hold plain pointers that
 * give the order; model indexes carry the same pointers. New values come in through update, which
 * compares ids and then either resets the tree or removes, inserts and refreshes rows in place. An
 * edit changes nothing here: setData passes the typed text to the row's function, and a new title
 * shows after the next update. mimeData packs a row or an account header for CalendarOutlineDrop
 * to read back.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QMimeData>
#include <algorithm>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDrop.h"

namespace orvu {

namespace {

// Whether a row or header would be drawn or offered differently: its texts,
// checkbox, tint, and which actions it has (they decide its flags).
bool looksDifferent(const CalendarOutlineRow& a, const CalendarOutlineRow& b) {
    // Functions cannot be compared, so their presence stands in for them; a replaced function
    // still reaches the node in update but repaints nothing. The id is left out because update has
    // paired the rows by id before it compares them.
    return a.title != b.title || a.isOn != b.isOn || a.tint != b.tint || bool(a.rename) != bool(b.rename) ||
           a.calendarID != b.calendarID || a.scope != b.scope || bool(a.menu) != bool(b.menu) ||
           bool(a.dropEvent) != bool(b.dropEvent);
}

bool looksDifferent(const CalendarOutlineGroup& a, const CalendarOutlineGroup& b) {
    // isExpanded is not compared: no role of data reports it, and the view reads it from the group
    // after each update.
    return a.title != b.title || a.accountID != b.accountID || bool(a.addAction) != bool(b.addAction);
}

}  // namespace

CalendarOutlineModel::CalendarOutlineModel(QObject* parent) : QAbstractItemModel(parent) {}

CalendarOutlineModel::~CalendarOutlineModel() = default;

// Hands out the node of an id together with its ownership, or a fresh node if there is none. The
// entry stays in the map with a null pointer, so a second request for the same id gets a new node.
// The caller must put the result under a unique pointer again, or it leaks.
CalendarOutlineModel::Node* CalendarOutlineModel::take(NodeMap& previous, const QString& id) {
    auto found = previous.find(id);
    if (found != previous.end() && found->second) return found->second.release();
    auto* node = new Node;
    node->id = id;
    return node;
}

void CalendarOutlineModel::update(CalendarOutlineList list) {
    std::vector<QString> newRootIDs;
    newRootIDs.reserve(list.groups.size());
    // The prefix keeps a group's key apart from a row with the same id, since both live in one
    // map.
    for (const auto& group : list.groups) newRootIDs.push_back(groupNodeID(group.id));
    std::vector<QString> oldRootIDs;
    oldRootIDs.reserve(m_roots.size());
    for (const Node* root : m_roots) oldRootIDs.push_back(root->id);
    // Order counts: A, B becoming B, A is a changed list and takes the reset path.
    const bool sameGroups = newRootIDs == oldRootIDs;

    // m_list keeps just these two functions. Groups and rows move into the nodes and m_list.groups
    // ends up empty, so code that needs them must ask group and row, not list.
    m_list.onExpansionChange = std::move(list.onExpansionChange);
    m_list.onMoveAccount = std::move(list.onMoveAccount);

    if (!sameGroups) {
        // Nodes that are not taken out of previous are freed when it goes out of scope, after
        // endResetModel has invalidated the persistent indexes.
        NodeMap previous = std::move(m_nodes);
        NodeMap next;
        beginResetModel();
        m_roots.clear();
        for (auto& group : list.groups) {
            Node* node = take(previous, groupNodeID(group.id));
            node->isGroup = true;
            node->children.clear();
            for (auto& row : group.rows) {
                Node* child = take(previous, row.id);
                child->isGroup = false;
                child->parent = node;
                child->children.clear();
                child->row = std::move(row);
                node->children.push_back(child);
                next.insert_or_assign(child->id, std::unique_ptr<Node>(child));
            }
            // The row values were moved out above; clearing drops the emptied shells, so the
            // header's group carries no second, blank set of rows.
            group.rows.clear();
            node->group = std::move(group);
            m_roots.push_back(node);
            next.insert_or_assign(node->id, std::unique_ptr<Node>(node));
        }
        m_nodes = std::move(next);
        m_list.groups.clear();
        endResetModel();
        Q_EMIT groupsReset();
        return;
    }

    // The same groups: a group whose row ids stayed touches neither the node
    // map nor the view's structure. Changed row lists first lose the rows that
    // went (into `pool`, so a row that moved keeps its node), then gain the
    // new ones.
    const std::size_t groupCount = list.groups.size();
    std::vector<std::vector<CalendarOutlineRow>> rows(groupCount);
    std::vector<std::size_t> heads(groupCount, 0);
    NodeMap pool;
    for (std::size_t g = 0; g < groupCount; ++g) {
        rows[g] = std::move(list.groups[g].rows);
        list.groups[g].rows.clear();
        Node* node = m_roots[g];
        auto& old = node->children;
        const auto& wanted = rows[g];
        // head counts the leading rows that stay and tail the trailing ones; the span between is
        // removed and inserted again. Old a b c d and wanted a c b d give head 1 and tail 1: b and
        // c go into the pool, then c and b come back at position 1 with their old nodes.
        std::size_t head = 0;
        while (head < old.size() && head < wanted.size() && old[head]->id == wanted[head].id) ++head;
        std::size_t tail = 0;
        // The bounds leave out the rows that head has counted. For an unchanged a b c, head is 3
        // and tail must stay 0, or removeCount would wrap below zero.
        while (tail < old.size() - head && tail < wanted.size() - head &&
               old[old.size() - 1 - tail]->id == wanted[wanted.size() - 1 - tail].id)
            ++tail;
        heads[g] = head;
        const std::size_t removeCount = old.size() - head - tail;
        if (removeCount == 0) continue;
        // Qt takes the last row as included: head 1 with two rows to remove gives 1 to 2.
        beginRemoveRows(createIndex(static_cast<int>(g), 0, node), static_cast<int>(head),
                        static_cast<int>(head + removeCount) - 1);
        for (std::size_t i = head; i < head + removeCount; ++i) {
            // Moving the owner into the pool keeps the node alive while children still points at
            // it, and afterwards until the insert pass can reuse it. What is left in the pool is
            // freed at the end of update.
            auto owned = m_nodes.find(old[i]->id);
            pool.insert_or_assign(old[i]->id, std::move(owned->second));
            m_nodes.erase(owned);
        }
        old.erase(old.begin() + static_cast<std::ptrdiff_t>(head),
                  old.begin() + static_cast<std::ptrdiff_t>(head + removeCount));
        endRemoveRows();
    }
    // Runs after the removals of every group, so a row that went from one group to another finds
    // its node in the pool. Inserting first would replace its entry in m_nodes and free a node
    // that the old group still lists.
    for (std::size_t g = 0; g < groupCount; ++g) {
        Node* node = m_roots[g];
        auto& old = node->children;
        // After the first pass old holds exactly head plus tail rows, which is never more than the
        // wanted count, so this cannot wrap.
        const std::size_t insertCount = rows[g].size() - old.size();
        if (insertCount == 0) continue;
        const std::size_t head = heads[g];
        beginInsertRows(createIndex(static_cast<int>(g), 0, node), static_cast<int>(head),
                        static_cast<int>(head + insertCount) - 1);
        std::vector<Node*> inserted;
        inserted.reserve(insertCount);
        for (std::size_t i = head; i < head + insertCount; ++i) {
            Node* child = take(pool, rows[g][i].id);
            child->isGroup = false;
            child->parent = node;
            child->children.clear();
            inserted.push_back(child);
            m_nodes.insert_or_assign(child->id, std::unique_ptr<Node>(child));
        }
        old.insert(old.begin() + static_cast<std::ptrdiff_t>(head), inserted.begin(), inserted.end());
        // A fresh node has an empty row until the loop below fills it, so a slot on rowsInserted
        // does not see its title yet.
        endInsertRows();
    }
    // New values everywhere; only what shows differently is announced, so the
    // view repaints just those rows.
    int firstHeader = -1;
    int lastHeader = -1;
    for (std::size_t g = 0; g < groupCount; ++g) {
        Node* node = m_roots[g];
        // The comparison must come before the move, which overwrites the old values.
        if (looksDifferent(node->group, list.groups[g])) {
            if (firstHeader < 0) firstHeader = static_cast<int>(g);
            lastHeader = static_cast<int>(g);
        }
        node->group = std::move(list.groups[g]);
        int first = -1;
        int last = -1;
        for (std::size_t i = 0; i < rows[g].size(); ++i) {
            CalendarOutlineRow& current = node->children[i]->row;
            if (looksDifferent(current, rows[g][i])) {
                // One range is announced for each group: if rows 1 and 4 differ, it runs from 1 to
                // 4 and takes 2 and 3 with it.
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
            }
            current = std::move(rows[g][i]);
        }
        if (first >= 0)
            Q_EMIT dataChanged(createIndex(first, 0, node->children[static_cast<std::size_t>(first)]),
                               createIndex(last, 0, node->children[static_cast<std::size_t>(last)]));
    }
    // Headers need a signal of their own, because one dataChanged range covers items under a
    // single parent.
    if (firstHeader >= 0)
        Q_EMIT dataChanged(createIndex(firstHeader, 0, m_roots[static_cast<std::size_t>(firstHeader)]),
                           createIndex(lastHeader, 0, m_roots[static_cast<std::size_t>(lastHeader)]));
    m_list.groups.clear();
}

CalendarOutlineModel::Node* CalendarOutlineModel::nodeOf(const QModelIndex& index) const {
    // An index of another model, such as a proxy, carries a pointer that is not a Node, and the
    // cast below would read unrelated memory.
    if (!index.isValid() || index.model() != this) return nullptr;
    return static_cast<Node*>(index.internalPointer());
}

// Nodes do not store their position, so it is searched for on each call. An unknown id gives an
// invalid index.
QModelIndex CalendarOutlineModel::indexForNode(const QString& nodeID) const {
    const auto found = m_nodes.find(nodeID);
    if (found == m_nodes.end()) return {};
    Node* node = found->second.get();
    if (node->isGroup) {
        const auto at = std::find(m_roots.begin(), m_roots.end(), node);
        return at == m_roots.end() ? QModelIndex()
                                   : createIndex(static_cast<int>(at - m_roots.begin()), 0, node);
    }
    const auto& siblings = node->parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    return at == siblings.end() ? QModelIndex()
                                : createIndex(static_cast<int>(at - siblings.begin()), 0, node);
}

// The pointer reaches into the node, so it must not be kept over an update, which may free the
// node or replace its values. The rows of the returned group are empty; they are child items
// instead.
const CalendarOutlineGroup* CalendarOutlineModel::group(const QModelIndex& index) const {
    const Node* node = nodeOf(index);
    return node && node->isGroup ? &node->group : nullptr;
}

const CalendarOutlineRow* CalendarOutlineModel::row(const QModelIndex& index) const {
    const Node* node = nodeOf(index);
    return node && !node->isGroup ? &node->row : nullptr;
}

bool CalendarOutlineModel::isGroup(const QModelIndex& index) const {
    const Node* node = nodeOf(index);
    return node && node->isGroup;
}

QModelIndex CalendarOutlineModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    if (!parent.isValid()) {
        if (row >= static_cast<int>(m_roots.size())) return {};
        return createIndex(row, 0, m_roots[static_cast<std::size_t>(row)]);
    }
    const Node* node = nodeOf(parent);
    // Rows have no children, so a row as parent gives an invalid index, just like a position out
    // of range.
    if (!node || !node->isGroup || row >= static_cast<int>(node->children.size())) return {};
    return createIndex(row, 0, node->children[static_cast<std::size_t>(row)]);
}

QModelIndex CalendarOutlineModel::parent(const QModelIndex& child) const {
    const Node* node = nodeOf(child);
    // Headers are top-level items, and Qt expects an invalid parent for them.
    if (!node || node->isGroup || !node->parent) return {};
    const auto at = std::find(m_roots.begin(), m_roots.end(), node->parent);
    if (at == m_roots.end()) return {};
    return createIndex(static_cast<int>(at - m_roots.begin()), 0, node->parent);
}

int CalendarOutlineModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(m_roots.size());
    if (parent.column() != 0) return 0;
    const Node* node = nodeOf(parent);
    return node && node->isGroup ? static_cast<int>(node->children.size()) : 0;
}

int CalendarOutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

QString CalendarOutlineModel::newCalendarText() {
    return QCoreApplication::translate("CalendarOutline", "New Calendar");
}

QVariant CalendarOutlineModel::data(const QModelIndex& index, int role) const {
    const Node* node = nodeOf(index);
    if (!node) return {};
    switch (role) {
        case Qt::DisplayRole:
            // Upper-cased by the default locale for display, while the edit and accessible roles
            // give the title as it was set: Work shows as WORK.
            return node->isGroup ? QLocale().toUpper(node->group.title) : node->row.title;
        case Qt::EditRole:
            return node->isGroup ? node->group.title : node->row.title;
        case Qt::ToolTipRole:
            return {};
        case Qt::AccessibleTextRole:
            return node->isGroup ? node->group.title : node->row.title;
        case Qt::AccessibleDescriptionRole:
            // What the row's controls do: the check of a calendar row shows and
            // hides it; a header's add button makes a calendar in its account.
            if (node->isGroup) return node->group.addAction ? newCalendarText() : QVariant();
            return QCoreApplication::translate("CalendarOutline", "Toggle visibility");
        case Qt::CheckStateRole:
            if (node->isGroup) return {};
            return node->row.isOn ? Qt::Checked : Qt::Unchecked;
        case NodeIDRole:
            return node->id;
        case IsGroupRole:
            return node->isGroup;
        case TintRole:
            return !node->isGroup && node->row.tint ? QVariant(*node->row.tint) : QVariant();
        case HasAddActionRole:
            return node->isGroup && static_cast<bool>(node->group.addAction);
        default:
            return {};
    }
}

bool CalendarOutlineModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Node* node = nodeOf(index);
    if (role != Qt::EditRole || !node || node->isGroup || !node->row.rename) return false;
    // The owner decides what the text means and hands back a new list.
    const auto rename = node->row.rename;
    // rename is a local copy because the call may lead to an update that replaces node->row while
    // the function still runs. For the same reason node must not be used after it. No dataChanged
    // is sent here, as the stored title has not changed.
    rename(value.toString());
    return true;
}

Qt::ItemFlags CalendarOutlineModel::flags(const QModelIndex& index) const {
    const Node* node = nodeOf(index);
    // The invalid index stands for the empty space below the last group. It takes drops so that an
    // account can be dragged to the end.
    if (!node) return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    if (node->isGroup) {
        if (node->group.accountID && m_list.onMoveAccount) flags |= Qt::ItemIsDragEnabled;
        return flags;
    }
    // Headers have returned without this flag, so the selection rests on rows.
    flags |= Qt::ItemIsSelectable;
    if (node->row.rename) flags |= Qt::ItemIsEditable;
    // Both values are needed, since the drag data is made of the pair.
    if (node->row.calendarID && node->row.scope) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList CalendarOutlineModel::mimeTypes() const {
    return {QString::fromLatin1(CalendarOutlineDrop::kCalendarMimeType),
            QString::fromLatin1(CalendarOutlineDrop::kAccountMimeType), QStringLiteral("text/plain")};
}

QMimeData* CalendarOutlineModel::mimeData(const QModelIndexList& indexes) const {
    // The caller owns the returned data; null means that there is nothing to drag.
    if (indexes.size() != 1) return nullptr;
    const Node* node = nodeOf(indexes.front());
    if (!node) return nullptr;
    if (node->isGroup) {
        // Repeats the conditions from flags, because the view's startDrag comes straight here
        // without reading them.
        if (!node->group.accountID || !m_list.onMoveAccount) return nullptr;
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(CalendarOutlineDrop::kAccountMimeType),
                      node->group.accountID->toUtf8());
        return mime;
    }
    if (!node->row.calendarID || !node->row.scope) return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(CalendarOutlineDrop::kCalendarMimeType),
                  CalendarOutlineDrop::encodeCalendar(*node->row.calendarID, *node->row.scope));
    return mime;
}

}  // namespace orvu
