#!/bin/bash
# The register import through the register window ("Import", the file answered, `close`) of a file
# of N documents (the sample file's purchase and sale by turns, each numbered anew) on a fresh
# `init` company, ended in the middle:
#   limit BLOCKS SHIM  under a file-size limit of BLOCKS KiB (ulimit -f), with SQLite's page cache
#                      held to a few pages (SHIM, maly_cache_stron.so, by LD_PRELOAD): the batch's
#                      write fails while the batch is open, as one of tens of thousands of records
#                      fails past the import's own cache, and the database ends its transaction;
#   SIGNAL             the program killed by SIGNAL (KILL; HUP, the terminal's session ending) once
#                      its first batch is stored, while it writes the next one.
# What is stored must agree: each document with its key row of the register list, each period's
# totals the sums of its VAT lines, and (limit) the import's closing line counting exactly the
# documents stored and naming the first line not stored. The same file imported again without the
# limit then stores the rest, skipping the documents stored before, and all agrees again.
#
#   import_przerwany.sh HYK DB N limit BLOCKS SHIM
#   import_przerwany.sh HYK DB N KILL|HUP
set -u
if [ $# -lt 4 ]; then
    echo "usage: $0 HYK DB N limit BLOCKS SHIM | $0 HYK DB N SIGNAL" >&2
    exit 2
fi
hyk=$1 db=$2 n=$3 tryb=$4
. "$(dirname "$0")/sesja_demo.sh"
probki=$(dirname "$0")/../samples
rm -f "$db" "$db-wal" "$db-shm"
timeout 60 "$hyk" --db "$db" init </dev/null >/dev/null 2>&1 || fail "init"
plik=$dir/vat_r.txt
LC_ALL=C awk -F, -v OFS=, -v n="$n" '
    NR == 1 { zakup = $0 } NR == 2 { sprzedaz = $0 }
    END {
        for (i = 1; i <= n; ++i) {
            $0 = i % 2 ? zakup : sprzedaz
            $6 = i % 2 ? "FV " i "/10/2026" : i "/FS/IMP"
            printf "%s\r\n", $0
        }
    }' <(tr -d '\r' <"$probki/vat_r.txt") >"$plik"
printf 'press ?ImportButton\nanswer %s\nclose\n' "$plik" >"$dir/script"

# The stored rows: documents, those without their key row, periods whose totals are not their
# lines' sums (either way round).
zgodnosc() {
    timeout 60 "$hyk" --db "$db" sql "SELECT 'dokumenty ' || count(*) || ', bez klucza ' || (SELECT count(*) FROM HYK.TraNag t WHERE NOT EXISTS (SELECT 1 FROM HYK.KluczeRejestruVat k WHERE k.KRV_GIDTyp = t.TRN_GIDTyp AND k.KRV_GIDNumer = t.TRN_GIDNumer AND k.KRV_Lp = 0)) || ', sumy rozne ' || (SELECT count(*) FROM (SELECT t.TRN_VatTyp typ, t.TRN_VatRejestr rejestr, t.TRN_VatRok rok, t.TRN_VatMiesiac miesiac, total(v.TRV_NettoP) + total(v.TRV_NettoR) netto, total(v.TRV_VatP) + total(v.TRV_VatR) vat FROM HYK.TraNag t JOIN HYK.TraVat v ON v.TRV_GIDTyp = t.TRN_GIDTyp AND v.TRV_GIDNumer = t.TRN_GIDNumer GROUP BY 1, 2, 3, 4) l FULL JOIN HYK.SumyRejestruVat s ON s.SRV_VatTyp = l.typ AND s.SRV_VatRejestr = l.rejestr AND s.SRV_VatRok = l.rok AND s.SRV_VatMiesiac = l.miesiac WHERE round(ifnull(s.SRV_Netto, 0) - ifnull(l.netto, 0), 2) <> 0 OR round(ifnull(s.SRV_Vat, 0) - ifnull(l.vat, 0), 2) <> 0) FROM HYK.TraNag" </dev/null 2>&1 | tail -n 1
}
# The window's import (an environment for hyk alone may come first: NAME=VALUE...).
okno() { timeout 120 env "$@" "$hyk" --db "$db" --script "$dir/script" LISTAREJESTRVAT 0 0 0 </dev/null; }

case $tryb in
    limit)
        [ $# -eq 6 ] || fail "limit needs BLOCKS and SHIM"
        # The shim in hyk alone; a sanitizer's runtime need not come before it.
        (ulimit -f "$5" && okno LD_PRELOAD="$6" HYK_STRONY_CACHE=64 \
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0") >"$dir/a.out" 2>&1
        rc=$?
        [ "$rc" = 0 ] || { cat "$dir/a.out"; fail "hyk ended with $rc under the limit"; }
        ;;
    *)
        # hyk itself is signalled (neither a subshell nor timeout would pass SIGKILL on).
        "$hyk" --db "$db" --script "$dir/script" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/a.out" 2>&1 &
        apid=$!
        stored=0
        for _ in $(seq 1200); do
            stored=$(sqlite3 "$db" "SELECT coalesce(max(rowid), 0) FROM TraNag" 2>/dev/null) || stored=0
            [ "${stored:-0}" -gt 0 ] && break
            kill -0 "$apid" 2>/dev/null || break
            sleep 0.05
        done
        kill -s "$tryb" "$apid" 2>/dev/null
        wait "$apid"
        rc=$?
        apid=
        [ "${stored:-0}" -gt 0 ] || { cat "$dir/a.out"; fail "no batch was stored before the signal"; }
        [ "$rc" -gt 128 ] || { cat "$dir/a.out"; fail "hyk ended ($rc) before the signal"; }
        ;;
esac
po=$(zgodnosc)
echo "== after the interrupted import: $po"
zapisane=${po#dokumenty }
zapisane=${zapisane%%,*}
[ "$po" = "dokumenty $zapisane, bez klucza 0, sumy rozne 0" ] || { cat "$dir/a.out"; fail "the stored rows disagree: $po"; }
[ "$zapisane" -lt "$n" ] || { cat "$dir/a.out"; fail "the import was not interrupted: $po"; }
# The closing line of an import (its log runs to a megabyte: grep, not the shell's patterns).
zamkniecie() { grep -qxF -- "    $2" "$1" || { cat "$1"; fail "not the closing line: $2"; }; }
[ "$tryb" = limit ] &&
    zamkniecie "$dir/a.out" "[E] Zaimportowano dokumentów: $zapisane. Pominięto rekordów: 0. Pominięto dokumentów już zapisanych w rejestrze: 0. Import przerwany: od wiersza $((zapisane + 1)) nic nie zapisano."

okno >"$dir/b.out" 2>&1
rc=$?
[ "$rc" = 0 ] || { cat "$dir/b.out"; fail "the second import ended with $rc"; }
po=$(zgodnosc)
echo "== after the second import: $po"
[ "$po" = "dokumenty $n, bez klucza 0, sumy rozne 0" ] || { cat "$dir/b.out"; fail "the stored rows disagree: $po"; }
zamkniecie "$dir/b.out" "[I] Zaimportowano dokumentów: $((n - zapisane)). Pominięto rekordów: 0. Pominięto dokumentów już zapisanych w rejestrze: $zapisane."
exit 0
