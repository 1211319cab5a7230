// The list column editor, window "Edycja pola listy": one DefPodElemKolumny row of a list field,
// with its type and picture, its place in the list's key and its link to a parent list's column.
#include <exception>

#include "forms/definicje/DPEEdycja.h"
#include "forms/definicje/Definicje.h"
#include "forms/definicje/EdytorRekordu.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/svc/global_threads.h"

namespace definicje {
namespace {

namespace EVENT = host::EVENT;
using host::db::buf;

const host::ui::WindowDef& definicjaOknaDPK() {
    namespace ui = host::ui;
    static const ui::WindowDef def = [] {
        std::vector<std::string> typy;
        for (const auto& t : TypyKolumn()) typy.push_back(t.tekst);
        return ui::WindowDef{
            "Edycja pola listy", NazwaEdytoraKolumny,
            zPrzyciskamiEdytora({
                ui::sheet("?CurrentTab"),
                    ui::tab("?Tab1", "Ogólne"),
                        ui::prompt("?DPK:NazwaPola:Prompt", "Nazwa Pola:"), ui::entry("?DPK:NazwaPola", "@s100").tip("description"),
                        ui::prompt("?DPK:NazwaNaglowka:Prompt", "Nazwa Naglowka:"),
                        ui::entry("?DPK:NazwaNaglowka", "@s150").tip("Nazwa nagłówka kolumny"),
                        ui::prompt("?sTyp:Prompt", "Typ:"), ui::dropList("?sTyp", typy),
                        ui::prompt("?DPK:NrKolumny:Prompt", "Nr Kolumny:"),
                        ui::spin("?DPK:NrKolumny", "@n3").tip("Numer kolumny/kolejność kolumn"),
                        ui::prompt("?DPK:Picture:Prompt", "Picture:"), ui::entry("?DPK:Picture", "@s20").tip("Format tekstu"),
                        ui::prompt("?DPK:PrezentujWartoscWyr:Prompt", "Prezentuj wartość:"),
                        ui::entry("?DPK:PrezentujWartoscWyr", "@s255")
                            .tip("Wyrażenie w języku wyrażeń systemu, które daje prezentowane wartości "
                                 "(dla list wypełnianych przez procedury)"),
                        ui::check("?DPK:Ukryta", "Ukryj kolumnę")
                            .tip("Kolumna zwracana i zapisywana, ale nie będzie prezentowana na liście."),
                        ui::check("?DPK:PominKolumne", "Pomiń kolumnę")
                            .tip("Kolumna jest zwracana przez zapytanie/procedurę, ale wartości z niej mają być pomijane"),
                        ui::prompt("?DPK:KluczGlowny:Prompt", "Nr pola w kluczu głównym:"),
                        ui::spin("?DPK:KluczGlowny", "@n3")
                            .tip("0 - pole nie należy do klucza głównego, 1-4 - pole należy do klucza głównego numer "
                                 "określa kolejność w kluczu."),
                        ui::group("?TabelaNadrzednaGroup", "Tabela nadrzędna"),
                            ui::prompt("?ParentLista:Prompt", "Lista nadrzędna:"), ui::dropList("?ParentLista"),
                            ui::prompt("?ParentKolumna:Prompt", "Kolumna nadrzędna:"), ui::dropList("?ParentKolumna"),
                        ui::end(),
                        ui::group("?XMLGroup", "XML"),
                            ui::prompt("?DPK:XMLTagNazwa:Prompt", "Tag Nazwa:"), ui::entry("?DPK:XMLTagNazwa", "@s100"),
                            ui::prompt("?DPK:XMLTagAtrybuty:Prompt", "Tag Atrybuty:"),
                            ui::entry("?DPK:XMLTagAtrybuty", "@s255"),
                            ui::check("?DPK:PusteGdy0", "Pusta gdy zero").tip("puste gdy zero"),
                            ui::prompt("?DPK:XMLLp:Prompt", "XML Lp:"), ui::spin("?DPK:XMLLp", "@n3").tip("Kolejność elementów"),
                        ui::end(),
                        ui::prompt("?DPK:Sortowanie:Prompt", "Sortowanie:"),
                        ui::spin("?DPK:Sortowanie", "@n3").tip("Numer kolumny przy sortowaniu"),
                    ui::end(),
                ui::end(),
                ui::button("?Cli_GetPrev").tip("Poprzednia pozycja z listy"),
                ui::button("?Cli_GetNext").tip("Następna pozycja z listy"),
            })};
    }();
    return def;
}

class EdytorKolumny : public EdytorRekordu<DefPodElemKolumny> {
public:
    // A pinned column after a plain save starts from the record the list handed over, whatever
    // an earlier save with Ctrl copied.
    EdytorKolumny() : EdytorRekordu(definicjaOknaDPK(), ProceduraPola, NazwaEdytoraKolumny) { szablonZZapisu_ = false; }

protected:
    bool otworzTabele() override {
        // The program's read-only mode: a change only shows; an insert or delete is warned and goes on.
        (void)host::readOnlyProgramRefuses(zadanie_);
        pierwsze_ = zadanie_;
        return host::db::checkOpenAll({"DefPodElemKolumny"});
    }

