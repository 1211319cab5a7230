/* Loaded into hyk by a test (LD_PRELOAD): SQLite's page cache holds at most HYK_STRONY_CACHE pages
 * of each connection, whatever the program asks for. A transaction's dirty pages past that go to
 * the write-ahead log while the transaction is open (SQLite spills them), as those of a batch of
 * tens of thousands of records do past the import's own cache: a test of a few thousand records
 * meets a failing write in the middle of a batch, where a file-size limit or a disk error ends
 * the batch's transaction. Only the cache's size is changed; SQLite's own cache does the rest. */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>

static sqlite3_pcache_methods2 wlasny;
static void (*rozmiar)(sqlite3_pcache*, int);
static int najwiecej = 64;

static void ustawRozmiar(sqlite3_pcache* p, int stron) { rozmiar(p, stron > najwiecej ? najwiecej : stron); }

__attribute__((constructor)) static void zaladuj(void) {
    const char* n = getenv("HYK_STRONY_CACHE");
    if (n && atoi(n) > 0) najwiecej = atoi(n);
    if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &wlasny) != SQLITE_OK) {
        fprintf(stderr, "maly_cache_stron: SQLite's page cache cannot be read\n");
        abort();
    }
    rozmiar = wlasny.xCachesize;
    wlasny.xCachesize = ustawRozmiar;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE2, &wlasny) != SQLITE_OK) {
        fprintf(stderr, "maly_cache_stron: SQLite's page cache cannot be set (SQLite started first)\n");
        abort();
    }
}
