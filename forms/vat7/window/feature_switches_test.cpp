// Forms with less than VAT-7 (12) has: no statuses nor payments (so no settlements, pre-postings nor
// posting), no files, no annexes, no e-sending; the receipt re-read from the stored items or no
// receipt at all; the country as free text. Each shown on a record made from VAT-7 (12) with the
// switch changed, next to VAT-7 (12) itself. Then the office list, the approval after a receipt
// whose save fails, the refund split check, a refused move to another row of the calling list and
// the pre-posting list's keys, which hold for every form.
#include "forms/vat7/gen/g10.h"
#include "forms/vat7/gen/patch.h"
#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/header_fields.h"
#include "host/db/schema/company.h"
#include "host/rt/text.h"
#include "host/test/list_thread.h"

namespace {

using namespace vat7;
using namespace vat7::test;
using host::ui::Window;

// G12 without the e-sending and receipt items (a form that is never sent stores none).
constexpr auto KatalogBezWysylki =
    patch<CatalogRow, G12.catalogue.size()>(G12.catalogue,
                                            {161, 162, 163, 164, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233},
                                            {});
constexpr Generation G12BezWysylki = [] {
    Generation g = G12;
    g.catalogue = KatalogBezWysylki.span();
    g.eSending = {};
    g.receipt = {};
    return g;
}();

constexpr FormVersion bezFunkcji() {
    FormVersion v = V12;
    v.generation = &G12BezWysylki;
    v.policies.statusList = StatusList::None;
    v.features.payments = false;
    v.features.files = false;
    v.features.ordZu = false;
    v.id.ordZuVersion = 0;
    v.features.zzZt = ZzZtMode::None;
    v.kindData.vatZzVersion = v.kindData.vatZtVersion = 0;
    v.features.eSending = false;
    v.features.receipt = ReceiptMode::None;
    return v;
}
constexpr FormVersion VBez = bezFunkcji();
static_assert(engineSupports(VBez));
// What the switches bring with them: statuses with payments, a form never sent without receipt or
// sending items, annexes not written with no version of theirs.
static_assert([] {
    FormVersion v = VBez;
    v.features.payments = true;
    FormVersion s = VBez;
    s.policies.statusList = StatusList::TnoZD;
    FormVersion o = VBez;
    o.features.receipt = ReceiptMode::Reread;
    FormVersion g = VBez;
    g.generation = &G12;
    FormVersion z = VBez;
    z.kindData.vatZzVersion = 5;
    FormVersion u = VBez;
    u.id.ordZuVersion = 2;
    return !engineSupports(v) && !engineSupports(s) && !engineSupports(o) && !engineSupports(g) && !engineSupports(z) &&
           !engineSupports(u);
}());

constexpr FormVersion zOdbiorem(ReceiptMode tryb) {
    FormVersion v = V12;
    v.features.receipt = tryb;
    return v;
}
constexpr FormVersion VPonowny = zOdbiorem(ReceiptMode::Reread);
constexpr FormVersion VBezOdbioru = zOdbiorem(ReceiptMode::None);
static_assert(engineSupports(VPonowny) && engineSupports(VBezOdbioru));
static_assert(!engineSupports(zOdbiorem(ReceiptMode::NoReread)));

// Five activity digits, the first one shown by no box (G10's boxes on digits 2 to 5).
constexpr FormVersion VPiecCyfr = [] {
    FormVersion v = zOdbiorem(ReceiptMode::Reread);
    v.generation = &G10;
    v.policies.activityFlags = ActivityFlags::FiveHiddenFirst;
    return v;
}();
static_assert(engineSupports(VPiecCyfr));

class FeatureSwitchesTest : public FormTest {
protected:
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
    // The declaration read into the buffer, and its place in the table.
    std::string pozycja(Long id) {
        czytaj(id);
        return host::db::POSITION<PodNag>();
    }
    static long dzieci(Long id) { return ile("SELECT count(*) FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id)); }
    template <class T>
    static bool zarejestrowany(Vat7Form& f, T& o) {
        for (auto* r : f.wm.registered())
            if (r == &o) return true;
        return false;
    }
    static bool pokazano(Long numer) {
        for (const auto& m : host::svc::shownMessages())
            if (m.number == numer) return true;
        return false;
    }
    // A stored declaration of VAT-7 (12) (or a record made from it) in the status given, with a
    // reference number when it was sent.
    Long wyslana(const FormVersion& v, Short m, Byte stan, const char* refId = "") {
        // A year every version sent here takes (VAT-7K (12) from 2018).
        const Long id = zapisanaWersji(v, 2018, m, [&](FormData& d) { d.RefIdWysylki = refId; });
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(stan) + " WHERE PON_GIDNumer = " +
                          std::to_string(id));
        return id;
    }
};

// A correction asking for both refunds: VAT-7 (12) shows its status list, the
// annex tabs, the payments and posting tabs, the receipt button and the sending state, registers
// the settlements and the attachment pane, and writes the annexes; the form without those shows and
// writes none of it, and its save stores no sending item.
TEST_F(FeatureSwitchesTest, AFormWithoutStatusesPaymentsFilesAnnexesAndSending) {
    Short m = 0;
    for (const FormVersion* v : {&v12, &VBez}) {
        const bool pelna = v == &v12;
        SCOPED_TRACE(pelna ? "VAT-7 (12)" : "without");
        const Long id = zapisanaWersji(*v, 2011, ++m, [](FormData& d) {
            d.Liczba[6] = Decimal(1);
            d.Liczba[137] = Decimal(1);
            d.Liczba[121] = Decimal(1);
            d.Liczba[134] = Decimal(1);
            d.ORDZU.TRESCUZASADNIENIA = "Korekta";
        });
        EXPECT_EQ(dzieci(id) > 0, pelna);
        bool sprawdzono = false;
        uruchomFormeWersji(*v, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                sprawdzono = true;
                for (const char* c : {"?sStatus", "?Prompt100", "?PlatnosciTab", "?KsiegowoscTab", "?KsiegujButton", "?OrdZUTab",
                                      "?VatZZTab", "?VatZTTab", "?PobierzUPO"})
                    EXPECT_EQ(w.hidden(c), !pelna) << c;
                EXPECT_EQ(w.text("?sStatusUPO"), pelna ? "Nie wysłano" : "");
                EXPECT_EQ(zarejestrowany(forma, forma.listaRozliczen), pelna);
                EXPECT_EQ(zarejestrowany(forma, forma.popupRozliczen), pelna);
                EXPECT_EQ(zarejestrowany(forma, forma.listaZalacznikow), pelna);
                EXPECT_EQ(zarejestrowany(forma, forma.popupZalacznikow), pelna);
                EXPECT_EQ(zarejestrowany(forma, forma.podzialOkna), pelna);
                EXPECT_EQ(forma.ZmianaStatusu(), Wynik::Dalej);
            });
            s.press("?Cli_Zapisz");
        });
        EXPECT_TRUE(sprawdzono);
        EXPECT_EQ(status(id), 0);
        EXPECT_EQ(dzieci(id) > 0, pelna);
        EXPECT_TRUE(platnosci(id).empty());
        const auto e = elementy(id);
        for (Short item : {161, 164, 220, 231}) EXPECT_EQ(e.count(item), pelna ? 1u : 0u) << item;
    }
}

