# Acceptance runs the file's gate also where the file's taxpayer is not the company card's own: the
# CIT-8 (23) 9023 with its CIT-8/O 9024 in the declaration editor (its taxpayer is the return's own
# items: the refusal names the item by its number and name, also for the purpose of its header, and
# says what is missing), a VAT-7D (5) without its filling date (box 76, as the form prints it), and the VAT-ZD notification in its own
# window (VATZD_2), which is filed inside the file of the return it is attached to: the VAT-7K (13)
# 9062 of a natural person without a birth date (its stored taxpayer items as the return's save
# keeps them) refuses the acceptance of its notification 9063. Refused, the save is rolled back:
# the status, the approver, the attachment's status and the documents stay as they were; with the
# field filled in, the same steps accept. A notification attached to no return has no file here:
# it is accepted as before. Rows "NAME|PROCEDURE AND ARGUMENTS|SET-UP|STEPS (split by ^)|SHOWN
# (split by ^)|READ-BACK|WHAT IS READ BACK"; SET-UP and READ-BACK name the variables below (hyk_NAME:
# statements split by ^).
set(hyk_cit8_bufor "UPDATE HYK.PodNag SET PON_Status = 0, PON_OpeZatNumer = 0 WHERE PON_GIDNumer IN (9023, 9024)^UPDATE HYK.PodElem SET POE_Opis = '' WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 9")
set(hyk_cit8_bez_celu "UPDATE HYK.PodNag SET PON_Status = 0, PON_OpeZatNumer = 0 WHERE PON_GIDNumer IN (9023, 9024)^UPDATE HYK.PodElem SET POE_KwotaL = 0 WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 7")
set(hyk_vat7d_bez_daty "UPDATE HYK.PodElem SET POE_Opis = '', POE_KwotaL = 0 WHERE POE_GIDNumer = 9097 AND POE_GIDLp = 102")
set(hyk_vat7d_stan "SELECT 'stan ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9097")
set(hyk_cit8_stan "SELECT 'stan ' || group_concat(PON_GIDNumer || '=' || PON_Status, ' ') || ' zatwierdzil ' || (SELECT PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = 9023) || ' regon [' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 9) || ']' FROM HYK.PodNag WHERE PON_GIDNumer IN (9023, 9024)")
# The company a natural person born on the given day (0: not given); the return's taxpayer items
# (kind 2, surname, first name, birth date) as its save stores them from the card.
macro(hyk_osoba_vat7k dzien)
  set(hyk_osoba "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = ${dzien}^UPDATE HYK.PodElem SET POE_KwotaL = 2, POE_Opis = '2' WHERE POE_GIDNumer = 9062 AND POE_GIDLp = 6^INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT 7696, 1, 9062, 157 + n, 15, 2019, 2, CASE n WHEN 0 THEN 'Kowalski' WHEN 1 THEN 'Jan' ELSE '' END, CASE n WHEN 2 THEN FRM_DataUrodzenia ELSE 0 END, 1 FROM HYK.Firma, (SELECT 0 AS n UNION ALL SELECT 1 UNION ALL SELECT 2)")
