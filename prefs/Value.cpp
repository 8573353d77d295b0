/*
 * Maps the alternative a Value currently holds to its ValueKind by indexing a fixed table with the
 * variant's index.
 */
#include "prefs/Value.h"

namespace XMLDictionary {

ValueKind Value::Kind() const {
    // In the order of the variant's alternatives.
    static constexpr ValueKind kinds[] = {
        ValueKind::Nil,     ValueKind::Integer, ValueKind::Integer, ValueKind::Double,
        ValueKind::Date,    ValueKind::String,  ValueKind::Boolean, ValueKind::Colour,
        ValueKind::Bytes,   ValueKind::File,    ValueKind::Dictionary, ValueKind::Array,
    };
    // Adding a variant alternative without its kind in the table stops the build here.
    static_assert(std::size(kinds) == std::variant_size_v<Variant>);
    return kinds[v_.index()];
}

}  // namespace XMLDictionary
