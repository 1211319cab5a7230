# A correction of a return whose bad-debt relief is already in the register: a VAT-7K (14) of the
# fourth quarter of 2026 and a VAT-7 (20) of December 2026 filed from the sample with their VAT-ZD
# positions and one correction document each (KZDS-n/12/2026), then a correction of the same period
# made as the user does it: "Przelicz", "2. korekta deklaracji", box 70 "1. tak", "Generuj pozycje"
# (the same invoices again), the VAT-ZD accepted, "Generuj korektę VAT". No second correction
# document is made for a payment another attachment already corrected (the log names each one), so
# the correction recomputed and accepted has the filed return's boxes. And a register that holds
# two correction documents of one payment (as the generation made them before: the filing's
# documents hidden from it while the correction generates its own) is named at the correction's
# acceptance, a question whose "Nie" keeps it in "Bufor".
# Each case: name|kind on the list|menu|period|list's period filter|window|declaration type|invoices relieved.
foreach(przypadek IN ITEMS
    "vat7k_14|VAT-7K|VAT7K14|4|lKwartal|VAT_7K_14|7696|FS-12/09/2026 1, FS-22/08/2026 1, FS-5/07/2026 1"
    "vat7_20|VAT-7|VAT720|12|lMiesiac|VAT_7_20|2768|FS-12/09/2026 1")
  hyk_case("${przypadek}" nazwa typ menu okres filtr okno gidtyp ulgi)
  set(d ${CMAKE_BINARY_DIR}/vatzd_druga_ulga/${nazwa})
  set(nowa "select ?sTypDeklaracji ${typ}\nmenu ${menu}\ntype ?PON:Miesiac ${okres}\ntype ?PON:Rok 2026\npress ?PrzeliczButton\n")
  set(zd "select ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\nselect ?CurrentTab 10\npress ?btnPrzelczVATZD\nselect ?sZDStatus Zaakceptowana\nselect ?ListZDTypKor Pojedynczo\n")
  set(akceptuj "select ?CurrentTab 1\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\n")
  set(korekta "${nowa}select ?CurrentTab 2\npress ?Option5:Radio4\n${zd}press ?btnWZDGenerujKorVat\n")
  hyk_write_script(${d}/zlozona.txt "select ?CurrentTab 1\nselect ?sTypDeklaracji VAT-7\nset ?lFiltrRok on\ntype ?lRok 2026\nset ?lFiltrMiesiac on\nselect ?sTypDeklaracji ${typ}\ntype ?${filtr} ${okres}\n${nowa}${zd}press ?Cli_Zapisz\npress ?Change\nselect ?CurrentTab 10\npress ?btnWZDGenerujKorVat\n${akceptuj}press ?Cli_Zapisz\nclose\n")
  hyk_write_script(${d}/korekta.txt "${korekta}${akceptuj}press ?Cli_Zapisz\nclose\n")
  hyk_write_script(${d}/korekta_bufor.txt "${korekta}press ?Cli_Zapisz\nclose\n")
  hyk_write_script(${d}/akceptacja.txt "${akceptuj}answer Nie\npress ?Cli_Zapisz\n")
  set(okresu "PON_GIDTyp = ${gidtyp} AND PON_Rok = 2026 AND PON_Miesiac = ${okres}")
  set(ulga "sql;SELECT 'ulga: ' || group_concat(d || ' ' || n, ', ') FROM (SELECT TRN_DokumentObcy d, count(*) n FROM HYK.TraNag WHERE TRN_TrNTyp = 35 AND TRN_VatRok = 2026 AND TRN_VatMiesiac = 12 GROUP BY TRN_DokumentObcy ORDER BY 1)")
  set(status "sql;SELECT 'korekta status ' || K.PON_Status || ', pola inne niz zlozonej: ' || (SELECT count(*) FROM HYK.PodElem EK JOIN HYK.PodElem EF ON EF.POE_GIDLp = EK.POE_GIDLp AND EF.POE_GIDNumer = F.PON_GIDNumer WHERE EK.POE_GIDNumer = K.PON_GIDNumer AND EK.POE_KwotaL <> EF.POE_KwotaL) FROM HYK.PodNag K JOIN HYK.PodNag F ON F.PON_GIDTyp = K.PON_GIDTyp AND F.PON_Rok = K.PON_Rok AND F.PON_Miesiac = K.PON_Miesiac AND F.PON_GIDNumer < K.PON_GIDNumer WHERE K.PON_GIDTyp = ${gidtyp} AND K.PON_Rok = 2026 AND K.PON_Miesiac = ${okres}")
  hyk_script_test(hyk_script_vatzd_druga_ulga_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${d}/korekta.txt
    BEFORE --script ${d}/zlozona.txt VAT7LISTA
    AFTER ${ulga} && ${status}
    EXPECT "> press ?btnWZDGenerujKorVat"
           "[E] Dla płatności dokumentu FS-12/09/2026/1 wygenerowano już dokument korekty"
           "ulga: ${ulgi}"
           "korekta status 1, pola inne niz zlozonej: 0"
    UNEXPECTED "Wygenerowano dokument" "[30468]" "hyk:")
  # The filing's documents hidden from the generation while the correction makes its own.
  set(ukryj "sql;UPDATE HYK.TraNag SET TRN_VATZDPeDNumer = -TRN_VATZDPeDNumer WHERE TRN_TrNTyp = 35 AND TRN_VATZDPeDNumer > 0")
  set(odkryj "sql;UPDATE HYK.TraNag SET TRN_VATZDPeDNumer = -TRN_VATZDPeDNumer WHERE TRN_TrNTyp = 35 AND TRN_VATZDPeDNumer < 0")
  hyk_script_test(hyk_script_vatzd_podwojna_ulga_${nazwa}
    EXPORT ${okno}
    SCRIPT ${d}/akceptacja.txt
    BEFORE --script ${d}/zlozona.txt VAT7LISTA && ${ukryj} && --script ${d}/korekta_bufor.txt VAT7LISTA && ${odkryj}
    ID_SQL "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE ${okresu}"
    ARGS --podnag @ID@ --request 2 2026 ${okres}
    AFTER ${status}
    EXPECT "> select ?sStatus Zaakceptowana"
           "? [30468] Rejestr VAT za okres "
           " ma po kilka dokumentów korekt ulgi na złe długi dla jednej płatności: FS-12/09/2026/1 (wierzyciela: 2)"
           "korekta status 0, "
    UNEXPECTED "hyk:")
