#pragma once
// One reflection mechanism for every row layout: table records, queue rows, SQL results, list
// boxes. A layout lists a struct's fields through pointers to members, with the width of texts and
// the precision and scale of decimals, so a layout is written once and DDL, binding, filling from a
// result set and look-up by name follow from it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace host {

enum class FieldType { Byte, Short, Long, Int64, Real, Decimal, String };

// A loose cell value as it crosses the SQL boundary.
using Value = std::variant<std::monostate, std::int64_t, double, std::string, Decimal>;

std::string valueText(const Value& v);          // "" for null; decimals with their scale
// nullopt for null or non-numeric text; a double beyond the exact range throws "decimal overflow"
// (Decimal::fromDouble), never reads as a wrapped or zero amount.
std::optional<Decimal> valueDecimal(const Value& v);
std::int64_t valueInt(const Value& v);           // 0 for null or non-numeric text
bool valueIsNull(const Value& v);

bool iequals(std::string_view a, std::string_view b);   // ASCII case-insensitive (identifiers)
// Cut a UTF-8 text to at most n characters (not bytes) and drop trailing blanks: how texts are held.
std::string clipText(std::string_view s, int maxChars);
// How many leading bytes of `s` clipText keeps.
std::size_t clippedBytes(std::string_view s, int maxChars);

struct FieldSpec {
    std::string name;
    FieldType type = FieldType::Long;
    int width = 0;   // characters of a text; precision of a decimal
    int scale = 0;   // decimals of a decimal
};

// Why a value does not go into a decimal field (its precision and scale): "wartość V (WHERE) nie
// mieści się w typie pozycji: ...". One text for a typed box, a save and a stored row alike.
std::string outsideDecimalText(std::string_view value, std::string_view where, const FieldSpec& field);

// Assignment with the field's own rules: texts clipped and cut to width, decimals rounded (half
// away from zero) to the scale, integers converted from numbers or numeric text.
template <class M>
void assignField(M& target, const Value& v, const FieldSpec& spec) {
    if constexpr (std::is_same_v<M, std::string>) {
        target = spec.width > 0 ? clipText(valueText(v), spec.width) : valueText(v);
    } else if constexpr (std::is_same_v<M, Decimal>) {
        target = valueDecimal(v).value_or(Decimal{}).rescale(spec.scale);
    } else if constexpr (std::is_same_v<M, double>) {
        auto d = valueDecimal(v);
        target = std::holds_alternative<double>(v) ? std::get<double>(v) : (d ? d->toDouble() : 0.0);
    } else {
        target = static_cast<M>(valueInt(v));
    }
}
template <class M>
Value fieldValue(const M& v) {
    if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, Decimal> || std::is_same_v<M, double>) return v;
    else return static_cast<std::int64_t>(v);
}

template <class T>
struct Field : FieldSpec {
    // The member, for identity; access goes through the typed accessors made with the field.
    std::variant<Byte T::*, Short T::*, Long T::*, std::int64_t T::*, double T::*, Decimal T::*, std::string T::*> ptr;
    Value (*getter)(const T&, const Field&) = nullptr;
    void (*setter)(T&, const Field&, const Value&) = nullptr;

    Value get(const T& row) const { return getter(row, *this); }
    // The value as it is stored: texts clipped and cut to width, decimals at the field's scale.
    Value stored(const T& row) const {
        Value v = get(row);
        if (type == FieldType::String && width > 0) return clipText(std::get<std::string>(v), width);
        if (type == FieldType::Decimal) return std::get<Decimal>(v).rescale(scale);
        return v;
    }
    void set(T& row, const Value& v) const { setter(row, *this, v); }
};

template <class T>
struct Layout {
    std::vector<Field<T>> fields;

    const Field<T>* find(std::string_view name) const {
        for (auto& f : fields)
            if (iequals(f.name, name)) return &f;
        return nullptr;
    }
    int indexOf(std::string_view name) const {
        for (size_t i = 0; i < fields.size(); ++i)
            if (iequals(fields[i].name, name)) return int(i);
        return -1;
    }
    template <class M>
    const Field<T>* find(M T::*member) const {
        for (auto& f : fields)
            if (auto p = std::get_if<M T::*>(&f.ptr); p && *p == member) return &f;
        return nullptr;
    }
    // Fill the first values.size() fields by position ("the first n fields by position").
    void fill(T& row, const std::vector<Value>& values) const {
        for (size_t i = 0; i < values.size() && i < fields.size(); ++i) fields[i].set(row, values[i]);
    }
};

// Field builders: fld("Name", &T::x) for integers and reals, fld("Name", &T::s, width) for texts,
// fld("Name", &T::d, precision, scale) for decimals.
template <class T, class M>
Field<T> fld(std::string name, M T::*p) {
    Field<T> f;
    f.name = std::move(name);
    f.ptr = p;
    f.getter = [](const T& row, const Field<T>& self) { return fieldValue(row.*std::get<M T::*>(self.ptr)); };
    f.setter = [](T& row, const Field<T>& self, const Value& v) { assignField(row.*std::get<M T::*>(self.ptr), v, self); };
    if constexpr (std::is_same_v<M, Byte>) f.type = FieldType::Byte;
    else if constexpr (std::is_same_v<M, Short>) f.type = FieldType::Short;
    else if constexpr (std::is_same_v<M, Long>) f.type = FieldType::Long;
    else if constexpr (std::is_same_v<M, std::int64_t>) f.type = FieldType::Int64;
    else if constexpr (std::is_same_v<M, double>) f.type = FieldType::Real;
    else if constexpr (std::is_same_v<M, Decimal>) { f.type = FieldType::Decimal; f.width = 15; f.scale = 2; }
    else if constexpr (std::is_same_v<M, std::string>) f.type = FieldType::String;
    else static_assert(sizeof(M) == 0, "unsupported field type");
    return f;
}
template <class T>
Field<T> fld(std::string name, std::string T::*p, int width) {
    auto f = fld<T, std::string>(std::move(name), p);
    f.width = width;
    return f;
}
template <class T>
Field<T> fld(std::string name, Decimal T::*p, int precision, int scale) {
    auto f = fld<T, Decimal>(std::move(name), p);
    f.width = precision;
    f.scale = scale;
    return f;
}

}  // namespace host
