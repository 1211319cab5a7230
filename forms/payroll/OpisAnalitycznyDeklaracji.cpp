#include "forms/payroll/OpisAnalitycznyDeklaracji.h"

#include <string>

#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/ui/events.h"
#include "host/rt/text.h"
#include "host/ui/menu.h"
#include "host/ui/window_manager.h"

namespace payroll {

using host::db::buf;
namespace EVENT = host::EVENT;

namespace {

// The panel's rows: a prompt and its field each.
struct Wiersz {
    const char* prompt;
    const char* pole;
};
constexpr Wiersz Rozbito{"?PromptRozbito", "?oOpisKosztow_nRozbito"};
constexpr Wiersz Pozostaje{"?PromptPozostaje", "?oOpisKosztow_nPozostaje"};
constexpr Wiersz DataAnalityczna{"?PromptDataAnalityczna", "?WymDataAnalityczna"};
constexpr Wiersz Kategoria{"?PromptKategoria", "?WymKategoriaFinansowa"};

Long liczba(const host::ui::Window& w, const char* c, const char* prop) {
    const std::string v = w.prop(c, prop);
    return v.empty() ? 0 : std::stol(v);
}

// Row `wiersz` takes the horizontal place and width of row `wzor`, `dy` units below it.
void przesun(host::ui::Window& w, const Wiersz& wiersz, const Wiersz& wzor, Long dy) {
    for (auto [c, z] : {std::pair{wiersz.prompt, wzor.prompt}, std::pair{wiersz.pole, wzor.pole}}) {
        w.setProp(c, "Ypos", std::to_string(liczba(w, z, "Ypos") + dy));
        w.setProp(c, "Xpos", w.prop(z, "Xpos"));
        w.setProp(c, "Width", w.prop(z, "Width"));
    }
}

}  // namespace

std::vector<host::ui::ControlDef> OpisAnalitycznyDeklaracji::kontrolki() {
    namespace ui = host::ui;
    return {
        ui::tab("?TABOPISANALITYCZNY", "Opis analityczny"),
        ui::prompt("?PromptKwotaOpisu", "Kwota:"), ui::string("?oOpisKosztow_nKwota", "@n-18.2"),
        ui::prompt(Rozbito.prompt, "Wg elementów:"), ui::string(Rozbito.pole, "@n-18.2"),
        ui::prompt(Pozostaje.prompt, "Pozostaje:"), ui::string(Pozostaje.pole, "@n-18.2"),
        ui::prompt(DataAnalityczna.prompt, "Data analityczna:"), ui::entry(DataAnalityczna.pole, "@d17"),
        ui::prompt(Kategoria.prompt, "Kategoria finansowa:"), ui::dropList(Kategoria.pole),
        ui::prompt("?PromptWymDataKsiegowania", "Data księgowania:"), ui::string("?WymDataKsiegowania", "@d17"),
        ui::listBox("?WymiaryList"),
        ui::check("?oOpisKosztow_lZatwierdzono", "Zatwierdzony"),
        ui::string("?oOpisKosztow_sOpis"),
        ui::prompt("?Modyfikowal:Prompt", "Zatwierdził:"), ui::string("?oOpisKosztow_OpeZatw"),
        ui::string("?oOpisKosztow_lDataZatw", "@d17"),
        ui::prompt("?WymWzorce:Prompt", "Wzorzec:"), ui::dropList("?WymWzorce"),
        ui::button("?WymTworzWzorzec:Button"), ui::button("?WymiaryWypelnij", "Wypełnij"),
        ui::button("?WymiaryInsertEIP", "Dodaj"), ui::button("?WymiaryChangeEIP", "Zmień"),
        ui::button("?WymiaryDeleteEIP", "Usuń"),
        ui::end(),
    };
}

void OpisAnalitycznyDeklaracji::Otworz() {
    auto& w = e.okno();
    auto& o = oOpisKosztow;
    w.use("?oOpisKosztow_nKwota", o.NKWOTA);
    w.use(Rozbito.pole, o.NROZBITO);
    w.use(Pozostaje.pole, o.NPOZOSTAJE);
    w.use(DataAnalityczna.pole, o.DATAANALITYCZNA);
    w.use("?oOpisKosztow_lZatwierdzono", o.LZATWIERDZONO);
    w.use("?oOpisKosztow_OpeZatw", o.OPEZATW);
    w.use("?oOpisKosztow_lDataZatw", o.DATAZATW);
    w.setTip("?WymTworzWzorzec:Button", "Dodaj wzorzec");
    // The panel as designed: amount, split, what is left, date, category, one under another.
    Long y = 10;
    for (const Wiersz& r : {Wiersz{"?PromptKwotaOpisu", "?oOpisKosztow_nKwota"}, Rozbito, Pozostaje, DataAnalityczna,
                            Kategoria}) {
        for (auto [c, x, szer] : {std::tuple{r.prompt, 10, 90}, std::tuple{r.pole, 110, 80}}) {
            w.setProp(c, "Xpos", std::to_string(x));
            w.setProp(c, "Ypos", std::to_string(y));
            w.setProp(c, "Width", std::to_string(szer));
        }
        y += 14;
    }
    for (const char* c : {"?PromptWymDataKsiegowania", "?WymDataKsiegowania"}) w.hide(c);
    std::vector<std::string> nazwy;
    for (const auto& k : o.QDOSTEPNEKATEGORIE) nazwy.push_back(k.NAZWA);
    w.setFrom(Kategoria.pole, nazwy);
    nazwy.clear();
    for (const auto& k : o.QDOSTEPNEWZORCE) nazwy.push_back(k.NAZWA);
    w.setFrom("?WymWzorce", nazwy);
}

void OpisAnalitycznyDeklaracji::Wczytaj() {
    const PodNag& n = buf<PodNag>();
    auto& w = e.okno();
    oOpisKosztow.Wczytaj(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}, w.title());
    oczekuje = zapisany_ = false;
    UstawKwote();
    w.setSelection("?WymWzorce", Long(oOpisKosztow.QDOSTEPNEWZORCE.pointer()));
    for (size_t i = 0; i < oOpisKosztow.QDOSTEPNEKATEGORIE.records(); ++i)
        if (oOpisKosztow.QDOSTEPNEKATEGORIE[i].ID == oOpisKosztow.KATEGORIA) w.setSelection(Kategoria.pole, Long(i + 1));
    pokazStan();
}