// An accepted declaration (a stored status, as an import leaves it) with a pre-posting: VAT-7 (20)
// lists it on its posting tab; the form without payments has no such tab and loads none.
TEST_F(FeatureSwitchesTest, NoPrePostingsWithoutPayments) {
    for (const FormVersion* v : {&v20, &VBez}) {
        const bool pelna = v == &v20;
        SCOPED_TRACE(pelna ? "VAT-7 (20)" : "without");
        const Long id = zapisanaWersji(*v, pelna ? 2020 : 2011, 12);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
        predekret(id, 1, "221", "222", "10.00");
        uruchomFormeWersji(*v, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.hidden("?KsiegowoscTab"), !pelna);
                EXPECT_EQ(w.hidden("?PlatnosciTab"), !pelna);
            });
            if (pelna) s.press("?KsiegowoscTab");
            s.check([&](Window& w) {
                forma.listaPredekretow.Odswiez();
                const auto* lista = w.list("?List");
                EXPECT_EQ(lista ? lista->rows() : 0u, pelna ? 1u : 0u);
                EXPECT_EQ(forma.listaPredekretow.maWiersze(), pelna);
            });
            s.close();
        });
    }
}

// The receipt download: into the receipt group and approved (VAT-7 (12)); only stored by the
// service and then read back from the declaration's items, neither approving nor lost by the next
// save; or no button at all, and no download.
TEST_F(FeatureSwitchesTest, ReceiptDownloadByTheRecordsMode) {
    struct Przypadek {
        const FormVersion* v;
        bool zGrupa;        // the service is handed the receipt group
        long statusPo;      // after the download and the save
        const char* tekst;  // the sending state shown after the download
    };
    const Przypadek przypadki[] = {{&v12, true, 2, "Wysłano/odebrano UPO"},
                                   {&VPonowny, false, 1, "Wysłano/odebrano UPO"},
                                   {&VBezOdbioru, false, 1, "Wysłano/nie odebrano UPO"}};
    Short m = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.tekst + std::to_string(c.statusPo));
        const Long id = wyslana(*c.v, ++m, 1, "REF-1");
        int wywolania = 0;
        bool zGrupa = false;
        // As the service does: the status, its text and the receipt stored for the declaration,
        // the group filled where one is handed over.
        host::ExportOverride<PobierzUpoSig> upo(PobierzUpoNazwa, [&](std::string ref, Long, vatxml::GRUPO* g) {
            ++wywolania;
            zGrupa = g != nullptr;
            EXPECT_EQ(ref, "REF-1");
            for (auto [item, tekst] : {std::pair{162, "200"}, std::pair{163, "Przyjęto"}, std::pair{164, "<Przyjeto>tak</Przyjeto>"}})
                host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                                     {std::string(tekst), std::int64_t{item}, std::int64_t{id}});
            if (g) {
                g->RefId = ref;
                g->sStatus = "200";
                g->sOpisStatusu = "Przyjęto";
                g->sUPO = "<Przyjeto>tak</Przyjeto>";
                g->sPrzyjeto = "tak";
            }
        });
        uruchomFormeWersji(*c.v, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.hidden("?PobierzUPO"), c.v == &VBezOdbioru);
                EXPECT_EQ(w.enabled("?PobierzUPO"), c.v != &VBezOdbioru);
            });
            if (c.v != &VBezOdbioru)
                s.press("?PobierzUPO").check([&](Window& w) {
                    EXPECT_EQ(w.text("?sStatusUPO"), c.tekst);
                    EXPECT_EQ(forma.d.StatusWysylki, "200");
                    EXPECT_EQ(forma.d.TekstUPO, "<Przyjeto>tak</Przyjeto>");
                });
            // A change of a box, then the save (where the window is still open).
            s.check([&](Window& w) {
                if (w.isOpen()) {
                    forma.d.Liczba[94] = Decimal(5);
                    (void)forma.d.ZapiszFormularz();
                }
            });
            s.close();
        });
        EXPECT_EQ(wywolania, c.v == &VBezOdbioru ? 0 : 1);
        EXPECT_EQ(zGrupa, c.zGrupa);
        EXPECT_EQ(status(id), c.statusPo);
        if (c.v != &VBezOdbioru) {
            const auto e = elementy(id);
            EXPECT_EQ(e.at(162).first, "200");
            EXPECT_EQ(e.at(164).first, "<Przyjeto>tak</Przyjeto>");
        }
    }
}

