# The VAT-7D (7) and VAT-7K (10) windows keep the user's column layouts of their four lists apart:
# each applies the layouts stored under its own procedure (8679 or 8680, ":" and 1) and its own list
# numbers (payments 206 or 205, pre-postings 207 or 202, VAT-ZD positions 209 or 204, VAT-ZD totals
# 208 or 203), never the other form's. Both forms' layouts are stored (HYK.FormatyList), each headed
# with its procedure and list number. Each case: name|PON_GIDTyp|PON_Wersja|procedure|the other's.
set(uklady_sql)
foreach(uklad IN ITEMS "8679|206" "8679|207" "8679|208" "8679|209" "8680|205" "8680|202" "8680|203" "8680|204")
  string(REPLACE "|" ";" u "${uklad}")
  list(GET u 0 procedura)
  list(GET u 1 lista)
  list(APPEND uklady_sql sql "INSERT INTO HYK.FormatyList VALUES(${lista}, 1, 'ERP VT', '${procedura}:1', ${lista}, 'Domyślny', 1, '60R(2)|M~Układ ${procedura} ${lista}~C@n-21.2@/*')" &&)
endforeach()
foreach(przypadek IN ITEMS "d7|7712|7|8679|8680|206|207|209|208" "k10|7696|10|8680|8679|205|202|204|203")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 typ)
  list(GET p 2 wersja)
  list(GET p 3 procedura)
  list(GET p 4 inna)
  list(GET p 5 platnosci)
  list(GET p 6 predekrety)
  list(GET p 7 pozycje)
  list(GET p 8 sumy)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0)")
  hyk_script_test(hyk_script_vat7d_7_uklady_list_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7d_7_uklady_list.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    BEFORE ${uklady_sql} sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ${deklaracja}"
    EXPECT "> press ?PlatnosciTab"
           "Układ ${procedura} ${platnosci}"
           "> press ?KsiegowoscTab"
           "Układ ${procedura} ${predekrety}"
           "> press ?VatZDTab"
           "Układ ${procedura} ${pozycje}"
           "Układ ${procedura} ${sumy}"
    UNEXPECTED "Układ ${inna}"
               "[E]"
               "hyk:")
endforeach()
