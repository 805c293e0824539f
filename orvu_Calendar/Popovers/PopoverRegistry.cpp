#include "orvu_Calendar/Popovers/PopoverRegistry.h"

#include <algorithm>

#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {

void PopoverRegistry::prune() const {
    std::erase_if(m_open, [](const QPointer<PopoverHost>& host) { return host.isNull(); });
}

void PopoverRegistry::add(PopoverHost* host) {
    if (!host) return;
    remove(host);
    m_open.emplace_back(host);
}

void PopoverRegistry::remove(PopoverHost* host) {
    std::erase_if(m_open,
                  [host](const QPointer<PopoverHost>& open) { return open.isNull() || open == host; });
}

std::vector<PopoverHost*> PopoverRegistry::openPopovers() const {
    prune();
    std::vector<PopoverHost*> out;
    out.reserve(m_open.size());
    for (const auto& host : m_open) out.push_back(host.data());
    return out;
}

PopoverHost* PopoverRegistry::topmost() const {
    prune();
    return m_open.empty() ? nullptr : m_open.back().data();
}

bool PopoverRegistry::dismissTopmost() {
    PopoverHost* host = topmost();
    if (!host) return false;
    host->closeAs(PopoverCloseReason::user);
    return true;
}

}  // namespace orvu
