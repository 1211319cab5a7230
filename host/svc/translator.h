#pragma once
// The translator (`OTLUMACZ`). The module's texts are Polish and stay Polish: a translation is the
// text itself. %1..%4 in a text take the values given (`TlumaczZmiennyTekst`); window and list
// translation are no-ops. A test can make every translation visible (`PrefixingTranslator`).
#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

class TlumaczClass {
public:
    std::string TlumaczTekst(std::string_view text) const;
    // The text with %1..%4 replaced by the values (missing values give empty texts).
    std::string TlumaczZmiennyTekst(std::string_view text, std::string_view v1 = {}, std::string_view v2 = {},
                                    std::string_view v3 = {}, std::string_view v4 = {}) const;

    // Window-opening calls; there is nothing to translate.
    template <class... A>
    void Inicjuj(A&&...) const {}
    template <class... A>
    void TlumaczOkno(A&&...) const {}
    template <class... A>
    void TlumaczKolumnyList(A&&...) const {}
};

// The process's translator (stateless, safe on every thread).
const TlumaczClass& OTLUMACZ();

// A fixed text translated: the short call the exporters make everywhere.
inline std::string tl(std::string_view text) { return OTLUMACZ().TlumaczTekst(text); }

}  // namespace host

namespace host::svc {

// Test hook: while one lives, the translator puts `prefix` before every text it translates (before
// the template of a variable text, not before its values), so a test sees which texts went
// through it and which did not. Process-wide, for the translator has no state of its own; one at a
// time.
class PrefixingTranslator {
public:
    static constexpr const char* Prefix = "[T]";
    explicit PrefixingTranslator(std::string prefix = Prefix);
    ~PrefixingTranslator();
    PrefixingTranslator(const PrefixingTranslator&) = delete;
    PrefixingTranslator& operator=(const PrefixingTranslator&) = delete;
};

// Puts values into %1..%9 of a template: "%n" takes values[n-1]; a "%" not followed by the number
// of a value given stays as it is.
std::string substitute(std::string_view templ, std::initializer_list<std::string_view> values);

}  // namespace host::svc
