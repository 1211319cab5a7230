#!/bin/bash
# The register file of the demo's year written and read back into a new company's database: an EU
# contractor's NIP goes to field 19 with its country prefix once (the card's prefix and bare
# number), the new company's card of that contractor gets the same prefix and number as the
# demo's, and the VAT-UE computation of each month of the year names the demo's EU contractors
# (country and number) in the new company too. Also the register file's question
# when the file is there already: "Nie" leaves it as it was, "Tak" replaces it.
#
#   rejestr_nip_ue.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
cel="$dir/eksport"
mkdir "$cel" || fail "mkdir"
sql() { timeout 120 "$hyk" --db "$1" sql "$2" </dev/null >"$dir/sql.out" 2>&1 || { cat "$dir/sql.out"; fail "$3"; }; cat "$dir/sql.out"; }
ue='MUELLER|KOVO|LUMIERE|SOFTCLOUD'
{
    sql "$db" "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$cel' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'" "the export folder" >/dev/null
    echo "== plik =="
    timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 '*' 2026 0 0 "<-W->" </dev/null 2>&1 | grep -E '^!'
    # Field 13 (acronym) and 19 (NIP) of the EU contractors' documents, one line per contractor.
    cut -d, -f13,19 "$cel/vat_r.txt" | grep -E "^($ue)," | sort -u | sed 's/^/pole 19: /'
    nowa="$dir/nowa.db"
    timeout 60 "$hyk" --db "$nowa" init </dev/null >/dev/null 2>&1 || fail "init"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$cel/vat_r.txt" >"$dir/import.txt"
    timeout 300 "$hyk" --db "$nowa" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0 </dev/null 2>&1 |
        grep -E 'Zaimportowano dokumentów|\[E\]'
    karty="SELECT 'karta ' || KNT_Akronim || ' ' || KNT_NipPrefiks || ' ' || KNT_NipE FROM HYK.KntKarty WHERE KNT_Akronim IN ('MUELLER', 'KOVO', 'LUMIERE', 'SOFTCLOUD') ORDER BY KNT_Akronim"
    sql "$db" "$karty" "the demo's cards" | grep '^karta' >"$dir/karty.demo"
    sql "$nowa" "$karty" "the new cards" | grep '^karta' >"$dir/karty.nowa"
    cat "$dir/karty.nowa"
    cmp -s "$dir/karty.demo" "$dir/karty.nowa" && echo "karty zgodne: tak" || { echo "karty zgodne: nie"; diff "$dir/karty.demo" "$dir/karty.nowa"; }
    # The VAT-UE positions' contractors, month by month: country and number (the file keeps
    # no card numbers, nor every transaction kind of the demo's documents).
    rm -f "$dir/ue.demo" "$dir/ue.nowa"
    for m in $(seq 1 12); do
        timeout 120 "$hyk" --db "$db" sql "exec HYK.KsiObliczVatUE 2026, $m, 5, 0, 0, 0, 0" </dev/null 2>&1 |
            awk -F'\t' -v m="$m" '$1 != "" && $1 != "PL" && $1 != "Kraj" && NF >= 6 { print m ": " $1 " " $2 }' | sort -u >>"$dir/ue.demo"
        timeout 120 "$hyk" --db "$nowa" sql "exec HYK.KsiObliczVatUE 2026, $m, 5, 0, 0, 0, 0" </dev/null 2>&1 |
            awk -F'\t' -v m="$m" '$1 != "" && $1 != "PL" && $1 != "Kraj" && NF >= 6 { print m ": " $1 " " $2 }' | sort -u >>"$dir/ue.nowa"
    done
    echo "pozycje VAT-UE demo: $(wc -l <"$dir/ue.demo")"
    sed 's/^/vat-ue nowa /' "$dir/ue.nowa"
    # Each of the demo's positions is the new company's (the new one may list more: a service the
    # file brings back as another kind is not this test's matter).
    brak=$(sort "$dir/ue.demo" | comm -23 - <(sort "$dir/ue.nowa"))
    [ -z "$brak" ] && echo "pozycje VAT-UE zgodne: tak" || { echo "pozycje VAT-UE zgodne: nie"; echo "$brak"; }
    echo "== pytanie =="
    echo "plik importu" >"$cel/vat_r.txt"
    printf 'answer nie\n' | timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 '*' 2026 10 0 "<-W->" 2>&1 | grep -E '^[!?]'
    echo "po Nie: $(cat "$cel/vat_r.txt")"
    printf 'answer tak\n' | timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 '*' 2026 10 0 "<-W->" 2>&1 | grep -E '^[!?]'
    echo "po Tak: $(cut -d, -f2 "$cel/vat_r.txt" | sort -u | tr '\n' ' ')"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
