/*
 * Decides where a drag over the calendar outline may land and what the drop would do, without
 * touching a widget or a model. A caller turns its groups into Root values and the mime data into
 * a Payload, then hands both to target together with the pointer's Proposal. target branches on
 * the kind of payload and leaves the ordering of accounts to accountMove. The functions share no
 * state, so the group and row numbers must index the same roots list that is passed in. A default
 * Target means that the drop is refused.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDrop.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QMimeData>
#include <algorithm>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineList.h"

namespace orvu::CalendarOutlineDrop {

// Keeps groups and rows in their given order, since target finds them by position.
std::vector<Root> roots(const std::vector<CalendarOutlineGroup>& groups) {
    std::vector<Root> result;
    result.reserve(groups.size());
    for (const auto& group : groups) {
        Root root;
        root.accountID = group.accountID;
        for (const auto& row : group.rows) root.rows.push_back({row.scope, static_cast<bool>(row.dropEvent)});
        result.push_back(std::move(root));
    }
    return result;
}

QByteArray encodeCalendar(const QString& calendarID, const QString& scope) {
    return QJsonDocument(QJsonArray{calendarID, scope}).toJson(QJsonDocument::Compact);
}

std::optional<std::pair<QString, QString>> decodeCalendar(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    const QJsonArray array = document.array();
    // The string types are checked as well as the length, because toString would turn a number
    // into an empty string without an error. ["c1","s1"] decodes, while ["c1"] and ["c1",2] give
    // nullopt.
    if (array.size() != 2 || !array.at(0).isString() || !array.at(1).isString()) return std::nullopt;
    return std::make_pair(array.at(0).toString(), array.at(1).toString());
}

Payload payload(const QMimeData& mime, bool fromOutline) {
    Payload result;
    if (fromOutline && mime.hasFormat(QString::fromLatin1(kAccountMimeType))) {
        result.kind = Payload::Kind::account;
        result.account = QString::fromUtf8(mime.data(QString::fromLatin1(kAccountMimeType)));
        return result;
    }
    if (fromOutline && mime.hasFormat(QString::fromLatin1(kCalendarMimeType))) {
        // Data that does not decode falls through to the text check below; without text the kind
        // stays none.
        if (const auto decoded = decodeCalendar(mime.data(QString::fromLatin1(kCalendarMimeType)))) {
            result.kind = Payload::Kind::calendar;
            result.calendarID = decoded->first;
            result.scope = decoded->second;
            return result;
        }
    }
    // A drag from elsewhere never stands for a calendar or an account, even
    // when it carries the private types.
    if (mime.hasText()) {
        result.kind = Payload::Kind::text;
        result.text = mime.text();
    }
    return result;
}

std::optional<std::optional<QString>> accountMove(const std::vector<Root>& roots, const QString& account,
                                                  int rootIndex) {
    const int count = static_cast<int>(roots.size());
    if (rootIndex < 0) return std::nullopt;
    auto carries = [&](int i) { return roots[i].accountID && *roots[i].accountID == account; };
    if (rootIndex >= 1 && rootIndex < count && carries(rootIndex - 1) && carries(rootIndex))
        return std::nullopt;
    // Looks forward for the first group with an account, because a group without one cannot be
    // named as the place to move before. With A, B, a group without an account, and C, dropping A
    // at 2 skips index 2 and gives "before C".
    for (int i = std::min(rootIndex, count); i < count; ++i) {
        if (!roots[i].accountID) continue;
        if (*roots[i].accountID == account) return std::nullopt;
        return std::optional<QString>(*roots[i].accountID);
    }
    // No account follows, so the last group that has one decides. With A, B, dropping B at 2
    // changes nothing, while A at 2 goes to the end.
    for (int i = count - 1; i >= 0; --i) {
        if (!roots[i].accountID) continue;
        if (*roots[i].accountID == account) return std::nullopt;
        return std::optional<QString>();
    }
    return std::optional<QString>();
}

Target target(const std::vector<Root>& roots, const Payload& payload, const Proposal& proposal) {
    const int count = static_cast<int>(roots.size());
    const bool onGroup = proposal.group >= 0 && proposal.group < count;
    // onGroup is tested first, so roots is never indexed with the number that stands for the space
    // below the last group.
    const bool onRow =
        onGroup && proposal.row >= 0 && proposal.row < static_cast<int>(roots[proposal.group].rows.size());
    Target result;
    switch (payload.kind) {
        case Payload::Kind::none:
            return result;
        case Payload::Kind::account: {
            if (proposal.group < 0) return result;
            // Row and fraction play no part for an account: anywhere over a group counts as that
            // group.
            const int rootIndex = std::min(proposal.group, count);
            const auto move = accountMove(roots, payload.account, rootIndex);
            if (!move) return result;
            result.kind = Target::Kind::moveAccount;
            result.beforeAccount = *move;
            // The line goes before the group moved before, or after the last group.
            result.insertionRoot = count;
            if (*move)
                for (int i = rootIndex; i < count; ++i)
                    if (roots[i].accountID == *move) {
                        result.insertionRoot = i;
                        break;
                    }
            return result;
        }
        case Payload::Kind::calendar: {
            if (!onRow) return result;  // a header, the space below, nothing
            const auto& rows = roots[proposal.group].rows;
            const auto& row = rows[proposal.row];
            if (!row.scope || *row.scope != payload.scope) return result;
            // The lower half of a row means the gap after it. With three rows, row 1 at 0.7 gives
            // insertion 2, so before row 2; row 2 at 0.7 gives 3, which is past the last row and
            // becomes a move to the end.
            const int insertion = proposal.row + (proposal.fraction >= 0.5 ? 1 : 0);
            result.group = proposal.group;
            result.insertionRow = insertion;
            if (insertion >= static_cast<int>(rows.size())) {
                result.kind = Target::Kind::moveCalendarToEnd;
                result.row = static_cast<int>(rows.size()) - 1;
            } else {
                result.kind = Target::Kind::moveCalendarBefore;
                result.row = insertion;
            }
            return result;
        }
        case Payload::Kind::text: {
            if (!onRow) return result;
            // Both limits belong to the middle: 0.2 and 0.8 still hit the row, 0.1 does not.
            const bool middle = proposal.fraction >= kEdgeBand && proposal.fraction <= 1.0 - kEdgeBand;
            if (!middle || !roots[proposal.group].rows[proposal.row].takesEvents) return result;
            result.kind = Target::Kind::dropEvent;
            result.group = proposal.group;
            result.row = proposal.row;
            return result;
        }
    }
    return result;
}

}  // namespace orvu::CalendarOutlineDrop