// The approval that follows a receipt is one with its save: a save that fails puts the status,
// its text and the drop list back.
TEST_F(FeatureSwitchesTest, ApprovalAfterTheReceiptWithAFailedSaveIsUndone) {
    const Long id = wyslana(v12, 1, 1, "REF-1");
    host::ExportOverride<PobierzUpoSig> upo(PobierzUpoNazwa, [](std::string ref, Long, vatxml::GRUPO* g) {
        g->RefId = ref;
        g->sStatus = "200";
    });
    uruchomFormeWersji(v12, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
        s.check([](Window& w) {
             EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
             host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE UPDATE ON PodNag WHEN NEW.PON_Status = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'awaria'); END");
             w.enable("?PobierzUPO");
         })
            .press("?PobierzUPO")
            .check([&](Window& w) {
                EXPECT_TRUE(w.isOpen());
                EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
                EXPECT_EQ(forma.d.sStatus, "Zaakceptowana");
                EXPECT_EQ(host::db::buf<PodNag>().Status, 1);
                const auto lista = w.from("?sStatus");
                const Long wybor = w.selection("?sStatus");
                ASSERT_GE(wybor, 1);
                ASSERT_LE(std::size_t(wybor), lista.size());
                EXPECT_EQ(lista[std::size_t(wybor - 1)], "Zaakceptowana");
                host::db::execRaw("DROP TRIGGER HYK.awaria");
            });
        s.close();
    });
    EXPECT_EQ(status(id), 1);
}

