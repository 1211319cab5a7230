# The defaults that depend on the day, on each day the README's scripts run on (HYK_DNI_README)
# and on the scripts' own day, each window once, read as its list or form shows it and as the
# payment lines are stored. The values are the rules' for the day the test runs on, put in by
# domyslne_dnia.cmake (the names in @...@ are its): the VAT and JPK lists open on the period being
# filed, the month before today (the VAT list's quarterly kinds on that month's quarter), which a
# new VAT-7 (20), VAT-7K (14), VAT-UE (5), VAT-UEK (5), VAT-27 (2), VAT-ZD notification (with its
# correction date on the month's last day and its positions date today) and JPK file propose; a
# VAT-7D (8) proposes the last quarter it is filed for, the fourth of 2016 (the sample's accepted
# JPK_V7M of November 2026 moved to October, so that every day's JPK files are the period's
# first); a user-defined declaration (numbered 1 in an empty period, its attachment 2: one kind,
# one sequence), a PIT-4 and a PIT-8A propose today's month; the VAT payments are due
# on the 25th of the month after the period, the PIT-4's on the 20th and the PIT-8A's on the 7th
# of the month after.
# name|procedure and its arguments|commands (separated by "~")|texts expected in order (separated
# by "~")|the variable holding the read-back query
set(hyk_vat_platnosci "SELECT 'termin ' || P.PON_GIDTyp || ' ' || date(T.TRP_Termin - 36163 + 2415021) FROM HYK.TraPlat T JOIN HYK.PodNag P ON P.PON_GIDTyp = T.TRP_GIDTyp AND P.PON_GIDNumer = T.TRP_GIDNumer WHERE P.PON_GIDTyp IN (2768, 7696) AND T.TRP_Kwota = 230 ORDER BY P.PON_GIDTyp")
set(hyk_place_platnosci "SELECT 'termin ' || P.PON_TypPodatku || ' ' || date(T.TRP_Termin - 36163 + 2415021) FROM HYK.TraPlat T JOIN HYK.PodNag P ON P.PON_GIDTyp = T.TRP_GIDTyp AND P.PON_GIDNumer = T.TRP_GIDNumer WHERE P.PON_GIDTyp = 6272 AND T.TRP_Kwota > 90000 ORDER BY P.PON_TypPodatku")
set(hyk_vat7_kwota "select ?CurrentTab 2~type ?VAT7:Liczba_65 1000~type ?VAT7:Liczba_66 230~select ?CurrentTab 1~select ?sStatus Zaakceptowana")
set(hyk_domyslne_dnia
    "vat7|VAT7LISTA|select ?CurrentTab 1~select ?sTypDeklaracji VAT-7~show~menu VAT720~select ?CurrentTab 10~${hyk_vat7_kwota}~@PYTANIE_JPK@~press ?Cli_Zapisz|> show~?lMiesiac spin = @P_MC@~?lRok spin = @P_ROK@~== Deklaracja VAT-7 (20) [VAT_7_20] ==~?PON:Rok spin = @P_ROK@  \"Rok:\"~?PON:Miesiac spin = @P_MC@  \"Miesiąc:\"~> select ?CurrentTab 10~?dZDNaDzien_Kor spin = @P_KONIEC_MC@ (disabled)~?dZDNaDzien spin = @TODAY@~termin 2768 @TERMIN_VAT7@|hyk_vat_platnosci"
    "vat7k|VAT7LISTA|select ?CurrentTab 1~select ?sTypDeklaracji VAT-7K~show~menu VAT7K14~select ?CurrentTab 10~${hyk_vat7_kwota}~@PYTANIE_KW@~press ?Cli_Zapisz|> show~?lKwartal spin = @P_KW@~?lRok spin = @P_ROK@~== Deklaracja VAT-7K (14) [VAT_7K_14] ==~?PON:Rok spin = @P_ROK@  \"Rok:\"~?PON:Miesiac spin = @P_KW@  \"Kwartał:\"~> select ?CurrentTab 10~?dZDNaDzien_Kor spin = @P_KONIEC_KW@ (disabled)~?dZDNaDzien spin = @TODAY@~termin 7696 @TERMIN_VAT7K@|hyk_vat_platnosci"
    "okresy|VAT7LISTA|select ?CurrentTab 1~select ?sTypDeklaracji VAT-7D~menu VAT7D8~close~select ?CurrentTab 2~menu VATUE_5~close~menu VATUEKm_5~close~select ?sVAT27OpcjeGrupowania 2~menu VAT27_2~close|== Deklaracja VAT-7D (8) [VAT_7D_8] ==~?PON:Rok spin = 2016  \"Rok:\"~?PON:Miesiac spin = 4  \"Kwartał:\"~== Informacja VAT-UE (5) [VAT_UE_5] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC1@  \"miesiąc deklaracji\"~== Informacja VAT-UEK (5) [VAT_UEK_5] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC1@  \"miesiąc deklaracji\"~== Informacja VAT-27 (2) [VAT_27_2] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC1@  \"miesiąc deklaracji\"|"
    "vatzd|VAT7LISTA_NOWA_VAT7KOR|select ?CurrentTab 1~select ?sTypDeklaracji VAT-7~show~set ?VATZDCheck on~press ?btnZDAdd~set ?bWierzyciel on~select ?CurrentTab 2~close|> show~?lMiesiac spin = @P_MC@~?lRok spin = @P_ROK@~== Zawiadomienie VAT-ZD [VATZD_2] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC@  \"miesiąc deklaracji\"~?PON:DataNaDzien spin = @DZIS@ ~> select ?CurrentTab 2~?dZDNaDzien_Kor spin = @P_KONIEC_DNIA@ ~?dZDNaDzien spin = @DZIS@|"
    "ponlista|PONLISTA 0|show~menu wersja 1~press ?PopupZalacznikButton~close~close|> show~?lMiesiac spin = @MC1@\n~?lRok spin = @ROK@~== Deklaracja DEMO-VAT/1/@MC@/@ROK@ [PonEdycja] ==~?PON:Miesiac spin = @MC@  \"Miesiąc:\"~?PON:Rok spin = @ROK@  \"Rok:\"~== Deklaracja DEMO-ZAL/2/@MC@/@ROK@ [PonEdycja] ==|"
    "jpk|PONLISTAJPK 0|show~menu JPK_V7M wersja 1~close~select ?sSymbol JPK_V7M(K)~menu JPK_V7K wersja 1~close|> show~?lMiesiac spin = @P_MC1@\n~?lRok spin = @P_ROK@~== JPK_V7M/1/@P_MC@/@P_ROK@ [PonEdycja] ==~?PON:Miesiac spin = @P_MC@  \"Miesiąc:\"~?PON:Rok spin = @P_ROK@  \"Rok:\"~> select ?sSymbol JPK_V7M(K)~?lMiesiac spin = @P_MC1@\n~== JPK_V7K/1/@P_MC@/@P_ROK@ [PonEdycja] ==~?PON:Miesiac spin = @P_MC@  \"Miesiąc:\"|"
    "place|DEKLLISTA|show~press ?Insert~type ?PIT4:KWOTA_POBRANYPODATEK 99999~press ?Cli_Zapisz~select ?CurrentTab 2~press ?Insert~type ?PIT8A:KWOTA_PODATEKRAZEM 99999~press ?Cli_Zapisz~close|> show~?lMiesiac spin = @MC@ (disabled)~?lRok spin = @ROK@ (disabled)~== Deklaracja PIT-4 za m-c @MC@/@ROK@ ~== Deklaracja PIT-8A za m-c @MC@/@ROK@ ~termin 3 @TERMIN_PIT4@~termin 6 @TERMIN_PIT8A@|hyk_place_platnosci")
