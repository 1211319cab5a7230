# The summary tab takes its own domestic sub-kind (for a sales register "Podatnikiem jest nabywca",
# else the kind's default) before it chooses its period and resets the filters of domestic reverse
# charge: so domestic transactions of a sales register chosen on the number tab give the month and
# the neutral filters there, while a purchase register's reverse charge chosen on the number tab
# gives the quarter and keeps the user's filters. The window opened for no declaration, on
# September's posted documents. Cases: "NAME|REGISTER COMMAND|SUB-KIND COMMAND|PERIOD RADIO|
# VAT-7 FILTER|POSTED FILTER".
foreach(przypadek IN ITEMS
    "sprzedaz_kraj|select ?Rejestr 3|show|Miesiac = 0 \"Miesiąc\"|Tak|Nieistotne"
    "zakup_nabywca|show|select ?KrajoweZagraniczne:Krajowe:Drop Podatnikiem jest nabywca|Kwartal = 1 \"Kwartał\"|Nieistotne|Tak")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 rejestr)
  list(GET przypadek 2 podrodzaj)
  list(GET przypadek 3 okres)
  list(GET przypadek 4 vat7)
  list(GET przypadek 5 zaksiegowano)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_rejestrvat_inf_domyslne_krajowe_${nazwa}.txt)
  file(WRITE ${skrypt} "type ?VATMiesiac 9\n${rejestr}\nselect ?KrajoweZagraniczne 2\n${podrodzaj}\n"
                       "select ?Zaksiegowano Tak\nselect ?CurrentTab 5\nclose\n")
  hyk_script_test(hyk_script_rejestrvat_inf_domyslne_krajowe_${nazwa}
    EXPORT LISTAREJESTRVAT
    SCRIPT ${skrypt}
    ARGS 0 0 0
    EXPECT "> select ?Zaksiegowano Tak"
           "97 ?Zaksiegowano droplist = Tak "
           "> select ?CurrentTab 5"
           "    > ?MiesiacCzyKwartal:${okres}"
           "68 ?KrajoweZagraniczne option = 2 "
           "83 ?DeklVat7 droplist = ${vat7} "
           "97 ?Zaksiegowano droplist = ${zaksiegowano} "
    UNEXPECTED "[8090]")
endforeach()
