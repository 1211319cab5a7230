# Ctrl with the keypad's "+" is the hot key of the pre-posting totals switch: typed anywhere on the
# posting tab it switches the totals of the list's column headers off and on again. Every form of
# the family has it: VAT-7K (13), VAT-7 (20), VAT-7 (19) and VAT-7 (18).
foreach(przypadek IN LISTS HYK_VAT7_RODZINA)
  hyk_case("${przypadek}" nazwa id wersja tytul procedura)
  set(przed sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
  set(zmiana "PON_Status = 1")
  if(wersja)
    string(APPEND zmiana ", PON_Wersja = ${wersja}")
  endif()
  list(APPEND przed && sql "UPDATE HYK.PodNag SET ${zmiana} WHERE PON_GIDNumer = ${id}")
  hyk_script_test(hyk_script_sumowanie_klawisz_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT vat7_sumowanie_klawisz.txt
    BEFORE ${przed}
    EXPECT "== Deklaracja ${tytul} [${procedura}] =="
           "> select ?CurrentTab 6"
           "Konto debet | Konto credit |          100.00 |          100.00 |"
           "::TotalWorking check \"Włącz/Wyłącz sumowanie\" [x]"
           "> key ?List Ctrl+NumPlus"
           "Konto debet | Konto credit |  |  |"
           "::TotalWorking check \"Włącz/Wyłącz sumowanie\" [ ]"
           "> key ?List Ctrl+NumPlus"
           "Konto debet | Konto credit |          100.00 |          100.00 |"
           "::TotalWorking check \"Włącz/Wyłącz sumowanie\" [x]"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
