// Signing and sending a declaration through the e-declaration component (SendToWebService:
// enveloped signature + HTTP POST to the local stand-in gateway) at about 100 KB, 1 MB and 5 MB
// (a VAT-27 with many positions), next to the baseline of the same bytes: one RSA-SHA256
// EVP_DigestSign over them plus one libcurl POST of them to the same endpoint. The gateway checks
// what it receives in both cases (the unsigned baseline is refused after the same parsing).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "host/com/edeklaracje/CertificateStore.h"
#include "host/com/edeklaracje/Component.h"
#include "host/com/edeklaracje/GatewayClient.h"
#include "host/com/edeklaracje/LocalPki.h"
#include "host/db/connection.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"

namespace {

namespace fs = std::filesystem;
namespace edekl = host::com::edekl;

struct Stanowisko {
    fs::path dir = fs::temp_directory_path() / ("hyk_esending_bench_" + std::to_string(::getpid()));
    std::unique_ptr<edekl::LocalPki> pki;
    std::unique_ptr<edekl::GatewayProcess> bramka;
    std::string id;
    std::optional<edekl::SigningIdentity> klucz;
    Stanowisko() {
        host::enterHostThread();
        host::db::useFreshDatabase(true);
        pki = std::make_unique<edekl::LocalPki>((dir / "pki").string());
        id = pki->issue((dir / "store").string(), "jan", "Jan Kowalski");
        bramka = std::make_unique<edekl::GatewayProcess>(std::vector<std::string>{"--trust", pki->caFile()});
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, edekl::SettingsKey, "AdresBramki", bramka->address());
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, edekl::SettingsKey, "Certyfikaty", (dir / "store").string());
        std::string blad;
        klucz = edekl::CertificateStore((dir / "store").string()).load(id, blad);
    }
    ~Stanowisko() {
        bramka.reset();
        fs::remove_all(dir);
    }
};

Stanowisko& stanowisko() {
    static Stanowisko s;
    return s;
}

// A VAT-27 of about `bajty` bytes: its header, subject and as many positions as it takes.
std::string deklaracja(size_t bajty) {
    std::string x = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                    R"(<Deklaracja xmlns="http://crd.gov.pl/wzor/2021/12/23/11133/">)"
                    R"x(<Naglowek><KodFormularza kodSystemowy="VAT-27 (2)">VAT-27</KodFormularza>)x"
                    "<WariantFormularza>2</WariantFormularza><Rok>2026</Rok><Miesiac>11</Miesiac>"
                    "<KodUrzedu>1471</KodUrzedu></Naglowek><Podmiot1><NIP>5252248481</NIP></Podmiot1>"
                    "<PozycjeSzczegolowe>";
    for (int i = 0; x.size() < bajty; ++i)
        x += fmt::format("<Grupa1><P_a>{:010}</P_a><P_b>Nabywca usług numer {} sp. z o.o.</P_b>"
                         "<P_c>{}.{:02}</P_c><P_d>{}.{:02}</P_d></Grupa1>",
                         5250000000LL + i, i, 1000 + i % 9000, i % 100, 230 + i % 700, (i * 7) % 100);
    return x + "</PozycjeSzczegolowe><Pouczenie>1</Pouczenie></Deklaracja>";
}

void BM_SendToWebService(benchmark::State& state) {
    auto& s = stanowisko();
    const std::string xml = deklaracja(size_t(state.range(0)));
    edekl::EDeklaracjeComponent c;
    for (auto _ : state) {
        std::string r = c.sendToWebService(xml, s.id);
        if (r.find("|301|") == std::string::npos) state.SkipWithError(r.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

// The floor of the exchange: one signature of the same bytes by the same key and one POST of them
// to the same gateway, the least work that sends them signed; the envelope's canonical form and
// its digests are the step's own (the gateway refuses the floor's bytes after the same parsing).
void BM_Baseline_DigestSignAndPost(benchmark::State& state) {
    auto& s = stanowisko();
    const std::string xml = deklaracja(size_t(state.range(0)));
    const std::string url = s.bramka->address() + "/dokumenty";
    for (auto _ : state) {
        std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        size_t n = 0;
        EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, s.klucz->key.get());
        EVP_DigestSign(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
        std::string podpis(n, '\0');
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(podpis.data()), &n,
                       reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
        auto a = edekl::httpRequest(url, &xml, 30000);
        if (!a.ok) state.SkipWithError(a.error.c_str());
        benchmark::DoNotOptimize(a);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

}  // namespace

BENCHMARK(BM_Baseline_DigestSignAndPost)->Arg(100 << 10)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendToWebService)->Arg(100 << 10)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);

namespace {
// The signing alone (parse, signature, serialisation), to tell it from the exchange with the gateway.
void BM_SignXmlOnly(benchmark::State& state) {
    auto& s = stanowisko();
    const std::string xml = deklaracja(size_t(state.range(0)));
    edekl::EDeklaracjeComponent c;
    for (auto _ : state) benchmark::DoNotOptimize(c.signXml(xml, s.id));
}
}  // namespace
BENCHMARK(BM_SignXmlOnly)->Arg(100 << 10)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);
