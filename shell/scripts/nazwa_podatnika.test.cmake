# A taxpayer's name longer than the 240 characters of the type library's full name is written cut
# to 240 characters, with a warning naming the element, on every form: a new VAT-UE (5) of a
# company whose card holds a 250-character name, and the sample's VAT-7 (20), VAT-7K and VAT-7D
# with a stored 300-character name item. The name is of two-byte letters: characters are counted.
string(REPEAT "Ż" 250 nazwa250)
string(REPEAT "Ż" 300 nazwa300)
string(REPEAT "Ż" 240 nazwa240)
set(ostrzezenie "Znacznik PelnaNazwa skrócono do 240 znaków")
hyk_script_test(hyk_script_nazwa_podatnika_vatue5
  EXPORT VAT_UE_5
  ARGS --request 1 17
  BEFORE sql "UPDATE HYK.Firma SET FRM_Nazwa = '${nazwa250}'"
         && sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7686" && sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7686"
  ID_SQL "SELECT MAX(PON_GIDNumer) + 1 FROM HYK.PodNag"
  SCRIPT nazwa_podatnika.txt
  AFTER EKSPORTXMLVAT7 @ID@ 1
  EXPECT "> press ?Cli_Zapisz" "<etd:PelnaNazwa>${nazwa240}</etd:PelnaNazwa>" "${ostrzezenie} (nazwa ma ich 250)"
  UNEXPECTED "[E]" "hyk:")
foreach(id 9009 9022 9011)
  hyk_script_test(hyk_script_nazwa_podatnika_${id}
    EXPORT EKSPORTXMLVAT7
    ARGS --podnag "${id}" "${id}" 1
    BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = '${nazwa300}' WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 7"
    EXPECT "PelnaNazwa>${nazwa240}</" "${ostrzezenie} (nazwa ma ich 255)")
endforeach()