void OpisAnalitycznyDeklaracji::UstawKwote() {
    oOpisKosztow.UstawKwote(e.kwotaAnalityczna());
    lista.KolejkaZaladuj();
}

void OpisAnalitycznyDeklaracji::UstawPanelOpisu(Short typPodatku) {
    auto& w = e.okno();
    for (const char* c : {"?PromptWymDataKsiegowania", "?WymDataKsiegowania"}) w.unhide(c);
    if (typPodatku == 500) {
        przesun(w, DataAnalityczna, Rozbito, 12);
        przesun(w, Pozostaje, Kategoria, -12);
    } else {
        przesun(w, Pozostaje, Rozbito, 12);
        przesun(w, DataAnalityczna, Kategoria, -12);
    }
}

// What may be done on the tab follows the approval and the window's lock.
void OpisAnalitycznyDeklaracji::pokazStan() {
    auto& w = e.okno();
    const bool wolno = oOpisKosztow.WolnoOpisywac() != 0;
    for (const char* c : {"?WymiaryInsertEIP", "?WymiaryWypelnij", "?WymWzorce", "?WymTworzWzorzec:Button",
                          "?WymDataAnalityczna", "?WymKategoriaFinansowa"})
        wolno ? w.enable(c) : w.disable(c);
    oOpisKosztow.TYLKOODCZYT ? w.disable("?oOpisKosztow_lZatwierdzono") : w.enable("?oOpisKosztow_lZatwierdzono");
    lista.PodsumowanieWyswietl();
}

