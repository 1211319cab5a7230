// Boxes and element storage: the save of the whole declaration in one transaction, the one-row
// writer, the delete of a declaration's rows, the load and the single-amount reader.
#include <fmt/format.h>

#include <memory>

#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "forms/vat7/engine/correction.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/svc/diagnostics.h"
#include "host/db/view.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/message_box.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::db::buf;
using host::db::OTRANS;

namespace {

Gid gidNaglowkaElementu(const PodNag& p) { return Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}; }

// "dd-mm-yyyy" as a day number; 0 for a text that is no date.
Long dzienZTekstuElementu(const std::string& t) {
    const std::string s = host::CLIP(t);
    int d = 0, m = 0, y = 0;
    if (s.size() != 10 || std::sscanf(s.c_str(), "%2d-%2d-%4d", &d, &m, &y) != 3 || !host::isValidDate(y, m, d)) return 0;
    return host::dayNumber(y, m, d);
}

// Characters of a text from `od` on, none past its end.
std::string fragment(const std::string& s, std::size_t od, std::size_t ile) {
    return od < s.size() ? s.substr(od, ile) : std::string();
}

// The digits of a date box, day first, as stored: DD-MM-YYYY, a seven-digit day given its "0".
std::string dataZCyfr(const std::string& t) {
    const std::string c = host::CLIP(t);
    const std::string s = c.size() == 7 ? "0" + c : c;
    return fragment(s, 0, 2) + "-" + fragment(s, 2, 2) + "-" + fragment(s, 4, 4);
}

// The stored DD-MM-YYYY back as the box's digits (characters 1-2, 4-5 and 7-10). Only digits are
// taken: the "--" of an empty box reloads empty, so saving it again stores "--" once more rather
// than a longer run of dashes at every save.
std::string cyfryDaty(const std::string& t) {
    std::string cyfry;
    for (char c : fragment(t, 0, 2) + fragment(t, 3, 2) + fragment(t, 6, 4))
        if (c >= '0' && c <= '9') cyfry += c;
    return cyfry;
}

}  // namespace

Long dzienUrodzenia(std::string_view t) {
    const Decimal d = liczbaZTekstu(t);
    if (d <= Decimal(0) || d != d.truncateWhole() || d > Decimal(long(host::dayNumber(9999, 12, 31)))) return 0;
    return Long(d.toInt64());
}

std::string bladOperacji() {
    host::OGE().SetErrors();
    if (!host::SAVEFILEERROR().empty()) return host::SAVEFILEERROR();
    if (!host::SAVEERROR().empty()) return host::SAVEERROR();
    return "kod " + std::to_string(host::SAVEERRORCODE());
}

Step FormData::niepowodzenieZapisu() {
    zapisNieudany_ = true;
    if (OTRANS().Aktywna()) OTRANS().Rollback();
    return Step::Refused;
}

// The insert of one item row with every column, prepared once per save.
std::shared_ptr<host::db::Statement> przygotujWstawianie() {
    const auto& t = PodElem::table();
    std::string kolumny, znaki;
    for (const auto& c : t.columns) {
        kolumny += (kolumny.empty() ? "\"" : ", \"") + c.column + "\"";
        znaki += znaki.empty() ? "?" : ", ?";
    }
    return std::make_shared<host::db::Statement>("INSERT INTO HYK.\"" + t.name + "\" (" + kolumny + ") VALUES (" + znaki + ")");
}

// A box text as long as the generation's boxes hold (the oldest forms' 80 characters; no limit
// where the generation gives none).
std::string FormData::tekstPola(const std::string& t) const {
    const Short szerokosc = generation().textWidth;
    return szerokosc > 0 ? host::cut(t, std::size_t(szerokosc)) : t;
}

