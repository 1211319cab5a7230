# The time stamp of the annex rows a save writes. The declaration stamped 2000, its annexes 1000 (a
# VAT-ZD annex added where the sample has none), the declaration computed again and saved: every annex row
# carries the declaration's stamp, an existing one as much as a new one. With an ORD-ZU of stamp
# 3000 that the save deletes (box 7 does not ask for it) before it writes the VAT-ZD annex, the
# forms that give an annex the stamp the header buffer held when its writer started give the VAT-ZD
# the deleted ORD-ZU's; those whose annexes take the main row's stamp give it the declaration's.
# "NAME|PON_GIDNUMER|PON_WERSJA MADE (empty: as stored)|VAT-ZD AFTER THE DELETED ORD-ZU".
foreach(przypadek IN ITEMS "7_20|9003||usunietego" "7_19|9003|20|usunietego" "7k14|9011||usunietego"
                           "7k12|9060||usunietego" "7k13|9062||deklaracji" "7_18|9049||deklaracji"
                           "7k11|9058||deklaracji" "7k10|9066||deklaracji" "7_17|9043||deklaracji")
  hyk_case("${przypadek}" nazwa id wersja po_usunieciu)
  set(hyk_stempel_wynik "SELECT 'stempel ' || Z.PON_GIDTyp || ' ' || CASE Z.PON_TStamp WHEN 1000 THEN 'dawny' WHEN 3000 THEN 'usunietego' WHEN G.PON_TStamp THEN 'deklaracji' ELSE 'inny' END FROM HYK.PodNag Z JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE Z.PON_Glowna = ${id} ORDER BY Z.PON_GIDTyp")
  set(hyk_stempel_przed)
  if(wersja)
    set(hyk_stempel_przed sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE PON_GIDNumer = ${id}" &&)
  endif()
  set(hyk_stempel_stary "UPDATE HYK.PodNag SET PON_TStamp = CASE WHEN PON_GIDNumer = ${id} THEN 2000 ELSE 1000 END WHERE PON_GIDNumer = ${id} OR PON_Glowna = ${id}")
  set(hyk_stempel_zd "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status, PON_Glowna, PON_TStamp) SELECT 7714, PON_GIDFirma, 99901, 23, PON_Rok, PON_Miesiac, 1, 1, 0, PON_GIDNumer, 1000 FROM HYK.PodNag WHERE PON_GIDNumer = ${id} AND NOT EXISTS (SELECT 1 FROM HYK.PodNag C WHERE C.PON_Glowna = ${id} AND C.PON_GIDTyp = 7714)")
  hyk_script_test(hyk_script_stempel_zalacznikow_${nazwa}
    EXPORT VAT_7
    SCRIPT stempel_zalacznikow.txt
    ARGS --podnag ${id} --request 2
    BEFORE ${hyk_stempel_przed} sql "${hyk_stempel_zd}" && sql "${hyk_stempel_stary}"
    AFTER sql "${hyk_stempel_wynik}"
    EXPECT "> press ?Cli_Zapisz"
           "stempel 7714 deklaracji"
    UNEXPECTED "[E]" "hyk:" "stempel 7714 dawny" "stempel 7714 inny" "stempel 2770 dawny")
  hyk_script_test(hyk_script_stempel_zalacznikow_po_usunieciu_${nazwa}
    EXPORT VAT_7
    SCRIPT stempel_zalacznikow.txt
    ARGS --podnag ${id} --request 2
    BEFORE ${hyk_stempel_przed} sql "${hyk_stempel_zd}" && sql "${hyk_stempel_stary}"
        && sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status, PON_Glowna, PON_TStamp) SELECT 2769, PON_GIDFirma, 99902, 19, PON_Rok, PON_Miesiac, 3, 1, 0, PON_GIDNumer, 3000 FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    AFTER sql "${hyk_stempel_wynik}"
    EXPECT "> press ?Cli_Zapisz"
           "stempel 7714 ${po_usunieciu}"
    UNEXPECTED "[E]" "hyk:" "stempel 7714 dawny" "stempel 7714 inny" "stempel 2770 dawny" "stempel 2769")
endforeach()
