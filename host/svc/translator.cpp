#include "host/svc/translator.h"

#include <atomic>
#include <mutex>

namespace host {

namespace {

// The prefix of the test hook; the flag spares every translation the lock while no test set it.
std::atomic<bool> prefixed{false};
std::mutex prefixMutex;
std::string& prefix() {
    static std::string p;
    return p;
}

std::string translated(std::string text) {
    if (!prefixed.load(std::memory_order_acquire)) return text;
    std::lock_guard lock(prefixMutex);
    return prefix() + text;
}

}  // namespace

std::string TlumaczClass::TlumaczTekst(std::string_view text) const { return translated(std::string(text)); }

std::string TlumaczClass::TlumaczZmiennyTekst(std::string_view text, std::string_view v1, std::string_view v2,
                                              std::string_view v3, std::string_view v4) const {
    return svc::substitute(translated(std::string(text)), {v1, v2, v3, v4});
}

const TlumaczClass& OTLUMACZ() {
    static const TlumaczClass translator;
    return translator;
}

}  // namespace host

namespace host::svc {

PrefixingTranslator::PrefixingTranslator(std::string p) {
    std::lock_guard lock(prefixMutex);
    prefix() = std::move(p);
    prefixed.store(true, std::memory_order_release);
}

PrefixingTranslator::~PrefixingTranslator() {
    std::lock_guard lock(prefixMutex);
    prefixed.store(false, std::memory_order_release);
    prefix().clear();
}

std::string substitute(std::string_view templ, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(templ.size() + 16);
    for (std::size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        if (c != '%' || i + 1 == templ.size()) {
            out += c;
            continue;
        }
        char next = templ[i + 1];
        std::size_t n = std::size_t(next - '1');
        if (next >= '1' && next <= '9' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace host::svc
