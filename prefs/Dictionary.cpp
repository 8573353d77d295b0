/*
 * Entries sit in a vector in the order added, with a hash from each case-folded key to its
 * position; Find and Set both look up by the folded key.
 */
#include "prefs/Dictionary.h"

namespace XMLDictionary {

const Value* Dictionary::Find(const QString& key) const {
    const auto it = index_.constFind(key.toCaseFolded());
    return it == index_.constEnd() ? nullptr : &entries_[size_t(*it)].second;
}

void Dictionary::Set(const QString& key, Value value) {
    const QString folded = key.toCaseFolded();
    const auto it = index_.constFind(folded);
    if (it != index_.constEnd()) {
        entries_[size_t(*it)].second = std::move(value);
        return;
    }
    // Count before emplace_back is the new entry's position.
    index_.insert(folded, Count());
    entries_.emplace_back(key, std::move(value));
}

}  // namespace XMLDictionary