// The office list: a chosen office gives its acronym, code and id; a cancelled list changes none
// of them.
TEST_F(FeatureSwitchesTest, OfficeListChosenOrCancelled) {
    const Long id = wyslana(v12, 1, 0);
    host::db::execRaw("UPDATE HYK.PodElem SET POE_Opis = '1438' WHERE POE_GIDLp = 155 AND POE_GIDNumer = " + std::to_string(id));
    for (bool wybrany : {true, false}) {
        SCOPED_TRACE(wybrany);
        host::ExportOverride<ListaUrzedowSig> lista(ListaUrzedowNazwa, [&](Byte) {
            if (!wybrany) return;
            auto& u = host::db::buf<Urzedy>();
            u = Urzedy{};
            u.GIDTyp = 944;
            u.GIDNumer = 7;
            u.Kod = "1471";
            u.Akronim = "US-WOLA";
            host::GLOBALRESPONSE() = host::response::Completed;
        });
        uruchomFormeWersji(v12, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window&) { EXPECT_EQ(host::CLIP(forma.d.Tekst[155]), "1438"); })
                .press("?USButton")
                .check([&](Window&) {
                    EXPECT_EQ(host::CLIP(forma.d.Tekst[155]), wybrany ? "1471" : "1438");
                    EXPECT_EQ(forma.sUrzad, wybrany ? "US-WOLA" : "US W-wa Śródmieście");
                    EXPECT_EQ(host::db::buf<PodNag>().USNumer, wybrany ? 7 : 1);
                });
            s.close();
        });
    }
}

// The refund split check stands alone each time: a failure marks it, a check that passes clears
// the mark.
TEST_F(FeatureSwitchesTest, APassingSplitCheckClearsItsMark) {
    const Long id = wyslana(v12, 1, 0);
    uruchomFormeWersji(v12, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
        s.check([&](Window&) {
            auto& L = forma.d.Liczba;
            L[98] = Decimal(300);
            L[147] = Decimal(100);
            L[150] = L[140] = L[151] = Decimal{};
            L[154] = Decimal(3);  // the refund in 60 days
            forma.ChkVAT7Liczba154 = 1;
            (void)forma.SprawdzPodzialZwrotu();
            EXPECT_EQ(forma.bladSprawdzenia, 1);
            L[147] = Decimal(300);
            (void)forma.SprawdzPodzialZwrotu();
            EXPECT_EQ(forma.bladSprawdzenia, 0);
        });
        s.close();
    });
}

// The pre-posting list answers Ctrl and Ctrl+Shift with each digit 1 to 9.
TEST_F(FeatureSwitchesTest, PrePostingListAlertsEveryDigit) {
    const Long id = wyslana(v12, 1, 1);
    uruchomFormeWersji(v12, id, 6, [&](Vat7Form&, host::test::UiScript& s) {
        s.check([](Window& w) {
            using namespace host::KEY;
            for (Long c = Digit0 + 1; c <= Digit0 + 9; ++c) {
                EXPECT_TRUE(w.alerted(Ctrl + c, w.id("?List"))) << c;
                EXPECT_TRUE(w.alerted(Ctrl + Shift + c, w.id("?List"))) << c;
            }
        });
        s.close();
    });
}