    void przygotujOkno() override {
        w_.useRecord<DefPodElemKolumny>();
        w_.use("?sTyp", host::ui::UseVar(sTyp_, 20));
    }

    bool przygotujNowy() override {
        auto& k = buf<DefPodElemKolumny>();
        const auto& e = buf<DefPodElem>();
        k.DPNId = e.DPNID;
        k.DPELp = e.Lp;
        k.Ukryta = 0, k.PusteGdy0 = 0, k.KluczGlowny = 0, k.ParentDPELp = 0, k.ParentDPKId = 0;
        k.Picture = "@s20";
        if (k.Typ == 0) k.Typ = 1;
        // A numbering that cannot be read leaves the number the caller gave (a copied column's).
        if (const Long nr = NastepnyNumerKolumny(k.DPNId, k.DPELp); nr >= 0) k.NrKolumny = Byte(nr);
        if (host::CLIP(k.NazwaPola).empty()) {
            k.NazwaPola = "Pole" + std::to_string(k.NrKolumny);
            k.NazwaNaglowka = "Pole " + std::to_string(k.NrKolumny);
        }
        return true;
    }

    // The id is read inside the write's own transaction, so two designers never take one id; a
    // failed add is tried again.
    bool wstawNowy() override {
        auto& k = buf<DefPodElemKolumny>();
        for (int proba = 1;; ++proba) {
            host::db::Transaction tr("DPKEdycja.Nowa");
            const Long id = tr.begun() ? NastepneIdKolumny(k.DPNId, k.DPELp) : -1;
            if (id < 0) return false;
            k.Id = Short(id);
            if (host::db::ADD<DefPodElemKolumny>() == 0 && tr.commit()) return true;
            tr.rollback();
            if (proba < 3) continue;
            if (host::STANDARDWARNING(25, "DefPodElemKolumny") != host::ButtonRetry) return false;
            proba = 0;
        }
    }

    // The init hook is asked before the column is prepared, and hears of the row once it is
    // written and watched.
    bool nowyRekord() override {
        if (!host::CALLBACKBEFOREINIT(1, {}, procedura_)) return false;
        if (!przygotujNowy() || !wstawNowy() || !obserwuj()) return false;
        host::CALLBACKAFTERINIT(1, {}, procedura_, 1);
        return true;
    }

    // A column another user deleted (or one that cannot be read) is said so; the window closes.
    void bladObserwacji() override { host::HYKERR(1024); }

    // The column is removed through referential integrity: 0 when done, else the host's error code.
    Long wynikUsuniecia(bool usunieta) const override { return host::WynikUsunieciaRI(usunieta); }

    void usuniecieOdrzucone() override { host::CALLBACKAFTERCANCEL(3, {}, procedura_, host::ERRORCODE()); }

    std::string coUsuwa() const override { return "kolumnę pola definicji"; }
    bool moznaUsunac() override {
        const auto& k = buf<DefPodElemKolumny>();
        if (!KolumnaMaPodrzedne(k.DPNId, k.DPELp, k.Id)) return true;
        host::HYKERR(2861, "Tabela jest powiązana z tabelą podrzędną. Modyfikowana kolumna jest składnikiem relacji.",
                     "W celu zmodyfikowania kolumny usuń powiązanie.");
        return false;
    }

    Short pytanieZmian() override { return host::STANDARDWARNING(33, "DefPodElemKolumny"); }
    Long pierwszePole() override { return w_.id("?DPK:NazwaPola"); }

    // The stored link is selected and the parent-column picker enabled whatever the link; the
    // skip box's rule waits for the box to change, so a skipped column opens with its controls on.
    void pokaz() override {
        const auto& k = buf<DefPodElemKolumny>();
        if (auto t = TekstTypuKolumny(k.Typ)) sTyp_ = *t;
        wypelnijListy();
        w_.enable("?ParentKolumna");
    }

