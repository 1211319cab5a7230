#pragma once
// What an export looks like from outside the program: its parameters by name and type, and a
// caller that takes the arguments as texts. Built once per signature when the export registers,
// so the host program can call any export by name without a list of signatures of its own.
//
// Arguments as texts: whole numbers for Byte/Short/Long (a Long also takes a date YYYY-MM-DD, as
// its day number), numbers for Real and Decimal, any text for a text, "Typ:Firma:Numer:Lp" for a
// GID, "-" for an optional argument left empty. A queue parameter takes no argument: it starts
// empty and is shown as a table after the call, with the columns of its row's layout. By-reference
// parameters (T&, T*) take their starting value like any argument and are shown after the call.
// Trailing arguments may be left out: they take the default the registration names ("cichy=1"),
// else zero, an empty text or none.
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace host {

struct ExportParam {
    std::string name;
    std::string type;          // "Short", "Long", "Decimal", "text", "GID", "Byte?" (optional), "queue"...
    std::string expects;       // what an argument must look like, for messages
    std::optional<std::string> byDefault;  // the argument's text when it is left out
    bool byReference = false;  // its value after the call is shown
    bool queue = false;        // takes no argument; shown as a table after the call
};

struct ExportTable {
    std::string name;
    std::vector<std::string> columns;  // empty when the row type has no layout
    std::vector<std::vector<std::string>> rows;
    std::size_t count = 0;
};

struct ExportCallResult {
    bool returnsValue = false;
    std::string result;
    std::vector<std::pair<std::string, std::string>> byReference;  // name, value after the call
    std::vector<ExportTable> queues;
};

// An argument that does not fit its parameter, or too many arguments.
struct ExportArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ExportShape {
    std::string result;  // the result's type, "" when the export returns nothing
    std::vector<ExportParam> params;
    // Converts the texts, calls the export's current implementation, renders what came back.
    std::function<ExportCallResult(const std::vector<std::string>&)> call;
};

namespace shape {

template <class T>
struct IsQueue : std::false_type {};
template <class R>
struct IsQueue<Queue<R>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class V>
constexpr bool isWhole = std::is_same_v<V, Byte> || std::is_same_v<V, Short> || std::is_same_v<V, Long> ||
                         std::is_same_v<V, std::int64_t>;

template <class V>
std::string typeName() {
    if constexpr (std::is_same_v<V, Byte>) return "Byte";
    else if constexpr (std::is_same_v<V, Short>) return "Short";
    else if constexpr (std::is_same_v<V, Long>) return "Long";
    else if constexpr (std::is_same_v<V, std::int64_t>) return "Int64";
    else if constexpr (std::is_same_v<V, double>) return "Real";
    else if constexpr (std::is_same_v<V, Decimal>) return "Decimal";
    else if constexpr (std::is_same_v<V, std::string>) return "text";
    else if constexpr (std::is_same_v<V, Gid>) return "GID";
    else if constexpr (IsOptional<V>::value) return typeName<typename V::value_type>() + "?";
    else if constexpr (IsQueue<V>::value) return "queue";
    else if constexpr (requires(const V& v) { { v.text() } -> std::convertible_to<std::string>; }) return "log";
    else return "?";
}

template <class V>
std::string expects() {
    if constexpr (isWhole<V>) {
        std::string r = "a whole number " + std::to_string(std::numeric_limits<V>::min()) + ".." +
                        std::to_string(std::numeric_limits<V>::max());
        if constexpr (std::is_same_v<V, Long>) r += " or a date YYYY-MM-DD";
        return r;
    } else if constexpr (std::is_same_v<V, double> || std::is_same_v<V, Decimal>) {
        return "a number such as 12.34";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "a text";
    } else if constexpr (std::is_same_v<V, Gid>) {
        return "a GID Typ:Firma:Numer:Lp";
    } else if constexpr (IsOptional<V>::value) {
        return expects<typename V::value_type>() + ", or - for none";
    } else {
        return "a value the shell cannot give";
    }
}

// The value a text stands for; false when it does not fit.
template <class V>
bool fromText(std::string_view t, V& out) {
    if constexpr (isWhole<V>) {
        if constexpr (std::is_same_v<V, Long>)
            if (auto day = parseIsoDate(t)) {
                out = *day;
                return true;
            }
        std::int64_t v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return false;
        if (v < std::numeric_limits<V>::min() || v > std::numeric_limits<V>::max()) return false;
        out = V(v);
        return true;
    } else if constexpr (std::is_same_v<V, double>) {
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && ec == std::errc() && p == t.data() + t.size();
    } else if constexpr (std::is_same_v<V, Decimal>) {
        auto d = Decimal::parse(t);
        if (d) out = *d;
        return d.has_value();
    } else if constexpr (std::is_same_v<V, std::string>) {
        out = std::string(t);
        return true;
    } else if constexpr (std::is_same_v<V, Gid>) {
        auto g = NORM2GID(t);
        if (g) out = *g;
        return g.has_value();
    } else if constexpr (IsOptional<V>::value) {
        if (t == "-") {
            out.reset();
            return true;
        }
        typename V::value_type inner{};
        if (!fromText(t, inner)) return false;
        out = inner;
        return true;
    } else {
        return false;
    }
}

template <class V>
std::string toText(const V& v) {
    if constexpr (isWhole<V>) {
        return std::to_string(std::int64_t(v));
    } else if constexpr (std::is_same_v<V, double>) {
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, p);
    } else if constexpr (std::is_same_v<V, Decimal>) {
        return v.toString();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<V, Gid>) {
        return GID2NORM(v);
    } else if constexpr (IsOptional<V>::value) {
        return v ? toText(*v) : std::string("-");
    } else if constexpr (requires { { v.text() } -> std::convertible_to<std::string>; }) {
        return "\n" + std::string(v.text());  // a filled log or report object, as text
    } else {
        return "?";
    }
}

template <class R>
ExportTable table(const std::string& name, const Queue<R>& q) {
    ExportTable t;
    t.name = name;
    t.count = q.records();
    if constexpr (requires { R::layout(); }) {
        const auto& l = R::layout();
        for (const auto& f : l.fields) t.columns.push_back(f.name);
        for (const auto& row : q) {
            std::vector<std::string> cells;
            for (const auto& f : l.fields) cells.push_back(valueText(f.get(row)));
            t.rows.push_back(std::move(cells));
        }
    }
    return t;
}

// One parameter: what it holds during the call and how it is passed.
template <class P>
struct Slot {
    using V = std::remove_cvref_t<std::remove_pointer_t<std::remove_reference_t<P>>>;
    static constexpr bool queue = IsQueue<V>::value && std::is_lvalue_reference_v<P>;
    static constexpr bool byReference =
        !queue && (std::is_pointer_v<P> ||
                   (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>));
    V value{};
    // A number passed by address and left out of the call is passed as no address at all, so
    // that a procedure with an optional out-value (a buffer size, say) sees it absent, not 0.
    static constexpr bool optionalAddress = std::is_pointer_v<P> && std::is_arithmetic_v<V>;
    bool given = true;
    decltype(auto) pass() {
        if constexpr (optionalAddress) return given ? &value : static_cast<V*>(nullptr);
        else if constexpr (std::is_pointer_v<P>) return &value;
        else return (value);
    }
    static ExportParam describe() { return {"", typeName<V>(), expects<V>(), std::nullopt, byReference, queue}; }
};

template <class R, class... A, std::size_t... I>
ExportCallResult callWith(const std::function<R(A...)>& fn, const std::vector<ExportParam>& params,
                          const std::vector<std::string>& texts, std::index_sequence<I...>) {
    std::tuple<Slot<A>...> slots;
    std::size_t wanted = 0;
    for (const auto& p : params) wanted += p.queue ? 0 : 1;
    if (texts.size() > wanted)
        throw ExportArgumentError("takes " + std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") +
                                  ", not " + std::to_string(texts.size()));
    std::size_t next = 0;
    [[maybe_unused]] auto fill = [&](auto& slot, std::size_t index) {
        using S = std::remove_reference_t<decltype(slot)>;
        if constexpr (!S::queue) {
            std::size_t at = next++;
            if (at >= texts.size() && !params[index].byDefault) {  // left out: zero, empty or none
                slot.given = false;
                return;
            }
            const std::string& text = at < texts.size() ? texts[at] : *params[index].byDefault;
            if (!fromText(std::string_view(text), slot.value))
                throw ExportArgumentError("argument " + std::to_string(at + 1) + " (" + params[index].name + ", " +
                                          params[index].type + ") must be " + params[index].expects + ", not \"" +
                                          text + "\"");
        }
    };
    (fill(std::get<I>(slots), I), ...);

    ExportCallResult out;
    if constexpr (std::is_void_v<R>) {
        fn(std::get<I>(slots).pass()...);
    } else {
        R r = fn(std::get<I>(slots).pass()...);
        out.returnsValue = true;
        out.result = toText(r);
    }
    [[maybe_unused]] auto collect = [&](auto& slot, std::size_t index) {
        using S = std::remove_reference_t<decltype(slot)>;
        if constexpr (S::queue) out.queues.push_back(table(params[index].name, slot.value));
        else if constexpr (S::byReference) {
            if (!S::optionalAddress || slot.given) out.byReference.emplace_back(params[index].name, toText(slot.value));
        }
    };
    (collect(std::get<I>(slots), I), ...);
    return out;
}

// `current` returns the implementation to call (looked up at each call, so overrides count).
template <class R, class... A>
ExportShape make(std::type_identity_t<std::function<std::function<R(A...)>()>> current, const std::vector<std::string>& names) {
    ExportShape s;
    if constexpr (!std::is_void_v<R>) s.result = typeName<std::remove_cvref_t<R>>();
    std::size_t i = 0;
    [[maybe_unused]] auto describe = [&](ExportParam p) {
        std::size_t at = i++;
        p.name = at < names.size() ? names[at] : "arg" + std::to_string(at + 1);
        if (auto eq = p.name.find('='); eq != std::string::npos) {
            p.byDefault = p.name.substr(eq + 1);
            p.name.resize(eq);
        }
        return p;
    };
    (s.params.push_back(describe(Slot<A>::describe())), ...);
    s.call = [current = std::move(current), params = s.params](const std::vector<std::string>& texts) {
        return callWith(current(), params, texts, std::index_sequence_for<A...>{});
    };
    return s;
}

}  // namespace shape
}  // namespace host
