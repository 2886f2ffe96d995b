#pragma once

#include "app/pool/object_pool.h"

/// The pooled shots that a weapon has out and may have to call back. One that has ended is never
/// touched again, even when its copy now flies for somebody else.
class LiveShots {
public:
    void Add(const Ref<Node>& shot) {
        std::erase_if(tickets, [](const PoolTicket& ticket) {
            return !ticket.Get() || !ticket.Get()->IsActive();
        });
        tickets.emplace_back(shot);
    }

    void PoolAll() {
        for (PoolTicket& ticket : std::exchange(tickets, {})) ticket.Pool();
    }

private:
    std::vector<PoolTicket> tickets;
};