Step FormData::ZapiszElement() {
    if (OTRANS().Aktywna()) {
        const auto& p = buf<PodNag>();
        {
            // A typed or computed amount its column cannot hold stops the whole save.
            PodElem wiersz;
            wiersz.GIDLp = bufor_.Kod;
            wiersz.Pozycja = bufor_.Pozycja;
            wiersz.Nazwa = bufor_.Nazwa;
            wiersz.KwotaL = bufor_.Kwota;
            wiersz.KwotaM = bufor_.Ilosc.isZero() ? Decimal(1) : bufor_.Ilosc;
            if (!vatcalc::zapisana::doZapisu(p, wiersz)) {
                bufor_ = BuforElementu{};
                return niepowodzenieZapisu();
            }
        }
        auto& e = kluczElementu(p, bufor_.Kod);
        auto wartosci = [&] {
            e.Nazwa = bufor_.Nazwa;
            e.Opis = bufor_.Opis;
            e.KwotaL = bufor_.Kwota;
            e.KwotaM = bufor_.Ilosc.isZero() ? Decimal(1) : bufor_.Ilosc;
            e.SubPozycja = bufor_.SubPozycja;
        };
        auto nowy = [&] {
            wartosci();
            e.Pozycja = bufor_.Pozycja;
            e.TypPodatku = p.TypPodatku;
            e.Rok = p.Rok;
            e.Miesiac = p.Miesiac;
        };
        Long komunikat = 0;
        // The save deleted this declaration's rows a moment ago: every item is new, and they all go
        // through one prepared insert.
        if (usunieteDla_ == std::make_pair(p.GIDTyp, p.GIDNumer) && p.GIDNumer != 0 && !pomijaUsuwanie(bufor_.Kod)) {
            nowy();
            try {
                if (!wstaw_) wstaw_ = przygotujWstawianie();
                wstaw_->bindAll(host::db::detail::values(e));
                wstaw_->step();
                wstaw_->reset();
            } catch (const host::db::DbError& blad) {
                wstaw_.reset();
                host::setFileError(host::ErrFileSystem, {}, std::to_string(blad.code), blad.what());
                komunikat = 1011;
            }
        } else {
            const int rc = host::db::GET<PodElem>();
            if (rc == 0) {
                wartosci();
                if (host::db::PUT<PodElem>() != 0) komunikat = 1012;
            } else if (rc == host::ErrNotFound) {
                kluczElementu(p, bufor_.Kod);
                nowy();
                if (host::db::ADD<PodElem>() != 0) komunikat = 1011;
            } else {
                komunikat = 1010;
            }
        }
        if (komunikat) {
            const std::string blad = bladOperacji();
            if (v_->kindData.itemWriteBox && komunikat != 1010) (void)host::MS(komunikat == 1012 ? "put" : "add");
            (void)niepowodzenieZapisu();
            host::HYKERR(komunikat, "PodElem", blad);
        }
    }
    bufor_ = BuforElementu{};
    return Step::GoOn;
}

Step FormData::UsunElementy() {
    const auto& p = buf<PodNag>();
    kluczElementu(p);
    // A delete that cannot run would leave stale rows beside the new ones: the save stops.
    try {
        // Items the generation keeps are left out of the delete.
        const auto zostaja = generation().keptItems;
        std::string sql = "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND POE_GIDNumer = ?";
        std::vector<host::Value> parametry(3 + 2 * zostaja.size());
        parametry[0] = std::int64_t{p.GIDTyp};
        parametry[1] = std::int64_t{p.GIDFirma};
        parametry[2] = std::int64_t{p.GIDNumer};
        for (std::size_t i = 0; i < zostaja.size(); ++i) {
            sql += " AND POE_GIDLp NOT BETWEEN ? AND ?";
            parametry[3 + 2 * i] = std::int64_t{zostaja[i].from};
            parametry[4 + 2 * i] = std::int64_t{zostaja[i].to};
        }
        // The e-sending and receipt items are written (or left) one by one by the save.
        for (const auto& r : generation().catalogue)
            if (wysylkowa(r.source)) {
                sql += " AND POE_GIDLp <> ?";
                parametry.push_back(std::int64_t{r.item});
            }
        host::db::execParams(sql, parametry);
    } catch (const host::db::DbError& e) {
        host::setFileError(host::ErrFileSystem, {}, std::to_string(e.code), e.what());
        bladOperacji();
        (void)niepowodzenieZapisu();
        host::HYKERR(120, "PodElem", host::GID2NORM(gidNaglowkaElementu(p)), "DeleteAll");
        return Step::Refused;
    }
    usunieteDla_ = {p.GIDTyp, p.GIDNumer};
    return Step::GoOn;
}

