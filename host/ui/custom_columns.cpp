#include "host/ui/custom_columns.h"

#include <algorithm>
#include <cctype>

#include "host/db/schema/list_columns.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/svc/error_manager.h"
#include "host/ui/list_format.h"

namespace host {

namespace {

constexpr const char* Tabela = "HYK.KolumnyListy";

ui::ListCheck odmowa(std::string tekst) {
    ui::ListCheck c;
    c.code = ui::ErrBadExpression;
    c.message = std::move(tekst);
    return c;
}

// "VT_" and at least one letter, digit or '_' (the list's own fields never start so).
bool poprawnaNazwa(std::string_view n) {
    if (n.size() < 4 || n.size() > 30) return false;
    if (!(std::toupper(static_cast<unsigned char>(n[0])) == 'V' && std::toupper(static_cast<unsigned char>(n[1])) == 'T' &&
          n[2] == '_'))
        return false;
    for (char ch : n.substr(3))
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) return false;
    return true;
}

// The row condition with its whole-number literals as parameters: the list's conditions differ
// from row to row only in their numbers, so every row of a list runs one prepared statement.
// Quoted texts stay as they are; a number that is part of a name is not a literal.
std::string parametryzuj(std::string_view w, std::vector<Value>& params) {
    std::string out;
    out.reserve(w.size());
    auto znakNazwy = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; };
    for (std::size_t i = 0; i < w.size();) {
        const char c = w[i];
        if (c == '\'' || c == '"') {
            const std::size_t k = w.find(c, i + 1);
            const std::size_t e = k == std::string_view::npos ? w.size() : k + 1;
            out.append(w.substr(i, e - i));
            i = e;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) && (i == 0 || !znakNazwy(w[i - 1]))) {
            std::size_t e = i;
            while (e < w.size() && std::isdigit(static_cast<unsigned char>(w[e]))) ++e;
            if ((e == w.size() || !znakNazwy(w[e])) && e - i <= 18) {
                std::int64_t v = 0;
                for (std::size_t k = i; k < e; ++k) v = v * 10 + (w[k] - '0');
                params.emplace_back(std::in_place_type<std::int64_t>, v);
                out += '?';
                i = e;
                continue;
            }
            out.append(w.substr(i, e - i));
            i = e;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

bool poczatekNazwy(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool znakNazwy(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The words of an SQL text outside its quoted texts (names of tables, aliases and columns).
std::vector<std::string_view> slowa(std::string_view w) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < w.size();) {
        const char c = w[i];
        if (c == '\'' || c == '"') {
            const std::size_t k = w.find(c, i + 1);
            i = k == std::string_view::npos ? w.size() : k + 1;
        } else if (poczatekNazwy(c)) {
            std::size_t e = i;
            while (e < w.size() && znakNazwy(w[e])) ++e;
            out.push_back(w.substr(i, e - i));
            i = e;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < w.size() && znakNazwy(w[i])) ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The columns of a parametrized row condition that is "name=? and name=? ...", each a bare
// column of `baza`; empty for any other condition.
std::vector<std::string> kolumnyRownosci(std::string_view w, const db::TableInfo& baza) {
    std::vector<std::string> out;
    std::size_t i = 0;
    auto spacje = [&] {
        while (i < w.size() && std::isspace(static_cast<unsigned char>(w[i]))) ++i;
    };
    auto nazwa = [&] {
        spacje();
        const std::size_t b = i;
        if (i < w.size() && poczatekNazwy(w[i]))
            while (i < w.size() && znakNazwy(w[i])) ++i;
        return w.substr(b, i - b);
    };
    auto znak = [&](char c) {
        spacje();
        if (i < w.size() && w[i] == c) return ++i, true;
        return false;
    };
    for (;;) {
        const std::string_view n = nazwa();
        if (n.empty() || !baza.findColumn(n) || !znak('=') || !znak('?')) return {};
        out.emplace_back(n);
        spacje();
        if (i == w.size()) return out;
        if (!iequals(nazwa(), "and")) return {};
    }
}

}  // namespace

void VTCustomListBoxColumnsClass::Init(Long procedureId, Long context, Long listNumber) {
    PROCEDUREID = procedureId;
    CONTEXT = context;
    LISTNUMBER = listNumber;
    fields.clear();
}

void VTCustomListBoxColumnsClass::AddColumnsToQueue(std::string_view name, std::string_view, Long) {
    fields.emplace_back(name);
}

void VTCustomListBoxColumnsClass::SetSource(std::vector<ui::ListTableRef> tables, std::string from) {
    tables_ = std::move(tables);
    from_ = std::move(from);
    base_.clear();
    joins_.clear();
}

void VTCustomListBoxColumnsClass::SetSource(std::vector<ui::ListTableRef> tables, std::string base,
                                            std::vector<CustomSourceJoin> joins) {
    std::string from = base;
    for (const auto& j : joins) from += j.sql;
    SetSource(std::move(tables), std::move(from));
    base_ = std::move(base);
    joins_ = std::move(joins);
}

ui::ListCheck VTCustomListBoxColumnsClass::Check(const CustomColumnDefinition& d) const {
    if (from_.empty() || tables_.empty()) return odmowa("lista nie ma źródła kolumn użytkownika");
    if (!poprawnaNazwa(d.name))
        return odmowa("nazwa kolumny \"" + d.name + "\" musi zaczynać się od VT_ i zawierać tylko litery, cyfry i _");
    if (d.header.empty() || d.header.size() > 40 || d.header.find_first_of("~@#") != std::string::npos)
        return odmowa("nagłówek kolumny " + d.name + " jest pusty, dłuższy niż 40 znaków lub zawiera ~, @ albo #");
    if (d.width < 10 || d.width > 500) return odmowa("szerokość kolumny " + d.name + " spoza zakresu 10..500");
    if (d.position < 1) return odmowa("pozycja kolumny " + d.name + " musi być dodatnia");
    if (d.expression.find_first_not_of(" \t\r\n") == std::string::npos)
        return odmowa("wyrażenie kolumny " + d.name + " jest puste");
    ui::ListCheck c = ui::checkListCondition(d.expression, tables_);
    if (!c) c.message = "wyrażenie kolumny " + d.name + ": " + c.message;
    return c;
}

ui::ListCheck VTCustomListBoxColumnsClass::Define(CustomColumnDefinition d) {
    d.procedureId = PROCEDUREID;
    d.listNumber = LISTNUMBER;
    ui::ListCheck c = Check(d);
    if (!c) return c;
    // One name per context: a second column of the same name would be two fields of one name.
    Long inny = 0;
    int rc = db::runSqlParams(
        std::string("select count(*) from ") + Tabela +
            " where KOL_ProcId = ? and KOL_Kontekst = ? and KOL_ListaNr = ? and upper(KOL_Nazwa) = upper(?) and KOL_Lp <> ?",
        {std::int64_t(d.procedureId), std::int64_t(d.context), std::int64_t(d.listNumber), d.name,
         std::int64_t(d.position)},
        [&](const std::vector<Value>& r) { inny = Long(valueInt(r.at(0))); });
    if (rc == 0 && inny) return odmowa("kolumna o nazwie " + d.name + " już jest na tej liście");
    // The column at the position is replaced whole or not at all.
    db::Transaction t("KolumnyListy");
    if (rc == 0)
        rc = db::runSqlParams(std::string("delete from ") + Tabela +
                                  " where KOL_ProcId = ? and KOL_Kontekst = ? and KOL_ListaNr = ? and KOL_Lp = ?",
                              {std::int64_t(d.procedureId), std::int64_t(d.context), std::int64_t(d.listNumber),
                               std::int64_t(d.position)});
    if (rc == 0)
        rc = db::runSqlParams(std::string("insert into ") + Tabela +
                                  " (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, KOL_Naglowek, "
                                  "KOL_Wyrazenie, KOL_Szerokosc) select isnull(max(KOL_ID), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ? "
                                  "from " + Tabela,
                              {std::int64_t(d.procedureId), std::int64_t(d.context), std::int64_t(d.listNumber),
                               std::int64_t(d.position), d.name, d.header, d.expression, std::int64_t(d.width)});
    if (rc == 0 && !t.commit()) rc = 90;
    if (rc) return odmowa("zapis definicji kolumny " + d.name + ": " + FERROR());
    if (d.context == CONTEXT) GenerateQueue();
    return c;
}

bool VTCustomListBoxColumnsClass::Remove(Long context, Short position) {
    const int rc = db::runSqlParams(
        std::string("delete from ") + Tabela + " where KOL_ProcId = ? and KOL_Kontekst = ? and KOL_ListaNr = ? and KOL_Lp = ?",
        {std::int64_t(PROCEDUREID), std::int64_t(context), std::int64_t(LISTNUMBER), std::int64_t(position)});
    if (rc == 0 && context == CONTEXT) GenerateQueue();
    return rc == 0;
}

Long VTCustomListBoxColumnsClass::GenerateQueue() {
    std::vector<CustomColumn> nowe;
    if (!from_.empty() && !tables_.empty()) {
        std::vector<CustomColumnDefinition> defs;
        const int rc = db::runSqlParams(
            std::string("select KOL_Lp, KOL_Nazwa, KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc from ") + Tabela +
                " where KOL_ProcId = ? and KOL_Kontekst = ? and KOL_ListaNr = ? order by KOL_Lp",
            {std::int64_t(PROCEDUREID), std::int64_t(CONTEXT), std::int64_t(LISTNUMBER)},
            [&](const std::vector<Value>& r) {
                CustomColumnDefinition d;
                d.procedureId = PROCEDUREID, d.context = CONTEXT, d.listNumber = LISTNUMBER;
                d.position = Short(valueInt(r.at(0)));
                d.name = valueText(r.at(1));
                d.header = valueText(r.at(2));
                d.expression = valueText(r.at(3));
                d.width = Short(valueInt(r.at(4)));
                defs.push_back(std::move(d));
            });
        if (rc) OGE().SystemLog().Dopisz(LogOstrzezenie, "Nie odczytano kolumn użytkownika listy: " + FERROR());
        for (const auto& d : defs) {
            // Stored text is checked again: the tables may have changed, or the row was written
            // past the check.
            ui::ListCheck c = Check(d);
            if (!c) {
                if (!QUIET)
                    OGE().SystemLog().Dopisz(LogOstrzezenie, "Pominięto kolumnę użytkownika " + d.name + " (" + d.header +
                                                             "): " + c.message);
                continue;
            }
            CustomColumn k;
            k.spec.name = d.name;
            k.spec.type = FieldType::String;
            k.spec.width = CustomColumnWidth;
            k.header = d.header;
            k.expression = c.sql;
            k.width = d.width;
            nowe.push_back(std::move(k));
        }
    }
    select_.clear();
    for (std::size_t i = 0; i < nowe.size(); ++i)
        select_ += (i ? ", (" : "(") + nowe[i].expression + ") VT_Wartosc" + std::to_string(i + 1);
    // A page's chunks join what a column names: a join is kept when a word of an expression is
    // its table's reference or one of its columns, and so are the joins its condition needs.
    fromStrony_ = from_;
    if (!base_.empty()) {
        auto nazywa = [&](const CustomSourceJoin& j) {
            const ui::ListTableRef* t = nullptr;
            for (const auto& r : tables_)
                if (iequals(r.alias.empty() ? (r.table ? r.table->name : std::string()) : r.alias, j.table)) t = &r;
            if (!t || !t->table) return true;
            for (const auto& k : nowe)
                for (std::string_view s : slowa(k.expression))
                    if (iequals(s, j.table) || iequals(s, t->table->name) || t->table->findColumn(s)) return true;
            return false;
        };
        std::vector<bool> potrzebne(joins_.size());
        for (std::size_t i = joins_.size(); i-- > 0;) {
            if (!potrzebne[i]) potrzebne[i] = nazywa(joins_[i]);
            if (potrzebne[i])
                for (std::size_t k = 0; k < i; ++k)
                    for (const auto& n : joins_[i].needs)
                        if (iequals(joins_[k].table, n)) potrzebne[k] = true;
        }
        fromStrony_ = base_;
        for (std::size_t i = 0; i < joins_.size(); ++i)
            if (potrzebne[i]) fromStrony_ += joins_[i].sql;
    }
    columns_ = std::move(nowe);
    failureLogged_ = false;
    ++version_;
    return Long(columns_.size());
}

void VTCustomListBoxColumnsClass::ChangeContext(Long context) {
    CONTEXT = context;
    GenerateQueue();
}

std::string VTCustomListBoxColumnsClass::GetFieldHeader(Long n) const {
    return n >= 1 && std::size_t(n) <= columns_.size() ? columns_[std::size_t(n) - 1].header : std::string();
}

std::vector<std::string> VTCustomListBoxColumnsClass::FillNewQueueFields(std::string_view rowCondition, Long) const {
    std::vector<std::string> out(columns_.size());
    if (columns_.empty() || rowCondition.empty()) return out;
    std::vector<Value> params;
    const std::string sql =
        "select top 1 " + select_ + " from " + from_ + " where (" + parametryzuj(rowCondition, params) + ")";
    bool jest = false;
    const int rc = db::runSqlParams(sql, params, [&](const std::vector<Value>& r) {
        if (jest) return;
        jest = true;
        for (std::size_t i = 0; i < out.size() && i < r.size(); ++i) out[i] = clipText(valueText(r[i]), CustomColumnWidth);
    });
    if (rc && !failureLogged_) {
        failureLogged_ = true;
        OGE().SystemLog().Dopisz(LogOstrzezenie, "Nie odczytano kolumn użytkownika listy: " + FERROR());
    }
    return out;
}

std::vector<std::vector<std::string>> VTCustomListBoxColumnsClass::FillNewQueueFields(
    const std::vector<std::string>& rowConditions) const {
    std::vector<std::vector<std::string>> out(rowConditions.size(), std::vector<std::string>(columns_.size()));
    if (columns_.empty()) return out;
    const db::TableInfo* baza = nullptr;
    for (const auto& t : tables_)
        if (t.join == ui::ListTableRef::Join::Base) baza = t.table;

    // The conditions of one shape (the same columns in the same order) and the same numbers but
    // the last one's, with their rows and last numbers.
    struct Grupa {
        std::vector<std::string> kolumny;
        std::vector<std::int64_t> przedrostek;
        std::vector<std::size_t> wiersze;
        std::vector<std::int64_t> ostatnie;
    };
    std::vector<Grupa> grupy;
    std::vector<std::size_t> pojedyncze;
    // A page's conditions mostly share their shape with the one before: its columns are kept.
    std::string poprzedni;
    std::vector<std::string> kolumny;
    for (std::size_t i = 0; i < rowConditions.size(); ++i) {
        std::vector<Value> params;
        std::string ksztalt = baza ? parametryzuj(rowConditions[i], params) : std::string();
        if (ksztalt != poprzedni || i == 0) {
            kolumny = baza ? kolumnyRownosci(ksztalt, *baza) : std::vector<std::string>{};
            poprzedni = std::move(ksztalt);
        }
        if (kolumny.empty() || kolumny.size() != params.size()) {
            pojedyncze.push_back(i);
            continue;
        }
        std::vector<std::int64_t> liczby;
        for (const auto& p : params) liczby.push_back(valueInt(p));
        const std::int64_t ostatnia = liczby.back();
        liczby.pop_back();
        auto g = std::find_if(grupy.begin(), grupy.end(), [&](const Grupa& x) {
            return x.przedrostek == liczby && x.kolumny == kolumny;
        });
        if (g == grupy.end()) g = grupy.insert(grupy.end(), Grupa{kolumny, std::move(liczby), {}, {}});
        g->wiersze.push_back(i);
        g->ostatnie.push_back(ostatnia);
    }

    // A chunk of 256 rows (32 or 8 for a shorter rest) reads "first = ? and ... and last in (...)", the
    // list filled up with the chunk's last number, so that each shape and size is one prepared
    // statement whose plan seeks the base's index. A result row belongs to the conditions its
    // keys meet; the first one a condition meets is its row, as its own statement reads it (the
    // base rows of one key come together, each with its joined rows in that statement's order).
    for (const Grupa& g : grupy) {
        const std::size_t k = g.kolumny.size();
        for (std::size_t od = 0; od < g.wiersze.size();) {
            const std::size_t ile = std::min<std::size_t>(g.wiersze.size() - od, 256);
            const std::size_t rozmiar = ile > 32 ? 256 : ile > 8 ? 32 : 8;
            std::string sql = "select ";
            for (std::size_t c = 0; c < k; ++c) sql += g.kolumny[c] + ", ";
            sql += select_ + " from " + fromStrony_ + " where ";
            std::vector<Value> params;
            params.reserve(k - 1 + rozmiar);
            for (std::size_t c = 0; c + 1 < k; ++c) {
                sql += g.kolumny[c] + " = ? and ";
                params.emplace_back(std::in_place_type<std::int64_t>, g.przedrostek[c]);
            }
            sql += g.kolumny[k - 1] + " in (?";
            for (std::size_t n = 1; n < rozmiar; ++n) sql += ", ?";
            sql += ")";
            for (std::size_t n = 0; n < rozmiar; ++n)
                params.emplace_back(std::in_place_type<std::int64_t>, g.ostatnie[od + std::min(n, ile - 1)]);
            // The chunk's rows by their last number.
            std::vector<std::pair<std::int64_t, std::size_t>> wgLiczby;
            for (std::size_t n = 0; n < ile; ++n) wgLiczby.emplace_back(g.ostatnie[od + n], g.wiersze[od + n]);
            std::sort(wgLiczby.begin(), wgLiczby.end());
            std::vector<bool> jest(ile);
            bool obce = false;  // a key that is no whole number: the chunk is read row by row
            const int rc = db::runSqlParams(sql, params, [&](const std::vector<Value>& r) {
                if (obce || r.size() < k) return;
                for (std::size_t c = 0; c < k; ++c) {
                    const auto* v = std::get_if<std::int64_t>(&r[c]);
                    if (!v || (c + 1 < k && *v != g.przedrostek[c])) {
                        obce = true;
                        return;
                    }
                }
                const std::int64_t ostatnia = std::get<std::int64_t>(r[k - 1]);
                auto it = std::lower_bound(wgLiczby.begin(), wgLiczby.end(), std::make_pair(ostatnia, std::size_t(0)));
                for (; it != wgLiczby.end() && it->first == ostatnia; ++it) {
                    const std::size_t n = std::size_t(it - wgLiczby.begin());
                    if (jest[n]) continue;
                    jest[n] = true;
                    auto& w = out[it->second];
                    for (std::size_t i = 0; i < w.size() && k + i < r.size(); ++i)
                        w[i] = clipText(valueText(r[k + i]), CustomColumnWidth);
                }
            });
            if (rc || obce)
                for (std::size_t n = 0; n < ile; ++n) out[g.wiersze[od + n]] = FillNewQueueFields(rowConditions[g.wiersze[od + n]]);
            od += ile;
        }
    }
    for (std::size_t i : pojedyncze) out[i] = FillNewQueueFields(rowConditions[i]);
    return out;
}

std::string formatWithCustomColumns(std::string_view format, size_t ownFields, const VTCustomListBoxColumnsClass& columns) {
    auto f = ui::ListFormat::parse(format);
    if (!f) return std::string(format);
    // Columns of an earlier call show fields beyond the list's own.
    std::vector<ui::ListColumn> kolumny;
    for (int i = 1; i <= int(f->columns.size()); ++i)
        if (f->valueField(i) < int(ownFields)) kolumny.push_back(f->columns[size_t(i - 1)]);
    f->columns = std::move(kolumny);
    for (size_t i = 0; i < columns.columns().size(); ++i) {
        const CustomColumn& k = columns.columns()[i];
        ui::ListColumn c;
        c.width = k.width;
        c.justify = 'L';
        c.indent = 1;
        c.rightBorder = c.resizable = true;
        c.fieldNumber = int(ownFields + i + 1);
        c.hasHeader = true;
        c.header = k.header;
        c.picture = "s" + std::to_string(CustomColumnWidth);
        f->columns.push_back(std::move(c));
    }
    return f->text();
}

}  // namespace host