foreach(przypadek IN LISTS hyk_domyslne_dnia)
  hyk_case("${przypadek}" nazwa wywolanie polecenia oczekiwane zapytanie)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie procedura)
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_domyslne_dnia_${nazwa}.txt)
  hyk_write_script(${skrypt} "${polecenia}\n")
  set(po)
  if(zapytanie)
    set(po AFTER sql "${${zapytanie}}")
  endif()
  hyk_script_test(hyk_script_domyslne_dnia_${nazwa}
    EXPORT ${procedura}
    ARGS ${wywolanie}
    SCRIPT ${skrypt}
    RUNNER domyslne_dnia.cmake
    DAYS
    BEFORE sql "UPDATE HYK.PodNag SET PON_Miesiac = 10 WHERE PON_GIDNumer = 9030"
    ${po}
    EXPECT ${oczekiwane}
    UNEXPECTED "the script stops" "[E]")
endforeach()

# A new summary is saved for the period it proposes, the one being filed: on 3 January 2027
# December 2026 (its fourth quarter for a quarterly one), not the January just begun, and on each
# day of HYK_DNI_README the month before it. A VAT-UE (5) computed and accepted, its VAT-UEK (5)
# correction and a VAT-27 (2), each shown by the list in that month (the sample's monthly VAT-UE (5)
# of October moved to September first); a quarterly VAT-UE (3), an older version, proposes the last
# quarter of its own years on every day, the fourth of 2016 (quarters are filed no more since 2017),
# and the list follows it there.
# The stored headers are read back, after the sample's.
# name|commands (separated by "~")|texts expected in order (separated by "~")
set(hyk_podsumowania_okres
    "miesieczne|select ?CurrentTab 2~menu VATUE_5~press ?PrzeliczButton~select ?sStatus Zaakceptowana~press ?Cli_Zapisz~menu VATUEKm_5~press ?PrzeliczButton~press ?Cli_Zapisz~select ?sVAT27OpcjeGrupowania 2~menu VAT27_2~press ?Cli_Zapisz|== Informacja VAT-UE (5) [VAT_UE_5] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC1@  \"miesiąc deklaracji\"~VAT-UE | @P_ROK@.@P_MC@ | @TODAY@ | Zaakceptowana | 5~== Informacja VAT-UEK (5) [VAT_UEK_5] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC1@  \"miesiąc deklaracji\"~VAT-UEK | @P_ROK@.@P_MC@ | @TODAY@ | Bufor | 5~== Informacja VAT-27 (2) [VAT_27_2] ==~?PON:Rok spin = @P_ROK@  \"rok deklaracji\"~?PON:Miesiac spin = @P_MC1@  \"miesiąc deklaracji\"~VAT-27 | @P_ROK@.@P_MC@ | @TODAY@ | Bufor | 2~zapisana 7686 rodzaj 17: @P_ROK@/@P_MC1@/@P_MC1@ status 1~zapisana 7689 rodzaj 18: @P_ROK@/@P_MC1@/@P_MC1@ status 0~zapisana 7697 rodzaj 26: @P_ROK@/@P_MC1@/@P_MC1@ status 0"
    "kwartalne|select ?CurrentTab 2~select ?sTypDeklaracjiUE Kwartalna~menu VATUE_3~press ?Cli_Zapisz|== Informacja VAT-UE (3) [VAT_UE_3b] ==~?PON:Rok spin = 2016  \"rok deklaracji\"~?PON:Miesiac spin = 4  \"miesiąc deklaracji\"~> press ?Cli_Zapisz~?lKwartal spin = 4~?lRok spin = 2016~zapisana 7686 rodzaj 11: 2016/4/4 status 0")
