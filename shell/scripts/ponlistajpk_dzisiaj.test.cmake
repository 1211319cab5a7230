# The demo's computed JPK shows its computation date.
hyk_script_test(hyk_script_ponlistajpk_dzisiaj
  EXPORT PONLISTAJPK
  SCRIPT ponlistajpk_dzisiaj.txt
  ARGS 0
  AFTER sql "SELECT CASE WHEN PON_DataObliczenia = datediff(dd, '18001228', getdate()) THEN 'obliczony dzisiaj' ELSE 'bez daty obliczenia' END FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "JPK_V7M/1/11/2026 | 01.11.2026 | 30.11.2026 | 2026.11 | "
         "obliczony dzisiaj"
  UNEXPECTED "2026.11 |  | Zaakceptowana"
             "[E]")