bool FormData::zapiszPozycjeKatalogu(const CatalogRow& r) {
    const Decimal rodzaj = Liczba[6];
    if (r.only == Only::Company && rodzaj != Decimal(1)) return true;
    if (r.only == Only::Person && rodzaj != Decimal(2)) return true;
    wypelnijBufor(r);
    // An e-sending or receipt item the window has not changed since its load is left as stored: a
    // sending or a download from the list meanwhile stays. One not stored yet is written.
    if (wysylkowa(r.source)) {
        const auto w = wysylkaWczytana_.find(r.item);
        if (w != wysylkaWczytana_.end() && w->second == std::make_pair(bufor_.Opis, bufor_.Kwota)) {
            kluczElementu(buf<PodNag>(), r.item);
            const int rc = host::db::GET<PodElem>();
            if (rc == 0) {
                bufor_ = BuforElementu{};
                return true;
            }
        }
    }
    (void)ZapiszElement();
    return !zapisNieudany_;
}

void FormData::zapamietajWysylke() {
    wysylkaWczytana_.clear();
    for (const auto& r : generation().catalogue) {
        if (!wysylkowa(r.source)) continue;
        wypelnijBufor(r);
        wysylkaWczytana_[r.item] = {bufor_.Opis, bufor_.Kwota};
    }
    bufor_ = BuforElementu{};
}

bool FormData::pomijaUsuwanie(Short item) const {
    for (const auto& r : generation().catalogue)
        if (r.item == item && wysylkowa(r.source)) return true;
    return false;
}

void FormData::wypelnijBufor(const CatalogRow& r) {
    bufor_ = BuforElementu{};
    bufor_.Kod = r.item;
    bufor_.Pozycja = r.ordinal;
    bufor_.SubPozycja = r.subPosition;
    bufor_.Nazwa = std::string(labelOf(*v_, r));
    const std::size_t n = std::size_t(r.item);
    switch (r.source) {
    case Source::Text: bufor_.Opis = host::CLIP(tekstPola(Tekst.at(n))); break;
    case Source::Amount: bufor_.Kwota = Liczba.at(n); break;
    case Source::NumberAsText: bufor_.Opis = liczbaJakoTekst(Liczba.at(n)); break;
    case Source::OptionOneTwo: bufor_.Opis = Liczba.at(n).isZero() ? std::string{} : liczbaJakoTekst(Liczba.at(n)); break;
    case Source::ComposedName: bufor_.Opis = host::CLIP(Tekst[157]) + " " + host::CLIP(Tekst[158]); break;
    case Source::Flags:
        for (std::size_t i = 0; i < cyfryFlag(); ++i) bufor_.Opis += char('0' + Flagi[i] % 10);
        break;
    case Source::DateText:
        bufor_.Opis = Tekst.at(n);
        bufor_.Kwota = Decimal(long(dzienZTekstuElementu(Tekst.at(n))));
        break;
    case Source::Empty: break;
    case Source::ESend:
        if (auto* pole = poleWysylki(r.item)) bufor_.Opis = *pole;
        break;
    case Source::NetBySetting: bufor_.Kwota = Decimal(long(WyliczNettoWgStruktury)); break;
    case Source::Switch:
        bufor_.Kwota = r.item == 171 ? Decimal(int(NieZaokraglajKwot))
                       : r.item == 172 ? Decimal(long(WyliczNettoWgStruktury))
                                       : Decimal(int(NieZaokraglajWspolczynnika));
        break;
    case Source::Working: bufor_.Kwota = dodatkowa(r.item); break;
    case Source::Receipt:
        if (auto* f = PUPO.field(r.item)) bufor_.Opis = *f;
        break;
    case Source::SendStamp: bufor_.Kwota = ZnacznikWyslania; break;
    case Source::ComposedNameAndBirthDate: {
        // An empty birth date adds no date: day 0 would store 1800-12-28 beside the name.
        bufor_.Opis = host::CLIP(Tekst[157]) + " " + host::CLIP(Tekst[158]);
        if (const Long dzien = dzienUrodzenia(Tekst[159])) bufor_.Opis += "   " + host::formatIsoDate(dzien);
        bufor_.Opis = host::CLIP(bufor_.Opis);
        break;
    }
    case Source::BirthDay:
        if (const Long dzien = dzienUrodzenia(Tekst[159])) bufor_.Opis = std::to_string(dzien);
        break;
    case Source::Difference: bufor_.Kwota = Roznice.at(n - std::size_t(correction::Przesuniecie)); break;
    case Source::DigitsDate: bufor_.Opis = dataZCyfr(Tekst.at(n)); break;
    }
}

