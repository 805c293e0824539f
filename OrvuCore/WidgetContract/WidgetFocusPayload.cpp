#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"

#include <algorithm>

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

namespace {

FocusReportSummary reportFromJson(const json::Value& object, const char* key, const QString& path) {
    const QString reportPath = json::childPath(path, key);
    FocusReportSummary report = FocusReportSummary::fromJson(json::requiredObject(object, key, path));
    checkWidgetDate(report.start, json::childPath(reportPath, "start"));
    checkWidgetDate(report.end, json::childPath(reportPath, "end"));
    const QString bucketsPath = json::childPath(reportPath, "buckets");
    for (std::size_t index = 0; index < report.buckets.size(); ++index)
        checkWidgetDate(
            report.buckets[index].start,
            json::childPath(json::indexPath(bucketsPath, static_cast<qsizetype>(index)), "start"));
    return report;
}

}  // namespace

void WidgetFocusPayload::Running::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.put("title", title);
    writer.boolean("isBreak", isBreak);
    writer.boolean("isPaused", isPaused);
    writer.put("endsAt", endsAt);
    writer.integer("remainingSeconds", remainingSeconds);
    writer.endObject();
}

WidgetFocusPayload::Running WidgetFocusPayload::Running::fromJson(const json::Value& object,
                                                                  const QString& path) {
    requireWidgetObject(object, path);
    Running running;
    running.title = json::optionalString(object, "title", path);
    running.isBreak = json::requiredBool(object, "isBreak", path);
    running.isPaused = json::requiredBool(object, "isPaused", path);
    running.endsAt = optionalWidgetDate(object, "endsAt", path);
    running.remainingSeconds = std::max<qint64>(json::requiredInteger(object, "remainingSeconds", path), 0);
    return running;
}

void WidgetFocusPayload::NextBlock::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.string("title", title);
    writer.date("start", start);
    writer.date("end", end);
    writer.endObject();
}

WidgetFocusPayload::NextBlock WidgetFocusPayload::NextBlock::fromJson(const json::Value& object,
                                                                      const QString& path) {
    requireWidgetObject(object, path);
    NextBlock block;
    block.title = json::requiredString(object, "title", path);
    block.start = requiredWidgetDate(object, "start", path);
    block.end = requiredWidgetDate(object, "end", path);
    return block;
}

void WidgetFocusPayload::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.date("exportedAt", exportedAt);
    writer.integer("goalSeconds", goalSeconds);
    writer.value("today", today.toJson());
    writer.value("week", week.toJson());
    if (running) {
        writer.key("running");
        running->writeJson(writer);
    }
    if (nextBlock) {
        writer.key("nextBlock");
        nextBlock->writeJson(writer);
    }
    writer.endObject();
}

WidgetFocusPayload WidgetFocusPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetFocusPayload payload;
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    payload.goalSeconds = json::requiredInteger(object, "goalSeconds", path);
    payload.today = reportFromJson(object, "today", path);
    payload.week = reportFromJson(object, "week", path);
    if (const json::Value* running = json::optionalObject(object, "running", path))
        payload.running = Running::fromJson(*running, json::childPath(path, "running"));
    if (const json::Value* block = json::optionalObject(object, "nextBlock", path))
        payload.nextBlock = NextBlock::fromJson(*block, json::childPath(path, "nextBlock"));
    return payload;
}

}  // namespace orvu
