#pragma once

#include <vector>

#include "engine/resources/fields.h"
#include "engine/scene/signal.h"

/// A list of callbacks: handlers that a template binds (one, or a list), and listeners that code
/// adds. Raising it calls the template's in order, then the listeners. Clones get only the
/// template's.
struct Callbacks {
    void operator()() const {
        for (const Call& call : calls) call();
        listeners();
    }

    std::vector<Call> calls;
    Signal<> listeners;
};

template <>
struct FieldTraits<Callbacks> {
    static void Read(Callbacks& value, const Data& data, const ReadContext& context) {
        value.calls.clear();
        if (data.IsScalar()) return value.calls.push_back(ReadValue<Call>(data, context));
        if (!data.IsNull()) value.calls = ReadValue<std::vector<Call>>(data, context);
    }
    static void Copy(Callbacks& to, const Callbacks& from, const CloneMap& copies) {
        CopyValue(to.calls, from.calls, copies);
    }
};
