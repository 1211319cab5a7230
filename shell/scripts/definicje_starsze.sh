#!/bin/bash
# A company whose database an older build made, opened by this one. The older database is a fresh
# `hyk demo` or `hyk --db FILE init` made as that build left it: the JPK_V7M (1) and JPK_V7K (1)
# definitions that build shipped (the texts of STARE, as 0a421cfc wrote them), no record of what
# the program wrote and another schema's stamp (by the sqlite3 program, so that no opening of this
# build comes between).
#
#   definicje_starsze.sh HYK DB STARE "EXPECT;..." "UNEXPECTED;..." demo|init|zmieniona|usunieta|przyjecie|kwartal
#   definicje_starsze.sh HYK DB STARE "EXPECT;..." "UNEXPECTED;..." oslona GATEWAY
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
# usunieta: the older sample with JPK_V7M (1) deleted by its user: the first opening adds it again
#   and says so; deleted again after that, it stays away.
# oslona: the older sample's 9030, sealed as filed with the earlier text when the database opens,
#   beside the stand-in gateway at GATEWAY: the receipt asked for from the JPK list keeps its file;
#   a list row changed since is refused by the export; taken back to "Bufor" (saved) with its rows
#   beside the boxes of the computation before (as a killed "Przelicz" leaves them), its acceptance
#   is refused; and a declaration whose stored box its own text did not give is never sealed.
# przyjecie: a fresh sample: PrzyjmijDefinicje of the text it already holds seals nothing, so a box
#   or a list row changed by another program is refused by the export as before.
# kwartal: the same for a quarterly company's accepted JPK_V7K and PrzyjmijDefinicje JPK_V7K 1.
# Each comparison prints "pliki zgodne: ..." or the difference; the stored definitions are compared
# with a fresh database's ("definicje zgodne" / "definicje rozne").
set -u
if [ $# -lt 6 ]; then
    echo "usage: $0 HYK DB STARE EXPECT UNEXPECTED demo|init|zmieniona" >&2
    exit 2
fi
hyk=$1 db=$2 stare=$3 expect=$4 unexpected=$5 przypadek=$6 bramka=${7:-}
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
printf 'type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer tak\nselect ?CurrentTab 2\ntype ?p533 3000\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/bufor.txt"
# A new company's JPK_V7M of November 2026, the same tax typed.
printf 'type ?lRok 2026\ntype ?lMiesiac 11\npress ?PopupCheck\nmenu JPK_V7M wersja 1\npress ?PrzeliczButton\nselect ?CurrentTab 2\ntype ?p533 3000\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n' >"$dir/nowy.txt"
# Steps of the sample's 9030 on BAZA, its file in PLIK.
kroki_demo() {   # NAZWA BAZA PLIK
    uruchom "$1-bufor" "$2" --script "$dir/bufor.txt" PONLISTAJPK 0
    plik "$1-plik" "$2" 9030 "$3"
}
# A copy of the database (its state as it stands, without opening it).
kopia() {   # BAZA NAZWA
    sqlite3 "$1" ".backup '$dir/$2.db'" || fail "copy $2"
}
# 9030's first sales row with its VAT (K_20, 5000.00 on the sample) changed by another program.
zmien_wiersz() {   # BAZA
    sqlite3 "$1" "UPDATE PodElemListy SET PEL_WartoscString = '9014.8' WHERE PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_PENId = 1 AND PEL_DPKId = 19" || fail "the row"
}
seal() {   # NAZWA BAZA
    echo "$1: pieczec $(sqlite3 "$2" "SELECT count(*) FROM PodNagWczesniejszaTresc WHERE PWT_PONNumer = 9030"), status $(sqlite3 "$2" "SELECT PON_Status FROM PodNag WHERE PON_GIDNumer = 9030")"
}
# 9030 on the JPK list: the steps given, then closed; the steps and messages are printed.
lista() {   # NAZWA BAZA STEP...
    local nazwa=$1 baza=$2
    shift 2
    { printf 'type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\n'; printf '%s\n' "$@" close; } >"$dir/$nazwa.txt"
    echo "== $nazwa"
    timeout 60 "$hyk" --db "$baza" --script "$dir/$nazwa.txt" PONLISTAJPK 0 </dev/null >"$dir/$nazwa.out" 2>&1
    echo "rc $?"
    grep -E '^> (press|select \?sStatus)|^! |^ *\[[IWE]\] Status' "$dir/$nazwa.out"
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
    usunieta)
        baza_demo
        starsza "$db" "DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 606; DELETE FROM HYK.DefPodElem WHERE DPE_DPNID = 606; DELETE FROM HYK.DefPodNag WHERE DPN_ID = 606;"
        q="SELECT 'JPK_V7M (1): ' || count(*) FROM HYK.DefPodNag WHERE DPN_ID = 606"
        uruchom otwarcie1 "$db" sql "$q"
        uruchom otwarcie2 "$db" sql "$q"
        # Deleted again as the definitions' list deletes it.
        for t in "DefPodElemKolumny WHERE DPK_DPNId" "DefPodElem WHERE DPE_DPNID" "DefPodNag WHERE DPN_ID"; do
            uruchom usuniecie "$db" sql "DELETE FROM HYK.$t = 606"
        done
        uruchom otwarcie3 "$db" sql "$q"
        echo "zgloszenia: $(for o in otwarcie1 otwarcie2 usuniecie otwarcie3; do printf '%s %s, ' $o "$(grep -c 'dodał do tej bazy definicję JPK_V7M (1)' "$dir/$o.out")"; done)"
        ;;
    oslona)
        baza_demo
        starsza "$db" "UPDATE HYK.PodElem SET POE_Opis = '3000' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 533;"
        # Its rows apart from the control sums its text gave them already: never sealed.
        kopia "$db" niezgodna
        zmien_wiersz "$dir/niezgodna.db"
        uruchom otwarcie "$db" sql "SELECT 1"
        seal otwarcie "$db"
        uruchom niezgodna-otwarcie "$dir/niezgodna.db" sql "SELECT 1"
        seal niezgodna "$dir/niezgodna.db"
        uruchom niezgodna-eksport "$dir/niezgodna.db" JPKGeneracjaXML 9030 0 "$dir/niezgodna.xml"
        # The receipt the program stores (rows 802 and 803) is no change of what was filed.
        kopia "$db" upo
        uruchom upo-adres "$dir/upo.db" sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$bramka' WHERE USU_Nazwa = 'AdresBramki'"
        lista upo-pobranie "$dir/upo.db" "press ?ButtonGetUPO"
        echo "upo: $(sqlite3 "$dir/upo.db" "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM PodElem WHERE POE_GIDNumer = 9030 AND POE_GIDLp IN (801, 802)")"
        plik upo-plik "$dir/upo.db" 9030 "$dir/upo"
        grep -o '<P_38>[0-9]*\|<PodatekNalezny>[0-9.]*' "$dir/upo" | sed 's/^/wyslana /'
        # A list row changed since it was filed.
        kopia "$db" wiersz
        zmien_wiersz "$dir/wiersz.db"
        uruchom wiersz-eksport "$dir/wiersz.db" JPKGeneracjaXML 9030 0 "$dir/wiersz.xml"
        # The seal as the build before this one wrote it (the digest of the items alone, the
        # sending's rows included) and another build's stamp: kept where the rows agree with the
        # control sums, ended where a row changed since.
        for b in stara stara-wiersz; do
            kopia "$db" "$b"
            skrot=$(sqlite3 -separator '|' "$dir/$b.db" "SELECT POE_GIDLp, rtrim(POE_Opis), CASE WHEN POE_KwotaL = CAST(POE_KwotaL AS INTEGER) THEN CAST(POE_KwotaL AS INTEGER) ELSE POE_KwotaL END, CASE WHEN POE_KwotaM = CAST(POE_KwotaM AS INTEGER) THEN CAST(POE_KwotaM AS INTEGER) ELSE POE_KwotaM END, POE_Flaga FROM PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 ORDER BY POE_GIDLp" | md5sum | cut -c1-32)
            sqlite3 "$dir/$b.db" "UPDATE PodNagWczesniejszaTresc SET PWT_Skrot = '$skrot' WHERE PWT_PONNumer = 9030; UPDATE DefPodProgramu SET DPP_Skrot = 'wczesniejszy' WHERE DPP_DPNID = 0" || fail "the earlier seal"
        done
        zmien_wiersz "$dir/stara-wiersz.db"
        for b in stara stara-wiersz; do
            uruchom "$b-otwarcie" "$dir/$b.db" sql "SELECT 1"
            seal "$b" "$dir/$b.db"
            plik "$b-plik" "$dir/$b.db" 9030 "$dir/$b"
            grep -o '<P_38>[0-9]*' "$dir/$b" 2>/dev/null | sed "s/^/$b /"
        done
        # Back to "Bufor" and saved; its rows then apart from its boxes; accepted again.
        kopia "$db" bufor
        lista do-bufora "$dir/bufor.db" "press ?Change" "select ?sStatus Bufor" "answer tak" "press ?Cli_Zapisz"
        seal bufor "$dir/bufor.db"
        zmien_wiersz "$dir/bufor.db"
        lista akceptacja "$dir/bufor.db" "press ?Change" "select ?sStatus Zaakceptowana" "press ?Cli_Zapisz"
        seal akceptacja "$dir/bufor.db"
        ;;
    przyjecie)
        baza_demo
        kopia "$db" pole
        sqlite3 "$dir/pole.db" "UPDATE PodElem SET POE_Opis = '1' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 551"
        kopia "$db" wiersz
        zmien_wiersz "$dir/wiersz.db"
        for b in pole wiersz; do
            uruchom "$b-przyjecie" "$dir/$b.db" PrzyjmijDefinicje JPK_V7M 1
            seal "$b" "$dir/$b.db"
            uruchom "$b-eksport" "$dir/$b.db" JPKGeneracjaXML 9030 0 "$dir/$b.xml"
        done
        ;;
    kwartal)
        # A quarterly company's December JPK_V7K (the sample file's sale, dated in December), accepted.
        timeout 60 "$hyk" --db "$db" init kwartalnie </dev/null >/dev/null 2>&1 || fail "init"
        sed -n 2p "$(dirname "$0")/../samples/vat_r.txt" | sed 's#26/10/07#26/12/07#g' >"$dir/sprzedaz.txt"
        printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/sprzedaz.txt" >"$dir/import.txt"
        uruchom import "$db" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0 >/dev/null
        printf 'type ?lRok 2026\ntype ?lMiesiac 12\npress ?PopupCheck\nmenu JPK_V7K wersja 1\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n' >"$dir/v7k.txt"
        uruchom v7k "$db" --script "$dir/v7k.txt" PONLISTAJPK 0 >/dev/null
        id=$(sqlite3 "$db" "SELECT max(PON_GIDNumer) FROM PodNag WHERE PON_DPNID = 607 AND PON_Status = 1")
        echo "JPK_V7K zaakceptowany: ${id:-brak}"
        uruchom v7k-przyjecie "$db" PrzyjmijDefinicje JPK_V7K 1
        echo "pieczec $(sqlite3 "$db" "SELECT count(*) FROM PodNagWczesniejszaTresc")"
        # Its sale's VAT (K_20) changed by another program.
        sqlite3 "$db" "UPDATE PodElemListy SET PEL_WartoscString = '215' WHERE PEL_PONNumer = ${id:-0} AND PEL_POELp = 1014 AND PEL_PENId = 1 AND PEL_DPKId = 19" || fail "the row"
        uruchom v7k-eksport "$db" JPKGeneracjaXML "${id:-0}" 0 "$dir/v7k.xml"
        ;;
    sprzeczna)
        # Boxes another program changed before the first opening: a total its own text computes
        # otherwise (P_51), or a register box its rows give otherwise (P_20), leaves 9030 unsealed,
        # so the export judges it. The sample's stock-taking P_33, typed with no row, stays sealed.
        baza_demo
        kopia "$db" czysta
        for b in suma rejestr; do cp "$dir/czysta.db" "$dir/$b.db"; done
        starsza "$dir/suma.db" "UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 551;"
        starsza "$dir/rejestr.db" "UPDATE HYK.PodElem SET POE_Opis = '9999' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 520;"
        for b in suma rejestr; do
            uruchom "$b-otwarcie" "$dir/$b.db" sql "SELECT 1"
            seal "$b" "$dir/$b.db"
            uruchom "$b-eksport" "$dir/$b.db" JPKGeneracjaXML 9030 0 "$dir/$b.xml"
        done
        ;;
    kolumna)
        # A shipped list column re-tagged by another program: the older database's first opening says
        # so as for a field (the record covers the column table); in a current one the sums follow the
        # tags the file writes, so the export refuses P_10 beside cells under K_11, and "Przelicz"
        # gives P_11.
        baza_demo
        cp "$db" "$swieza"
        retag="UPDATE HYK.DefPodElemKolumny SET DPK_XMLTagNazwa = 'K_11' WHERE DPK_DPNId = 606 AND DPK_DPELp = 82 AND DPK_Id = 9;"
        starsza "$db" "$retag"
        uruchom otwarcie "$db" sql "SELECT 1"
        uruchom retag "$swieza" sql "$retag"
        uruchom kolumna-eksport "$swieza" JPKGeneracjaXML 9030 0 "$dir/k.xml"
        lista kolumna-przelicz "$swieza" "press ?Change" "select ?sStatus Bufor" "answer tak" "press ?PrzeliczButton" "select ?sStatus Zaakceptowana" "press ?Cli_Zapisz"
        plik kolumna-plik "$swieza" 9030 "$dir/k2"
        grep -o '<K_1[01]>[^<]*\|<P_1[01]>[^<]*' "$dir/k2" | sed 's/^/kolumna /'
        ;;
    *) fail "unknown case $przypadek" ;;
    esac
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
