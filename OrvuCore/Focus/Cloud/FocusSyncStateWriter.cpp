/*
 * Posts each state save to a queue as a job that owns its state and path, so the caller's
 * variables need not outlive the call. save() reports failure through the handler, run inside the
 * job, while saveAndWait() brings it back to the caller through a promise.
 */
#include "OrvuCore/Focus/Cloud/FocusSyncStateWriter.h"

#include <future>
#include <memory>
#include <stdexcept>

namespace orvu {

FocusSyncStateWriter::FocusSyncStateWriter() : m_queue(kQueueLabel) {}

void FocusSyncStateWriter::save(FocusSyncState state, QString path, ErrorHandler onError) {
    m_queue.post([state = std::move(state), path = std::move(path), onError = std::move(onError)] {
        try {
            state.save(path);
        } catch (const FocusSyncStateError& error) {
            // With an empty handler the failure is dropped silently.
            if (onError) onError(error);
        } catch (const std::exception& error) {
            if (onError) onError(FocusSyncStateError(QString::fromLocal8Bit(error.what())));
        }
    });
}

bool FocusSyncStateWriter::saveAndWait(FocusSyncState state, QString path,
                                       std::optional<std::chrono::milliseconds> timeout) {
    // A job waiting here would hold up the queue that has to run its save.
    if (m_queue.isCurrentThread())
        throw std::logic_error("FocusSyncStateWriter::saveAndWait called on the writer's own queue");
    // Shared with the job, which may still set the result after a timed-out caller has returned.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> written = done->get_future();
    m_queue.post([state = std::move(state), path = std::move(path), done] {
        try {
            state.save(path);
            done->set_value();
        } catch (const FocusSyncStateError&) {
            done->set_exception(std::current_exception());
        } catch (const std::exception& error) {
            done->set_exception(
                std::make_exception_ptr(FocusSyncStateError(QString::fromLocal8Bit(error.what()))));
        }
    });
    if (timeout) {
        // The job is not cancelled: the file may still be written later, and a later error reaches
        // nobody.
        if (written.wait_for(*timeout) != std::future_status::ready) return false;
    } else {
        written.wait();
    }
    // Rethrows the job's FocusSyncStateError, if any.
    written.get();
    return true;
}

}  // namespace orvu
