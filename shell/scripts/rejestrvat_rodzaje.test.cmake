# The VAT register window opened in each register kind (the caller's date 30 November 2026): its
# side's all-register marker and starting tab, paged to the end and back, closed.
foreach(rodzaj IN ITEMS "0|<-Z->|Wg numeru" "1|<-S->|Wg numeru" "2|<-Z->|Wg numeru" "3|<-Z->|VAT-7"
                        "11|<-Z->|Wg numeru" "12|<-Z->|Wg numeru" "13|<-Z->|VAT-7" "21|<-S->|Wg numeru"
                        "22|<-S->|Wg numeru" "23|<-S->|VAT-7" "99|<-Z->|Wg numeru")
  string(REPLACE "|" ";" czesci "${rodzaj}")
  list(GET czesci 0 k)
  list(GET czesci 1 znacznik)
  list(GET czesci 2 zakladka)
  hyk_script_test(hyk_script_rejestrvat_rodzaj_${k}
    EXPORT LISTAREJESTRVAT
    SCRIPT rejestrvat_rodzaje.txt
    ARGS "${k}" 82517 2026
    EXPECT "== Rejestr VAT   [${znacznik}]"
           "?CurrentTab sheet tab ${zakladka}"
           "> key ?BrowseQueue End"
           "> key ?BrowseQueue Home"
           "> close"
    UNEXPECTED "[8090]"
               "[1002]")
endforeach()
