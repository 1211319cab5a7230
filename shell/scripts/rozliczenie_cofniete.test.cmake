# A status change whose payment lines must go is refused while a line is settled (8322), and the
# message says where the settlement is undone: the user follows it in the same window, on the
# payments tab (the settlement's row under the payment, "Usuń"), and the same status change then
# goes through. The payment settled in the window with the bank entry BNK-41/2026 of the sample.
# On an accepted VAT-7 (20) taken back to "Bufor" and an accepted DEMO-VAT approved in the
# declaration editor. Rows "NAME|PROCEDURE AND ARGUMENTS|BEFORE (a --script run)|PAYMENTS TAB|STATUS|
# DECLARATION (ID_SQL)|STATUS STORED".
set(hyk_rozliczenie_tekst "! [8322] Płatność deklaracji została rozliczona. Operacja anulowana. Najpierw usuń rozliczenie: na zakładce \"Płatności\" formularza deklaracji zaznacz wiersz rozliczenia pod płatnością i naciśnij \"Usuń\".")
foreach(przypadek IN ITEMS
    "vat7_20|VAT_7 --podnag @ID@ --request 2|rozliczenie_cofniete_vat7.txt VAT_7 --podnag 9009 --request 2|5|Bufor|SELECT 9009|0"
    "demovat|PONEDYCJA --podnag @ID@ --request 2|demovat_rejestr.txt PONLISTA 0|15|Zatwierdzona|SELECT max(PON_GIDNumer) FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = 'DEMO-VAT'|2")
  hyk_case("${przypadek}" nazwa okno przed zakladka status id zapisany)
  string(REPLACE " " ";" okno "${okno}")
  list(POP_FRONT okno procedura)
  string(REPLACE " " ";" przed "${przed}")
  list(POP_FRONT przed skrypt_przed)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/rozliczenie_cofniete_${nazwa}.txt)
  hyk_write_script(${skrypt} "select ?CurrentTab ${zakladka}\nselect ?BrowseQueue 1\npress ?PopupCheck\nmenu ROZ\nanswer 1\nselect ?CurrentTab 1\nselect ?sStatus ${status}\nselect ?CurrentTab ${zakladka}\nselect ?BrowseQueue 2\npress ?Platnosc:Delete\nanswer ok\nselect ?CurrentTab 1\nselect ?sStatus ${status}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_rozliczenie_cofniete_${nazwa}
    EXPORT ${procedura}
    ARGS ${okno}
    SCRIPT ${skrypt}
    BEFORE --script "${CMAKE_CURRENT_LIST_DIR}/${skrypt_przed}" ${przed}
    ID_SQL "${id}"
    AFTER sql "SELECT 'stan ' || PON_Status || ' rozliczenia ' || (SELECT COUNT(*) FROM HYK.Rozrachunki) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> select ?sStatus ${status}"
           "${hyk_rozliczenie_tekst}"
           "> press ?Platnosc:Delete"
           "? [932]"
           "> select ?sStatus ${status}"
           "> press ?Cli_Zapisz"
           "stan ${zapisany} rozliczenia 0"
    UNEXPECTED "[E]" "the script stops")
endforeach()
