# The totals row of a month of sales (all registers of the side, and one register) and of purchases
# (all registers, under the side's default deduction filter: deductions 1-3, every line of a
# document of a kind that carries none) is what the month's lines that pass the filter sum, after
# every kind of write: a line added and one changed, a line made of another purchase kind (which
# "all kinds" leaves out), a document moved into the month, a data correction moved into it, one
# moved to the purchase side, documents moved between registers, a document deleted with its
# lines, purchase splits added with a deduction and without one, a purchase line whose deduction
# goes from 1 to 0 and one that goes there and back - and a register file imported while the list
# is shown, which adds a sale of three rates and a purchase to the month. Each totals row is read
# back against a plain sum of the lines (without the imported document, and with it).
set(sumy_miesiaca_zapisy
  sql "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_NettoR, TSV_VatR) VALUES (2033, 30, 1, 2, 2026, 10, 1, 100.10, 23.02)"
  && sql "UPDATE HYK.TraSVat SET TSV_NettoR = 14250.55, TSV_VatR = 3277.63 WHERE TSV_GIDTyp = 2033 AND TSV_GIDNumer = 26 AND TSV_GIDLp = 1"
  && sql "UPDATE HYK.TraSVat SET TSV_RodzajZakupu = 0 WHERE TSV_GIDTyp = 2033 AND TSV_GIDNumer = 26 AND TSV_GIDLp = 2"
  && sql "UPDATE HYK.TraNag SET TRN_VatMiesiac = 10 WHERE TRN_GIDNumer = 33"
  && sql "UPDATE HYK.TraNag SET TRN_KorektaDanych = 1, TRN_VatMiesiac = 10 WHERE TRN_GIDNumer = 36"
  && sql "UPDATE HYK.TraNag SET TRN_VatTyp = 1, TRN_VatRejestr = 'ZAKUP' WHERE TRN_GIDNumer = 32"
  && sql "UPDATE HYK.TraNag SET TRN_VatRejestr = 'SPRZ' WHERE TRN_GIDNumer = 31"
  && sql "UPDATE HYK.TraNag SET TRN_VatRejestr = 'WEWN' WHERE TRN_GIDNumer = 30"
  && sql "DELETE FROM HYK.TraSVat WHERE TSV_GIDTyp = 2033 AND TSV_GIDNumer = 28"
  && sql "DELETE FROM HYK.TraVat WHERE TRV_GIDTyp = 2033 AND TRV_GIDNumer = 28"
  && sql "DELETE FROM HYK.TraNag WHERE TRN_GIDNumer = 28"
  && sql "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, TSV_DeklMiesiac, TSV_RodzajZakupu, TSV_OdliczeniaVat, TSV_NettoR, TSV_VatR) VALUES (1521, 29, 1, 2, 2026, 10, 1, 2, 50.10, 11.52), (1521, 29, 1, 3, 2026, 10, 1, 0, 700.00, 161.00)"
  && sql "UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = 0 WHERE TSV_GIDTyp = 1521 AND TSV_GIDNumer = 27"
  && sql "UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = 0 WHERE TSV_GIDTyp = 1521 AND TSV_GIDNumer = 29 AND TSV_Lp = 1"
  && sql "UPDATE HYK.TraSVat SET TSV_OdliczeniaVat = 1 WHERE TSV_GIDTyp = 1521 AND TSV_GIDNumer = 29 AND TSV_Lp = 1")
# The month's lines of side `typ` that pass "all kinds" and condition `warunek`, of the registers
# `rejestr` names, summed, without the imported document `import` and with it.
function(sumy_miesiaca_sql out typ rejestr warunek import)
  set(naglowki "SELECT TRN_GIDTyp t, TRN_GIDNumer g, TRN_DokumentObcy d FROM HYK.TraNag WHERE TRN_VatTyp = ${typ} AND TRN_VatRok = 2026 AND TRN_VatMiesiac = 10 ${rejestr} UNION ALL SELECT SAN_GIDTyp, SAN_GIDNumer, '' FROM HYK.SadNag WHERE SAN_VatTyp = ${typ} AND SAN_VatRok = 2026 AND SAN_VatMiesiac = 10")
  set(suma "printf('%.2f | %.2f', sum(s.TSV_NettoP + s.TSV_NettoR), sum(s.TSV_VatP + s.TSV_VatR))")
  set(linie "FROM (${naglowki}) h JOIN HYK.TraVat v ON v.TRV_GIDTyp = h.t AND v.TRV_GIDNumer = h.g JOIN HYK.TraSVat s ON s.TSV_GIDTyp = v.TRV_GIDTyp AND s.TSV_GIDNumer = v.TRV_GIDNumer AND s.TSV_GIDLp = v.TRV_GIDLp WHERE (h.t IN (2039, 2047) OR s.TSV_RodzajZakupu BETWEEN 1 AND 8) ${warunek}")
  set(${out} "SELECT 'bez importu ' || ${suma} || ' / z importem ' || (SELECT ${suma} ${linie}) ${linie} AND h.d <> '${import}'" PARENT_SCOPE)
endfunction()
# Case: name | the register list's entry | side | the plain sum's register condition | the imported
# document of the side | net, VAT and gross totals before the import | after it.
set(odliczenia "AND (h.t IN (2033, 2041, 2037, 2045, 2039, 2047) OR s.TSV_OdliczeniaVat IN (1, 2, 3))")
foreach(c "wszystkie|3|2||15/FS/IMP|49789.65|11451.62|61241.27|50750.65|11598.62|62349.27"
          "sprz|4|2|AND TRN_VatRejestr = 'SPRZ'|15/FS/IMP|49340.55|11348.33|60688.88|50301.55|11495.33|61796.88"
          "zakupy|1|1||FV 101/10/2026|16300.10|2277.02|18577.12|16400.11|2300.02|18700.13")
  string(REPLACE "|" ";" p "${c}")
  list(GET p 0 nazwa)
  list(GET p 1 pozycja)
  list(GET p 2 typ)
  list(GET p 3 rejestr)
  list(GET p 4 import)
  list(GET p 5 netto1)
  list(GET p 6 vat1)
  list(GET p 7 brutto1)
  list(GET p 8 netto2)
  list(GET p 9 vat2)
  list(GET p 10 brutto2)
  set(warunek)
  if(typ EQUAL 1)
    set(warunek "${odliczenia}")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/rejestrvat_sumy_miesiaca_${nazwa}.txt
    "select ?Rejestr ${pozycja}\ntype ?VATMiesiac 10\npress ?ImportButton\nanswer ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt\nclose\n")
  sumy_miesiaca_sql(suma ${typ} "${rejestr}" "${warunek}" "${import}")
  hyk_script_test(hyk_script_rejestrvat_sumy_miesiaca_${nazwa}
    EXPORT LISTAREJESTRVAT
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/rejestrvat_sumy_miesiaca_${nazwa}.txt
    ARGS 0 0 0
    BEFORE ${sumy_miesiaca_zapisy}
    AFTER sql "${suma}"
    EXPECT "> type ?VATMiesiac 10"
           "totals:  |  |  |  |  |  |  |  |  |  |  |  | ${netto1} | ${vat1} | ${brutto1} | "
           "Zaimportowano dokumentów: 2."
           "totals:  |  |  |  |  |  |  |  |  |  |  |  | ${netto2} | ${vat2} | ${brutto2} | "
           "> close"
           "bez importu ${netto1} | ${vat1} / z importem ${netto2} | ${vat2}")
endforeach()