bool FormData::ZapisOkresuOdmowiony() {
    const bool zatwierdzona = sStatus == tekstStatusu(StatusZaakceptowana) || sStatus == tekstStatusu(StatusZatwierdzona);
    const auto& p = buf<PodNag>();
    if (!vat7d::zapisOdmowiony(v_->policies.validity, p.Rok, ZadanieWejsciowe == 1, zatwierdzona)) return false;
    host::HYKERR(2862, vat7d::komunikatOkresu(p.Rok, p.Miesiac));
    return true;
}

Step FormData::ZapiszFormularz() {
    // A period the version no longer serves: nothing is written, and the save counts as refused, so
    // that a close that asked for it is refused too and the window keeps the user's edits.
    if (ZapisOkresuOdmowiony()) return Step::Refused;
    auto& trans = OTRANS();
    const PodNag przed = buf<PodNag>();
    const int poziom = trans.depth();
    if (!trans.Start(v_->id.transactions[0], {"PodNag", "PodElem"})) {
        // The database refused the write (a lock another program holds, a full disk): say why.
        host::HYKERR(1012, "PodNag", bladOperacji());
        return Step::Refused;
    }
    zapisNieudany_ = false;
    auto& p = buf<PodNag>();
    // Box "Zawiadomienie VAT-ZD" other than "1. tak" carries no attachment: its count is 0 whatever
    // was counted before the box changed (a window without a handler of the box saves it as it is).
    if (v_->features.vatZd != VatZdMode::None && v_->features.vatZd != VatZdMode::Edited && Liczba[195] != Decimal(1))
        Liczba[196] = Decimal{};

    // The number is confirmed under the write lock: one another declaration of the same tax kind
    // and period took meanwhile is replaced by the next free one, and the user told once it is stored.
    std::string zmianaNumeru;
    {
        Long zajety = 0;
        bool odczytany = true;
        try {
            zajety = Long(host::valueInt(host::db::scalar(
                "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ? AND "
                "PON_Numer = ? AND PON_GIDNumer <> ?",
                {std::int64_t{p.TypPodatku}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}, std::int64_t{p.Numer},
                 std::int64_t{p.GIDNumer}})));
        } catch (const host::db::DbError& e) {
            host::setFileError(host::ErrFileSystem, {}, std::to_string(e.code), e.what());
            odczytany = false;
        }
        if (!odczytany) {
            const std::string blad = bladOperacji();
            (void)niepowodzenieZapisu();
            host::HYKERR(1010, "PodNag", blad);
        } else if (zajety > 0 || p.Numer == 0) {
            if (auto max = najwyzszyNumer(p.TypPodatku, p.Rok, p.Miesiac)) {
                if (p.Numer != 0)
                    zmianaNumeru = fmt::format("{} za {}.{:02}: numer {} zajęty, nadano numer {}", v_->id.title, p.Rok,
                                               p.Miesiac, p.Numer, *max + 1);
                p.Numer = *max + 1;
            }
        }
    }

    // An existing declaration is written at its own row, whatever the thread read meanwhile (the
    // place a load or a save of this form left is that row).
    if (!zapisNieudany_ && p.GIDNumer != 0 &&
        !(pozycjaWiersza_.first == p.GIDNumer && pozycjaWiersza_.second == host::db::POSITION<PodNag>())) {
        const PodNag biezacy = p;
        if (host::db::GET<PodNag>() == 0) p = biezacy;
    }
    // A new declaration gets its row (and id) first; rows left under that id by anything are
    // cleared all the same before the items are written.
    const bool nowa = p.GIDNumer == 0;
    if (!zapisNieudany_ && !nowa) (void)UsunElementy();
    if (!zapisNieudany_) {
        StemplujNaglowek(p, true);
        const int rc = nowa ? host::db::ADD<PodNag>() : host::db::PUT<PodNag>();
        if (rc != 0) {
            const std::string blad = bladOperacji();
            (void)niepowodzenieZapisu();
            host::HYKERR(1012, "PodNag", blad);
        }
    }
    if (!zapisNieudany_ && nowa) (void)UsunElementy();
    if (!zapisNieudany_) {
        for (const auto& r : generation().catalogue)
            if (!zapiszPozycjeKatalogu(r)) break;
        if (!zapisNieudany_ && v_->hooks.extraItems) v_->hooks.extraItems(*this);
    }
    if (!zapisNieudany_) {
        (void)OdczytajNaglowek();
        (void)ZapiszZalaczniki();
        (void)Reget();
    }
    // Every level this save opened is closed: committed when all went well, else rolled back.
    while (trans.depth() > poziom) {
        if (zapisNieudany_ || !trans.Aktywna()) {
            zapisNieudany_ = true;
            trans.Rollback();
        } else if (!trans.Commit()) {
            zapisNieudany_ = true;
            host::HYKERR(1012, "PodNag", bladOperacji());
        }
    }
    wstaw_.reset();
    usunieteDla_ = {};
    // Decision: a failed save takes no snapshot and puts the header back as it was: what it could
    // not store still counts as changed, so closing the window asks about it again instead of
    // dropping it unseen.
    if (zapisNieudany_) {
        buf<PodNag>() = przed;
        return Step::Refused;
    }
    // Decision: what a save stored becomes the loaded state, as a load would leave it: closing the
    // window right after a successful save asks nothing.
    zapamietajStan();
    zapamietajWysylke();
    pozycjaWiersza_ = {buf<PodNag>().GIDNumer, host::db::POSITION<PodNag>()};
    if (!zmianaNumeru.empty()) host::HYKERR(8048, zmianaNumeru);
    return Step::GoOn;
}

