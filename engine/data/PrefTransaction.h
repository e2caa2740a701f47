#pragma once
// Stand-in until the store's transaction scope lands: same interface, writes stay autocommit.
#include "engine/data/PrefStore.h"

namespace engine {

class PrefTransaction {
public:
    explicit PrefTransaction(PrefStore& store = PrefStore::Current()) { (void)store; }
    ~PrefTransaction() = default;
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;
};

}  // namespace engine
