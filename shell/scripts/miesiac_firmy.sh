#!/bin/bash
# A month of a company that files monthly, or a quarter of a natural person that files quarterly
# (OKRES `kwartal`), from an empty company (`hyk --db FILE init`) to every file, as a user does it
# with the README's commands: another program's register file imported through the register
# window, the period's VAT-7 (20) or VAT-7K (14) with its bad-debt relief (VAT-ZD), filed, then a
# late purchase imported and the declaration corrected, each month's VAT-UE (5) and JPK_V7M or
# JPK_V7K (the declaration part in the period's last month alone) made in their windows, accepted
# and saved, each written to its file, and each month's register written back to its own file and
# imported into a second new company. Every file must pass its schema (the project's
# catalog, as the export's own check finds it), and every figure is reconciled with the register
# by this script's own queries over the stored documents, never by the program's computations:
# the VAT-7's boxes with the register's sums of the period by kind and rate (the filed one with the
# register before the late purchase, the correction with it), the VAT-ZD's positions with the
# unpaid invoices and the register's correction document, the JPK's declaration part with the
# VAT-7 file, each JPK's rows with its month's documents (count, numbers, dates, NIPs with their
# prefixes), each VAT-UE's positions with its month's EU documents by contractor and country, every
# file's taxpayer with the company's row, and the second company's cards and VAT-UE computation
# with the first's. A box no register line gives, the stock-taking tax, is typed on both the return
# and the JPK, and their totals follow it. Then one register line is changed and the period is made again: the change
# shows in every file.
#
#   miesiac_firmy.sh HYK DB DATA SRC "EXPECT;..." ["UNEXPECTED;..." [kwartal [DD.MM.RRRR]]]
#
# DATA is the import file, its last line the late purchase; SRC the source folder (its xsd/ holds
# the schemas); DD.MM.RRRR the date typed as the relief's correction date (the VAT-ZD tab's
# "Data korekty") before its documents are generated: another month of the quarter than its last,
# whose file then carries the relief's row while the last month's declaration part takes the
# quarter's relief (none: the period's last day, the form's default). Each check prints "zgodne: ..." or "NIEZGODNE: ..."; the test expects the closing
# line and no "NIEZGODNE".
set -u
if [ $# -lt 5 ]; then
    echo "usage: $0 HYK DB DATA SRC EXPECT [UNEXPECTED [kwartal]]" >&2
    exit 2
fi
hyk=$1 db=$2 data=$3 src=$4 expect=$5 unexpected=${6:-} okres=${7:-miesiac} data_korekty=${8:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
export XML_CATALOG_FILES="$src/xsd/catalog.xml"
ROK=2026
# What the period's filer makes: the months, the declaration (its list tab, menu item, the period
# typed in its form, its type and stored period), the company's filing frequency `init` is given
# (the JPK list opens on the frequency's file, so no row is picked) and the JPK (its menu item,
# its definition's id).
if [ "$okres" = kwartal ]; then
    MIESIACE="10 11 12" V7="VAT-7K (14)" V7_TYP=VAT-7K V7_MENU=VAT7K14 V7_OKRES=4 V7_GID=7696 V7_OKNO=VAT_7K_14
    CZESTOTLIWOSC=kwartalnie JPK=JPK_V7K JPK_MENU="JPK_V7K wersja 1" JPK_DPN=607
else
    MIESIACE=11 V7="VAT-7 (20)" V7_TYP=VAT-7 V7_MENU=VAT720 V7_OKRES=11 V7_GID=2768 V7_OKNO=VAT_7_20
    CZESTOTLIWOSC=miesiecznie JPK=JPK_V7M JPK_MENU="JPK_V7M wersja 1" JPK_DPN=606
fi
OSTATNI=${MIESIACE##* } PIERWSZY=${MIESIACE%% *}
# A box the user types on both the return and the file: the tax on the goods of the stock-taking
# at the end of the business (art. 14 ust. 5), the VAT-7's box 36 and the JPK's P_33, which no
# register line gives. Its totals follow it on both.
SPIS=3000
# The period's first and last day, as SQL's dates.
OD=$(printf '%04d-%02d-01' $ROK $PIERWSZY)
DO=$(date -d "$(printf '%04d-%02d-01' $ROK $OSTATNI) +1 month -1 day" +%F)
bledy=0

# Every row of a query but its header: plain SQL over the stored rows, on one line. A failed query
# is reported on the runner's own error output and counts as a mismatch (this runs in command
# substitutions, where `fail` would end only the subshell).
rows() {
    local s
    s=$(printf '%s' "$2" | tr '\n' ' ')
    if ! timeout 60 "$hyk" --db "$1" sql "$s" </dev/null >"$dir/q.out" 2>&1; then
        { echo "NIEZGODNE: query failed: $s"; cat "$dir/q.out"; } >&6
        echo "query failed"
        return
    fi
    tail -n +2 "$dir/q.out"
}
# One value of a query (its last line).
q() { rows "$1" "$2" | tail -n 1; }
# The text of the first element of that local name in a file, outside its attachments ("" when
# there is none): a VAT-ZD attachment numbers its own boxes.
x() { xmllint --xpath "string((//*[local-name()='$2'][not(ancestor::*[local-name()='Zalaczniki'])])[1])" "$1" 2>/dev/null; }
# An amount as the files write it: a whole number, 0 when absent.
kw() { local v; v=$(x "$1" "$2"); echo "${v:-0}"; }
zgodne() {
    if [ "$2" = "$3" ]; then
        echo "zgodne: $1 = $2"
    else
        echo "NIEZGODNE: $1: plik [$2], rejestr [$3]"
        bledy=$((bledy + 1))
    fi
}
# A file against its schema: the root's namespace + "schemat.xsd" through the project's catalog.
schemat() {
    local ns
    ns=$(xmllint --xpath "namespace-uri(/*)" "$2" 2>/dev/null)
    if [ -z "$ns" ]; then
        echo "NIEZGODNE: $1: no namespace"
        bledy=$((bledy + 1))
        return
    fi
    if xmllint --noout --nonet --catalogs --schema "${ns%/}/schemat.xsd" "$2" >"$dir/xsd.out" 2>&1; then
        echo "zgodne: $1 passes its schema"
    else
        echo "NIEZGODNE: $1 fails its schema: $(grep -v SGML_CATALOG "$dir/xsd.out" | head -n 3 | tr '\n' ' ')"
        bledy=$((bledy + 1))
    fi
}
run() {   # run NAME ARGS...: a hyk command whose failure fails the test
    local name=$1
    shift
    local rc=0
    timeout 120 "$hyk" "$@" </dev/null >"$dir/$name.out" 2>&1 || rc=$?
    [ "$rc" = 0 ] || { cat "$dir/$name.out"; fail "$name ended with $rc"; }
}

# The register's figures, by the stored documents of the months MIES (a list for SQL's IN, set by
# `okres`). Sales are the register's sales side (TRN_VatTyp 2), purchases its purchase side (1); a
# line's amounts are its net and VAT of either side (TRV_NettoP + TRV_NettoR, TRV_VatP + TRV_VatR).
okres() {   # okres "MONTH..."
    MIES=$(echo $1 | tr ' ' ,)
    W="FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer
       WHERE N.TRN_VatRok = $ROK AND N.TRN_VatMiesiac IN ($MIES)"
    W_UE="FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer
          JOIN HYK.KntKarty K ON K.KNT_GIDNumer = N.TRN_KntNumer WHERE N.TRN_VatRok = $ROK AND N.TRN_VatMiesiac IN ($MIES)"
}
suma() { q "$1" "SELECT CAST(round(coalesce(sum($2), 0)) AS INTEGER) $W AND $3"; }
SPRZ="N.TRN_VatTyp = 2" ZAK="N.TRN_VatTyp = 1" KRAJ="N.TRN_ExpoNorm = 1"

sprawdz_vat7() {   # sprawdz_vat7 DB FILE
    local b=$1 f=$2 n
    declare -A R
    R[10]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$SPRZ AND $KRAJ AND V.TRV_FlagaVat = 0")
    R[13]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$SPRZ AND $KRAJ AND V.TRV_FlagaVat = 1 AND V.TRV_StawkaPod = 0")
    for s in "15 16 5" "17 18 7,8" "19 20 22,23"; do
        set -- $s
        R[$1]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$SPRZ AND $KRAJ AND V.TRV_FlagaVat = 1 AND V.TRV_StawkaPod IN ($3)")
        R[$2]=$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "$SPRZ AND $KRAJ AND V.TRV_FlagaVat = 1 AND V.TRV_StawkaPod IN ($3)")
    done
    R[21]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$SPRZ AND N.TRN_ExpoNorm IN (6, 7)")
    R[22]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$SPRZ AND N.TRN_ExpoNorm = 2")
    # The buyer's own output tax: an intra-EU acquisition (boxes 23/24) and a service bought abroad
    # (27/28 or 29/30, summed: the file's split between them is the form's) as the purchases give it.
    R[23]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$ZAK AND N.TRN_ExpoNorm BETWEEN 10 AND 13")
    R[24]=$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "$ZAK AND N.TRN_ExpoNorm BETWEEN 10 AND 13")
    R[2729]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$ZAK AND N.TRN_ExpoNorm IN (21, 23)")
    R[2830]=$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "$ZAK AND N.TRN_ExpoNorm IN (21, 23)")
    R[43]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$ZAK AND V.TRV_OdliczeniaVat = 1 AND V.TRV_RodzajZakupu IN (3, 4)")
    R[44]=$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "$ZAK AND V.TRV_OdliczeniaVat = 1 AND V.TRV_RodzajZakupu IN (3, 4)")
    R[45]=$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "$ZAK AND V.TRV_OdliczeniaVat = 1 AND V.TRV_RodzajZakupu NOT IN (3, 4)")
    R[46]=$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "$ZAK AND V.TRV_OdliczeniaVat = 1 AND V.TRV_RodzajZakupu NOT IN (3, 4)")
    for n in 10 13 15 16 17 18 19 20 21 22 23 24 43 44 45 46; do zgodne "$V7 P_$n" "$(kw "$f" P_$n)" "${R[$n]}"; done
    zgodne "$V7 P_27 + P_29" "$(($(kw "$f" P_27) + $(kw "$f" P_29)))" "${R[2729]}"
    zgodne "$V7 P_28 + P_30" "$(($(kw "$f" P_28) + $(kw "$f" P_30)))" "${R[2830]}"
    # The totals as the form prints their rules, from the register's figures.
    local p40=$((R[10] + R[13] + R[15] + R[17] + R[19] + R[21] + R[22] + R[23] + R[2729]))
    zgodne "$V7 P_36 (typed)" "$(kw "$f" P_36)" "$SPIS"
    local p41=$((R[16] + R[18] + R[20] + R[24] + R[2830] + SPIS))
    local p51=$((R[44] + R[46]))
    zgodne "$V7 P_40" "$(kw "$f" P_40)" "$p40"
    zgodne "$V7 P_41" "$(kw "$f" P_41)" "$p41"
    zgodne "$V7 P_51" "$(kw "$f" P_51)" "$p51"
    zgodne "$V7 P_54 (to pay)" "$(kw "$f" P_54)" "$((p41 > p51 ? p41 - p51 : 0))"
    zgodne "$V7 P_56 (surplus)" "$(kw "$f" P_56)" "$((p51 > p41 ? p51 - p41 : 0))"
    zgodne "$V7 P_62 (carried)" "$(kw "$f" P_62)" "$((p51 > p41 ? p51 - p41 : 0))"
}

