# Each form version in the years its file takes, where the user types the period:
# - a new VAT-7 (20) given a period of 2019 or 2017 reopens, with 8325, as a new VAT-7 (19) or
#   VAT-7 (17) of that period (the versions those years are filed with); closed, nothing stays;
# - a correction of January 2020, filed with a VAT-7 (19) (the sample's VAT-7 (18) copied as one),
#   typed on a VAT-7 (20) is refused at its acceptance, naming the version to correct it on;
# - a JPK_V7M of June 2020, before the first period the JPK_V7 is filed for, is refused by name;
# - a later year too: a new VAT-7 (17) typed for 06/2019 reopens as a new VAT-7 (19), computed and
#   saved as one; a new VAT-7K (9) typed for Q2 2016 opens as VAT-7K (11), a VAT-7D (6) typed for
#   Q1 2016 as VAT-7D (8), a VAT-7K (12) typed for Q1 2019 as VAT-7K (13) (closed, nothing stays).
# "NAME|EXPORT and its arguments|BEFORE|COMMANDS (~)|EXPECTED (~)|READ-BACK".
set(hyk_wersja_kopia_19 "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77100, PON_TypPodatku, 2020, 1, 20, 1, 1, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = 9049")
set(hyk_wersja_nowej "select ?CurrentTab 1~select ?sTypDeklaracji VAT-7~menu VAT720")
foreach(przypadek IN ITEMS
    "nowa_2019|VAT7LISTA||${hyk_wersja_nowej}~type ?PON:Miesiac 6~type ?PON:Rok 2019~show~close|> type ?PON:Rok 2019~! [8325] Deklaracja za okres 6 zostanie otwarta w innej wersji formularza.~== Deklaracja VAT-7 (19) [VAT_7_19] ==~?PON:Rok spin = 2019  \"Rok:\"~?PON:Miesiac spin = 06  \"Miesiąc:\"|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2019"
    "nowa_2017|VAT7LISTA||${hyk_wersja_nowej}~type ?PON:Miesiac 6~type ?PON:Rok 2017~show~close|> type ?PON:Rok 2017~! [8325] Deklaracja za okres 6 zostanie otwarta w innej wersji formularza.~== Deklaracja VAT-7 (17) ~?PON:Rok spin = 2017  \"Rok:\"~?PON:Miesiac spin = 06  \"Miesiąc:\"|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2017 AND PON_Miesiac = 6"
    "korekta|VAT7LISTA|${hyk_wersja_kopia_19}|${hyk_wersja_nowej}~type ?PON:Miesiac 1~type ?PON:Rok 2020~press ?PrzeliczButton~select ?CurrentTab 2~press ?Option5:Radio4~select ?CurrentTab 1~select ?sStatus Zaakceptowana~close|> select ?sStatus Zaakceptowana~! [2861] Korektę deklaracji za okres 2020.01 składa się na formularzu VAT-7 (19), na którym złożono korygowaną deklarację (numer 1)~ ta deklaracja jest formularzem VAT-7 (20).|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2020"
    "po_2019|VAT7LISTA||select ?CurrentTab 1~select ?sTypDeklaracji VAT-7~menu VAT717~type ?PON:Miesiac 6~type ?PON:Rok 2019~press ?PrzeliczButton~press ?Cli_Zapisz~close|> type ?PON:Rok 2019~! [8325] Deklaracja za okres 6 zostanie otwarta w innej wersji formularza.~== Deklaracja VAT-7 (19) [VAT_7_19] ==~?PON:Rok spin = 2019  \"Rok:\"~?PON:Miesiac spin = 06  \"Miesiąc:\"~> press ?Cli_Zapisz|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2019 AND PON_Miesiac = 6 AND PON_Wersja = 20"
    "po_7k|VAT7LISTA||select ?CurrentTab 1~select ?sTypDeklaracji VAT-7K~menu VAT7K9~type ?PON:Miesiac 2~type ?PON:Rok 2016~show~close|> type ?PON:Rok 2016~! [8325] ~== Deklaracja VAT-7K (11) [VAT_7K_11] ==~?PON:Rok spin = 2016  \"Rok:\"~?PON:Miesiac spin = 2  \"Kwartał:\"|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2016 AND PON_Miesiac = 2"
    "po_7k_13|VAT7LISTA||select ?CurrentTab 1~select ?sTypDeklaracji VAT-7K~menu VAT7K12~type ?PON:Miesiac 1~type ?PON:Rok 2019~show~close|> type ?PON:Rok 2019~! [8325] ~== Deklaracja VAT-7K (13) [VAT_7K_13] ==~?PON:Rok spin = 2019  \"Rok:\"~?PON:Miesiac spin = 1  \"Kwartał:\"|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2019 AND PON_Miesiac = 1"
    "po_7d|VAT7LISTA||select ?CurrentTab 1~select ?sTypDeklaracji VAT-7D~menu VAT7D6~type ?PON:Miesiac 1~type ?PON:Rok 2016~show~close|> type ?PON:Rok 2016~! [8325] ~== Deklaracja VAT-7D (8) [VAT_7D_8] ==~?PON:Rok spin = 2016  \"Rok:\"~?PON:Miesiac spin = 1  \"Kwartał:\"|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Rok = 2016 AND PON_Miesiac = 1"
    "jpk_2020|PONLISTAJPK 0||set ?lFiltrRok on~set ?lFiltrMiesiac on~type ?lRok 2020~type ?lMiesiac 6~press ?PopupCheck~menu JPK_V7M wersja 1|> menu JPK_V7M wersja 1~! [2861] Operacja anulowana. Plik JPK_V7M składa się za okresy od 10/2020: za okres 06/2020 składa się plik JPK_VAT i deklarację VAT-7. Pliku JPK_VAT program nie tworzy (nie dostarcza jego definicji), a deklarację VAT-7 tworzy lista deklaracji VAT.|SELECT printf('z roku %d', COUNT(*)) FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2020")
  hyk_case("${przypadek}" nazwa wywolanie przed polecenia oczekiwane zapytanie)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie procedura)
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_wersja_okresu_${nazwa}.txt)
  hyk_write_script(${skrypt} "${polecenia}\n")
  set(przed_sql)
  if(przed)
    set(przed_sql BEFORE sql "${przed}")
  endif()
  set(liczba 0)
  if(nazwa MATCHES "^(korekta|po_2019)$")
    set(liczba 1)
  endif()
  hyk_script_test(hyk_script_wersja_okresu_${nazwa}
    EXPORT ${procedura}
    ARGS ${wywolanie}
    SCRIPT ${skrypt}
    ${przed_sql}
    AFTER sql "${zapytanie}"
    EXPECT ${oczekiwane} "z roku ${liczba}"
    UNEXPECTED "the script stops" "[E]")
endforeach()
