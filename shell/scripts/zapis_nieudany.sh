#!/bin/bash
# Exports and generations that write no file end with status 1, on a fresh `hyk demo` database:
# the JPK_V7M 9030 generated into a folder that does not exist and onto a folder's name, and the
# register file (REJVAT2COMMA, written as ./vat_r.txt in the runner's folder) where vat_r.txt is
# a folder and on a full disk: under a file-size limit (ulimit -f 40) that the file passes, the
# register's documents of 2026 copied once more so that it does. Each run prints "== NAME ==", the
# command's messages, "status N" and what is left under the target's name; the output must hold
# each of the EXPECT texts in that order and none of the UNEXPECTED ones.
#
#   zapis_nieudany.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
. "$(dirname "$0")/runner_demo.sh"
uruchom() {
    local nazwa=$1 limit=$2
    shift 2
    echo "== $nazwa =="
    (ulimit -f "$limit" && exec timeout 60 "$hyk" --db "$db" "$@") </dev/null >"$dir/run" 2>&1
    echo "status $?"
    grep -E '^! |^hyk: ' "$dir/run"
}
mkdir "$dir/cel" "$dir/cel/folder" || fail "mkdir"
cd "$dir/cel" || fail "cd"
{
    uruchom jpk_brak_folderu unlimited JPKGeneracjaXML 9030 0 "$dir/cel/brak/jpk.xml"
    [ -e "$dir/cel/brak" ] && echo "brak: jest" || echo "brak: nie ma"
    uruchom jpk_folder unlimited JPKGeneracjaXML 9030 0 "$dir/cel/folder"
    echo "folder: $(stat -c %F "$dir/cel/folder") [$(ls -A "$dir/cel/folder" | tr '\n' ' ')]"
    mkdir vat_r.txt
    uruchom rejestr_folder unlimited REJVAT2COMMA 1 0 "" 2026 0 0 ""
    echo "vat_r.txt: $(stat -c %F vat_r.txt)"
    rmdir vat_r.txt
    # The year's documents once more, so that the register file passes the limit below.
    kolumny() { timeout 60 "$hyk" --db "$db" sql "SELECT group_concat(name, ',') FROM pragma_table_info('$1')" </dev/null | tail -n 1; }
    kopia() {
        local k
        k=$(kolumny "$1")
        timeout 60 "$hyk" --db "$db" sql "INSERT INTO HYK.$1 ($k) SELECT $(echo "$k" | sed "s/\b$2\b/$2 + 1000000/") FROM HYK.$1 WHERE $3" </dev/null >/dev/null 2>&1 || fail "copying $1"
    }
    kopia TraVat TRV_GIDNumer "TRV_GIDNumer IN (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_VatRok = 2026)"
    kopia TraNag TRN_GIDNumer "TRN_VatRok = 2026"
    uruchom rejestr_pelny_dysk 40 REJVAT2COMMA 1 0 "" 2026 0 0 ""
    [ -e vat_r.txt ] && echo "vat_r.txt: jest" || echo "vat_r.txt: nie ma"
    echo "ukryte: [$(ls -A | grep '^[.]' | tr '\n' ' ')]"
    uruchom rejestr_bez_limitu unlimited REJVAT2COMMA 1 0 "" 2026 0 0 ""
    [ "$(stat -c %s vat_r.txt)" -gt 40960 ] && echo "vat_r.txt ponad limit" || echo "vat_r.txt w limicie"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