endmacro()
set(hyk_zd_stan "SELECT 'stan ' || group_concat(PON_GIDNumer || '=' || PON_Status, ' ') || ' dokumenty ' || (SELECT COUNT(*) FROM HYK.TraNag) FROM HYK.PodNag WHERE PON_GIDNumer IN (9062, 9063)")
set(hyk_bez_glownej "UPDATE HYK.PodNag SET PON_Glowna = 0 WHERE PON_GIDNumer = 9063")
# The notification's position (one with none is refused whatever its file): the sample's one
# position of 9019, copied with its rate line.
set(hyk_zd_pozycja "INSERT INTO HYK.PodElemDok SELECT 9063, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD FROM HYK.PodElemDok WHERE PED_PONNumer = 9019^INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, PEV_RodzajZakupu, PEV_OdliczeniaVat, PEV_ExpoNorm, PEV_Netto, PEV_Vat) SELECT 9063, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Struktura, PEV_RodzajZakupu, PEV_OdliczeniaVat, PEV_ExpoNorm, PEV_Netto, PEV_Vat FROM HYK.PodElemDokVat WHERE PEV_PONNumer = 9019")
set(hyk_zd_odmowa "! [2861] Zawiadomienie VAT-ZD nie zostanie zaakceptowane: urząd skarbowy nie przyjąłby pliku deklaracji numer 1 z 2019 roku, w którym jest składane")
hyk_osoba_vat7k(0)
set(hyk_bez_daty "${hyk_osoba}")
hyk_osoba_vat7k(65503)
set(hyk_z_data "${hyk_osoba}")
foreach(przypadek IN ITEMS
    "cit8_regon|PONEDYCJA --podnag 9023 --request 2|cit8_bufor|select ?sStatus Zaakceptowana^press ?Cli_Zapisz|! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: pole 9 \"REGON\" deklaracji: brak wartości (znacznik REGON pliku)|cit8_stan|stan 9023=0 9024=0 zatwierdzil 0 regon []"
    "cit8_regon_wpisany|PONEDYCJA --podnag 9023 --request 2|cit8_bufor|select ?CurrentTab 2^type ?p9 146893016^select ?CurrentTab 1^select ?sStatus Zaakceptowana^press ?Cli_Zapisz|> select ?sStatus Zaakceptowana|cit8_stan|stan 9023=1 9024=1 zatwierdzil 0 regon [146893016]"
    "cit8_cel|PONEDYCJA --podnag 9023 --request 2|cit8_bez_celu|select ?sStatus Zaakceptowana^press ?Cli_Zapisz|! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: pole 7 \"Cel złożenia\" deklaracji: brak wartości (znacznik CelZlozenia pliku)|cit8_stan|stan 9023=0 9024=0 zatwierdzil 0 regon [146893016]"
    "vat7d_5_data_wypelnienia|VAT_7 --podnag 9097 --request 2|vat7d_bez_daty|select ?sStatus Zaakceptowana|! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: pole 76. deklaracji: brak wartości (znacznik P_76 pliku)|vat7d_stan|stan 0"
    "vatzd_data_urodzenia|VATZD_2 --podnag 9063 --request 2 2019 2|bez_daty^zd_pozycja|select ?sStatus Zaakceptowana|${hyk_zd_odmowa}^dane firmy: data urodzenia (FRM_DataUrodzenia, numer dnia): brak wartości (znacznik DataUrodzenia pliku)|zd_stan|stan 9062=0 9063=0 dokumenty 337"
    "vatzd_z_data_urodzenia|VATZD_2 --podnag 9063 --request 2 2019 2|z_data^zd_pozycja|select ?sStatus Zaakceptowana|> select ?sStatus Zaakceptowana|zd_stan|stan 9062=0 9063=1 dokumenty 337"
    "vatzd_bez_deklaracji|VATZD_2 --podnag 9063 --request 2 2019 2|bez_daty^bez_glownej^zd_pozycja|select ?sStatus Zaakceptowana|> select ?sStatus Zaakceptowana|zd_stan|stan 9062=0 9063=1 dokumenty 337")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wywolanie przed kroki pokazane po odczyt)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie eksport)
  string(REPLACE "^" ";" przed "${przed}")
  set(zdania)
  foreach(zmienna IN LISTS przed)
    string(REPLACE "^" ";" z "${hyk_${zmienna}}")
    list(APPEND zdania ${z})
  endforeach()
  set(przed_sql)
  foreach(zdanie IN LISTS zdania)
    if(przed_sql)
      list(APPEND przed_sql "&&")
    endif()
    list(APPEND przed_sql sql "${zdanie}")
  endforeach()
  string(REPLACE "^" "\n" kroki "${kroki}")
  string(REPLACE "^" ";" pokazane "${pokazane}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/akceptacja_pliku_${nazwa}.txt "${kroki}\n")
  # The export's COM failure ("|0") never reaches the user's message.
  set(nieoczekiwane "[8090]" "|0")
  if(NOT pokazane MATCHES "2861")
    list(APPEND nieoczekiwane "[2861]")
  endif()
  hyk_script_test(hyk_script_akceptacja_pliku_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/akceptacja_pliku_${nazwa}.txt
    ARGS ${wywolanie}
    BEFORE ${przed_sql}
    AFTER sql "${hyk_${po}}"
    EXPECT ${pokazane} "${odczyt}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
