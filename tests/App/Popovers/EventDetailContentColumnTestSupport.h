#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtWidgets/QLabel>
#include <memory>
#include <vector>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Popovers/EventDetailContentColumn.h"

namespace orvu::test {

// A stored event on a real store in a temporary directory, and the column
// that shows it at the card's width, offscreen. Links the column hands on are
// recorded, never opened. Times read in UTC, texts in British English.
class ContentColumnFixture {
public:
    ContentColumnFixture() {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    ~ContentColumnFixture() {
        m_column.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // Wednesday 10 March 2027, 10:00 to 11:00 UTC, unless changed.
    std::shared_ptr<Event> makeEvent(const QString& id = QStringLiteral("evt-1"),
                                     Date start = at("2027-03-10T10:00:00Z"),
                                     Date end = at("2027-03-10T11:00:00Z")) {
        auto event = std::make_shared<Event>(
            eventInit(id, QStringLiteral("cal-1"), QStringLiteral("Sync"), start, end));
        context->insert(event);
        context->save();
        return event;
    }

    EventDetailContentInputs inputsFor(std::shared_ptr<Event> event) {
        EventDetailContentInputs inputs;
        inputs.event = std::move(event);
        inputs.openLink = [this](const QUrl& url) { opened.push_back(url); };
        return inputs;
    }

    EventDetailContentColumn& show(EventDetailContentInputs inputs, int width = 288) {
        m_column = std::make_unique<EventDetailContentColumn>(std::move(inputs));
        m_column->setFixedWidth(width);
        m_column->show();
        settle();
        return *m_column;
    }
    EventDetailContentColumn& show(std::shared_ptr<Event> event) { return show(inputsFor(std::move(event))); }

    // Until the column's rebuilt rows are laid out: the rows it dropped are
    // deleted and the column takes its size again in each round, until a
    // round finds nothing more to do.
    void settle() {
        ASSERT_TRUE(test::settleEvents([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (m_column) m_column->adjustSize();
        }));
    }

    EventDetailContentColumn& column() { return *m_column; }

    // The named row, or null when the column does not show it.
    QWidget* row(const char* name) const {
        return m_column ? m_column->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    }
    // The texts of the labels named `name` under `parent`, in layout order.
    static QStringList texts(const QWidget* parent, const char* name) {
        QStringList out;
        if (!parent) return out;
        for (const QLabel* label : parent->findChildren<QLabel*>(QString::fromLatin1(name)))
            if (!label->isHidden()) out.append(label->text());
        return out;
    }

    RenderStore store;
    std::unique_ptr<ModelContext> context = store.container->makeContext();
    std::vector<QUrl> opened;

private:
    std::unique_ptr<EventDetailContentColumn> m_column;
};

}  // namespace orvu::test