std::string* FormData::poleWysylki(Short item) {
    // The first four e-sending items of the generation: reference, status, description, receipt.
    std::string* pola[] = {&RefIdWysylki, &StatusWysylki, &OpisStatusuWysylki, &TekstUPO};
    const auto& w = generation().eSending;
    for (std::size_t i = 0; i < 4 && i < w.size(); ++i)
        if (w[i].item == item) return pola[i];
    return nullptr;
}

bool FormData::dataNieistniejaca(Short item) const {
    const auto z = zrodlo(item);
    if (!z || (*z != Source::DateText && *z != Source::DigitsDate) || std::size_t(item) >= Tekst.size()) return false;
    const std::string& t = Tekst[std::size_t(item)];
    if (*z == Source::DateText) return !host::CLIP(t).empty() && dzienZTekstuElementu(t) == 0;
    // The digits of a box with a picture: none typed is an empty box.
    const std::string c = host::CLIP(t);
    return !c.empty() && dzienZTekstuElementu(dataZCyfr(c)) == 0;
}

std::optional<Source> FormData::zrodlo(Short item) const {
    for (const auto& r : generation().catalogue)
        if (r.item == item) return r.source;
    return std::nullopt;
}

// An item above 200 that the load puts into a field of its own: the working amounts and control
// totals, the receipt fields, the time stamp of the sending and the older copies of the working
// amounts; the differences (301-500), 212 and 214 have none.
bool FormData::maPoleWczytania(Short n) {
    if ((n >= 201 && n <= 211) || n == 213 || (n >= 251 && n <= 254) || n == 231) return true;
    if (PUPO.field(n)) return true;
    for (const auto& m : generation().legacyItems)
        if (n >= m.codes.from && n <= m.codes.to) return true;
    return false;
}

bool FormData::Zmieniony() const {
    return Tekst != Zapisane.Tekst || Liczba != Zapisane.Liczba || Flagi != Zapisane.Flagi;
}

bool FormData::ZalacznikiZmienione() const {
    return !(ORDZU == Zapisane.ordZu && VATZZ == Zapisane.vatZz && VATZT == Zapisane.vatZt && NADZP == Zapisane.nadZp &&
             VATZD.STATUS == Zapisane.statusZd && StronaW == Zapisane.stronaW && StronaD == Zapisane.stronaD);
}

