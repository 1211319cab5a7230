#!/bin/bash
# A register-file export ended by a signal while it writes: the October purchases grown to 10,002
# documents are exported into an empty export folder, and once its hidden temporary file is
# there the export gets SIGNAL (TERM or INT). The runner prints how it ended and the folder's
# files (dot files too): nothing of the export may stay.
#
#   rejestr_eksport_przerwany.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."] SIGNAL
. "$(dirname "$0")/runner_demo.sh"
command -v sqlite3 >/dev/null || fail "the sqlite3 program is needed (apt-get install sqlite3)"
sygnal=${1:?the signal}
cel="$dir/eksport"
mkdir "$cel" || fail "mkdir"
sql() { timeout 120 "$hyk" --db "$db" sql "$1" </dev/null >"$dir/sql.out" 2>&1 || { cat "$dir/sql.out"; fail "$2"; }; }
sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$cel' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'" "the export folder"
. "$(dirname "$0")/rejestr_kopie.sh"
# Its own process group, so that a signal from the keyboard (INT) is not ignored as in a script's
# background job.
set -m
"$hyk" --db "$db" REJVAT2COMMA 1 0 ZAKUP 2026 10 0 "" </dev/null >"$dir/a.out" 2>&1 &
pid=$!
set +m
for _ in $(seq 1 600); do
    [ -n "$(cd "$cel" && ls -A)" ] && break
    sleep 0.01
done
# What the folder held when the signal went (a name beginning with ".vat_r.txt.": the export's
# temporary file, the state the signal must clean up).
przed=$(cd "$cel" && ls -A | sed 's/^\.vat_r\.txt\..*/.vat_r.txt.XXXXXX/' | tr '\n' ' ')
kill -"$sygnal" "$pid"
wait "$pid"
rc=$?
{
    echo "przed sygnałem: [$przed]"
    echo "koniec: $rc"
    echo "pliki: [$(cd "$cel" && ls -A | tr '\n' ' ' | sed 's/ $//')]"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
