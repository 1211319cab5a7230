#!/bin/bash
# A declaration in "Bufor" made and computed from the register, saved and closed; then the
# register of its month changed (a file imported through the register window, or another
# program's write); then the declaration opened again and accepted without a new computation.
# The output of every step and the SQL read afterwards must hold each of the EXPECT texts in that
# order, and none of the UNEXPECTED ones.
#
#   akceptacja_po_zmianie_rejestru.sh HYK DB LIST NEW_SCRIPT KIND CHANGE OPEN ACCEPT_SCRIPT SQL EXPECT [UNEXPECTED]
#
# LIST is the list the NEW_SCRIPT runs on; the declaration is the newest of tax kind KIND (@ID@ in
# OPEN and SQL), of 2026. CHANGE is "import:FILE" or "import:FILE@N" (its line N alone), imported into the
# register window of October 2026, or
# "sql:STATEMENT". OPEN is the window's procedure and arguments, split at spaces.
set -u
if [ $# -lt 10 ]; then
    echo "usage: $0 HYK DB LIST NEW_SCRIPT KIND CHANGE OPEN ACCEPT_SCRIPT SQL EXPECT [UNEXPECTED]" >&2
    exit 2
fi
hyk=$1 db=$2 lista=$3 nowa=$4 rodzaj=$5 zmiana=$6 okno=$7 akceptacja=$8 sql=$9 expect=${10} unexpected=${11:-}
. "$(dirname "$0")/sesja_demo.sh"
baza_demo
timeout 60 "$hyk" --db "$db" --script "$nowa" $lista </dev/null >"$dir/nowa.out" 2>&1 ||
    { cat "$dir/nowa.out"; fail "the new declaration"; }
id=$(timeout 60 "$hyk" --db "$db" sql "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_TypPodatku = $rodzaj AND PON_Status = 0 AND PON_Rok = 2026" </dev/null | tail -n 1)
case "$zmiana" in
    import:*)
        # FILE@N: line N of FILE alone, as it is (the register files are in code page 1250).
        plik=${zmiana#import:}
        if [ "${plik##*@}" != "$plik" ]; then
            sed -n "${plik##*@}p" "${plik%@*}" >"$dir/import.dane"
            plik=$dir/import.dane
        fi
        printf 'type ?VATRok 2026\ntype ?VATMiesiac 10\npress ?ImportButton\nanswer %s\nclose\n' "$plik" >"$dir/import"
        timeout 60 "$hyk" --db "$db" --script "$dir/import" LISTAREJESTRVAT 0 0 0 </dev/null >"$dir/zmiana.out" 2>&1 ;;
    sql:*)
        timeout 60 "$hyk" --db "$db" sql "${zmiana#sql:}" </dev/null >"$dir/zmiana.out" 2>&1 ;;
esac || { cat "$dir/zmiana.out"; fail "the change of the register"; }
read -r -a otwarcie <<<"${okno//@ID@/$id}"
timeout 60 "$hyk" --db "$db" --script "$akceptacja" "${otwarcie[@]}" </dev/null >"$dir/akceptacja.out" 2>&1
timeout 60 "$hyk" --db "$db" sql "${sql//@ID@/$id}" </dev/null >"$dir/sql.out" 2>&1
pokaz_wyjscie "new declaration|$dir/nowa.out" "register changed|$dir/zmiana.out" "acceptance|$dir/akceptacja.out"

. "$(dirname "$0")/sprawdz_wyjscie.sh"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
exit 0
