#include "orvu_Calendar/Focus/FocusBlockService.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu {

FocusBlockService::FocusBlockService(Sources sources, Environment environment)
    : m_sources(sources),
      m_demo{environment.clock, sources.center, environment.newUuid, environment.timeZoneID},
      m_environment(std::move(environment)) {
    if (!m_environment.clock && m_sources.repository) m_environment.clock = m_sources.repository->clock();
    if (!m_environment.clock) m_environment.clock = makeSystemClock();
    if (!m_environment.newUuid) m_environment.newUuid = [] { return text::newUuidString(); };
    if (!m_environment.timeZoneID) m_environment.timeZoneID = [] { return TimeZone::current().identifier(); };
}

std::optional<FocusBlockService::Block> FocusBlockService::createBlock(
    const FocusBlockSlot& slot, const std::optional<FocusBlockTask>& task,
    const std::shared_ptr<Calendar>& calendar, const FocusBlockSettings& settings) {
    // A slot ending before its start has a negative length and is refused here too.
    if (!FocusBlockEvent::canHold(calendar, slot.start, slot.end)) return std::nullopt;

    const QString title = task && !task->title.isEmpty() ? task->title : slot.title.value_or(QString());
    CalendarRepository* repository = m_sources.route.eventRepository(m_sources.repository);
    if (!repository) {
        auto writes = demo();
        if (!writes) return std::nullopt;
        auto made = writes->createFocusBlocks(title, {}, {{slot.start, slot.end}}, calendar,
                                              focusTimeOn(*calendar), settings);
        if (made.empty()) return std::nullopt;
        return Block{std::move(made.front()), std::nullopt, focusTimeOn(*calendar) && calendar->isPrimary()};
    }
    std::optional<FocusBlockLinkDraft> link;
    if (task) {
        FocusBlockLinkDraft draft(task->googleID, task->listGoogleID);
        if (draft.taskGoogleID()) link = std::move(draft);
    }
    const bool usesFocusTime = focusTimeOn(*calendar) && calendar->isPrimary();
    const QString id = QString::fromLatin1(Event::kTemporaryIDPrefix) + m_environment.newUuid().toUpper();
    auto event = FocusBlockEvent::make(id, calendar, slot.start, slot.end, title, usesFocusTime, settings,
                                       m_environment.timeZoneID(), m_environment.clock->now());

    std::optional<CalendarRepository::CreateTaskLink> taskLink;
    if (link) taskLink = CalendarRepository::CreateTaskLink{*link->taskGoogleID(), link->taskListGoogleID()};
    repository->createEvent(event, std::move(taskLink));
    return Block{std::move(event), std::move(link), usesFocusTime};
}

std::vector<FocusBlockService::Block> FocusBlockService::scheduleBlocks(
    const std::vector<FocusTimeRange>& ranges, const Titles& titles, const QString& defaultTitle,
    const std::shared_ptr<Calendar>& calendar, const FocusBlockSettings& settings) {
    CalendarRepository* repository = m_sources.route.eventRepository(m_sources.repository);
    if (!repository) {
        auto writes = demo();
        if (!writes || !calendar) return {};
        DemoLocalWrites::Titles demoTitles;
        std::vector<DemoLocalWrites::Range> slots;
        for (const FocusTimeRange& range : ranges) slots.emplace_back(range.lower, range.upper);
        for (const auto& [range, title] : titles) demoTitles.push_back({{range.lower, range.upper}, title});
        const bool focusTime = focusTimeOn(*calendar);
        std::vector<Block> blocks;
        for (auto& event :
             writes->createFocusBlocks(defaultTitle, demoTitles, slots, calendar, focusTime, settings))
            blocks.push_back({std::move(event), std::nullopt, focusTime && calendar->isPrimary()});
        return blocks;
    }
    UndoManager& undo = repository->undoManager();
    undo.beginGrouping();
    std::vector<Block> blocks;
    for (const FocusTimeRange& range : ranges) {
        FocusBlockSlot slot{range.lower, range.upper, defaultTitle};
        for (const auto& [titled, title] : titles)
            if (titled == range) {
                slot.title = title;
                break;
            }
        if (auto block = createBlock(slot, std::nullopt, calendar, settings))
            blocks.push_back(std::move(*block));
    }
    if (blocks.size() > 1)
        undo.setActionName(localized("FocusBlocks", QStringLiteral("Schedule Focus Blocks")));
    undo.endGrouping();
    return blocks;
}

bool FocusBlockService::focusTimeOn(const Calendar& calendar) const {
    return m_environment.isWorkspace && m_environment.isWorkspace(calendar.accountEmail());
}

std::optional<DemoLocalWrites> FocusBlockService::demo() const {
    if (!m_sources.route.isDemo() || !m_sources.context) return std::nullopt;
    return DemoLocalWrites(*m_sources.context, m_demo);
}

}  // namespace orvu
