#pragma once
// Controls that several windows of the family build alike: a box answered "1. tak" / "2. nie",
// the refund requests, the count of VAT-ZD attachments and the refund reasons of the VAT-ZZ annex.
#include <string>
#include <vector>

#include "host/ui/window.h"

namespace vat7::kontrolki {

// A yes/no option of a box: "1. tak" stores 1, "2. nie" stores 0; its radios are `radia` ":Radio1"
// and ":Radio2" followed by `przyrostek`.
std::vector<host::ui::ControlDef> takNie(const std::string& pole, const std::string& radia, const std::string& tekst,
                                         const std::string& przyrostek = {});

// The refund request (box 121) and the faster-refund request (box 134), each a yes/no option with
// the radios "?Option69:Radio1"/"?Option69:Radio2", the second pair followed by ":2".
std::vector<host::ui::ControlDef> wnioskiZwrotu(const std::string& zwrot, const std::string& szybszy);

// The count of VAT-ZD attachments (box 196) in its group "?Group196", with the window's picture.
std::vector<host::ui::ControlDef> liczbaZalacznikowZD(const std::string& tekst, const std::string& obraz = "@n-21.2");

// The reasons of the refund request: what the list offers is what the annex stores.
host::ui::ControlDef powodZwrotu();

}  // namespace vat7::kontrolki
