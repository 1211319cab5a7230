# Sourced by the register-file runners (after runner_demo.sh and their `sql` function): the demo's
# October purchase register grown to 10,002 documents, its two purchases copied 5,000 times with
# their VAT lines.
# kopie TABLE PREFIX: the table's rows of the October purchases 5,000 times, each copy a document
# number of its own (the VAT lines first, while the documents are the demo's two).
kopie() {
    local kolumny wybor
    kolumny=$(sqlite3 "$db" "SELECT group_concat(name, ', ') FROM pragma_table_info('$1')")
    wybor=$(echo "$kolumny" | sed "s/\b$2_GIDNumer\b/2000000 + $2_GIDNumer * 100000 + i/")
    sql "INSERT INTO HYK.$1 ($kolumny) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) SELECT $wybor FROM HYK.$1, n WHERE EXISTS (SELECT 1 FROM HYK.TraNag d WHERE d.TRN_GIDTyp = $2_GIDTyp AND d.TRN_GIDNumer = $1.$2_GIDNumer AND d.TRN_VatRejestr = 'ZAKUP' AND d.TRN_VatRok = 2026 AND d.TRN_VatMiesiac = 10)" "the copies of $1"
}
kopie TraVat TRV
kopie TraNag TRN
