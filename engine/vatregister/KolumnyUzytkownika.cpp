#include "engine/vatregister/KolumnyUzytkownika.h"

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ListaRejestru.h"
#include "host/db/table.h"

namespace vatregister {

namespace {

// The document columns of the source's derived table.
const host::db::TableInfo& tabelaDok() {
    static const host::db::TableInfo t = [] {
        host::db::TableInfo d;
        d.name = "Dok";
        d.prefix = "Dok";
        for (const char* c : {"DokGIDTyp", "DokGIDNumer"}) {
            host::db::ColumnInfo col;
            col.column = c;
            col.spec.type = host::FieldType::Long;
            d.columns.push_back(std::move(col));
        }
        return d;
    }();
    return t;
}

// The source's FROM: the documents' keys, then the joins a column's expression may name.
const char* const BazaRejestru =
    "(select TrN_GIDTyp DokGIDTyp, TrN_GIDNumer DokGIDNumer from HYK.TraNag"
    " union all select SaN_GIDTyp, SaN_GIDNumer from HYK.SadNag) Dok";

std::vector<host::CustomSourceJoin> zlaczeniaRejestru() {
    return {
        {" left join HYK.TraNag on TrN_GIDTyp = DokGIDTyp and TrN_GIDNumer = DokGIDNumer", "TraNag", {}},
        {" left join HYK.SadNag on SaN_GIDTyp = DokGIDTyp and SaN_GIDNumer = DokGIDNumer", "SadNag", {}},
        {" left join HYK.KntKarty KNT on KNT.KnT_GIDNumer = isnull(TrN_KntNumer, SaN_KntNumer)", "KNT",
         {"TraNag", "SadNag"}},
        {" left join HYK.TraSVat on TSV_GIDTyp = DokGIDTyp and TSV_GIDNumer = DokGIDNumer", "TraSVat", {}},
        {" left join HYK.TraPlat on TrP_GIDTyp = DokGIDTyp and TrP_GIDNumer = DokGIDNumer", "TraPlat", {}},
    };
}

const char* nazwaTypu(const host::FieldSpec& f) {
    switch (f.type) {
        case host::FieldType::Byte: return "BYTE";
        case host::FieldType::Short: return "SHORT";
        case host::FieldType::Decimal: return "Decimal";
        case host::FieldType::String: return "STRING";
        default: return "LONG";
    }
}

}  // namespace

void UstawZrodloRejestru(host::VTCustomListBoxColumnsClass& k) {
    using J = host::ui::ListTableRef::Join;
    std::vector<host::ui::ListTableRef> t;
    t.push_back({&tabelaDok(), "Dok", J::Base, {}});
    for (const char* n : {"TraNag", "SadNag", "TraSVat", "TraPlat"})
        if (auto* i = host::db::findTable(n)) t.push_back({i, "", J::Left, {}});
    if (auto* knt = host::db::findTable("KntKarty")) t.push_back({knt, "KNT", J::Left, {}});
    k.SetSource(std::move(t), BazaRejestru, zlaczeniaRejestru());
}

void KolumnyRejestru::Przelacz(Byte wariantFormatu) {
    if (zainicjowane_ && Lista.WariantFormatu == wariantFormatu) return;
    for (KolumnyUzytkownika* k : {&Lista, &EksportLinia, &EksportWiersze}) {
        k->WariantFormatu = wariantFormatu;
        if (zainicjowane_) {
            k->ChangeContext(k->GetContext());
            continue;
        }
        k->Init(ProceduraOkna, k->GetContext(), NumerListyRejestru);
        UstawZrodloRejestru(*k);
        k->QUIET = k == &Lista ? 0 : 1;  // the list reports a refused column once
        // The fields the columns follow: the register row (the export rows without OCR and its
        // colours), or the export line's thirteen texts.
        k->AddColumnsToQueue("BEGIN", "BEGIN");
        if (k == &EksportLinia) {
            for (const char* f : {"Field1", "Field2", "Field3", "Field4", "Field13", "Field5", "Field6", "Field7",
                                  "Field8", "Field9", "Field10", "Field11", "Field12"})
                k->AddColumnsToQueue(f, "STRING", 512);
        } else {
            for (const auto& f : QTLISTAREJESTRUVAT::layout().fields) {
                if (k == &EksportWiersze && f.name.rfind("OCR", 0) == 0) continue;
                k->AddColumnsToQueue(f.name, nazwaTypu(f), f.width);
            }
        }
        k->GenerateQueue();
    }
    zainicjowane_ = true;
}

void KolumnyRejestru::PokazNaLiscie(host::ui::Window& w, host::ui::Ctl lista, bool ponownie) {
    if (!ponownie && pokazana_ == Lista.version()) return;
    pokazana_ = Lista.version();
    w.setFormat(lista, host::formatWithCustomColumns(w.format(lista), QTLISTAREJESTRUVAT::layout().fields.size(), Lista));
}

}  // namespace vatregister
