#!/bin/bash
# Two register-file exports at once into the one export folder: A writes the purchase register of
# October 2026 grown to 10,002 documents (the demo's two copied 5,000 times, with their VAT lines),
# B, started while A runs, the four sales of that month. Each says what it wrote; the runner then
# prints the folder's files (dot files too: a temporary file left behind shows), the register
# file's lines, its NUL bytes, the registers its lines name, and whether it is the whole file of
# one of the two: the same bytes, record for record, as that export writes alone into a folder of
# its own afterwards, and that export the one that said it wrote the file (whichever of the two
# wrote first: the order depends on the build and the machine's load). The output must hold each
# of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   rejestr_dwa_eksporty.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
command -v sqlite3 >/dev/null || fail "the sqlite3 program is needed (apt-get install sqlite3)"
cel="$dir/eksport"
mkdir "$cel" || fail "mkdir"
sql() { timeout 120 "$hyk" --db "$db" sql "$1" </dev/null >"$dir/sql.out" 2>&1 || { cat "$dir/sql.out"; fail "$2"; }; }
sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$cel' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'" "the export folder"
. "$(dirname "$0")/rejestr_kopie.sh"

timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 ZAKUP 2026 10 0 "" </dev/null >"$dir/a.out" 2>&1 &
apid=$!
sleep 0.3
timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 SPRZ 2026 10 0 "" </dev/null >"$dir/b.out" 2>&1
wait "$apid"
apid=
plik="$cel/vat_r.txt"
# Each export's own file, written alone into a folder of its own: what the raced file is held to.
for e in a:ZAKUP b:SPRZ; do
    wzor="$dir/wzor_${e%%:*}"
    mkdir "$wzor" || fail "mkdir"
    sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$wzor' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'" "the reference folder"
    timeout 120 "$hyk" --db "$db" REJVAT2COMMA 1 0 "${e#*:}" 2026 10 0 "" </dev/null >"$dir/wzor.out" 2>&1 ||
        { cat "$dir/wzor.out"; fail "the reference export ${e#*:}"; }
    [ -s "$wzor/vat_r.txt" ] || { cat "$dir/wzor.out"; fail "the reference export ${e#*:} wrote no file"; }
done
{
    echo "== A =="
    grep -E '^!' "$dir/a.out"
    echo "== B =="
    grep -E '^!' "$dir/b.out"
    echo "== plik =="
    echo "pliki: [$(cd "$cel" && ls -A | tr '\n' ' ' | sed 's/ $//')]"
    wiersze=$(wc -l <"$plik")
    echo "wiersze: $wiersze"
    echo "NUL: $(tr -cd '\000' <"$plik" | wc -c)"
    rejestry=$(tr -d '\000' <"$plik" | cut -d, -f2 | sort -u | tr '\n' ' ')
    echo "rejestry: $rejestry"
    jeden=nie
    for e in a:ZAKUP b:SPRZ; do
        grep -q "^! \[8094\] .*$plik " "$dir/${e%%:*}.out" && cmp -s "$plik" "$dir/wzor_${e%%:*}/vat_r.txt" && jeden=tak
    done
    echo "plik jednego eksportu: $jeden"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
