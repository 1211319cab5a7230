# A declaration in "Bufor" takes the company card as it is at "Przelicz": its NIP, name and VAT office
# changed on the card after the declaration was made (123-456-32-18, a new name, office 2, code
# 1471), the declaration computed again and saved (the VAT-7 accepted) stores the card's values and
# none of the old ones (525-249-86-34, "HYKOR...", 1438), and the accepted VAT-7's file carries them.
# They used to keep the card of their making. The VAT-7 (20) and the JPK_V7M made for December
# 2026 first; the sample's VAT-UE (5) of October and VAT-27 (2) correction of September in "Bufor".
# Each case: name|procedure and its arguments|the set-up script and its procedure ("-": none)|the
# declaration|the read-back after the stored items.
set(hyk_karta_nowa "UPDATE HYK.Firma SET FRM_Nip = '123-456-32-18', FRM_Nazwa = 'NOWA NAZWA SPÓŁKA Z O.O.', FRM_UrzNumerVAT = 2")
set(hyk_karta_pozycje "SELECT 'urzad ' || PON_USNumer || ', nip ' || (SELECT COUNT(*) FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND replace(E.POE_Opis, '-', '') = '1234563218') || ', nazwa ' || (SELECT COUNT(*) FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_Opis = 'NOWA NAZWA SPÓŁKA Z O.O.') || ', dawne ' || (SELECT COUNT(*) FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND (replace(E.POE_Opis, '-', '') = '5252498634' OR E.POE_Opis LIKE 'HYKOR%' OR E.POE_Opis = '1438')) FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@")
foreach(przypadek IN ITEMS
        "vat7_20|VAT_7 --podnag @ID@ --request 2|karta_przy_przeliczeniu_vat7_nowa.txt VAT7LISTA|PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 12"
        "ue5|VAT_UE_5 --podnag @ID@ --request 2 17|-|PON_GIDNumer = 9022"
        "vat27|VAT_27_2 --podnag @ID@ --request 2 26|-|PON_GIDNumer = 9018"
        "jpk|PONLISTAJPK 0|jpk_zamkniecie_po_przeliczeniu_nowy.txt PONLISTAJPK 0|PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12")
  hyk_case("${przypadek}" nazwa okno przygotowanie deklaracja)
  string(REPLACE " " ";" okno "${okno}")
  list(POP_FRONT okno procedura)
  set(przed)
  if(NOT przygotowanie STREQUAL "-")
    string(REPLACE " " ";" przygotowanie "${przygotowanie}")
    list(POP_FRONT przygotowanie skrypt_przed)
    set(przed --script ${CMAKE_CURRENT_LIST_DIR}/${skrypt_przed} ${przygotowanie} &&)
  endif()
  set(skrypt karta_przy_przeliczeniu.txt)
  set(po)
  set(plik)
  if(nazwa STREQUAL "vat7_20")
    set(skrypt karta_przy_przeliczeniu_vat7.txt)
    set(po && EKSPORTXMLVAT7 @ID@ 1)
    set(plik "<KodUrzedu>1471</KodUrzedu>" "<NIP>1234563218</NIP>" "<PelnaNazwa>NOWA NAZWA SPÓŁKA Z O.O.</PelnaNazwa>")
  elseif(nazwa STREQUAL "jpk")
    set(skrypt karta_przy_przeliczeniu_jpk.txt)
  endif()
  hyk_script_test(hyk_script_karta_przy_przeliczeniu_${nazwa}
    EXPORT ${procedura}
    ARGS ${okno}
    SCRIPT ${skrypt}
    BEFORE ${przed} sql "${hyk_karta_nowa}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${deklaracja}"
    AFTER sql "${hyk_karta_pozycje}" ${po}
    EXPECT "> press ?PrzeliczButton" "urzad 2, nip 1, nazwa 1, dawne 0" ${plik}
    UNEXPECTED "[E]" "hyk:" "<NIP>5252498634")
endforeach()