void FormData::wczytajWiersz(const PodElem& e) {
    const Short n = e.GIDLp;
    if (v_->kindData.unreadItemsTrace && n > 200 && !maPoleWczytania(n))
        host::DV(fmt::format("POE:GIDLp= {} POE:KwotaM= {} POE:KwotaL= {} max(V7R)= 200", n, e.KwotaM.toPlainString(),
                             e.KwotaL.toString()));
    if (v_->features.differences && correction::wczytajElement(*this, e)) return;
    if (n == 141) {
        // Only the digits the form stores: a longer text (written by another form) leaves the rest 0.
        for (std::size_t i = 0; i < Flagi.size(); ++i)
            Flagi[i] = i < cyfryFlag() && i < e.Opis.size() && e.Opis[i] >= '0' && e.Opis[i] <= '9' ? Byte(e.Opis[i] - '0') : 0;
    } else if (auto* pole = poleWysylki(n)) {
        // Each to the length of its field (reference 64, status 8, description 128, receipt 255): a
        // longer text another program stored shows and counts as the form's field holds it.
        const auto& w = generation().eSending;
        const std::size_t dlugosc = n == w[0].item ? 64 : n == w[1].item ? 8 : n == w[2].item ? 128 : 255;
        *pole = host::cut(e.Opis, dlugosc);
        if (n == w[0].item) PUPO.RefId = *pole;
        else if (n == w[1].item) PUPO.sStatus = *pole;
        else if (n == w[2].item) PUPO.sOpisStatusu = *pole;
        else PUPO.sUPO = *pole;
    } else if (zrodlo(n) == Source::NetBySetting) {
        WyliczNettoWgStruktury = Long(e.KwotaL.toInt64());
    } else if (zrodlo(n) == Source::Switch) {
        const auto calosc = e.KwotaL.toInt64();
        if (n == 171) NieZaokraglajKwot = Byte(calosc);
        else if (n == 172) WyliczNettoWgStruktury = Long(calosc);
        else NieZaokraglajWspolczynnika = Byte(calosc);
    } else if ((n >= 201 && n <= 214) || (n >= 251 && n <= 254)) {
        // A form that recalculates on loading works out the rounded totals again.
        if (v_->features.recalculateOnLoad && (n == 212 || n == 214)) return;
        dodatkowa(n) = e.KwotaL;
    } else if (n == 231) {
        ZnacznikWyslania = e.KwotaL;
    } else if (auto* f = PUPO.field(n)) {
        *f = e.Opis;
        if (n == 224) DataWplynieciaTekst = host::cut(e.Opis, 20);
        if (n == 229) CzasPodpisuTekst = host::cut(e.Opis, 20);
    } else if (n >= 1 && n <= 200) {
        if (n == 102 && (e.Rok != rok() || e.Miesiac != miesiac())) return;
        // A carried amount stands over the declaration's own stored box 29 in every version, the
        // oldest form of all too: box 29 is the previous month's surplus carried forward, read-only,
        // so a value stored under it by hand is not shown over the carried one.
        if (n == 29 && Pole29Zablokowane) return;
        Tekst[std::size_t(n)] = zrodlo(n) == Source::DigitsDate ? cyfryDaty(e.Opis) : tekstPola(e.Opis);
        bool zTekstu = false;
        for (Short t : generation().itemsFromText) zTekstu = zTekstu || t == n;
        if (zrodlo(n) == Source::OptionOneTwo)
            Liczba[std::size_t(n)] = host::CLIP(e.Opis).empty()        ? Decimal{}
                                     : liczbaZTekstu(e.Opis).isZero() ? Decimal(2)
                                                                       : liczbaZTekstu(e.Opis);
        else if (zTekstu) Liczba[std::size_t(n)] = liczbaZTekstu(e.Opis);
        else Liczba[std::size_t(n)] = e.KwotaM.isZero() ? e.KwotaL : e.KwotaL.div(e.KwotaM, 2);
    }
}