void OpisAnalitycznyDeklaracji::TylkoDoOdczytu(bool on) {
    oOpisKosztow.TYLKOODCZYT = on ? 1 : 0;
    pokazStan();
}

bool OpisAnalitycznyDeklaracji::Obsluz(Long pole, Long zdarzenie) {
    auto& w = e.okno();
    auto& o = oOpisKosztow;
    auto jest = [&](const char* c) { return pole == w.id(c); };
    auto dostepny = [&](const char* c) { return w.enabled(c) && !w.hidden(c); };
    if (jest("?WymiaryList")) {
        o.Refresh();
        lista.PodsumowanieWyswietl();
        return true;
    }
    if (zdarzenie != EVENT::Accepted) return false;
    if (jest("?WymDataAnalityczna")) {
        o.ZmienDate();
    } else if (jest("?WymKategoriaFinansowa")) {
        if (o.QDOSTEPNEKATEGORIE.get(size_t(w.selection(Kategoria.pole)))) o.KATEGORIA = o.QDOSTEPNEKATEGORIE.buf.ID;
        o.ZmienKategorie();
    } else if (jest("?oOpisKosztow_lZatwierdzono")) {
        o.WpiszZatwierdzajacego();
        pokazStan();
        w.display();
    } else if (jest("?WymWzorce")) {
        o.QDOSTEPNEWZORCE.get(size_t(w.selection("?WymWzorce")));
        if (o.ZmienWzorzec() == 0) e.zmienionoWBazie();
        o.Refresh();
        lista.PodsumowanieWyswietl();
    } else if (jest("?WymTworzWzorzec:Button")) {
        (void)o.GenerujWzorzec();
    } else if (jest("?WymiaryWypelnij")) {
        o.Wypelnij();
        if (!o.QOPIS.empty()) e.zmienionoWBazie();
        lista.KolejkaZaladuj();
    } else if (jest("?WymiaryInsertEIP") || jest("?WymiaryChangeEIP")) {
        if (dostepny(jest("?WymiaryInsertEIP") ? "?WymiaryInsertEIP" : "?WymiaryChangeEIP")) {
            w.select(w.id("?WymiaryList"));
            if (jest("?WymiaryInsertEIP")) {
                eip.REQUEST = 1;
                (void)eip.ObslugaEdycjiWirt();
                eip.REQUEST = 0;
            } else {
                eip.REQUEST = 2;
            }
        }
        o.Refresh();
    } else if (jest("?WymiaryDeleteEIP")) {
        if (dostepny("?WymiaryDeleteEIP")) {
            const Long wybor = host::KASOWANIEOPISU();
            if (wybor == 1) {
                (void)kolejka.Delete(lista.selectedRow() > 0 ? lista.selectedRow() : 1);
            } else if (wybor == 2) {
                while (!o.QOPIS.empty() && kolejka.Delete(Long(o.QOPIS.records()))) {
                }
            }
            w.display();
        }
        o.Refresh();
        lista.PodsumowanieWyswietl();
    } else {
        return false;
    }
    return true;
}

bool OpisAnalitycznyDeklaracji::Zapisz() {
    UstawKwote();
    if (oOpisKosztow.ZapisWymagany()) oczekuje = true;
    zapisany_ = oOpisKosztow.ZapisWymagany();
    if (oOpisKosztow.Save()) return true;
    zapisany_ = false;
    return false;
}

void OpisAnalitycznyDeklaracji::Wycofano() {
    if (zapisany_) oOpisKosztow.Zmieniono();
    zapisany_ = false;
}

void OpisAnalitycznyDeklaracji::Zatwierdz() {
    const PodNag& n = buf<PodNag>();
    (void)oOpisKosztow.ZatwierdzRecznieOpisAnalityczny(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0});
    pokazStan();
}

}  // namespace payroll
