#include "host/erp/picker.h"

#include <cctype>

#include "host/rt/text.h"
#include "host/ui/driver.h"

namespace host::erp {
namespace {

std::string upperKey(std::string_view s) { return UPPER(CLIP(LEFT(s))); }

}  // namespace

std::optional<std::size_t> wybierzZListy(std::string_view tytul, const std::vector<std::string>& wiersze,
                                         std::string_view initial) {
    std::string t(tytul);
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        t += (i ? " | " : ": ") + std::to_string(i + 1) + ". " + CLIP(wiersze[i]);
    auto odp = ui::askDialog(ui::DialogRequest{ui::DialogKind::Picker, t, CLIP(std::string(initial))});
    if (!odp) return std::nullopt;
    const std::string szukany = upperKey(*odp);
    if (szukany.empty()) return std::nullopt;
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        if (upperKey(wiersze[i]) == szukany) return i;
    bool cyfry = true;
    for (char c : szukany) cyfry = cyfry && std::isdigit(static_cast<unsigned char>(c));
    if (cyfry && szukany.size() < 9) {
        const std::size_t n = std::stoul(szukany);
        if (n >= 1 && n <= wiersze.size()) return n - 1;
    }
    return std::nullopt;
}

std::optional<std::string> zapytajOWartosc(std::string_view tytul, std::string_view initial) {
    return ui::askDialog(ui::DialogRequest{ui::DialogKind::Picker, std::string(tytul), std::string(initial)});
}

}  // namespace host::erp
