#!/bin/bash
# The register file written from the demo's October purchases after their contractor BUDMAX got a
# name broken over two lines (CR LF) and a town written decomposed ("Poznan" + U+0301), and read
# back by the import into a new company's database: the export says what it wrote and warns
# (2862) of the line break naming the document; each document is one line of the file; the import
# takes every line, and the contractor it makes holds the name with a blank for the break and the
# town with its letter "ń". Then the whole register of each side by its marker (as the window's
# Ctrl+click on "export whole register" asks): the registers each file names.
#
#   rejestr_plik_tekstow.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
cel="$dir/eksport"
mkdir "$cel" || fail "mkdir"
sql() { timeout 120 "$hyk" --db "$1" sql "$2" </dev/null >"$dir/sql.out" 2>&1 || { cat "$dir/sql.out"; fail "$3"; }; cat "$dir/sql.out"; }
{
    sql "$db" "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$cel' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'" "the export folder" >/dev/null
    sql "$db" "UPDATE HYK.KntKarty SET KNT_Nazwa1 = 'Budmax' || char(13, 10) || 'S.A.', KNT_Miasto = 'Pozna' || char(110, 769) WHERE KNT_Akronim = 'BUDMAX'" "the names" >/dev/null
    echo "== zakupy =="
    timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 ZAKUP 2026 10 0 "" </dev/null 2>&1 | grep -E '^!'
    echo "wiersze pliku: $(wc -l <"$cel/vat_r.txt")"
    nowa="$dir/nowa.db"
    timeout 60 "$hyk" --db "$nowa" init </dev/null >/dev/null 2>&1 || fail "init"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$cel/vat_r.txt" >"$dir/import.txt"
    timeout 120 "$hyk" --db "$nowa" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0 </dev/null 2>&1 | grep -E 'Zaimportowano dokumentów|\[E\]'
    sql "$nowa" "SELECT 'kontrahent [' || KNT_Nazwa1 || '] [' || KNT_Miasto || '] ' || length(KNT_Miasto) FROM HYK.KntKarty WHERE KNT_Akronim = 'BUDMAX'" "the card"
    for znacznik in '<-Z->' '<-S->'; do
        echo "== $znacznik =="
        # The earlier file goes first: the export replaces none without a question.
        rm -f "$cel/vat_r.txt"
        timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 '*' 2026 10 0 "$znacznik" </dev/null 2>&1 | grep -E '^!'
        echo "rejestry: $(cut -d, -f2 "$cel/vat_r.txt" | sort -u | tr '\n' ' ')"
    done
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
