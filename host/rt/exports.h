#pragma once
// The export registry: each library's exported procedures register under their names when the
// library loads, and callers bind by name with a checked signature. The two module libraries
// call each other this way, with no link cycle, and a test can put a recording double in place
// of any export for the life of a guard. Each export also keeps its parameters' names and types
// (host/rt/export_shape.h), so the host program can call any of them with arguments as texts.
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/rt/export_shape.h"

namespace host {

struct ExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {
void registerExport(const std::string& name, std::any fn, const std::type_info& sig, const char* library,
                    ExportShape shape = {});
// Returns the current implementation (an std::function<Sig> in an any); throws ExportError when
// the name is unknown or registered with another signature.
std::any findExport(const std::string& name, const std::type_info& sig);
void pushOverride(const std::string& name, std::any fn, const std::type_info& sig);
void popOverride(const std::string& name);
void pushHidden(const std::string& name);
}  // namespace detail

bool exportExists(const std::string& name);
namespace detail {
bool exportHasSignature(const std::string& name, const std::type_info& sig);
}
// True when the export exists with exactly this signature.
template <class Sig>
bool exportHas(const std::string& name) { return detail::exportHasSignature(name, typeid(Sig)); }
std::string exportLibrary(const std::string& name);   // "HYK_DEKL", "HYK_DEKLA", "" for unknown

// The library name under which the host registers a recording stand-in for a procedure of another
// ERP module that this system does not have (posting, result posting): it answers its callers'
// contract and logs the call for tests, but does nothing a user could see.
inline constexpr const char* StandInLibrary = "stand-in";
// True while `name` is answered by such a stand-in: no module registered the procedure and no
// test double is put over it. A caller that acts for a user says the function is not available.
bool exportIsStandIn(const std::string& name);

// Every registered export by name, and its shape (nullopt for an unknown name).
std::vector<std::string> exportNames();
std::optional<ExportShape> exportShape(const std::string& name);

namespace detail {
template <class R, class... A>
ExportShape shapeOf(std::function<R(A...)>*, const std::string& name, const std::vector<std::string>& argNames) {
    return shape::make<R, A...>(
        [name] { return std::any_cast<std::function<R(A...)>>(findExport(name, typeid(R(A...)))); }, argNames);
}
}  // namespace detail

// `argNames` name the parameters in order, for the host program's calls and messages.
template <class Sig>
void registerExport(const std::string& name, std::function<Sig> fn, const char* library = "",
                    const std::vector<std::string>& argNames = {}) {
    detail::registerExport(name, std::any(std::move(fn)), typeid(Sig), library,
                           detail::shapeOf(static_cast<std::function<Sig>*>(nullptr), name, argNames));
}

// A procedure bound by name; resolved at each call so that test doubles take effect.
template <class Sig>
class Bound;
template <class R, class... A>
class Bound<R(A...)> {
public:
    explicit Bound(std::string name) : name_(std::move(name)) {}
    R operator()(A... args) const {
        auto any = detail::findExport(name_, typeid(R(A...)));
        return std::any_cast<const std::function<R(A...)>&>(any)(std::forward<A>(args)...);
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

template <class Sig>
Bound<Sig> bind(std::string name) { return Bound<Sig>(std::move(name)); }

// Replaces an export for the guard's lifetime (tests).
template <class Sig>
class ExportOverride {
public:
    ExportOverride(std::string name, std::function<Sig> fn) : name_(std::move(name)) {
        detail::pushOverride(name_, std::any(std::move(fn)), typeid(Sig));
    }
    ~ExportOverride() { detail::popOverride(name_); }
    ExportOverride(const ExportOverride&) = delete;
    ExportOverride& operator=(const ExportOverride&) = delete;

private:
    std::string name_;
};

// Makes an export answer as absent for the guard's lifetime (tests of a caller that must cope with a
// procedure no library registered).
class ExportHidden {
public:
    explicit ExportHidden(std::string name) : name_(std::move(name)) { detail::pushHidden(name_); }
    ~ExportHidden() { detail::popOverride(name_); }
    ExportHidden(const ExportHidden&) = delete;
    ExportHidden& operator=(const ExportHidden&) = delete;

private:
    std::string name_;
};

}  // namespace host

#ifndef HYK_LIBRARY_NAME
#define HYK_LIBRARY_NAME ""
#endif
#define HOST_EXPORT_CAT2(a, b) a##b
#define HOST_EXPORT_CAT(a, b) HOST_EXPORT_CAT2(a, b)
// Registers a free function under its own name when its library loads, with the names of its
// parameters in order, each with the value it takes when a caller from outside leaves it out:
// HOST_EXPORT(OBLICZVAT7, "rok", "miesiac", "kolejka", "cichy=1", "poziomRegul=20").
#define HOST_EXPORT(fn, ...)                                                                          \
    namespace {                                                                                      \
    const bool HOST_EXPORT_CAT(hostExport_, fn) = (::host::registerExport<std::remove_pointer_t<decltype(&fn)>>( \
                                                      #fn, &fn, HYK_LIBRARY_NAME, {__VA_ARGS__}),    \
                                                  true);                                             \
    }
// Registers a host stand-in (see StandInLibrary) under its own name.
#define HOST_STAND_IN(fn, ...)                                                                       \
    namespace {                                                                                      \
    const bool HOST_EXPORT_CAT(hostStandIn_, fn) = (::host::registerExport<std::remove_pointer_t<decltype(&fn)>>( \
                                                       #fn, &fn, ::host::StandInLibrary, {__VA_ARGS__}), \
                                                   true);                                            \
    }