endforeach()
# The JPK_V7M of that December asks the same question before it is filed ("Nie": it stays in "Bufor").
set(d ${CMAKE_BINARY_DIR}/vatzd_druga_ulga/vat7_20)
hyk_write_script(${CMAKE_BINARY_DIR}/vatzd_druga_ulga/jpk.txt "type ?lRok 2026\ntype ?lMiesiac 12\nmenu JPK_V7M wersja 1\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\nanswer Nie\npress ?Cli_Zapisz\nclose\n")
hyk_script_test(hyk_script_vatzd_podwojna_ulga_jpk_v7m
  EXPORT PONLISTAJPK
  SCRIPT ${CMAKE_BINARY_DIR}/vatzd_druga_ulga/jpk.txt
  BEFORE --script ${d}/zlozona.txt VAT7LISTA && ${ukryj} && --script ${d}/korekta_bufor.txt VAT7LISTA && ${odkryj}
  ARGS 0
  AFTER sql "SELECT 'jpk status ' || group_concat(PON_Status, ' ') FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> select ?sStatus Zaakceptowana"
         "? [30468] Rejestr VAT za okres "
         " ma po kilka dokumentów korekt ulgi na złe długi dla jednej płatności: FS-12/09/2026/1 (wierzyciela: 2)"
         "jpk status 0"
  UNEXPECTED "hyk:")

