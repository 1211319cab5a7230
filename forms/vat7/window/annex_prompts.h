#pragma once
// The annexes' pages of the VAT-7 and VAT-7K windows of 2012 to 2014 and of VAT-7 (19), each with its heading and the
// numbered rows of its form: a run their windows' layouts join with their own patches (`polacz`).
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline constexpr LayoutPatch PodpisyZakladekZalacznikow[] = {
    {LayoutPatch::Op::Text, "?OrdZUTabPrompt1", "B. Uzasadnienie przyczyn złożenia korekty"},
    {LayoutPatch::Op::Text, "?OrdZUTabPrompt2", "13. Treść uzasadnienia"},
    {LayoutPatch::Op::Text, "?VatZZTabPrompt1", "B. Treść wniosku"},
    {LayoutPatch::Op::Text, "?VatZZTabPrompt2", "8. Powód zwrotu: "},
    {LayoutPatch::Op::Text, "?VatZZTabPrompt3", "9. Wnioskowana kwota zwrotu: "},
    {LayoutPatch::Op::Text, "?VatZZTabPrompt4", "10. Uzasadnienie wniosku: "},
    {LayoutPatch::Op::Text, "?VatZTTabPrompt1", "B. Treść wniosku"},
    {LayoutPatch::Op::Text, "?VatZTTabPrompt2", "10. Kwota do zwrotu w terminie 25 dni: "},
    {LayoutPatch::Op::Text, "?VatZTTabPrompt3", "11. Uzasadnienie wniosku: "},
};

}  // namespace vat7
