#pragma once
// A transaction scope on the preference store (RAII): every write made while it lives reaches the
// store file together with the others when the outermost scope ends, or, if the process dies
// first, none of them does. Reads see the writes at once, as outside a scope.
#include "engine/data/PrefStore.h"

namespace engine {

// Groups the writes of one game event: they commit together when the outermost scope ends, or not at all.
// Nested scopes join the outer one. Not copyable or movable.
class PrefTransaction {
public:
    // The store must outlive the scope.
    explicit PrefTransaction(PrefStore& store = PrefStore::Current());
    ~PrefTransaction();
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;

private:
    PrefStore& store;
};

}  // namespace engine
