#pragma once
// What every fuzzer shares: the host thread, a work folder of the process's own and clean
// services, set up once; a fresh copy of the sample database for the fuzzers that store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process; later calls do nothing. A question nobody answers takes its default button.
void startHost();
// The thread's database replaced by a fresh copy of the sample (made once per process).
void freshSample();
// The rows of documents, their VAT lines and payments, contractors and their addresses: what an
// import or a recognised scan stores.
long long documentRows();
// The services of the thread reset between two inputs.
void resetServices();
inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// A finding that is no crash: the fuzzer stops on it with the reason (libFuzzer keeps the input).
[[noreturn]] void fault(const std::string& why);

}  // namespace fuzz