# The JPK's declaration part is the VAT-7's, box by box, under the JPK's numbers: boxes 10 to 30 under
# their own (the VAT-7's box 31, the supplier's side of art. 17 ust. 1 pkt 7 and 8, goes with the
# supplies abroad into the JPK's 11), the VAT-7's 32 to 33 are the JPK's 31 to 32, its 36 to 57 the
# JPK's 33 to 54; the refund's kind (the VAT-7's 58 to 61 by their amounts) the JPK's marks 55 to
# 58, the JPK's 59 to 61 (a refund set against other taxes) none on the VAT-7; 62 to 67 under their
# own; the bad-debt relief of art. 89a ust. 1 (the JPK's 68 and 69) the VAT-ZD attachment's net
# and tax, taken back.
sprawdz_jpk_deklaracja() {   # JPK VAT7
    local j=$1 v=$2 n
    for n in $(seq 10 30); do
        [ $n = 11 ] && continue
        zgodne "JPK P_$n = VAT-7 P_$n" "$(kw "$j" P_$n)" "$(kw "$v" P_$n)"
    done
    zgodne "JPK P_11 = VAT-7 P_11 + P_31" "$(kw "$j" P_11)" "$(($(kw "$v" P_11) + $(kw "$v" P_31)))"
    for n in 31 32; do zgodne "JPK P_$n = VAT-7 P_$((n + 1))" "$(kw "$j" P_$n)" "$(kw "$v" P_$((n + 1)))"; done
    for n in $(seq 33 54); do zgodne "JPK P_$n = VAT-7 P_$((n + 3))" "$(kw "$j" P_$n)" "$(kw "$v" P_$((n + 3)))"; done
    for n in 55 56 57 58; do
        local zw
        zw=$(kw "$v" P_$((n + 3)))
        zgodne "JPK P_$n = VAT-7 P_$((n + 3)) given" "$(kw "$j" P_$n)" "$([ "$zw" != 0 ] && echo 1 || echo 0)"
    done
    for n in 59 60 61; do zgodne "JPK P_$n (none on the VAT-7)" "$(kw "$j" P_$n)" 0; done
    for n in $(seq 62 67); do zgodne "JPK P_$n = VAT-7 P_$n" "$(kw "$j" P_$n)" "$(kw "$v" P_$n)"; done
    local zal="//*[local-name()='Zalaczniki']//*[local-name()" zd
    zd=$(xmllint --xpath "string(($zal='P_10'])[1])" "$v")
    zgodne "JPK P_68 = VAT-ZD P_10 taken back" "$(kw "$j" P_68)" "$((-${zd:-0}))"
    zd=$(xmllint --xpath "string(($zal='P_11'])[1])" "$v")
    zgodne "JPK P_69 = VAT-ZD P_11 taken back" "$(kw "$j" P_69)" "$((-${zd:-0}))"
}

