# The receipt, status and posting controls of every form that fetches receipts (VAT-7, VAT-7K,
# VAT-7D, VAT-UE, VAT-UEK, VAT-27), by the declaration's status, each with an e-sending reference
# number stored (item 161, 181 on VAT-7D): the receipt is offered only out of "Bufor" and not for a
# cancelled declaration; the status list offers the changes of the status (an approved and posted
# VAT-7 none); the posted result of a VAT-7 opens only for a posted declaration.
# Versions: name|id|type|reference item[|procedure and its arguments[|more of the header]].
# States: name|status|posted|receipt|status list (its entries separated by commas)[|posting result].
set(hyk_przyciski_upo_wl "?PobierzUPO button \"Pobieranie UPO\"\n")
set(hyk_przyciski_upo_wyl "?PobierzUPO button \"Pobieranie UPO\" (disabled)")
set(hyk_przyciski_dekret_wl "~R_Dekretuj.ico\n")
set(hyk_przyciski_dekret_wyl "~R_Dekretuj.ico (disabled)")
set(hyk_przyciski_odwrotnie_wl wyl)
set(hyk_przyciski_odwrotnie_wyl wl)
set(hyk_przyciski_upo_summary_wl "?PobierzUPO button \"\"  [cofknt20.ico]")
set(hyk_przyciski_upo_summary_wyl "?PobierzUPO button \"\" (disabled)")
set(hyk_przyciski_stany_vat7
    "bufor|0|0|wyl|Bufor (Bufor, Zaakceptowana, Zatwierdzona)|wyl"
    "zaakceptowana|1|0|wl|Zaakceptowana (Bufor, Zaakceptowana, Zatwierdzona)|wyl"
    "zatwierdzona_zaksiegowana|2|1|wl|Zatwierdzona (Zatwierdzona)|wl"
    "anulowana|3|0|wyl|Anulowana (Anulowana)|wyl")
set(hyk_przyciski_stany_summary
    "bufor|0|0|wyl|Bufor (Bufor, Zaakceptowana, Zatwierdzona)"
    "zaakceptowana|1|0|wl|Zaakceptowana (Bufor, Zaakceptowana, Zatwierdzona)"
    "zatwierdzona|2|0|wl|Zatwierdzona (Zatwierdzona, Anulowana)"
    "anulowana|3|0|wyl|Anulowana (Anulowana)")
# VAT-7 (19) offers no approval in its status list: an accepted declaration is approved by its receipt.
set(hyk_przyciski_lista_7_19_bufor "Bufor (Bufor, Zaakceptowana)")
set(hyk_przyciski_lista_7_19_zaakceptowana "Zaakceptowana (Bufor, Zaakceptowana)")
# One form (a table row, see Versions) in each state of its family's table.
function(hyk_przyciski_formularza wiersz rodzina)
  string(REPLACE "|" ";" w "${wiersz}")
  list(GET w 0 nazwa)
  list(GET w 1 id)
  list(GET w 2 typ)
  list(GET w 3 pozycja)
  hyk_formularz_wiersza(w 4)
  set(upo hyk_przyciski_upo)
  if(rodzina STREQUAL "summary")
    set(upo hyk_przyciski_upo_summary)
  endif()
  foreach(stan IN LISTS hyk_przyciski_stany_${rodzina})
    string(REPLACE "|" ";" s "${stan}")
    list(GET s 0 stan_nazwa)
    list(GET s 1 status)
    list(GET s 2 zaksiegowana)
    list(GET s 3 odbior)
    list(GET s 4 lista)
    if(DEFINED hyk_przyciski_lista_${nazwa}_${stan_nazwa})
      set(lista "${hyk_przyciski_lista_${nazwa}_${stan_nazwa}}")
    endif()
    string(REPLACE ", " " | " lista "${lista}")
    # A summary shows its buttons after its tabs, a VAT-7 its tool bar first.
    set(oczekiwane "${${upo}_${odbior}}" "?sStatus droplist = ${lista}")
    if(rodzina STREQUAL "summary")
      list(REVERSE oczekiwane)
    endif()
    set(nieoczekiwane "${${upo}_${hyk_przyciski_odwrotnie_${odbior}}}")
    list(LENGTH s ile)
    if(ile GREATER 5)
      list(GET s 5 dekret)
      list(APPEND oczekiwane "${hyk_przyciski_dekret_${dekret}}")
      list(APPEND nieoczekiwane "${hyk_przyciski_dekret_${hyk_przyciski_odwrotnie_${dekret}}}")
    endif()
    hyk_script_test(hyk_script_przyciski_statusu_${nazwa}_${stan_nazwa}
      EXPORT ${procedura}
      ARGS --podnag ${id} --request 2 ${argumenty}
      SCRIPT przyciski_statusu.txt
      BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = ${typ} AND POE_GIDNumer = ${id} AND POE_GIDLp = ${pozycja}"
             && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, ${pozycja}, 'REF-84' FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_GIDNumer = ${id}"
             && sql "UPDATE HYK.PodNag SET PON_Status = ${status}, PON_Zaksiegowano = ${zaksiegowana}${wersja_sql} WHERE PON_GIDTyp = ${typ} AND PON_GIDNumer = ${id}"
      EXPECT ${oczekiwane}
      UNEXPECTED ${nieoczekiwane} "[8090]" "hyk:")
  endforeach()
endfunction()

# The editions of VAT-7 (17) are opened by their own procedures; VAT-7 (19), of which the sample has
# no declaration, on the sample's VAT-7 (18) stored as of that version.
foreach(wersja IN ITEMS "7_9|9087|2768|161" "7_10|9088|2768|161" "7_11|9089|2768|161" "7_12|9072|2768|161"
                        "7_13|9074|2768|161" "7_14|9078|2768|161" "7_15|9070|2768|161" "7_16|9064|2768|161"
                        "7_17|9043|2768|161" "7_17_2018|9055|2768|161|VAT_7_17_2018 2017 12"
                        "7_17_2018b|9052|2768|161|VAT_7_17_2018B 2017 11" "7_18|9049|2768|161"
                        "7_19|9049|2768|161||, PON_Wersja = 20" "7_20|9004|2768|161"
                        "7k_4|9090|7696|161" "7k_5|9091|7696|161" "7k_6|9073|7696|161" "7k_7|9076|7696|161"
                        "7k_8|9080|7696|161" "7k_9|9068|7696|161" "7k_10|9066|7696|161" "7k_11|9058|7696|161"
                        "7k_12|9060|7696|161" "7k_13|9062|7696|161" "7k_14|9011|7696|161"
                        "7d_1|9092|7712|181" "7d_2|9093|7712|181" "7d_3|9094|7712|181" "7d_4|9095|7712|181"
                        "7d_5|9097|7712|181" "7d_6|9099|7712|181" "7d_7|9101|7712|181" "7d_8|9015|7712|181")
  hyk_przyciski_formularza("${wersja}" vat7)
endforeach()
foreach(wersja IN ITEMS "ue_1|9115|7686|161" "ue_2|9112|7686|161" "ue_3|9109|7686|161" "ue_3b|9106|7686|161"
                        "ue_4|9103|7686|161" "ue_5|9007|7686|161" "uek_1|9117|7689|161" "uek_2|9114|7689|161"
                        "uek_3|9111|7689|161" "uek_3b|9108|7689|161" "uek_4|9105|7689|161"
                        "27_1|9118|7697|161" "27_2|9017|7697|161" "27k_1|9120|7698|161")
  hyk_przyciski_formularza("${wersja}" summary)
endforeach()
