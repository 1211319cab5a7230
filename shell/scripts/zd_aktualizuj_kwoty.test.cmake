# The amount update of a VAT-ZD position's rate group called on the demo's notification 9019 (one
# position, Lp 1, with rate rows 23% and 8%) and on the declaration's own annex 9012 (no position):
# a position the attachment does not hold is refused (2862) and no rate row is written; an update
# of the held position's rate group is stored, and the notification and its declaration 9009 count
# the change (their counts start at 0). Cases: "NAME|ATTACHMENT|POSITION|RATE|NEW NET|EXPECTED...".
set(hyk_zd_kwoty_stawki "sql" "SELECT 'stawki ' || group_concat(PEV_PONNumer || '/' || PEV_PEDLp || '/' || printf('%g', PEV_StawkaPod) || '=' || printf('%.2f', PEV_Netto), ' ') || ', liczniki ' || (SELECT group_concat(PON_GIDNumer || ':' || PON_LicznikZmian, ' ') FROM HYK.PodNag WHERE PON_GIDNumer IN (9009, 9019)) FROM (SELECT * FROM HYK.PodElemDokVat ORDER BY PEV_PONNumer, PEV_PEDLp, PEV_Lp)")
foreach(przypadek IN ITEMS
    "brak_pozycji|9019|7|23|4100|! [2862] Błąd podczas aktualizacji kwot załącznika VAT-ZD: załącznik 9019 nie ma pozycji 7|result: 1|stawki 9019/1/23=4000.00 9019/1/8=1000.00, liczniki 9009:0 9019:0"
    "pozycja_ujemna|9019|-1|23|4100|! [2862] Błąd podczas aktualizacji kwot załącznika VAT-ZD: załącznik 9019 nie ma pozycji -1|result: 1|stawki 9019/1/23=4000.00 9019/1/8=1000.00, liczniki 9009:0 9019:0"
    "zalacznik_bez_pozycji|9012|-3|23|4100|! [2862] Błąd podczas aktualizacji kwot załącznika VAT-ZD: załącznik 9012 nie ma pozycji -3|result: 1|stawki 9019/1/23=4000.00 9019/1/8=1000.00, liczniki 9009:0 9019:0"
    "zmiana|9019|1|23|4100|result: 0|stawki 9019/1/23=4100.00 9019/1/8=1000.00, liczniki 9009:1 9019:1"
    "nowa_stawka|9019|1|5|300|result: 0|stawki 9019/1/23=4000.00 9019/1/8=1000.00 9019/1/5=300.00, liczniki 9009:1 9019:1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa zalacznik pozycja stawka netto)
  hyk_script_test(hyk_zd_aktualizuj_kwoty_${nazwa}
    EXPORT VAT7_ZD_AKTUALIZUJKWOTY
    BEFORE sql "UPDATE HYK.PodNag SET PON_LicznikZmian = 0 WHERE PON_GIDNumer IN (9009, 9019)"
    ARGS ${zalacznik} ${pozycja} ${stawka} 1 0 ${netto} 0
    AFTER ${hyk_zd_kwoty_stawki}
    EXPECT ${przypadek}
    UNEXPECTED "[1012]")
endforeach()