# The rows of one kind of a JPK file, a line each: its number, its dates, "PREFIX|NIP" (sorted).
wiersze_jpk() {   # FILE ELEMENT NUMBER "DATES" PREFIX NIP
    local f=$1 e=$2 n i d line
    n=$(xmllint --xpath "count(//*[local-name()='$e'])" "$f" 2>/dev/null)
    for i in $(seq 1 "${n:-0}"); do
        line=$(xmllint --xpath "string((//*[local-name()='$e'])[$i]/*[local-name()='$3'])" "$f")
        for d in $4; do line="$line $(xmllint --xpath "string((//*[local-name()='$e'])[$i]/*[local-name()='$d'])" "$f")"; done
        line="$line $(xmllint --xpath "string((//*[local-name()='$e'])[$i]/*[local-name()='$5'])" "$f")"
        echo "$line|$(xmllint --xpath "string((//*[local-name()='$e'])[$i]/*[local-name()='$6'])" "$f")"
    done | sort
}

# The JPK's rows are the register's documents: one a document, its number, dates, and the
# contractor's NIP with its EU prefix as the card holds them.
sprawdz_jpk_wiersze() {   # DB JPK
    local b=$1 j=$2
    local D="date('1800-12-28', '+' || N.TRN_Data2 || ' days')"
    local DV="printf('%04d-%02d-%02d', N.TRN_VatRok, N.TRN_VatMiesiac, N.TRN_VatDzien)"
    local NIP="coalesce(K.KNT_NipPrefiks, '') || '|' || coalesce(nullif(K.KNT_NipE, ''), 'BRAK')"
    local K="FROM HYK.TraNag N LEFT JOIN HYK.KntKarty K ON K.KNT_GIDNumer = N.TRN_KntNumer
             WHERE N.TRN_VatRok = $ROK AND N.TRN_VatMiesiac IN ($MIES)"
    zgodne "JPK sales rows" "$(x "$j" LiczbaWierszySprzedazy)" "$(q "$b" "SELECT count(*) $K AND N.TRN_VatTyp = 2")"
    zgodne "JPK purchase rows" "$(x "$j" LiczbaWierszyZakupow)" "$(q "$b" "SELECT count(*) $K AND N.TRN_VatTyp = 1")"
    zgodne "JPK output tax" "$(x "$j" PodatekNalezny)" "$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "$SPRZ")"
    # Each sale and purchase row as the register has its document; the bad-debt correction the
    # program makes (kind 35) under its own number.
    local NR="CASE WHEN N.TRN_TrNTyp = 35 THEN printf('KZDS-%d/%02d/%d', N.TRN_TrNNumer, N.TRN_TrNMiesiac, N.TRN_TrNRok)
              ELSE N.TRN_DokumentObcy END"
    wiersze_jpk "$j" SprzedazWiersz DowodSprzedazy "DataWystawienia" KodKrajuNadaniaTIN NrKontrahenta >"$dir/jpk_s"
    rows "$b" "SELECT $NR || ' ' || $D || ' ' || $NIP $K AND N.TRN_VatTyp = 2" | sort >"$dir/rej_s"
    zgodne "JPK sales rows (number, issue date, NIP)" "$(tr '\n' ';' <"$dir/jpk_s")" "$(tr '\n' ';' <"$dir/rej_s")"
    wiersze_jpk "$j" ZakupWiersz DowodZakupu "DataZakupu DataWplywu" KodKrajuNadaniaTIN NrDostawcy >"$dir/jpk_z"
    # A purchase bought on the day its document was issued (TRN_Data3, the import's field 4) and
    # received on its VAT date (field 3, "Data wpływu" in the register window).
    local D3="date('1800-12-28', '+' || CASE WHEN N.TRN_Data3 > 0 THEN N.TRN_Data3 ELSE N.TRN_Data2 END || ' days')"
    rows "$b" "SELECT N.TRN_DokumentObcy || ' ' || $D3 || ' ' || $DV || ' ' || $NIP $K AND N.TRN_VatTyp = 1" | sort >"$dir/rej_z"
    zgodne "JPK purchase rows (number, issue and receipt dates, NIP)" "$(tr '\n' ';' <"$dir/jpk_z")" "$(tr '\n' ';' <"$dir/rej_z")"
    zgodne "JPK rows of a bad-debt correction" "$(xmllint --xpath "count(//*[local-name()='KorektaPodstawyOpodt'])" "$j")" \
        "$(q "$b" "SELECT count(*) $K AND N.TRN_VatTyp = 2 AND N.TRN_TrNTyp = 35")"
}

# The bad-debt relief: the VAT-ZD's positions are the sales invoices whose payment is still due and
# whose 90th day after the due date falls in the period, each with its taxed lines; the register
# holds the correction document of them, with the amounts taken back.
sprawdz_zd() {   # DB VAT7
    local b=$1 f=$2 g i n
    local ZD="FROM HYK.TraPlat P JOIN HYK.TraNag N ON N.TRN_GIDTyp = P.TRP_GIDTyp AND N.TRN_GIDNumer = P.TRP_GIDNumer
              JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer
              JOIN HYK.KntKarty K ON K.KNT_GIDNumer = N.TRN_KntNumer
              WHERE N.TRN_VatTyp = 2 AND N.TRN_TrNTyp = 1 AND P.TRP_Pozostaje > 0 AND V.TRV_FlagaVat = 1 AND V.TRV_VatP + V.TRV_VatR <> 0
              AND date('1800-12-28', '+' || (P.TRP_Termin + 90) || ' days') BETWEEN '$OD' AND '$DO'"
    local d="date('1800-12-28', '+' || N.TRN_Data2 || ' days')" t="date('1800-12-28', '+' || P.TRP_Termin || ' days')"
    zgodne "$V7 P_70 (VAT-ZD)" "$(x "$f" P_70)" 1
    n=$(xmllint --xpath "count(//*[local-name()='P_B'])" "$f" 2>/dev/null)
    for i in $(seq 1 "${n:-0}"); do
        local line=
        for g in P_BC P_BD1 P_BD2 P_BE P_BF P_BG; do
            line="$line${line:+ }$(xmllint --xpath "string((//*[local-name()='P_B'])[$i]/*[local-name()='$g'])" "$f")"
        done
        echo "$line"
    done | sort >"$dir/zd_p"
    rows "$b" "SELECT K.KNT_NipE || ' ' || N.TRN_DokumentObcy || ' ' || $d || ' ' || $t || ' ' ||
               CAST(round(sum(V.TRV_NettoP + V.TRV_NettoR)) AS INTEGER) || ' ' || CAST(round(sum(V.TRV_VatP + V.TRV_VatR)) AS INTEGER)
               $ZD GROUP BY N.TRN_GIDNumer, P.TRP_GIDLp" | sort >"$dir/zd_r"
    zgodne "VAT-ZD positions (NIP, number, dates, net, VAT)" "$(tr '\n' ';' <"$dir/zd_p")" "$(tr '\n' ';' <"$dir/zd_r")"
    local netto vat
    netto=$(q "$b" "SELECT CAST(round(coalesce(sum(V.TRV_NettoP + V.TRV_NettoR), 0)) AS INTEGER) $ZD")
    vat=$(q "$b" "SELECT CAST(round(coalesce(sum(V.TRV_VatP + V.TRV_VatR), 0)) AS INTEGER) $ZD")
    local zal="//*[local-name()='Zalaczniki']//*[local-name()"
    zgodne "VAT-ZD P_10 (net)" "$(xmllint --xpath "string(($zal='P_10'])[1])" "$f")" "$netto"
    zgodne "VAT-ZD P_11 (VAT)" "$(xmllint --xpath "string(($zal='P_11'])[1])" "$f")" "$vat"
    zgodne "the register's bad-debt correction (net)" "$(suma "$b" "V.TRV_NettoP + V.TRV_NettoR" "N.TRN_TrNTyp = 35")" "$((-netto))"
    zgodne "the register's bad-debt correction (VAT)" "$(suma "$b" "V.TRV_VatP + V.TRV_VatR" "N.TRN_TrNTyp = 35")" "$((-vat))"
}

# The VAT-UE's positions are the EU documents of the month, summed by contractor: supplies
# (kinds 6 to 9) in part C, acquisitions (10 to 13, lines marked for the EU summaries) in part D,
# services supplied (21) in part E; each with the card's country prefix and bare NIP.
ue_rejestru() {   # DB
    local b=$1 g
    for g in "1|2|N.TRN_ExpoNorm BETWEEN 6 AND 9" "2|1|N.TRN_ExpoNorm BETWEEN 10 AND 13 AND V.TRV_RozliczacP = 1" "3|2|N.TRN_ExpoNorm = 21"; do
        IFS='|' read -r grupa strona warunek <<<"$g"
        rows "$b" "SELECT '$grupa ' || K.KNT_NipPrefiks || ' ' || K.KNT_NipE || ' ' || CAST(round(sum((V.TRV_NettoP + V.TRV_NettoR))) AS INTEGER)
                   $W_UE AND N.TRN_VatTyp = $strona AND $warunek
                   GROUP BY K.KNT_GIDNumer ORDER BY K.KNT_NipE"
    done
}
ue_pliku() {   # FILE
    local f=$1 g
    for g in "1 D" "2 N" "3 U"; do
        set -- $g
        xmllint --xpath "//*[local-name()='Grupa$1']" "$f" 2>/dev/null | tr -d ' \t\n' | sed "s#</Grupa$1>#&\n#g" |
            sed -n "s#.*<P_$2a>\([^<]*\)</P_$2a><P_$2b>\([^<]*\)</P_$2b><P_$2c>\([^<]*\)</P_$2c>.*#$1 \1 \2 \3#p" | sort -k3
    done
}

# The taxpayer of a file is the company's row: a company by its NIP and full name, a natural person
# (named "Nazwisko, Imię") by its NIP, first name, surname and, where the form has it, birth date
# (a day number, day 0 being 28.12.1800).
podmiot() {   # DB FILE NAME [birth]
    local b=$1 f=$2 n=$3 F="FROM HYK.Firma WHERE FRM_Pozycja = 1"
    zgodne "$n: the taxpayer's NIP" "$(x "$f" NIP)" "$(q "$b" "SELECT replace(replace(FRM_Nip, '-', ''), ' ', '') $F")"
    if [ "$okres" = kwartal ]; then
        zgodne "$n: a natural person" "$(xmllint --xpath "count(//*[local-name()='OsobaFizyczna'])" "$f")" 1
        zgodne "$n: first name" "$(x "$f" ImiePierwsze)" "$(q "$b" "SELECT trim(substr(FRM_Nazwa, instr(FRM_Nazwa, ',') + 1)) $F")"
        zgodne "$n: surname" "$(x "$f" Nazwisko)" "$(q "$b" "SELECT substr(FRM_Nazwa, 1, instr(FRM_Nazwa, ',') - 1) $F")"
        [ -z "${4:-}" ] ||
            zgodne "$n: birth date" "$(x "$f" DataUrodzenia)" "$(q "$b" "SELECT date('1800-12-28', '+' || FRM_DataUrodzenia || ' days') $F")"
    else
        zgodne "$n: full name" "$(x "$f" PelnaNazwa)" "$(q "$b" "SELECT FRM_Nazwa $F")"
    fi
}

# The period's declaration with its bad-debt relief, as a user makes it: box 70 "1. tak", the
# VAT-ZD's positions generated and accepted with a correction document each, saved; opened again,
# the correction documents generated into the register (dated as the runner was told, else the
# form's default), then the declaration computed, accepted, saved and written to FILE. A correction
# declaration ("2. korekta deklaracji") gives the notice again: its relief's correction documents
# are already in the register, so its "Generuj korektę VAT" makes none (each payment is named).
deklaracja() {   # NAME DB FILE [korekta]
    local name=$1 b=$2 plik=$3 id
    {
        printf 'select ?sTypDeklaracji %s\nmenu %s\ntype ?PON:Miesiac %s\n' $V7_TYP $V7_MENU $V7_OKRES
        [ -z "${4:-}" ] || printf 'select ?CurrentTab 2\npress ?Option5:Radio4\n'
        # The return's "Przelicz" recomputes its box 36 from the register: typed after it.
        printf 'select ?CurrentTab 3\ntype ?VAT7:Liczba_116 %s\n' $SPIS
        printf 'select ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\nselect ?sZDStatus Zaakceptowana\n'
        if [ -z "${4:-}" ]; then
            printf 'select ?ListZDTypKor Pojedynczo\npress ?Cli_Zapisz\nclose\n'
        else
            printf 'select ?ListZDTypKor Pojedynczo\npress ?btnWZDGenerujKorVat\n'
            printf 'press ?PrzeliczButton\nselect ?CurrentTab 3\ntype ?VAT7:Liczba_116 %s\nselect ?CurrentTab 1\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n' $SPIS
        fi
    } >"$dir/$name-vat7.txt"
    run "$name-vat7" --db "$b" --script "$dir/$name-vat7.txt" VAT7LISTA
    id=$(q "$b" "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = $V7_GID AND PON_Rok = $ROK AND PON_Miesiac = $V7_OKRES")
    if [ -z "${4:-}" ]; then
        local dzien=""
        [ -z "$data_korekty" ] || dzien="type ?dZDNaDzien_Kor $data_korekty\n"
        printf "select ?CurrentTab 10\n${dzien}press ?btnWZDGenerujKorVat\n"'press ?PrzeliczButton\nselect ?CurrentTab 3\ntype ?VAT7:Liczba_116 %s\nselect ?CurrentTab 1\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\n' $SPIS >"$dir/$name-vat7b.txt"
        run "$name-vat7b" --db "$b" --script "$dir/$name-vat7b.txt" --podnag "$id" --request 2 $V7_OKNO $ROK $V7_OKRES
        grep -F 'Wygenerowano dokument' "$dir/$name-vat7b.out"
    fi
    echo "answer $plik" >"$dir/$name-a1"
    run "$name-x1" --db "$b" --script "$dir/$name-a1" --podnag "$id" EKSPORTXMLVAT7 "$id" 0
    [ -f "$plik" ] || { cat "$dir/$name-"*.out; fail "$name: no $plik written"; }
}

# A new company of the period's filer, as the README says, whose files land in OUT.
firma() {   # NAME DB OUT
    local name=$1 b=$2 out=$3
    mkdir -p "$out"
    run "$name-init" --db "$b" init "$CZESTOTLIWOSC"
    # A natural person as the README says: the name as "Nazwisko, Imię", the birth date typed as a date.
    if [ "$okres" = kwartal ]; then
        run "$name-osoba" --db "$b" sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Akronim = 'KOWALSKI', FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = '1980-05-17', FRM_Pesel = '80051712345' WHERE FRM_Pozycja = 1"
    fi
    # As the README says: the import makes the internal document (FW) of the output VAT beside
    # each intra-EU acquisition and each service bought abroad, in the register WEWN.
    run "$name-wewn" --db "$b" sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = 'WEWN' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'RejestrWewnetrznychImportu'"
    run "$name-folder" --db "$b" sql "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) SELECT max(USU_ID) + 1, 1, 'Software\HYK\ZIDAR\Intrastat', 'Katalog', '$out' FROM HYK.UstawieniaUzytkownika"
    run "$name-folder2" --db "$b" sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '$out' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'"
}

# Month M's JPK made in its window, accepted and saved, written to OUT/jpk-M.xml.
jpk() {   # NAME DB OUT M
    local name=$1 b=$2 out=$3 m=$4 id
    # The typed box in the month of the declaration part, after "Przelicz", which keeps it.
    local wpisz=""
    [ "$m" != "$OSTATNI" ] || wpisz="select ?CurrentTab 2\ntype ?p533 $SPIS\npress ?PrzeliczButton\n"
    printf "type ?lRok %s\ntype ?lMiesiac %s\npress ?PopupCheck\nmenu %s\npress ?PrzeliczButton\n${wpisz}press ?Cli_Zapisz\nclose\n" \
        $ROK $m "$JPK_MENU" >"$dir/$name-jpk$m.txt"
    run "$name-jpk$m" --db "$b" --script "$dir/$name-jpk$m.txt" PONLISTAJPK 0
    id=$(q "$b" "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = $JPK_DPN")
    run "$name-x3-$m" --db "$b" JPKGeneracjaXML "$id" 0 "$out/jpk-$m.xml"
}

# Month M's register written to OUT/vat_r-M.txt; the documents the file leaves out, as the export
# reports them.
plik_rejestru() {   # NAME DB OUT M
    local name=$1 b=$2 out=$3 m=$4
    run "$name-rej$m" --db "$b" REJVAT2COMMA 1 0 '*' $ROK $m 0 ""
    [ -f "$out/vat_r.txt" ] && mv "$out/vat_r.txt" "$out/vat_r-$m.txt"
    grep -F '[2862]' "$dir/$name-rej$m.out" | sed "s/^/register file of $m: /"
}

# The whole period on a new company from the import file, all but its last line (a purchase that
# comes late: the declaration is filed without it and corrected): the files land in $dir/NAME-pliki,
# a month's own ones named by the month.
miesiac() {   # NAME DATA
    local name=$1 plik=$2 b="$dir/$1.db" out="$dir/$1-pliki" m id
    firma "$name" "$b" "$out"
    head -n -1 "$plik" >"$dir/$name-1.dane"
    tail -n 1 "$plik" >"$dir/$name-2.dane"
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/$name-1.dane" >"$dir/$name-import.txt"
    run "$name-import" --db "$b" --script "$dir/$name-import.txt" LISTAREJESTRVAT 0 0 0
    grep -E 'Zaimportowano dokumentów' "$dir/$name-import.out"
    deklaracja "$name" "$b" "$out/vat7-pierwotna.xml"
    # The declaration as filed, against the register of then.
    echo "-- $name: the declaration filed --"
    schemat "$V7" "$out/vat7-pierwotna.xml"
    okres "$MIESIACE"
    sprawdz_vat7 "$b" "$out/vat7-pierwotna.xml"
    sprawdz_zd "$b" "$out/vat7-pierwotna.xml"
    zgodne "$V7 filed: CelZlozenia" "$(x "$out/vat7-pierwotna.xml" CelZlozenia)" 1
    # The late purchase, then the correction.
    printf 'press ?ImportButton\nanswer %s\nclose\n' "$dir/$name-2.dane" >"$dir/$name-import-2.txt"
    run "$name-import-2" --db "$b" --script "$dir/$name-import-2.txt" LISTAREJESTRVAT 0 0 0
    grep -E 'Zaimportowano dokumentów' "$dir/$name-import-2.out"
    deklaracja "$name-korekta" "$b" "$out/vat7.xml" korekta
    for m in $MIESIACE; do
        printf 'select ?CurrentTab 2\nmenu VATUE_5\ntype ?PON:Miesiac %s\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n' $m >"$dir/$name-vatue$m.txt"
        # Made on the month after's first day, when a new VAT-UE proposes the month (the period
        # being filed): on a later day it would open the accepted one of the month it proposes.
        HYK_DZIS=$(date -d "$(printf %04d-%02d-01 $ROK $m) +1 month" +%F) \
            run "$name-vatue$m" --db "$b" --script "$dir/$name-vatue$m.txt" VAT7LISTA
        id=$(q "$b" "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = $ROK AND PON_Miesiac = $m")
        echo "answer $out/vatue-$m.xml" >"$dir/$name-a2"
        run "$name-x2-$m" --db "$b" --script "$dir/$name-a2" --podnag "$id" EKSPORTXMLVAT7 "$id" 0
        jpk "$name" "$b" "$out" $m
        plik_rejestru "$name" "$b" "$out" $m
        for f in vatue-$m.xml jpk-$m.xml vat_r-$m.txt; do
            [ -f "$out/$f" ] || { cat "$dir/$name-"*.out; fail "$name: no $f written"; }
        done
    done
    # The earlier months of the year that hold documents (the invoice of the period's bad-debt
    # relief), each to its own register file too.
    for m in $(rows "$b" "SELECT DISTINCT TRN_VatMiesiac FROM HYK.TraNag WHERE TRN_VatRok = $ROK AND TRN_VatMiesiac < $PIERWSZY ORDER BY 1"); do
        plik_rejestru "$name" "$b" "$out" $m
        echo $m >>"$out/wczesniejsze"
    done
}

# The creditor's VAT-ZD positions a declaration's window shows once they are generated (each marked
# when its correction document is in the register), and whether it offers to generate that
# document ("Generuj korektę VAT").
pozycje_zd() {   # NAME (of its window's run)
    sed -n '/^> press ?btnPrzelczVATZD/,/^> /p' "$dir/$1-vat7.out" | grep -E '^ +[0-9]+: |\?btnWZDGenerujKorVat' |
        sed 's/^ *[0-9]* //' | tr -s ' ' | tr '\n' ';'
}

# The leaves of a file's elements of local name E (not the ones of name POMIN), one
# "name=value" a line in their order.
liscie() {   # FILE E [POMIN]
    xmllint --xpath "//*[local-name()='$2']//*[not(*)][local-name()!='${3:-}']" "$1" 2>/dev/null |
        sed 's#\(</[^>]*>\|/>\)#&\n#g' | sed -n 's#^[[:space:]]*<\([^ >/]*\)[^>]*>\([^<]*\)</.*#\1=\2#p; s#^[[:space:]]*<\([^ >/]*\)[^>]*/>#\1=#p'
}
# The rows of one kind of a JPK file, all their elements but their ordinal, a line each (sorted).
wiersze_calego_jpk() {   # FILE ELEMENT ORDINAL
    local f=$1 n i
    n=$(xmllint --xpath "count(//*[local-name()='$2'])" "$f" 2>/dev/null)
    for i in $(seq 1 "${n:-0}"); do
        xmllint --xpath "(//*[local-name()='$2'])[$i]/*[local-name()!='$3']" "$f" | tr -d '\n'
        echo
    done | sort
}

# The correction's "Generuj korektę VAT" after the relief: no document, each payment the register
# has a correction document of named in its log, none made.
korekta_po_uldze() {   # DB NAME (of the correction's window run) WHO
    local b=$1 out="$dir/$2-vat7.out"
    zgodne "$3: the correction's VAT-ZD relieves again" "$(grep -c 'Wygenerowano dokument' "$out")" 0
    zgodne "$3: the correction's VAT-ZD names the payments relieved" "$(grep -c 'wygenerowano już dokument korekty' "$out")" \
        "$(q "$b" "SELECT count(*) FROM HYK.TraNag WHERE TRN_TrNTyp = 35 AND TRN_VatRok = $ROK AND TRN_VatMiesiac IN ($MIES)")"
}

sprawdz() {   # NAME
    local name=$1 b="$dir/$1.db" out="$dir/$1-pliki" m
    echo "== $name =="
    schemat "$V7" "$out/vat7.xml"
    for m in $MIESIACE; do
        schemat "VAT-UE (5) of $m" "$out/vatue-$m.xml"
        schemat "$JPK of $m" "$out/jpk-$m.xml"
    done
    okres "$MIESIACE"
    sprawdz_vat7 "$b" "$out/vat7.xml"
    sprawdz_zd "$b" "$out/vat7.xml"
    # The correction: its purpose, and it differs from the declaration filed by the late purchase.
    zgodne "$V7 correction: CelZlozenia" "$(x "$out/vat7.xml" CelZlozenia)" 2
    local pozny="N.TRN_DokumentObcy = '$(cut -d, -f6 "$dir/$name-2.dane")'" n
    for n in "45 V.TRV_NettoP + V.TRV_NettoR" "46 V.TRV_VatP + V.TRV_VatR"; do
        zgodne "$V7 correction: P_${n%% *} less the filed one's" "$(($(kw "$out/vat7.xml" P_${n%% *}) - $(kw "$out/vat7-pierwotna.xml" P_${n%% *})))" \
            "$(suma "$b" "${n#* }" "$ZAK AND $pozny")"
    done
    korekta_po_uldze "$b" "$name-korekta" "$V7"
    if [ "$okres" = kwartal ]; then
        zgodne "$V7 quarter" "$(x "$out/vat7.xml" Kwartal)" $V7_OKRES
        zgodne "$JPK of $OSTATNI: the declaration's quarter" "$(x "$out/jpk-$OSTATNI.xml" Kwartal)" $V7_OKRES
    else
        zgodne "$V7 month" "$(x "$out/vat7.xml" Miesiac)" $V7_OKRES
    fi
    sprawdz_jpk_deklaracja "$out/jpk-$OSTATNI.xml" "$out/vat7.xml"
    podmiot "$b" "$out/vat7.xml" "$V7"
    for m in $MIESIACE; do
        echo "-- $name: $m --"
        okres $m
        zgodne "$JPK of $m: its month" "$(x "$out/jpk-$m.xml" Miesiac)" $m
        [ $m = $OSTATNI ] ||
            zgodne "$JPK of $m: declaration parts" "$(xmllint --xpath "count(//*[local-name()='Deklaracja'])" "$out/jpk-$m.xml")" 0
        sprawdz_jpk_wiersze "$b" "$out/jpk-$m.xml"
        zgodne "VAT-UE of $m: its month" "$(x "$out/vatue-$m.xml" Miesiac)" $m
        zgodne "VAT-UE of $m: positions" "$(ue_pliku "$out/vatue-$m.xml" | tr '\n' ';')" "$(ue_rejestru "$b" | sort -k3 | tr '\n' ';')"
        podmiot "$b" "$out/jpk-$m.xml" "$JPK of $m" birth
        podmiot "$b" "$out/vatue-$m.xml" "VAT-UE of $m" birth
        zgodne "register file of $m: NIPs of field 19" "$(cut -d, -f19 "$out/vat_r-$m.txt" | grep -c '^\(DE\)\{2\}\|^\(FR\)\{2\}')" 0
    done
    # Each month's register file (the earlier months' first) read into a second new company, whose
    # user then takes the same steps as the first's: the declaration with its bad-debt relief and
    # its correction, each month's JPK. The relief's correction document has no record in the file
    # (the export names it), so the second company's own relief of the invoice is its only one, and
    # its correction declaration is told so as the first's is: the same cards, EU positions, JPK
    # rows and declaration boxes as the first company's.
    local nowa="$dir/$name-nowa.db" out2="$dir/$name-nowa-pliki" n
    firma "$name-nowa" "$nowa" "$out2"
    for m in $(cat "$out/wczesniejsze" 2>/dev/null) $MIESIACE; do
        printf 'press ?ImportButton\nanswer %s\nclose\n' "$out/vat_r-$m.txt" >"$dir/$name-import2.txt"
        run "$name-import2-$m" --db "$nowa" --script "$dir/$name-import2.txt" LISTAREJESTRVAT 0 0 0
    done
    deklaracja "$name-nowa" "$nowa" "$out2/vat7-pierwotna.xml"
    deklaracja "$name-nowa-korekta" "$nowa" "$out2/vat7.xml" korekta
    zgodne "second company: the relief's positions in its correction declaration" "$(pozycje_zd "$name-nowa-korekta")" \
        "$(pozycje_zd "$name-korekta")"
    okres "$MIESIACE"
    korekta_po_uldze "$nowa" "$name-nowa-korekta" "second company"
    sprawdz_vat7 "$nowa" "$out2/vat7.xml"
    sprawdz_zd "$nowa" "$out2/vat7.xml"
    zgodne "second company: $V7 boxes" "$(liscie "$out2/vat7.xml" PozycjeSzczegolowe | tr '\n' ' ')" \
        "$(liscie "$out/vat7.xml" PozycjeSzczegolowe | tr '\n' ' ')"
    for m in $MIESIACE; do
        jpk "$name-nowa" "$nowa" "$out2" $m
        okres $m
        sprawdz_jpk_wiersze "$nowa" "$out2/jpk-$m.xml"
        for n in "SprzedazWiersz LpSprzedazy" "ZakupWiersz LpZakupu"; do
            zgodne "second company: $JPK of $m ${n% *}" "$(wiersze_calego_jpk "$out2/jpk-$m.xml" $n | tr '\n' ';')" \
                "$(wiersze_calego_jpk "$out/jpk-$m.xml" $n | tr '\n' ';')"
        done
        for n in SprzedazCtrl ZakupCtrl Deklaracja; do
            zgodne "second company: $JPK of $m $n" "$(liscie "$out2/jpk-$m.xml" $n | tr '\n' ' ')" "$(liscie "$out/jpk-$m.xml" $n | tr '\n' ' ')"
        done
    done
    okres "$MIESIACE"
    # The contractors of the period's documents (the files hold the period alone).
    local karty="SELECT KNT_Akronim || ' ' || coalesce(KNT_NipPrefiks, '') || ' ' || coalesce(KNT_NipE, '') FROM HYK.KntKarty
                 WHERE KNT_GIDNumer IN (SELECT TRN_KntNumer FROM HYK.TraNag WHERE TRN_VatRok = $ROK AND TRN_VatMiesiac IN ($MIES))
                 ORDER BY KNT_Akronim"
    zgodne "register files: the cards they make" "$(rows "$nowa" "$karty" | tr '\n' ';')" "$(rows "$b" "$karty" | tr '\n' ';')"
    for m in $MIESIACE; do
        okres $m
        zgodne "register file of $m: the EU positions it gives" "$(ue_rejestru "$nowa" | sort -k3 | tr '\n' ';')" "$(ue_rejestru "$b" | sort -k3 | tr '\n' ';')"
    done
}

{
    miesiac pierwszy "$data"
    sprawdz pierwszy
    # One line of the register changed (the 23 % line of the first sale, of the period's first
    # month: 1100.00 net, 253.00 VAT): every file follows it.
    sed '1s/,1,23.00,1000.00,230.00,/,1,23.00,1100.00,253.00,/; 1s/,1980.00,/,2103.00,/' "$data" >"$dir/zmieniony.dane"
    cmp -s "$data" "$dir/zmieniony.dane" && fail "the changed line is not in the data"
    miesiac drugi "$dir/zmieniony.dane"
    sprawdz drugi
    p=$dir/pierwszy-pliki d=$dir/drugi-pliki
    zgodne "the change: $V7 P_19" "$(($(kw "$d/vat7.xml" P_19) - $(kw "$p/vat7.xml" P_19)))" 100
    zgodne "the change: $V7 P_20" "$(($(kw "$d/vat7.xml" P_20) - $(kw "$p/vat7.xml" P_20)))" 23
    zgodne "the change: $JPK of $OSTATNI P_19" "$(($(kw "$d/jpk-$OSTATNI.xml" P_19) - $(kw "$p/jpk-$OSTATNI.xml" P_19)))" 100
    zgodne "the change: $JPK of $PIERWSZY K_19 of the first sale" "$(grep -c '<K_19>1100' "$d/jpk-$PIERWSZY.xml")" 1
    zgodne "the change: register file" "$(grep -c ',1100.00,253.00,' "$d/vat_r-$PIERWSZY.txt")" 1
    echo "niezgodności: $bledy"
    [ "$bledy" = 0 ] && echo "wszystko zgodne z rejestrem"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
