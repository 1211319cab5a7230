// VAT-7D (5) on the family form shell: its window hands the extensions the attachment arrows with
// the numbers they were made with, after the 422 controls of its list (kontrolki/VAT_7D_5.txt).
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class Vat7D5 : public FormTest {};

TEST_F(Vat7D5, AttachmentArrowsRegisteredWithTheirNumbers) {
    const vat7::FormVersion* v = vat7::findVersion(7712, 5);
    ASSERT_NE(v, nullptr);
    wersja = v;
    const Long id = zapisanaWersji(*v, 2013, 2);
    Long dol = 0, gora = 0;
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7D_5", [&](Window& w) {
        dol = w.id("?DownButtonDaneBinarne");
        gora = w.id("?UpButtonDaneBinarne");
    });
    ASSERT_EQ(kolejka.size(), 424u);
    EXPECT_EQ(kolejka[421], (std::pair<std::string, Long>{"?Przeslona:3", 423}));
    EXPECT_GT(dol, 423);
    EXPECT_GT(gora, 423);
    EXPECT_EQ(kolejka[422], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", dol}));
    EXPECT_EQ(kolejka[423], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", gora}));
}

}  // namespace