Step FormData::WczytajElementy() {
    const auto& p = buf<PodNag>();
    WskaznikStruktury = p.WskaznikStruktury;
    // The computed ratio the declaration was worked out with: the computation leaves it in the
    // header, so a recalculation after loading applies the same share as the computation did.
    if (p.Szacunkowy == 0) nStrukturaSprzedazy = p.StrukturaSprzedazy;
    PUPO = Grupo{};
    // What the predecessor carried (box 29, and the VAT-7D kind's credited overpayment 172) stays
    // for a new declaration, which has no rows to read; a stored one reads its own over it.
    const Decimal b29 = Liczba[29], b6 = Liczba[6], b172 = Liczba[172];
    if (!v_->policies.openExisting.loadOverBoxes) Liczba.fill(Decimal{});
    Roznice.fill(Decimal{});
    Liczba[29] = b29;
    Liczba[6] = b6;
    if (v_->policies.carry7D) Liczba[172] = b172;
    (void)DataJakoTekst();
    // The declaration's rows in key order, read in one pass; a read that fails loads nothing more.
    try {
        const auto& t = PodElem::table();
        std::string kolumny;
        for (const auto& c : t.columns) kolumny += (kolumny.empty() ? "\"" : ", \"") + c.column + "\"";
        host::db::Statement st("SELECT " + kolumny + " FROM HYK.\"" + t.name +
                               "\" WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND POE_GIDNumer = ? ORDER BY POE_GIDLp");
        st.bindAll({std::int64_t{p.GIDTyp}, std::int64_t{p.GIDFirma}, std::int64_t{p.GIDNumer}});
        PodElem e;
        while (st.step()) {
            host::db::detail::load(e, st.row());
            wczytajWiersz(e);
        }
    } catch (const host::db::DbError&) {
    }
    if (generation().purchasesFromBoxes) {
        if (dodatkowa(251).isZero() && dodatkowa(252).isZero() && !Liczba[47].isZero()) dodatkowa(251) = Liczba[47];
        if (dodatkowa(253).isZero() && dodatkowa(254).isZero() && !Liczba[51].isZero()) dodatkowa(253) = Liczba[51];
    }
    RodzajZwrotu = Liczba[154] > Decimal(0);
    Tekst[4] = std::to_string(miesiac());
    Tekst[109] = std::to_string(rok());
    if (v_->hooks.afterLoad) v_->hooks.afterLoad(*this);
    Wczytane150 = Liczba[150];
    Wczytane98 = Liczba[98];
    Propagowane98 = Liczba[98];
    Propagowane150 = Liczba[150];
    Propagowane175 = Liczba[175];
    Zwrot.limityPoliczone = false;
    // The rounding mode follows the period alone: a declaration loaded accepted and put back to
    // "Bufor" rounds its next recalculation as the computation rounded it.
    (void)UstawZaokraglanie();
    if (v_->features.recalculateOnLoad) przeliczPoWczytaniu(p.Status);
    zapamietajWysylke();
    // The annexes are read whatever their request boxes say (some quarterly forms read them only
    // while a box asks for one): a save deletes every annex whose box is not 1, so without a
    // request there is nothing to read, and the header copy is put back either way.
    (void)OdczytajNaglowek();
    (void)WczytajKwotyElementow();
    (void)Reget();
    // After the recalculation and the annexes (a linked VAT-ZD notification sets box 69 and its
    // count): opening and closing an unchanged declaration asks nothing.
    zapamietajStan();
    pozycjaWiersza_ = {p.GIDNumer, host::db::POSITION<PodNag>()};
    return Step::GoOn;
}

// A draft is recalculated whole; any other declaration, a cancelled one too, only gets its rounded
// totals (212, 214) back, so that no stored box of it changes and saving it again keeps them.
// Decision, for every version whose record sets features.recalculateOnLoad (VAT-7 (8) among them,
// whose own rules recompute every status but "Anulowana"): an accepted or approved declaration
// shows what was filed, not what today's register and formulas make of it; the boxes of a filed
// return change only through a correction, which is a draft and recomputes.
void FormData::przeliczPoWczytaniu(Byte status) {
    if (status == 0) {
        (void)PrzeliczFormularz();
        return;
    }
    for (const auto& t : generation().totals)
        if (t.item == 212 || t.item == 214) dodatkowa(t.item) = suma(t);
}

Step FormData::WczytajStanWysylki() {
    const auto& p = buf<PodNag>();
    const auto& w = generation().eSending;
    for (std::size_t i = 1; i < 4 && i < w.size(); ++i) {
        try {
            const auto opis = host::db::scalar("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND "
                                               "POE_GIDNumer = ? AND POE_GIDLp = ?",
                                               {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDFirma}, std::int64_t{p.GIDNumer},
                                                std::int64_t{w[i].item}});
            if (opis == host::Value{}) continue;  // not stored: the field stays
            PodElem e;
            e.GIDLp = w[i].item;
            e.Opis = host::valueText(opis);
            wczytajWiersz(e);
        } catch (const host::db::DbError&) {
        }
    }
    return Step::GoOn;
}

std::optional<Decimal> kwotaElementu(const PodNag& naglowek, Short item) {
    host::db::BufferGuard<PodElem> g;
    auto& e = buf<PodElem>();
    e = PodElem{};
    e.GIDTyp = naglowek.GIDTyp;
    e.GIDFirma = naglowek.GIDFirma;
    e.GIDNumer = naglowek.GIDNumer;
    e.GIDLp = item;
    if (host::db::GET<PodElem>() != 0) return std::nullopt;
    return e.KwotaM.isZero() ? e.KwotaL : e.KwotaL.div(e.KwotaM, 2);
}

}  // namespace vat7
