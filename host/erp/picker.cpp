#include "host/erp/picker.h"

#include "host/rt/text.h"
#include "host/ui/driver.h"

namespace host::erp {

std::optional<std::size_t> wybierzZListy(std::string_view tytul, const std::vector<std::string>& wiersze,
                                         std::string_view initial) {
    std::string t(tytul);
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        t += (i ? " | " : ": ") + std::to_string(i + 1) + ". " + CLIP(wiersze[i]);
    auto odp = ui::askDialog(ui::DialogRequest{ui::DialogKind::Picker, t, CLIP(std::string(initial)), wiersze});
    if (!odp) return std::nullopt;
    return ui::pickedRow(wiersze, *odp);
}

std::optional<std::string> zapytajOWartosc(std::string_view tytul, std::string_view initial) {
    return ui::askDialog(ui::DialogRequest{ui::DialogKind::Picker, std::string(tytul), std::string(initial), {}});
}

}  // namespace host::erp
