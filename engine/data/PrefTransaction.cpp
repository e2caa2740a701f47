/*
 * Ties one BeginTransaction and one EndTransaction on the store to a scope.
 */
#include "engine/data/PrefTransaction.h"

namespace engine {

PrefTransaction::PrefTransaction(PrefStore& transactionStore) : store(transactionStore) { store.BeginTransaction(); }

PrefTransaction::~PrefTransaction() { store.EndTransaction(); }

}  // namespace engine
