#!/bin/bash
# The register import of import_nazwa_daty.dane into the sample with the internal documents of the
# acquisitions' output VAT made (RejestrWewnetrznychImportu WEWN), then October's JPK_V7M made on
# the JPK list and written: the new cards' name lines, the file's rows of the file's documents
# (each row's name, number and dates on one line), then the register file of the purchases written
# by the register window and read into a new company, and that company's card lines. The output
# holds each of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   import_nazwa_daty.sh HYK DB DANE "EXPECT;..." ["UNEXPECTED;..."]
set -u
if [ $# -lt 4 ]; then
    echo "usage: $0 HYK DB DANE EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 dane=$3 expect=$4 unexpected=${5:-}
skrypty=$(cd "$(dirname "$0")" && pwd)
. "$skrypty/sesja_demo.sh"
baza_demo "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = 'WEWN' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'RejestrWewnetrznychImportu'"
cd "$dir" || fail "the scratch folder"
karty="SELECT 'karta ' || KNT_Akronim || ': ' || KNT_Nazwa1 || ' | ' || KNT_Nazwa2 || ' | ' || KNT_Nazwa3 FROM HYK.KntKarty WHERE KNT_Akronim IN ('MASZOPOL', 'KROTKA', 'ZMIE') ORDER BY KNT_Akronim"
printf 'press ?ImportButton\nanswer %s\nclose\n' "$dane" >"$dir/import"
timeout 60 "$hyk" --db "$db" --script "$dir/import" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/import.out" 2>&1 ||
    { cat "$dir/import.out"; fail "the import"; }
timeout 60 "$hyk" --db "$db" sql "$karty" </dev/null >>"$dir/import.out" 2>&1
timeout 60 "$hyk" --db "$db" --script "$skrypty/jpk_po_imporcie.txt" PONLISTAJPK 0 </dev/null >"$dir/jpk.out" 2>&1 ||
    { cat "$dir/jpk.out"; fail "the JPK list"; }
id=$(timeout 60 "$hyk" --db "$db" sql "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606" </dev/null | tail -n 1)
timeout 60 "$hyk" --db "$db" JPKGeneracjaXML "$id" 0 "$dir/jpk.xml" </dev/null >"$dir/plik.out" 2>&1
[ -f "$dir/jpk.xml" ] || { cat "$dir/plik.out"; fail "no JPK file was written"; }
awk '/<(Sprzedaz|Zakup)Wiersz>/ { r = ""; w = 1 } w { gsub(/^[ \t]+|\r$/, ""); r = r $0 } /<\/(Sprzedaz|Zakup)Wiersz>/ { w = 0; print r }' "$dir/jpk.xml" |
    grep -E 'WNT 5/10/2026|FV [67]/10/2026' |
    sed -E 's/<(K_[0-9]+|LpSprzedazy|LpZakupu|KodKrajuNadaniaTIN|NrKontrahenta|NrDostawcy|TypDokumentu|DokumentZakupu)>[^<]*<\/[^>]*>//g' >>"$dir/plik.out"
printf 'type ?VATRok 2026\ntype ?VATMiesiac 10\nselect ?Rejestr ZAKUP\nclick ?EksportButton ctrl\nclose\n' >"$dir/eksport"
timeout 60 "$hyk" --db "$db" --script "$dir/eksport" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/eksport.out" 2>&1 ||
    { cat "$dir/eksport.out"; fail "the export"; }
druga=$dir/druga.db
timeout 60 "$hyk" --db "$druga" init </dev/null >/dev/null 2>&1 || fail "init"
printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/vat_r.txt" >"$dir/import2"
timeout 60 "$hyk" --db "$druga" --script "$dir/import2" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/druga.out" 2>&1 ||
    { cat "$dir/druga.out"; fail "the second import"; }
timeout 60 "$hyk" --db "$druga" sql "$karty" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "import|$dir/import.out" "JPK file|$dir/plik.out" "register file|$dir/eksport.out" "second company|$dir/druga.out"

. "$skrypty/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
