#!/bin/bash
# The writers that replace a file through a temporary name, onto names that hold something else:
# the e-declaration XML file of the VAT-7 9009 and of the CIT-8 9023 (the file dialog answered
# with the name), the register window's workbook of September's purchases and the register file
# of REJVAT2COMMA (vat_r.txt of the export folder, set to a
# folder of the runner's). Under the name: a FIFO, a symbolic link to a file; for the register file
# also a link planted at the temporary name the writer once used (vat_r.txt.tmp) with no file
# under the name. After each run the runner prints the "!" lines and the result, "NAME: " and what
# is under the name then (stat's file type), the first bytes of the link's target, and the files
# the folder holds (dot files too: a temporary file left behind shows). The output must hold each
# of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   zapis_cel_pliku.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
cel="$dir/cele"
mkdir "$cel" || fail "mkdir"
timeout 60 "$hyk" --db "$db" sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$cel' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'" </dev/null >/dev/null 2>&1 || fail "the export folder"

# przygotuj KIND NAME: NAME in the folder made a FIFO or a link to ofiara.txt (which holds "ofiara").
przygotuj() {
    rm -rf "${cel:?}"/* "$cel"/.[!.]*
    echo "ofiara" >"$cel/ofiara.txt"
    case $1 in
        fifo) mkfifo "$cel/$2" ;;
        link) ln -s ofiara.txt "$cel/$2" ;;
    esac
}
# pokaz NAME: what is under the name, what the link's target holds and the folder's files.
pokaz() {
    echo "$1: $(stat -c %F "$cel/$1" 2>/dev/null || echo none)"
    echo "ofiara: $(head -c 20 "$cel/ofiara.txt")"
    echo "pliki: [$(cd "$cel" && ls -A | tr '\n' ' ' | sed 's/ $//')]"
}
uruchom() {
    timeout 60 "$hyk" --db "$db" "$@" </dev/null 2>&1 | grep -E '^!|^result|^\[E\]|\[E\] Błąd zapisu'
}
{
for rodzaj in fifo link; do
    for eksport in "VAT7 9009" "CIT 9023"; do
        set -- $eksport
        echo "== $1 $rodzaj =="
        przygotuj $rodzaj x.xml
        echo "answer $cel/x.xml" >"$dir/odpowiedz.txt"
        uruchom --script "$dir/odpowiedz.txt" --podnag "$2" "EKSPORTXML$1" "$2" 0
        pokaz x.xml
    done
    echo "== arkusz $rodzaj =="
    przygotuj $rodzaj x.xlsx
    printf 'type ?VATMiesiac 9\nselect ?CurrentTab 4\npress Eksport do arkusza\nanswer %s\nclose\n' "$cel/x.xlsx" >"$dir/arkusz.txt"
    uruchom --script "$dir/arkusz.txt" LISTAREJESTRVAT 0 0 0
    pokaz x.xlsx
    echo "== rejestr $rodzaj =="
    przygotuj $rodzaj vat_r.txt
    uruchom REJVAT2COMMA 1 0 ZAKUP 2026 10 0 ""
    pokaz vat_r.txt
done
echo "== rejestr tmp =="
przygotuj link vat_r.txt.tmp
uruchom REJVAT2COMMA 1 0 ZAKUP 2026 10 0 ""
pokaz vat_r.txt
echo "wiersze: $(wc -l <"$cel/vat_r.txt")"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