foreach(przypadek IN LISTS hyk_podsumowania_okres)
  hyk_case("${przypadek}" nazwa polecenia oczekiwane)
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_domyslne_dnia_podsumowania_${nazwa}.txt)
  hyk_write_script(${skrypt} "${polecenia}\n")
  hyk_script_test(hyk_script_domyslne_dnia_podsumowania_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    RUNNER domyslne_dnia.cmake
    DAY 2027-01-03
    DAYS
    BEFORE sql "UPDATE HYK.PodNag SET PON_Miesiac = 9, PON_Kwartal = 9 WHERE PON_GIDNumer = 9022"
    AFTER sql "SELECT 'zapisana ' || PON_GIDTyp || ' rodzaj ' || PON_TypPodatku || ': ' || PON_Rok || '/' || PON_Miesiac || '/' || PON_Kwartal || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689, 7697) ORDER BY PON_GIDNumer"
    EXPECT ${oczekiwane}
    UNEXPECTED "the script stops" "[E]")
endforeach()

# The version of a new VAT-UEK (3) correction follows the summary of the period it is proposed for,
# the last the edition-3 forms serve (June 2017, the fourth quarter of 2016), not today's: on 3
# January 2027 a VAT-UE of the form of edition 3 with values (the sample's of 2015, moved) in June
# 2017 makes the monthly one the older form (VAT_UEK_3), in December 2016 the quarterly one; moved
# to December 2026, the period being filed today, it counts for neither (VAT_UEK_3b).
# name|the month and year the sample's VAT-UE (3) is moved to|the monthly form opened|the quarterly
foreach(przypadek IN ITEMS "czerwiec|6 2017|VAT_UEK_3|VAT_UEK_3b" "grudzien|12 2016|VAT_UEK_3b|VAT_UEK_3"
                           "biezacy|12 2026|VAT_UEK_3b|VAT_UEK_3b")
  hyk_case("${przypadek}" nazwa okres forma forma_kwartalna)
  string(REPLACE " " ";" okres "${okres}")
  list(GET okres 0 miesiac)
  list(GET okres 1 rok)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_wersja_nowej_vatuek_${nazwa}.txt)
  hyk_write_script(${skrypt} "select ?CurrentTab 2\nmenu VATUEKm_3b\nclose\nselect ?sTypDeklaracjiUE Kwartalna\nset ?VATUEKCheck on\nmenu VATUEK_3b\nclose\n")
  hyk_script_test(hyk_script_wersja_nowej_vatuek_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    DAY 2027-01-03
    BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = ${rok}, PON_Miesiac = ${miesiac}, PON_Kwartal = ${miesiac} WHERE PON_GIDNumer = 9110"
    EXPECT "> menu VATUEKm_3b" "== Informacja VAT-UEK (3) [${forma}] ==" "?PON:Rok spin = 2017" "?PON:Miesiac spin = 6"
           "> menu VATUEK_3b" "== Informacja VAT-UEK (3) [${forma_kwartalna}] ==" "?PON:Rok spin = 2016" "?PON:Miesiac spin = 4"
    UNEXPECTED "the script stops" "[E]")