// A move to another row of the calling list that an extension refuses does not happen: the form
// keeps the declaration it shows (and saves that one), and tells the list so; on a monthly and on
// a quarterly form.
TEST_F(FeatureSwitchesTest, ARefusedMoveKeepsTheShownRow) {
    struct Rekord {
        const FormVersion* v;
        Short rok, okres;
        const char* pokazany;  // the period control of the first declaration
    };
    for (const auto& r : {Rekord{&v20, 2021, 3, "03"}, Rekord{&kVat7D_1, 2009, 3, "3"}}) {
        const std::string procedura(r.v->id.exportName);
        SCOPED_TRACE(procedura);
        const Long pierwsza = zapisanaWersji(*r.v, r.rok, r.okres), druga = zapisanaWersji(*r.v, r.rok, Short(r.okres + 1));
        czytaj(druga, r.v->id.gidTyp);
        const std::string pozycjaDrugiej = host::db::POSITION<PodNag>();
        czytaj(pierwsza, r.v->id.gidTyp);
        const std::string pozycjaPierwszej = host::db::POSITION<PodNag>();
        host::svc::CallbackHooks haki;
        haki.beforeInit = [&](Long, const Gid& g, Long, const void*) -> Long { return g.Numer == druga ? 0 : 1; };
        host::svc::ScopedCallbackHooks zakres(haki);

        host::test::ListaNaWatku lista(zd::Komunikat, zd::Zamknieto);
        lista.uruchom(procedura, 2, pozycjaPierwszej, 0, [procedura] {
            Short rok = 0, okres = 0;
            (void)host::bind<Short(Short&, Short&)>(procedura)(rok, okres);
        });
        host::test::UiScript s;
        s.in(procedura)
            .press("?Cli_GetNext")
            .check(lista.czekaj(1))
            .check([&](Window& w) {
                EXPECT_TRUE(w.isOpen());
                EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pierwsza);
                EXPECT_EQ(w.text("?PON:Miesiac"), r.pokazany);
            })
            .check(lista.czekaj(2))  // the list has the form's answer before anything else is sent
            .check([&](Window&) {
                // A change saved on closing goes to the shown declaration.
                host::db::buf<PodNag>().Numer = 7;
                host::svc::pushAnswer(host::ButtonYes, 1213);
            })
            .close();
        s.closeWhenDone(false);
        std::string mojWiersz;
        const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
            if (listy.code == komunikat::MojWiersz) mojWiersz = listy.position;
            if (listy.code != komunikat::Nastepny) return false;
            forma.code = komunikat::PokazWiersz;
            forma.position = pozycjaDrugiej;
            return true;
        });
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(otrzymane.front(), komunikat::Nastepny);
        EXPECT_EQ(mojWiersz, pozycjaPierwszej);
        EXPECT_EQ(ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(pierwsza)), 7);
        EXPECT_NE(ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(druga)), 7);
    }
}

// A tick of the box of "64." (digit 3) on a five-digit form stores 00100 beside the hidden first
// digit as loaded, and the declaration reopened shows that box ticked.
TEST_F(FeatureSwitchesTest, AFiveDigitFormStoresTheDigitOfItsBox) {
    for (const char* wczytane : {"00000", "10000"}) {
        SCOPED_TRACE(wczytane);
        const Long id = wyslana(VPiecCyfr, 1, 0);
        host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDLp = 141 AND POE_GIDNumer = ?",
                             {std::string(wczytane), std::int64_t{id}});
        uruchomFormeWersji(VPiecCyfr, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
            s.press("?Tab2").press("?f563").press("?Cli_Zapisz");
        });
        std::string oczekiwane = wczytane;
        oczekiwane[2] = '1';
        EXPECT_EQ(elementy(id)[141].first, oczekiwane);
        uruchomFormeWersji(VPiecCyfr, id, 6, [&](Vat7Form&, host::test::UiScript& s) {
            s.check([](Window& w) {
                for (auto [pole, zaznaczone] : {std::pair{"?f562", 0}, std::pair{"?f563", 1}, std::pair{"?f564", 0}})
                    EXPECT_EQ(host::valueInt(w.value(pole)), zaznaczone) << pole;
            });
            s.close();
        });
    }
}

}  // namespace
