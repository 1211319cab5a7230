// Drawing: the positions of a definition become controls of the editor's window (labels, entries,
// spins, check boxes, option groups, text boxes, list boxes, drop-down lists, horizontal tabs) on
// the page tabs, laid out by absolute or relative coordinates. Controls the engine creates carry
// labels, so scripts and tests address them: "?p<ID>" the field, "?p<ID>:Opis" its label,
// "?p<ID>:Wszystkie" the "Wyświetl wszystkie" box of a list.
#include <algorithm>
#include <optional>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/rt/date.h"
#include "host/rt/expr/expr.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

using namespace host;
using host::ui::ControlType;

namespace {

// The rows of a list position as its list box shows them: PEN_Id, then the cells by column.
class WierszeListyWidok : public ui::ListBinding {
public:
    WierszeListyWidok(std::shared_ptr<Queue<WierszListy>> q, std::size_t kolumny) : q_(std::move(q)) {
        for (std::size_t i = 0; i < kolumny; ++i) specs_.push_back(FieldSpec{"K" + std::to_string(i), FieldType::String, 0, 0});
    }
    std::size_t rows() const override { return q_->records(); }
    std::size_t fields() const override { return specs_.size(); }
    const FieldSpec& fieldSpec(std::size_t f) const override { return specs_.at(f); }
    Value cell(std::size_t row, std::size_t f) const override {
        if (row < 1 || row > q_->records() || f >= specs_.size() || f >= 80) return {};
        return (*q_)[row - 1].sPole[f];
    }
    void setCell(std::size_t row, std::size_t f, const Value& v) override {
        if (row < 1 || row > q_->records() || f >= 80) return;
        (*q_)[row - 1].sPole[f] = valueText(v);
    }
    bool fetch(std::size_t row) override { return q_->get(row); }
    void insertRow(std::size_t row) override { q_->addAt(row); }
    void deleteRow(std::size_t row) override {
        if (q_->get(row)) q_->del();
    }
    void clear() override { q_->free(); }
    void sort(const std::vector<std::pair<int, bool>>&) override {}

private:
    std::shared_ptr<Queue<WierszListy>> q_;
    std::vector<FieldSpec> specs_;
};

// The width a caption takes; the headless window has no font, so a fixed measure stands in.
Long szerokoscNapisu(const std::string& tekst) { return Long(charLength(tekst)) * 4 + 12; }

bool zawiera(const std::string& tekst, const std::string& co) { return tekst.find(co) != std::string::npos; }

}  // namespace

std::string SilnikDeklaracjiClass::EtykietaPola(Long id, const char* przyrostek) {
    return "?p" + std::to_string(id) + przyrostek;
}

void SilnikDeklaracjiClass::PoszerzOkno(Long prawaKrawedz) {
    if (!Okno) return;
    // Each width is only raised: a second width already larger than the controls need stays.
    const Long potrzebna = prawaKrawedz + 46;
    for (const char* wlasciwosc : {"Width", "MaxWidth"})
        if (std::atol(Okno->prop(Long(0), wlasciwosc).c_str()) < potrzebna)
            Okno->setProp(Long(0), wlasciwosc, std::to_string(potrzebna));
}

void SilnikDeklaracjiClass::UsunKontrolki() {
    if (Okno)
        for (auto it = utworzoneKontrolki_.rbegin(); it != utworzoneKontrolki_.rend(); ++it) Okno->destroy(*it);
    utworzoneKontrolki_.clear();
    if (qDefinicja)
        for (std::size_t i = 1; i <= qDefinicja->records(); ++i) {
            auto& p = (*qDefinicja)[i - 1];
            p.Kontrolka = p.KontrolkaNazwy = p.KontrolkaParenta = p.PokazWszystko = 0;
        }
    FF = LF = 0;
}

Byte SilnikDeklaracjiClass::CzyStaryUkladOpcji() const {
    switch (TypPodatku) {
    case 301: return Wersja <= 28;
    case 302: return Wersja <= 15;
    case 303: return Wersja <= 8;
    case 710: return Wersja <= 5;
    case 701: case 702: return Wersja <= 9;
    default: return TypPodatku >= 500 && TypPodatku <= 509 && Wersja <= 2020;
    }
}

Long SilnikDeklaracjiClass::utworz(ControlType typ, const std::string& etykieta, Long rodzic) {
    Long n = Okno->create(typ, etykieta, rodzic);
    utworzoneKontrolki_.push_back(n);
    return n;
}

