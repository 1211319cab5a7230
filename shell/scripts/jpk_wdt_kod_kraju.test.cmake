# An intra-EU supply to a buyer whose VAT number has no country code (import_wdt_bez_prefiksu.dane,
# 23/FS/WDT to KUNDEOHNE, NIP 811907980) in October's JPK_V7M of a new company: "Walidacja" reports
# the missing KodKrajuNadaniaTIN of the supply as an error, as the VAT-UE refuses the same position;
# the supply of import_wnt.dane to a buyer with DE is not reported.
set(hyk_jpk_bez_kodu "nie ma uzupełnionego pola KodKrajuNadaniaTIN")
foreach(przypadek IN ITEMS "bez_kodu|import_wdt_bez_prefiksu.dane" "z_kodem|import_wnt.dane")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa plik)
  set(oczekiwane "== walidacja ==" "Sprawdzenie kodu kraju nabywcy wewnątrzwspólnotowej dostawy towarów")
  set(nieoczekiwane "Nie wykonano sprawdzenia")
  if(nazwa STREQUAL "bez_kodu")
    list(APPEND oczekiwane "[E] Dokument sprzedaży ujęty pod numerem 1 z 2026-10-07 ${hyk_jpk_bez_kodu}")
  else()
    list(APPEND nieoczekiwane "${hyk_jpk_bez_kodu}")
  endif()
  hyk_script_test(hyk_jpk_wdt_kod_kraju_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "import|${CMAKE_SOURCE_DIR}/shell/scripts/${plik}"
         "jpk|2026|10|JPK_V7M wersja 1"
         "walidacja|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
    EXPECT ${oczekiwane}
    UNEXPECTED ${nieoczekiwane})
endforeach()
