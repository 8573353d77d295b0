#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

#include "prefs/Value.h"

namespace XMLDictionary {

// Values by key. Keys match without regard to letter case; an entry keeps the
// spelling its key was first given, and entries stay in the order they were
// added (entry i counted from 0).
class Dictionary {
public:
    int Count() const { return int(entries_.size()); }
    const QString& KeyAt(int i) const { return entries_.at(size_t(i)).first; }
    const Value& ValueAt(int i) const { return entries_.at(size_t(i)).second; }

    // The value under key, or nullptr when there is no such entry.
    const Value* Find(const QString& key) const;
    // Adds the entry, or replaces the value of the one the key matches.
    void Set(const QString& key, Value value);

private:
    std::vector<std::pair<QString, Value>> entries_;
    QHash<QString, int> index_;  // case-folded key -> entry
};

}  // namespace XMLDictionary
