#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

#include "platform/FileRef.h"

namespace XMLDictionary {

class Dictionary;
struct Array;
using DictionaryRef = std::shared_ptr<Dictionary>;
using ArrayRef = std::shared_ptr<Array>;

// A colour by its 32-bit value; an opaque colour is 0xRRGGBB.
struct Colour {
    quint32 value = 0;
    bool operator==(const Colour&) const = default;
};

// What a value is. 32- and 64-bit integers are both of kind Integer.
enum class ValueKind { Nil, Integer, Double, Date, String, Boolean, Colour, Dictionary, Array, Bytes, File };

// One value of a dictionary or list. Nested dictionaries and lists are held by
// reference, so one container can be reached from two places (or from itself).
class Value {
public:
    using Variant = std::variant<std::monostate, qint32, qint64, double, QDateTime, QString, bool, Colour,
                                 QByteArray, Platform::FileRef, DictionaryRef, ArrayRef>;

    Value() = default;  // nil
    Value(qint32 v) : v_(v) {}
    Value(qint64 v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const QDateTime& v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(bool v) : v_(v) {}
    Value(Colour v) : v_(v) {}
    Value(const QByteArray& v) : v_(v) {}
    Value(const Platform::FileRef& v) : v_(v) {}
    Value(DictionaryRef v) { if (v) v_ = std::move(v); }
    Value(ArrayRef v) { if (v) v_ = std::move(v); }
    Value(const char*) = delete;  // would quietly become a Boolean

    ValueKind Kind() const;
    bool IsNil() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T> const T* If() const { return std::get_if<T>(&v_); }
    const Variant& Get() const { return v_; }

private:
    Variant v_;
};

// An ordered list of values, items counted from 0.
struct Array {
    std::vector<Value> items;
};

}  // namespace XMLDictionary
