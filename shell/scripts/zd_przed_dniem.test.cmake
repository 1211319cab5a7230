# The relief's correction documents are dated the VAT-ZD tab's correction date, which may not come
# before the day a position's debt became bad: 1/FS/2026, due 02.10.2026, is bad from 31.12.2026, so
# "Generuj korektę VAT" dated 30.11.2026 makes no document (2/FS/2026, bad from 18.10.2026, none
# either) and names the position with both days; dated 31.12.2026 it makes both.
# Each case: name|the date typed|what is read back.
foreach(przypadek IN ITEMS "listopad|30.11.2026|dokumenty korekt 0" "grudzien|31.12.2026|dokumenty korekt 2")
  hyk_case("${przypadek}" nazwa dzien odczyt)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zd_przed_dniem_${nazwa}.txt)
  set(DZIEN ${dzien})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zd_przed_dniem.txt ${skrypt} @ONLY)
  set(oczekiwane "> press ?btnWZDGenerujKorVat")
  set(nieoczekiwane "hyk:")
  if(nazwa STREQUAL "listopad")
    list(APPEND oczekiwane "[2861] Nie wygenerowano dokumentów korekty VAT-ZD: data korekty 30.11.2026 jest wcześniejsza niż dzień, od którego dług jest nieściągalny (90 dni po terminie płatności, przed 2019 r. 150 dni), pozycji: 1/FS/2026/1 (termin płatności 02.10.2026, dług nieściągalny od 31.12.2026). Wpisz późniejszą datę korekty.")
    list(APPEND nieoczekiwane "2/FS/2026/1 (termin")
  else()
    list(APPEND nieoczekiwane "[2861]")
  endif()
  hyk_script_test(hyk_script_zd_przed_dniem_${nazwa}
    EXPORT VAT_7K_14
    SCRIPT ${skrypt}
    NEWDB "init kwartalnie"
    BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/zd_przed_dniem_import.txt LISTAREJESTRVAT 0 0 0
        && --script ${CMAKE_CURRENT_LIST_DIR}/zd_przed_dniem_7k.txt VAT7LISTA
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 4"
    ARGS --podnag @ID@ --request 2 2026 4
    AFTER sql "SELECT 'dokumenty korekt ' || count(*) FROM HYK.TraNag WHERE TRN_TrNTyp = 35"
    EXPECT ${oczekiwane} "${odczyt}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
