#pragma once
// Whether a record's hook (a function pointer) is set, usable in the static_asserts over version
// records. Builds that keep null-pointer checks (the null and nonnull-attribute sanitizers turn
// off -fdelete-null-pointer-checks) make GCC treat a function's address as possibly null, so
// `hook != nullptr` is no constant expression there; a null hook still folds, and a function's
// address on this platform is never null, nor one function's address another's.
#include <type_traits>

namespace host {

template <class F>
    requires std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>
constexpr bool hookSet(F hook) {
    if (std::is_constant_evaluated()) return __builtin_constant_p(hook != nullptr) ? hook != nullptr : true;
    return hook != nullptr;
}

// Whether a record's hook is the function `fn`.
template <class F>
    requires std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>
constexpr bool hookIs(F hook, F fn) {
    if (std::is_constant_evaluated()) return hookSet(hook) && (__builtin_constant_p(hook == fn) ? hook == fn : false);
    return hook == fn;
}

}  // namespace host
