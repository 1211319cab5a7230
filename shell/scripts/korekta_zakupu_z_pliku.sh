#!/bin/bash
# A purchase correction imported from a register file names the corrected invoice by the number
# the register file gives it (its field 7 = field 6 of the invoice's record, the supplier's number):
# the demo's purchase FV/1187/06/2026 written by the register window's export, a correction of it
# made from its record (-1000 / -230, dated 20.11.2026) and imported into the November register:
# the correction is linked to the invoice.
#
#   korekta_zakupu_z_pliku.sh HYK DB "EXPECT;..." ["UNEXPECTED;..."]
set -u
hyk=$1 db=$2 expect=$3 unexpected=${4:-}
. "$(dirname "$0")/sesja_demo.sh"
. "$(dirname "$0")/sprawdz_wyjscie.sh"
. "$(dirname "$0")/uruchom_hyk.sh"
{
    baza_demo
    printf 'type ?VATRok 2026\ntype ?VATMiesiac 6\nselect ?Rejestr ZAKUP\nclick ?EksportButton ctrl\nclose\n' >"$dir/eksport.txt"
    (cd "$dir" && timeout 60 "$hyk" --db "$db" --script eksport.txt LISTAREJESTRVAT 0 0 0 </dev/null >eksport.out 2>&1)
    plik=$(grep -o 'Zapisano plik rejestru VAT: [^ ]*' "$dir/eksport.out" | sed 's/.*: //')
    [ -f "$dir/$plik" ] || { cat "$dir/eksport.out"; fail "no register file"; }
    faktura=$(q "$db" "SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_DokumentObcy = 'FV/1187/06/2026'")
    LC_ALL=C grep "^$faktura,ZAKUP," "$dir/$plik" | LC_ALL=C awk -F, -v OFS=, '{ $1 = 900; $3 = $4 = $39 = "26/11/20";
        $7 = $6; $6 = "KOR/1187/11/2026"; $9 = 1; $40 = "-1230.00"; $41 = "0.00"; $63 = "-1000.00"; $64 = "-230.00"; print }' >"$dir/korekta.txt"
    echo "pole 7: $(cut -d, -f7 "$dir/korekta.txt")"
    printf 'type ?VATRok 2026\ntype ?VATMiesiac 11\nselect ?Rejestr ZAKUP\npress ?ImportButton\nanswer %s\nclose\n' "$dir/korekta.txt" >"$dir/import.txt"
    run import --db "$db" --script "$dir/import.txt" LISTAREJESTRVAT 0 0 0
    grep -o 'Zaimportowano: [^ ]*' "$dir/import.out"
    q "$db" "SELECT 'korekta ' || K.TRN_DokumentObcy || ' koryguje ' || ifnull(F.TRN_DokumentObcy, '(nic)') FROM HYK.TraNag K LEFT JOIN HYK.TraNag F ON F.TRN_GIDTyp = K.TRN_ZwrTyp AND F.TRN_GIDNumer = K.TRN_ZwrNumer WHERE K.TRN_DokumentObcy = 'KOR/1187/11/2026'"
} >"$dir/all" 2>&1
cat "$dir/all"
sprawdz_wyjscie "$dir/all" "$expect" "$unexpected"