void SilnikDeklaracjiClass::uloz(Long kontrolka, Long x, Long y, Long w, Long h) {
    if (auto c = Okno->find(kontrolka)) {
        c->x = x, c->y = y, c->w = w, c->h = h;
    }
}

Byte SilnikDeklaracjiClass::Rysuj() {
    if (!CzyZainicjalizowany()) return 0;
    UsunKontrolki();
    if (!SprawdzLiczbePol()) return 0;
    if (!Okno) return 0;
    std::optional<expr::BindScope> scope;
    scope.emplace();
    BindujZmienne();
    if (GIDNumer != 0) {
        for (Long& s : Strony)
            if (s) Okno->hide(s);
        Strony.fill(0);
        std::size_t j = 1;
        for (Long n : Okno->numbers()) {
            const ui::Control* c = Okno->find(n);
            if (!c) continue;
            const std::string napis = c->text;
            if (c->type == ControlType::Tab && j <= Strony.size() && zawiera(napis, std::to_string(j))) {
                Strony[j - 1] = n;
                Long(j) <= IloscStron ? Okno->unhide(n) : Okno->hide(n);
                ++j;
                continue;
            }
            if (c->type == ControlType::Group && zawiera(napis, "Załączniki")) {
                MaZalaczniki == 1 ? Okno->unhide(n) : Okno->hide(n);
            } else if (c->type == ControlType::Tab && (zawiera(napis, "Księgowość") || zawiera(napis, "Płatności"))) {
                bool ukryj = zawiera(napis, "Księgowość") ? Ksiegowanie != 1 : Platnosci != 1;
                if (TypPodatku == 606) ukryj = PrzeliczWyrazenie("choose(P2=1,0,1)") != "0";
                ukryj ? Okno->hide(n) : Okno->unhide(n);
            } else if (c->type == ControlType::Tab && zawiera(napis, "Ogólne")) {
                JestZalacznikiem == 1 ? Okno->hide(n) : Okno->unhide(n);
            }
        }
    }
    if (!SprawdzPodpis()) return 0;
    rys_ = StanRysowania{};
    qDefinicja->sort(&QTDEFINICJADEKLARACJI::Lp);
    for (std::size_t i = 1; i <= qDefinicja->records(); ++i) {
        qDefinicja->get(i);
        auto& p = qDefinicja->buf;
        if (p.Typ == TypZakladka) {
            for (Short s = 1; s <= IloscStron && s <= Short(Strony.size()); ++s) {
                Long tab = Strony[std::size_t(s - 1)];
                if (tab && zawiera(Okno->caption(tab), std::to_string(p.Strona))) {
                    Okno->setCaption(tab, p.Nazwa);
                    break;
                }
            }
            continue;
        }
        RysujPole();
        qDefinicja->put();
    }
    scope.reset();
    for (std::size_t i = 1; i <= qDefinicja->records(); ++i) {
        const auto p = (*qDefinicja)[i - 1];
        if (p.Typ != TypLista) continue;
        Byte rozwin = p.KontrolkaNazwy && valueInt(Okno->value(p.KontrolkaNazwy)) != 0 ? 1 : 0;
        PrzesunPozycjePodLista(p.ID, p.Strona, rozwin);
    }
    qDefinicja->sortBy([](const QTDEFINICJADEKLARACJI& a, const QTDEFINICJADEKLARACJI& b) {
        return a.KolejnoscObliczen != b.KolejnoscObliczen ? a.KolejnoscObliczen < b.KolejnoscObliczen : a.Lp < b.Lp;
    });
    Okno->display();
    return 1;
}

