#!/bin/bash
# The surplus carried into a JPK_V7's declaration part (P_39), as the VAT-7 (20) carries it into
# box 42. A new company (`init`) buys for 500 + 115 VAT in December 2026 and sells nothing, so
# December leaves a surplus of 115 to carry forward (the VAT-7 (20)'s box 62, the JPK's P_62).
# The program's date is in February 2027 (the test's DAY); the January files are made as a user makes
# them, on the JPK list with no box typed:
#   plik:        December filed in a JPK_V7M and on a VAT-7 (20): January's VAT-7 (20) takes 115 into
#                box 42, January's JPK_V7M proposes P_39 115 from December's P_62 and is accepted
#                without a question, its file carrying P_39 and the totals that follow from it;
#   deklaracja:  December filed on the VAT-7 (20) alone: P_39 from the return's box 62;
#   wpisana:     P_39 typed (100) stays through "Przelicz" and the save;
#   kwartalnie:  a quarterly company whose fourth quarter (VAT-7K (14) and December's JPK_V7K) carries
#                the surplus, switched to monthly filing as docs/setup.md gives it: January's JPK_V7M
#                takes it from the JPK_V7K's P_62.
# Printed per case: the questions and messages of the JPK's acceptance, the stored boxes, the
# file's boxes and the January VAT-7 (20)'s box 42.
#
#   jpk_nadwyzka.sh HYK DB DATA "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 dane=$3 expect=$4 unexpected=${5:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
run() {   # NAME DB ARGS...: hyk ARGS on DB, its output in $dir/NAME.out
    local n=$1 b=$2
    shift 2
    timeout 120 "$hyk" --db "$b" "$@" </dev/null >"$dir/$n.out" 2>&1 || { cat "$dir/$n.out" >&6; fail "$n"; }
}
q() { timeout 60 "$hyk" --db "$1" sql "$2" </dev/null | tail -n +2; }
# A new company with December's purchase (FREQUENCY: "" or kwartalnie).
firma() {   # DB [kwartalnie]
    run init "$1" init ${2:-}
    printf 'type ?VATRok 2026\ntype ?VATMiesiac 12\npress ?ImportButton\nanswer %s\nclose\n' "$dane" >"$dir/import.txt"
    run import "$1" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0
}
# A return of the VAT list computed and accepted: its menu item and period.
deklaracja() {   # NAME DB MENU MONTH-OR-QUARTER YEAR
    printf 'select ?CurrentTab 1\npress ?PopupCheck\nmenu %s\ntype ?PON:Miesiac %s\ntype ?PON:Rok %s\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n' \
        "$3" "$4" "$5" >"$dir/$1.txt"
    run "$1" "$2" --script "$dir/$1.txt" VAT7LISTA
}
# A new JPK file of the JPK list: its menu item, period and the steps before the save.
jpk() {   # NAME DB MENU MONTH YEAR STEP...
    local n=$1 b=$2 m=$3 mies=$4 rok=$5
    shift 5
    { printf 'type ?lRok %s\ntype ?lMiesiac %s\npress ?PopupCheck\nmenu %s\npress ?PrzeliczButton\n' "$rok" "$mies" "$m"
      printf '%s\n' "$@" 'press ?Cli_Zapisz' close; } >"$dir/$n.txt"
    run "$n" "$b" --script "$dir/$n.txt" PONLISTAJPK 0
    grep -E '^\? \[|^! ' "$dir/$n.out" | sed "s/^/$n: /"
}
# The stored boxes and the file of the latest JPK of the month.
boxes() {   # NAME DB DPN MONTH YEAR
    local id
    id=$(q "$2" "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = $3 AND PON_Rok = $5 AND PON_Miesiac = $4")
    [ -n "$id" ] || fail "$1: no JPK of $4/$5"
    echo "$1: status $(q "$2" "SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = $id")"
    echo "$1: zapisane $(q "$2" "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM (SELECT * FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = $id AND POE_GIDLp IN (539, 548, 551, 553, 562) ORDER BY POE_GIDLp)")"
    run "$1-plik" "$2" JPKGeneracjaXML "$id" 0 "$dir/$1.xml"
    grep -E '^\[E\]|result:' "$dir/$1-plik.out" | sed "s/^/$1: /"
    echo "$1: plik $(grep -o '<P_\(39\|48\|51\|53\|62\)>[^<]*' "$dir/$1.xml" | tr -d '<' | tr '>' '=' | tr '\n' ' ')"
}
vat7_42() {   # NAME DB: box 42 (item 29) of January's accepted VAT-7 (20)
    echo "$1: VAT-7 (20) 01/2027 poz. 42 = $(q "$2" "SELECT printf('%d', POE_KwotaL) FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 2768 AND PON_Rok = 2027 AND PON_Miesiac = 1 AND POE_GIDLp = 29")"
}
akceptuj='select ?sStatus Zaakceptowana'
{
    echo "== plik"
    firma "$db"
    deklaracja v12 "$db" VAT720 12 2026
    jpk j12 "$db" "JPK_V7M wersja 1" 12 2026 "$akceptuj"
    cp "$db" "$dir/wpisana.db"
    deklaracja v01 "$db" VAT720 1 2027
    vat7_42 plik "$db"
    jpk j01 "$db" "JPK_V7M wersja 1" 1 2027 "$akceptuj"
    boxes plik "$db" 606 1 2027
    echo "== deklaracja"
    b=$dir/deklaracja.db
    firma "$b"
    deklaracja v12 "$b" VAT720 12 2026
    jpk j01 "$b" "JPK_V7M wersja 1" 1 2027
    boxes deklaracja "$b" 606 1 2027
    echo "== wpisana"
    b=$dir/wpisana.db
    jpk j01 "$b" "JPK_V7M wersja 1" 1 2027 "select ?CurrentTab 2" "type ?p539 100" "press ?PrzeliczButton"
    boxes wpisana "$b" 606 1 2027
    echo "== kwartalnie"
    b=$dir/kwartalnie.db
    firma "$b" kwartalnie
    deklaracja v7k "$b" VAT7K14 4 2026
    jpk j12 "$b" "JPK_V7K wersja 1" 12 2026 "$akceptuj"
    run zmiana "$b" sql "update HYK.UstawieniaUzytkownika set USU_Wartosc = case when USU_Nazwa in ('JPKV7Miesieczny', 'DeklaracjeVAT7') then '1' else '0' end where USU_OpeNumer = 0 and USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa in ('JPKV7Miesieczny', 'JPKV7Kwartalny', 'DeklaracjeVAT7', 'DeklaracjeVAT7K', 'DeklaracjeVAT7D')"
    jpk j01 "$b" "JPK_V7M wersja 1" 1 2027 "$akceptuj"
    boxes kwartalnie "$b" 606 1 2027
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
