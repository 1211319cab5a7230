#!/bin/bash
# An OCR reading ended by a signal once the service's answer is in its private folder: the scan
# is read by REJESTRVAT_WEWY_DEMO through a stand-in OCR service whose answer has 1,000 positions
# (a document that takes a while to store), the temporary folder is the test's own, and once the
# answer's file is in the reading's folder (hyk-ocr-XXXXXX) the run gets SIGNAL (TERM, INT or
# HUP). The runner prints what the temporary folder held when the signal went, how the run ended
# and what the temporary folder holds then: nothing of the reading may stay.
#
#   ocr_przerwany.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."] SIGNAL
. "$(dirname "$0")/runner_demo.sh"
sygnal=${1:?the signal}
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
mkdir "$dir/tmp" || fail "mkdir"
{
    echo '<?xml version="1.0" encoding="UTF-8"?><DokumentOCR><Numer>FV/2026/11/1000</Numer>'
    echo '<DataWystawienia>2026-10-24</DataWystawienia><FormaPlatnosci>przelew</FormaPlatnosci>'
    echo '<Sprzedawca nip="954-123-45-01" nazwa="Świetlik Oświetlenie Sp. z o.o." miasto="Kraków" kraj="PL"/>'
    for _ in $(seq 1000); do echo '<Pozycja stawka="23" netto="10.00" vat="2.30"/>'; done
    echo '</DokumentOCR>'
} >"$dir/odpowiedz.xml"
"$(dirname "$hyk")/hyk-gateway" --listen 127.0.0.1:0 --ocr "$dir/odpowiedz.xml" >"$dir/bramka.out" 2>&1 &
bramka=$!
trap 'kill "$bramka" 2>/dev/null; wait "$bramka" 2>/dev/null' EXIT
adres=
for _ in $(seq 200); do
    adres=$(head -n 1 "$dir/bramka.out")
    case "$adres" in http://*) break ;; esac
    sleep 0.05
done
case "$adres" in http://*) ;; *) fail "the stand-in service did not start: $(cat "$dir/bramka.out")" ;; esac
timeout 60 "$hyk" --db "$db" sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$adres' WHERE USU_Nazwa = 'AdresOCR'" \
    </dev/null >"$dir/sql.out" 2>&1 || { cat "$dir/sql.out"; fail "the service's address"; }
# Its own process group, so that a signal from the keyboard (INT) is not ignored as in a script's
# background job.
set -m
TMPDIR="$dir/tmp" "$hyk" --db "$db" REJESTRVAT_WEWY_DEMO 2026 10 "$zrodla/shell/samples/vat_r.txt" \
    "$zrodla/shell/samples/ocr_faktura.png" </dev/null >"$dir/a.out" 2>&1 &
pid=$!
set +m
for _ in $(seq 1 6000); do
    compgen -G "$dir/tmp/hyk-ocr-*/OCRDOkument*" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
done
# What the temporary folder held then (the reading's folder and the answer's file in it).
przed=$(cd "$dir/tmp" && find . -mindepth 1 -printf '%P\n' | sort | sed 's/^hyk-ocr-[^/]*/hyk-ocr-XXXXXX/' | tr '\n' ' ')
kill -"$sygnal" "$pid"
wait "$pid"
rc=$?
{
    echo "przed sygnałem: [$przed]"
    echo "koniec: $rc"
    echo "pliki: [$(ls -A "$dir/tmp" | tr '\n' ' ' | sed 's/ $//')]"
} >"$dir/all" 2>&1
wynik_runnera "$dir/all"