Byte SilnikDeklaracjiClass::RysujPole() {
    auto& p = qDefinicja->buf;
    if (p.Typ == TypZmienna || p.Typ == TypXMLTag || p.Typ == TypXMLOpcja || p.Typ == TypXMLGrupa ||
        p.Typ == TypZmiennaWielowart)
        return 1;
    if (!Okno) return 0;
    auto& r = rys_;
    // 1. The parent: the page's tab, or the last horizontal tab on that page.
    Long strona = p.Strona >= 1 && p.Strona <= 20 ? Strony[std::size_t(p.Strona - 1)] : 0;
    Long rodzic = strona;
    if (strona && strona == r.StronaCtrl && r.ZakladkaPoziomaTabCtrl) rodzic = r.ZakladkaPoziomaCtrl;
    if (strona != r.StronaCtrl) r.ZakladkaPoziomaTabCtrl = r.ZakladkaPoziomaCtrl = 0;
    if (!rodzic) return 0;
    // 2. Coordinates: own ones, or added to the running ones on the same parent.
    if (p.Bezwzgledne == 1 || rodzic != r.ParentCtrl) {
        r.WspX = p.WspX, r.WspY = p.WspY, r.OpisWspX = p.OpisWspX, r.OpisWspY = p.OpisWspY;
    } else {
        r.WspX += p.WspX, r.WspY += p.WspY, r.OpisWspX += p.OpisWspX, r.OpisWspY += p.OpisWspY;
    }
    auto abscisa = [&](Long id, bool opis, Long& cel) {
        if (!id) return;
        std::size_t pos = qDefinicja->find([id](const QTDEFINICJADEKLARACJI& x) { return x.ID == id; });
        if (!pos) {
            HYKERR(1002, "Pole względne o ID " + std::to_string(id) + " nie istnieje",
                   "Rysuj pole " + PodajNumerPozycji(NrPozIloscPodpoziomow, p.Numer));
            return;
        }
        const auto& x = (*qDefinicja)[pos - 1];
        Long k = opis ? x.KontrolkaNazwy : x.Kontrolka;
        if (auto c = k ? Okno->find(k) : nullptr) cel = c->x;
    };
    abscisa(p.OpisWspXPoleNumer, true, r.OpisWspX);
    abscisa(p.WspXPoleNumer, false, r.WspX);
    r.StronaCtrl = strona;
    r.ParentCtrl = rodzic;
    p.KontrolkaParenta = rodzic;

    // 3. The label.
    p.KontrolkaNazwy = 0;
    if (!p.Nazwa.empty() && p.Typ != TypFlaga && p.Typ != TypOpcja && p.Typ != TypZakladkaPozioma) {
        std::string etykieta = EtykietaPola(p.ID, ":Opis");
        Long n = 0;
        Long wys = p.OpisWysokosc;
        if (p.Definiowalne == 1) {
            n = utworz(ControlType::Button, etykieta, rodzic);
            Okno->setProp(n, "FontColor", "16711680");
            wys = 12;
        } else if (p.Typ == TypLista) {
            n = utworz(ControlType::Check, etykieta, rodzic);
            Okno->setIcon(n, "ARROWD20.ICO");
            Okno->setValue(n, std::int64_t(0));
            Okno->setTip(n, "Rozwiń listę");
            wys = 12;
        } else {
            n = utworz(ControlType::Prompt, etykieta, rodzic);
        }
        const std::string napis = NapisPola(p);
        Okno->setCaption(n, napis);
        Long szer = p.OpisSzerokosc ? p.OpisSzerokosc : szerokoscNapisu(napis);
        uloz(n, r.OpisWspX, r.OpisWspY, szer, wys ? wys : 10);
        if (p.OpisRozmiar) Okno->setProp(n, "FontSize", std::to_string(p.OpisRozmiar));
        if (p.OpisStyl) Okno->setProp(n, "FontStyle", std::to_string(p.OpisStyl));
        if (p.OpisKolor) Okno->setProp(n, "FontColor", std::to_string(p.OpisKolor));
        Okno->unhide(n);
        p.KontrolkaNazwy = n;
        PoszerzOkno(r.OpisWspX + szer);
        // Detail lists of JPK_VAT and JPK_V7 can show all their rows, past the relations' filter.
        if (p.Typ == TypLista && p.Agreguj == 0 && (TypPodatku == 602 || TypPodatku == 606)) {
            Long w = utworz(ControlType::Check, EtykietaPola(p.ID, ":Wszystkie"), rodzic);
            Okno->setCaption(w, "Wyświetl wszystkie");
            Okno->setTip(w, "Wyświetl wszystkie elementy listy");
            Okno->setValue(w, std::int64_t(0));
            Long x = r.OpisWspX + szer + 10;
            uloz(w, x, r.OpisWspY, szerokoscNapisu("Wyświetl wszystkie"), 12);
            p.PokazWszystko = w;
            PoszerzOkno(x + szerokoscNapisu("Wyświetl wszystkie"));
        }
    }

    // 4. The field control.
    const std::string bez0 = p.PusteGdy0 == 1 ? "B" : "";
    const std::string etykieta = EtykietaPola(p.ID);
    Long k = 0;
    switch (p.Typ) {
    case TypTekst:
        k = utworz(ControlType::Entry, etykieta, rodzic);
        Okno->find(k)->picture = "@s255";
        break;
    case TypLiczba:
        k = utworz(ControlType::Spin, etykieta, rodzic);
        Okno->find(k)->picture = USTAWFORMAT("@n-18." + std::to_string(p.Precyzja) + bez0);
        break;
    case TypLiczbaCalk:
        k = utworz(ControlType::Spin, etykieta, rodzic);
        if (p.Szerokosc != 0 && p.Szerokosc < 50) {
            Okno->find(k)->picture = USTAWFORMAT("@n-4_" + bez0);
            Okno->setRange(k, -999, 999);
        } else {
            Okno->find(k)->picture = USTAWFORMAT("@n-15_" + bez0);
        }
        break;
    case TypProcent:
        k = utworz(ControlType::Spin, etykieta, rodzic);
        Okno->find(k)->picture = std::string("@n5~ %~") + (p.PusteGdy0 == 1 ? "b" : "");
        Okno->setRange(k, 0, 100);
        break;
    case TypFlaga:
        k = utworz(ControlType::Check, etykieta, rodzic);
        Okno->setCaption(k, p.Nazwa);
        break;
    case TypOpcja: k = rysujOpcje(etykieta, rodzic); break;
    case TypNIP: k = utworz(ControlType::Entry, etykieta, rodzic); break;
    case TypData:
        k = utworz(ControlType::Spin, etykieta, rodzic);
        Okno->find(k)->picture = "@D6-" + bez0;
        Okno->setRange(k, dayNumber(1801, 1, 1), dayNumber(2100, 1, 1));
        break;
    case TypTekstMultiL:
        // The headless window draws no scroll bars: a tall text box needs none to show its lines.
        k = utworz(ControlType::Text, etykieta, rodzic);
        Okno->find(k)->picture = "@s255";
        break;
    case TypLista: k = rysujListe(etykieta, rodzic); break;
    case TypListaDrop: {
        k = utworz(ControlType::DropList, etykieta, rodzic);
        // A drop list row is one text on this host: the choice shows its first column, the one
        // the position stores.
        std::vector<std::string> wybor;
        std::size_t pos = qListyDropListy.find([&](const ListaDrop& l) { return l.POELp == Short(p.ID); });
        if (pos)
            for (const auto& w : *qListyDropListy[pos - 1].QLista) wybor.push_back(w.sPole[0]);
        Okno->setFrom(k, wybor);
        break;
    }
    case TypZakladkaPozioma: {
        if (!r.ZakladkaPoziomaTabCtrl) {
            r.ZakladkaPoziomaTabCtrl = utworz(ControlType::Sheet, etykieta + ":Arkusz", strona);
            uloz(r.ZakladkaPoziomaTabCtrl, r.WspX, r.WspY, p.Szerokosc, p.Wysokosc ? p.Wysokosc : 10);
        }
        k = utworz(ControlType::Tab, etykieta, r.ZakladkaPoziomaTabCtrl);
        Okno->setCaption(k, p.Nazwa);
        r.ZakladkaPoziomaCtrl = k;
        p.KontrolkaParenta = r.ZakladkaPoziomaTabCtrl;
        r.ParentCtrl = k;
        break;
    }
    case TypSeparator:
    default:
        r.WspX = r.OpisWspX;
        r.WspY = r.OpisWspY;
        break;
    }
    p.Kontrolka = k;
    if (!k) return 1;
    // 5.-7. Required mark, placement, value.
    if (CzyWymagana()) Okno->setRequired(k, true);
    if (p.Typ != TypOpcja && p.Typ != TypZakladkaPozioma)
        uloz(k, r.WspX, r.WspY, p.Szerokosc ? p.Szerokosc : 60, p.Wysokosc ? p.Wysokosc : 10);
    PowiazKontrolkePola(p);
    // 8. The formula of a definable position as its label's tip.
    PokazDefinicjePola(p);
    // 9. Shown, widened, its state applied.
    Okno->unhide(k);
    if (auto c = Okno->find(k)) {
        PoszerzOkno(c->x + c->w);
        r.MaxWspY = std::max(r.MaxWspY, r.WspY);
    }
    if (p.Typ != TypZakladkaPozioma) {
        Wyszarz();
        Ukryj();
        PokazStanPozycji(p);
    }
    if (p.Typ == TypLista) Okno->hide(k);
    if (!FF) FF = k;
    LF = std::max(LF, k);
    for (Long n : {p.KontrolkaNazwy, p.PokazWszystko}) LF = std::max(LF, n);
    return 1;
}

