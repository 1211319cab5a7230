#!/bin/bash
# A company whose database an older build made, opened by this one. The older database is a fresh
# `hyk demo` or `hyk --db FILE init` made as that build left it: the JPK_V7M (1) and JPK_V7K (1)
# definitions that build shipped (the texts of STARE, as 0a421cfc wrote them), no record of what
# the program wrote and another schema's stamp (by the sqlite3 program, so that no opening of this
# build comes between).
#
#   definicje_starsze.sh HYK DB STARE "EXPECT;..." "UNEXPECTED;..." demo|init|zmieniona
#
# demo: the sample's accepted JPK_V7M of November 2026 (9030), accepted by the older build with the
#   stock-taking tax P_33 typed and the P_38 and P_51 its definition gave (5805, 5053), is written
#   with its stored values, which stay; then it is reopened in "Bufor", P_33 typed, recomputed,
#   saved and written: the file is the one a fresh sample gives for the same steps.
# init: a new company's JPK_V7M of November 2026 made, P_33 typed, saved and written: the file is
#   the one a fresh company gives.
# zmieniona: the older sample with JPK_V7M (1) changed by its user: opening keeps it and says so
#   once (a second opening says nothing), JPK_V7K (1) takes the current text; the README's command
#   takes the new JPK_V7M (1) (and refuses a definition the program does not ship), and the steps
#   of demo then give a fresh sample's file.
# Each comparison prints "pliki zgodne: ..." or the difference; the stored definitions are compared
# with a fresh database's ("definicje zgodne" / "definicje rozne").
set -u
if [ $# -lt 6 ]; then
    echo "usage: $0 HYK DB STARE EXPECT UNEXPECTED demo|init|zmieniona" >&2
    exit 2
fi
hyk=$1 db=$2 stare=$3 expect=$4 unexpected=$5 przypadek=$6
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
swieza=$dir/swieza.db

# The database BAZA as the older build left it; ZMIANA, an SQL statement, is its user's change.
starsza() {   # BAZA [ZMIANA]
    # The sqlite3 program has no Polish collation: the one index that compares texts of the
    # definitions is made again when the database opens, as an older database gets what it lacks.
    sqlite3 -bail :memory: <<EOF || fail "the older database"
ATTACH '$1' AS HYK;
DROP INDEX HYK.DPN_KeyWersja;
BEGIN;
DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPNId IN (606, 607);
DELETE FROM HYK.DefPodElem WHERE DPE_DPNID IN (606, 607);
DELETE FROM HYK.DefPodNag WHERE DPN_ID IN (606, 607);
.read $stare/JPK_V7M_1.sql
.read $stare/JPK_V7K_1.sql
${2:-}
DROP TABLE IF EXISTS HYK.DefPodProgramu;
COMMIT;
PRAGMA HYK.user_version = 1;
EOF
}
# One command of hyk on BAZA, its output appended to the run's log.
uruchom() {   # NAZWA BAZA ARGS...
    local nazwa=$1 baza=$2
    shift 2
    echo "== $nazwa"
    timeout 60 "$hyk" --db "$baza" "$@" </dev/null >"$dir/$nazwa.out" 2>&1
    echo "rc $?"
    cat "$dir/$nazwa.out"
}
# The file of JPK ID in BAZA, written to PLIK, without the moment it was made.
plik() {   # NAZWA BAZA ID PLIK
    uruchom "$1" "$2" JPKGeneracjaXML "$3" 0 "$4.xml"
    grep -v DataWytworzeniaJPK "$4.xml" >"$4" 2>/dev/null || echo "no file $4.xml"
}
porownaj() {   # OPIS A B
    if cmp -s "$2" "$3"; then echo "pliki zgodne: $1"; else echo "pliki rozne: $1"; diff "$2" "$3" | head -20; fi
}
# The definitions of BAZA against the fresh database's: their rows and what the program recorded.
definicje() {   # BAZA
    local q="SELECT DPN_ID, DPN_Symbol, DPN_Wersja, (SELECT group_concat(DPE_Lp || ':' || DPE_ID || ':' || DPE_Oblicz || ':' || DPE_Wyrazenie || ':' || DPE_Nazwa, '|') FROM (SELECT * FROM HYK.DefPodElem WHERE DPE_DPNID = DPN_ID ORDER BY DPE_Lp)), (SELECT group_concat(DPP_Skrot) FROM HYK.DefPodProgramu WHERE DPP_DPNID = DPN_ID) FROM HYK.DefPodNag ORDER BY DPN_ID"
    timeout 60 "$hyk" --db "$1" sql "$q" </dev/null >"$dir/def-a" 2>&1
    timeout 60 "$hyk" --db "$swieza" sql "$q" </dev/null >"$dir/def-b" 2>&1
    if grep -q "^606	JPK_V7M	1	" "$dir/def-a" && cmp -s "$dir/def-a" "$dir/def-b"; then echo "definicje zgodne"; else echo "definicje rozne"; diff "$dir/def-a" "$dir/def-b" | cut -c1-200 | head -10; fi
}
# The stored values of the accepted declarations of BAZA (sqlite3, so that opening it comes after).
przyjete() {   # BAZA
    sqlite3 "$1" "SELECT e.* FROM PodElem e JOIN PodNag n ON n.PON_GIDTyp = e.POE_GIDTyp AND n.PON_GIDNumer = e.POE_GIDNumer WHERE n.PON_Status >= 1 AND n.PON_DPNID IN (606, 607, 608, 609) ORDER BY e.POE_GIDNumer, e.POE_GIDLp"
}
# November's JPK_V7M of 9030 in "Bufor", the stock-taking tax typed, recomputed and saved.
printf 'type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer Tak\nselect ?CurrentTab 2\ntype ?p533 3000\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/bufor.txt"
# A new company's JPK_V7M of November 2026, the same tax typed.
printf 'type ?lRok 2026\ntype ?lMiesiac 11\npress ?PopupCheck\nmenu JPK_V7M wersja 1\npress ?PrzeliczButton\nselect ?CurrentTab 2\ntype ?p533 3000\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/nowy.txt"
# Steps of the sample's 9030 on BAZA, its file in PLIK.
kroki_demo() {   # NAZWA BAZA PLIK
    uruchom "$1-bufor" "$2" --script "$dir/bufor.txt" PONLISTAJPK 0
    plik "$1-plik" "$2" 9030 "$3"
}

{
    case "$przypadek" in
    demo | zmieniona)
        baza_demo
        cp "$db" "$swieza"
        # The older build's acceptance: P_33 typed and the totals its definition gave.
        zmiana=
        [ "$przypadek" = zmieniona ] && zmiana="UPDATE HYK.DefPodElem SET DPE_Nazwa = 'Dostawa 0% (moja)' WHERE DPE_DPNID = 606 AND DPE_ID = 510;"
        starsza "$db" "UPDATE HYK.PodElem SET POE_Opis = '3000' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 533; $zmiana"
        przyjete "$db" >"$dir/przyjete-przed"
        if [ "$przypadek" = zmieniona ]; then
            uruchom otwarcie1 "$db" sql "SELECT 'P_38: ' || DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID = 606 AND DPE_ID = 538"
            uruchom otwarcie2 "$db" sql "SELECT 'JPK_V7K: ' || DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID = 607 AND DPE_ID = 538"
            uruchom nieznana "$db" PrzyjmijDefinicje VAT-7 20
            uruchom przyjecie "$db" PrzyjmijDefinicje JPK_V7M 1
            uruchom otwarcie3 "$db" sql "SELECT 'P_10: ' || DPE_Nazwa FROM HYK.DefPodElem WHERE DPE_DPNID = 606 AND DPE_ID = 510"
            # The notice once: at the first opening alone.
            echo "zgloszenia: $(for o in otwarcie1 otwarcie2 przyjecie otwarcie3; do printf '%s %s, ' $o "$(grep -c 'nowszą treść definicji JPK_V7M (1)' "$dir/$o.out")"; done)"
        fi
        plik przyjeta "$db" 9030 "$dir/przyjeta"
        grep -o '<P_3[38]>[0-9]*\|<P_51>[0-9]*' "$dir/przyjeta" | sed 's/^/przyjeta /'
        przyjete "$db" >"$dir/przyjete-po"
        if cmp -s "$dir/przyjete-przed" "$dir/przyjete-po"; then echo "przyjete bez zmian"; else echo "przyjete zmienione"; fi
        # Filed with the earlier text, its file is what was filed; a box changed since by another
        # program is judged by the current sums and refused.
        if [ "$przypadek" = demo ]; then
            sqlite3 "$db" ".backup '$dir/po-zlozeniu.db'"
            sqlite3 "$dir/po-zlozeniu.db" "UPDATE PodElem SET POE_Opis = '1' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 551"
            uruchom zmieniona-po-zlozeniu "$dir/po-zlozeniu.db" JPKGeneracjaXML 9030 0 "$dir/po-zlozeniu.xml"
        fi
        kroki_demo starsza "$db" "$dir/a"
        kroki_demo swieza "$swieza" "$dir/b"
        grep -o '<P_3[38]>[0-9]*\|<P_51>[0-9]*' "$dir/a" | sed 's/^/starsza /'
        porownaj "JPK_V7M 9030" "$dir/a" "$dir/b"
        definicje "$db"
        ;;
    init)
        timeout 60 "$hyk" --db "$db" init </dev/null >/dev/null 2>&1 || fail "init"
        timeout 60 "$hyk" --db "$swieza" init </dev/null >/dev/null 2>&1 || fail "init"
        starsza "$db"
        uruchom starsza-nowy "$db" --script "$dir/nowy.txt" PONLISTAJPK 0
        uruchom swieza-nowy "$swieza" --script "$dir/nowy.txt" PONLISTAJPK 0
        id_a=$(sqlite3 "$db" "SELECT max(PON_GIDNumer) FROM PodNag WHERE PON_DPNID = 606")
        id_b=$(sqlite3 "$swieza" "SELECT max(PON_GIDNumer) FROM PodNag WHERE PON_DPNID = 606")
        plik starsza-plik "$db" "$id_a" "$dir/a"
        plik swieza-plik "$swieza" "$id_b" "$dir/b"
        grep -o '<P_3[38]>[0-9]*\|<P_51>[0-9]*' "$dir/a" | sed 's/^/starsza /'
        porownaj "JPK_V7M of a new company" "$dir/a" "$dir/b"
        definicje "$db"
        ;;
    *) fail "unknown case $przypadek" ;;
    esac
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
