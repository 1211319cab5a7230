// The expression language of the user-defined declarations: any text is evaluated to a value or
// refused with an evaluation error, within the limits, and nothing else is thrown.
#include <exception>
#include <string>

#include "fuzz/support.h"
#include "host/rt/decimal.h"
#include "host/rt/expr/bindings.h"
#include "host/rt/expr/expr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startHost();
    const std::string_view text = fuzz::bytes(data, size);
    // The names a definition's formula meets: boxes, a text field and a function of the form.
    Long p10 = 125;
    host::Decimal kwota = host::Decimal::of("1234.56");
    std::string nazwa = "Firma ";
    host::expr::BindScope scope;
    host::expr::bind("p10", p10);
    host::expr::bind("Pon:Kwota", kwota);
    host::expr::bind("nazwa", nazwa);
    host::expr::bindFunction("pole", 1, host::expr::ResultKind::Long, [](const std::vector<std::string>& a) {
        return std::to_string(a.at(0).size());
    });
    try {
        (void)host::expr::evaluate(text);
    } catch (const host::expr::EvalError&) {
    } catch (const std::exception& e) {
        fuzz::fault(std::string("evaluate threw ") + e.what());
    }
    std::string wynik;
    const Long kod = host::OBLICZWYRAZENIE(text, wynik, 511);
    if (kod < host::expr::ExprOk || kod > host::expr::ExprLimit) fuzz::fault("OBLICZWYRAZENIE answered " + std::to_string(kod));
    if (kod == host::expr::ExprOk && wynik.size() > 511 * 4) fuzz::fault("result longer than its limit");
    if (kod != host::expr::ExprOk && wynik.empty()) fuzz::fault("an error without its text");
    return 0;
}