void SilnikDeklaracjiClass::PokazDefinicjePola(const QTDEFINICJADEKLARACJI& p) {
    if (Okno && p.Definiowalne == 1 && p.Typ != TypLista && p.KontrolkaNazwy)
        Okno->setTip(p.KontrolkaNazwy, "Definicja:\n" + (p.Wyrazenie.empty() ? std::string("<niezdefiniowano>") : p.Wyrazenie));
}

Long SilnikDeklaracjiClass::rysujOpcje(const std::string& etykieta, Long rodzic) {
    auto& p = qDefinicja->buf;
    auto& r = rys_;
    std::vector<std::string> czesci;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = p.Nazwa.find('|', start);
        czesci.push_back(p.Nazwa.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    Long k = utworz(ControlType::Option, etykieta, rodzic);
    Okno->setCaption(k, czesci[0]);
    std::vector<Long> radia;
    Long x = r.WspX + 10, szerMax = 0;
    for (std::size_t i = 1; i < czesci.size(); ++i) {
        Long n = utworz(ControlType::Radio, etykieta + ":" + std::to_string(i), k);
        Okno->setCaption(n, czesci[i]);
        Okno->find(n)->radioValue = std::to_string(i);
        Long w = szerokoscNapisu(czesci[i]);
        uloz(n, x, r.WspY + 10, w, 10);
        x += w + 10;
        szerMax = std::max(szerMax, w);
        radia.push_back(n);
    }
    Long szer = p.Szerokosc, wys = p.Wysokosc ? p.Wysokosc : 22;
    if (szer == 0 || CzyStaryUkladOpcji()) {
        szer = x - r.WspX;
    } else if (!radia.empty()) {
        // Columns as many as the width holds; each row C radios, 3 below the previous row.
        Long kolumny = std::max<Long>(1, szer / (szerMax + 20));
        Long szerKolumny = szer / kolumny;
        Long y = r.WspY + 10;
        for (std::size_t i = 0; i < radia.size(); ++i) {
            if (i > 0 && i % std::size_t(kolumny) == 0) y += 10 + 3;
            uloz(radia[i], r.WspX + 10 + Long(i % std::size_t(kolumny)) * szerKolumny, y, Okno->find(radia[i])->w, 10);
        }
        wys = y + 10 - r.WspY + 5;
    }
    p.Szerokosc = szer;
    p.Wysokosc = wys;
    uloz(k, r.WspX, r.WspY, szer, wys);
    r.OpisWspX = r.WspX;
    r.OpisWspY = r.WspY;
    return k;
}

Long SilnikDeklaracjiClass::rysujListe(const std::string& etykieta, Long rodzic) {
    auto& p = qDefinicja->buf;
    Long k = utworz(ControlType::List, etykieta, rodzic);
    std::string format = "0R|M~PENID~@n12@";
    std::size_t kolumny = 1;
    if (p.QListaKolumn)
        for (const auto& c : *p.QListaKolumn) {
            Long szer = 50;
            char just = 'R';
            std::string picture = c.Picture;
            std::size_t bar = c.Picture.find('|');
            if (bar != std::string::npos) {
                std::size_t d = 0;
                while (d < bar && std::isdigit(static_cast<unsigned char>(c.Picture[d]))) ++d;
                szer = std::atol(c.Picture.substr(0, d).c_str());
                char j = d < bar ? char(std::toupper(static_cast<unsigned char>(c.Picture[d]))) : ' ';
                just = j == 'L' || j == 'R' || j == 'C' ? j : (c.Typ == 2 || c.Typ == 3 || c.Typ == 8) ? 'R' : 'L';
                picture = c.Picture.substr(bar + 1);
                if (zawiera(picture, "@N") && zawiera(picture, ".")) picture = USTAWFORMAT(picture);
            }
            if (c.Ukryta) szer = 0;
            std::string pic = picture.size() > 1 && picture[0] == '@' ? picture.substr(1) : std::string("s255");
            format += std::to_string(szer) + just + "|M~" + c.NazwaNaglowka + "~@" + pic + "@";
            ++kolumny;
        }
    if (auto q = WierszeListy(p.ID)) Okno->bindList(k, std::make_shared<WierszeListyWidok>(q, kolumny));
    if (!Okno->setFormat(k, format)) Okno->setFormat(k, "0R|M~PENID~@n12@");
    return k;
}

// The state the rules gave a position, on its controls: a locked declaration disables every field
// but lists and horizontal tabs; a greying condition makes the field read-only (shown as it is, not
// editable), a horizontal tab disabled; a hidden field is disabled as well.
void SilnikDeklaracjiClass::PokazStanPozycji(const QTDEFINICJADEKLARACJI& p) {
    if (!Okno) return;
    for (Long n : {p.Kontrolka, p.KontrolkaNazwy})
        if (n && n != p.Kontrolka) p.Hidden ? Okno->hide(n) : Okno->unhide(n);
    if (p.Kontrolka) {
        const Long k = p.Kontrolka;
        if (p.Typ == TypLista && p.KontrolkaNazwy) {
            bool rozwinieta = valueInt(Okno->value(p.KontrolkaNazwy)) != 0;
            rozwinieta && !p.Hidden ? Okno->unhide(k) : Okno->hide(k);
        } else {
            p.Hidden ? Okno->hide(k) : Okno->unhide(k);
        }
        if (p.Typ == TypZakladkaPozioma) {
            p.Disabled ? Okno->disable(k) : Okno->enable(k);
        } else if (Blokada == 1 && p.Typ != TypLista) {
            Okno->disable(k);
        } else {
            Okno->setReadOnly(k, p.Disabled != 0);
            p.Hidden && p.Typ != TypLista ? Okno->disable(k) : Okno->enable(k);
        }
    }
}

void SilnikDeklaracjiClass::DodajKontrolkiDoSkalowania(WindowResizerClass& skalowanie) {
    if (!Okno || !qDefinicja) return;
    Long szer = std::atol(Okno->prop(Long(0), "Width").c_str());
    Long zapisana = std::atol(Okno->prop(Long(0), "ResizerWidth").c_str());
    for (const auto& p : *qDefinicja) {
        if (p.Typ != TypLista || !p.Kontrolka) continue;
        if (auto c = Okno->find(p.Kontrolka)) c->w += szer - zapisana;
        skalowanie.DodajKontrolke(p.Kontrolka, 16, 100, 100);
    }
}

void SilnikDeklaracjiClass::PowiazKontrolkePola(const QTDEFINICJADEKLARACJI& p) {
    if (!Okno || !p.Kontrolka || p.Typ == TypLista || p.Typ == TypZakladkaPozioma) return;
    std::size_t i = std::size_t(std::max<Long>(0, p.IndeksPola));
    if (p.WyswietlajZero == 1) {
        if (TypTekstowy(p.Typ)) Okno->use(p.Kontrolka, ui::UseVar(sPustePole));
        else Okno->use(p.Kontrolka, ui::UseVar(nPustePole, p.Typ == TypLiczba ? p.Precyzja : 2));
    } else if (TypTekstowyZapisu(p.Typ)) {
        Okno->use(p.Kontrolka, ui::UseVar(sPole[i]));
    } else {
        Okno->use(p.Kontrolka, ui::UseVar(nPole[i], p.Typ == TypLiczba ? p.Precyzja : 2));
    }
}

std::string SilnikDeklaracjiClass::NapisKontrolki(Long kontrolka) const {
    if (!qDefinicja || kontrolka == 0) return {};
    for (const auto& p : *qDefinicja)
        if (p.Kontrolka == kontrolka) return CLIP(NapisPola(p));
    return {};
}

std::string SilnikDeklaracjiClass::NapisPola(const QTDEFINICJADEKLARACJI& p) const {
    if (p.Typ == TypLista) return "  " + p.Nazwa;
    const Long poziom = PodajSkladnikNumeru(NrPozIloscPodpoziomow, p.Numer, p.OpisNrPodpoziomu);
    if (p.Typ != TypSeparator && p.Numer != 0 && poziom != 0)
        return std::to_string(poziom) + (p.Nazwa == "." ? "" : ". ") + p.Nazwa;
    return p.Nazwa;
}