endforeach()

# The VAT-ZD tab of a new VAT-7 (20) takes its positions as of today (its positions date): a sales
# invoice of the sample due on 26 November 2026, unpaid, reaches its 90th day on 24 February 2027,
# across the year end. On 1 March 2027 the proposed February takes it; a February typed on
# 24 February takes it, on 23 February (its 89th day) not yet.
# name|day|commands after the form opens (separated by "~")|rows of the creditor's list
set(hyk_dzien_90
    "marzec|2027-03-01||1"
    "dzien_90|2027-02-24|type ?PON:Miesiac 2~type ?PON:Rok 2027|1"
    "dzien_89|2027-02-23|type ?PON:Miesiac 2~type ?PON:Rok 2027|0")
foreach(przypadek IN LISTS hyk_dzien_90)
  hyk_case("${przypadek}" nazwa dzien polecenia wiersze)
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vatzd_dzien_90_${nazwa}.txt)
  hyk_write_script(${skrypt} "select ?CurrentTab 1\nselect ?sTypDeklaracji VAT-7\nmenu VAT720\n${polecenia}\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\nshow\n")
  string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3.\\2.\\1" dzien_kropki "${dzien}")
  set(oczekiwane "> show" "?bqWierzyciel list ${wiersze} rows")
  set(nieoczekiwane "the script stops" "[E]")
  if(wiersze)
    list(APPEND oczekiwane "FS-19/11/2026 | 12.11.2026 | 26.11.2026 | 16480.00 | 3790.40")
  else()
    list(APPEND nieoczekiwane "FS-19/11/2026")
  endif()
  hyk_script_test(hyk_script_vatzd_dzien_90_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    DAY ${dzien}
    EXPECT ${oczekiwane} "?dZDNaDzien spin = ${dzien_kropki}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