    bool zdarzenie() override {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* l) { return f == w_.id(l); };
        const bool pass = w_.acceptAllRunning();
        if (ev != EVENT::Accepted && !(ev == EVENT::NewSelection && !pass)) return false;
        if (pass && (jest("?sTyp") || jest("?ParentLista") || jest("?ParentKolumna") || jest("?DPK:PominKolumne"))) return true;
        auto& k = buf<DefPodElemKolumny>();
        if (jest("?sTyp")) {
            if (const auto* t = TypKolumnyZTekstu(sTyp_)) {
                k.Typ = t->kod;
                if (t->picture) k.Picture = t->picture;
            }
        } else if (jest("?ParentLista")) {
            // Decision: both pickers take the row the user chose, not the first row of that name:
            // two lists (or columns) may share a name, and the first would link another one.
            const Long s = w_.selection("?ParentLista");
            if (s <= 1 || std::size_t(s) > listy_.size()) {
                k.ParentDPELp = 0, k.ParentDPKId = 0;
            } else {
                k.ParentDPELp = listy_[std::size_t(s - 1)].first;
            }
            wypelnijKolumny();
        } else if (jest("?ParentKolumna")) {
            const Long s = w_.selection("?ParentKolumna");
            if (k.ParentDPELp && s >= 1 && std::size_t(s) <= kolumny_.size()) k.ParentDPKId = kolumny_[std::size_t(s - 1)].first;
        } else if (jest("?DPK:PominKolumne")) {
            if (k.PominKolumne) {
                k.Ukryta = 1, k.KluczGlowny = 0, k.ParentDPELp = 0, k.ParentDPKId = 0;
                w_.setSelection("?ParentLista", 1);
                wypelnijKolumny();
            }
            stanPominiecia();
        } else {
            return false;
        }
        return true;
    }

private:
    // The parent lists ("<Brak>" first: every other list field of the definition) and the
    // columns of the chosen one.
    void wypelnijListy() {
        const auto& k = buf<DefPodElemKolumny>();
        listy_ = {{0, "<Brak>"}};
        host::db::runSqlParams("select DPE_Lp, DPE_Nazwa from hyk.DefPodElem where DPE_Typ= 11 AND DPE_DPNId= ? AND DPE_Lp <> ? "
                               "ORDER BY DPE_Lp",
                               {std::int64_t{k.DPNId}, std::int64_t{k.DPELp}}, [&](const std::vector<host::Value>& r) {
                                   listy_.push_back({Long(host::valueInt(r[0])), host::valueText(r[1])});
                               });
        // A drop list row is one text: the picker's columns (name, list id; name, column id,
        // type) stand side by side, separated by " | ".
        std::vector<std::string> pozycje;
        Long wybor = 0;
        for (std::size_t i = 0; i < listy_.size(); ++i) {
            pozycje.push_back(host::CLIP(listy_[i].second) + (i ? " | " + std::to_string(listy_[i].first) : ""));
            if (!wybor && listy_[i].first == k.ParentDPELp) wybor = Long(i + 1);
        }
        w_.setFrom("?ParentLista", pozycje);
        w_.setSelection("?ParentLista", wybor);
        wypelnijKolumny();
    }

    void wypelnijKolumny() {
        const auto& k = buf<DefPodElemKolumny>();
        kolumny_.clear();
        std::vector<std::string> pozycje;
        Long wybor = 0;
        if (k.ParentDPELp) {
            host::db::runSqlParams("select DPK_Id, DPK_NazwaPola, DPK_Typ from hyk.DefPodElemKolumny where DPK_DPNId= ? AND "
                                   "DPK_DPELp= ? ORDER BY DPK_Id",
                                   {std::int64_t{k.DPNId}, std::int64_t{k.ParentDPELp}},
                                   [&](const std::vector<host::Value>& r) {
                                       kolumny_.push_back({Long(host::valueInt(r[0])), host::valueText(r[1])});
                                       const auto t = TekstTypuKolumny(Short(host::valueInt(r[2])));
                                       pozycje.push_back(host::CLIP(host::valueText(r[1])) + " | " + host::valueText(r[0]) +
                                                         " | " + (t ? *t : std::string()));
                                   });
            for (std::size_t i = 0; i < kolumny_.size(); ++i)
                if (!wybor && kolumny_[i].first == k.ParentDPKId) wybor = Long(i + 1);
        }
        w_.setFrom("?ParentKolumna", pozycje);
        w_.setSelection("?ParentKolumna", wybor);
        k.ParentDPELp ? w_.enable("?ParentKolumna") : w_.disable("?ParentKolumna");
    }

    void stanPominiecia() {
        const auto& k = buf<DefPodElemKolumny>();
        for (auto c : {"?DPK:Ukryta", "?DPK:KluczGlowny", "?ParentLista"}) k.PominKolumne ? w_.disable(c) : w_.enable(c);
        k.PominKolumne || !k.ParentDPELp ? w_.disable("?ParentKolumna") : w_.enable("?ParentKolumna");
    }

    std::string sTyp_;
    std::vector<std::pair<Long, std::string>> listy_, kolumny_;
};

}  // namespace
}  // namespace definicje

void DPKEdycja() {
    try {
        definicje::EdytorKolumny e;
        e.run();
    } catch (const std::exception& ex) {
        host::HYKERR(2861, std::string(definicje::NazwaEdytoraKolumny) + ":", ex.what());
        host::GLOBALRESPONSE() = host::response::Cancelled;
    }
}
