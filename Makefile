# One entry for everything: `make demo` and `make test` install what the build needs (Debian),
# configure, build, then run the main job or every test.
BUILD ?= build
PACKAGES = g++ cmake ninja-build lld pkg-config libsqlite3-dev sqlite3 libicu-dev libxml2-dev libxml2-utils \
           libxlsxwriter-dev libssl-dev libfmt-dev googletest libgtest-dev libgmock-dev libbenchmark-dev \
           postgresql libcurl4-openssl-dev libxmlsec1-dev libcpp-httplib-dev libzip-dev nlohmann-json3-dev xmlsec1 openssl curl python3
JOBS ?= $(shell nproc)

.PHONY: all deps configure build demo test bench sanitize fuzz clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing Debian packages:$$missing"; \
	    echo "Install them as root: apt-get install$$missing"; exit 1; \
	  fi; \
	fi

# The debug information of the plain build: a debugger's by default; DEBUG_INFO=-g1 keeps the line
# tables alone (a backtrace's files and lines), for a tree nobody steps through: CI builds it in a
# third less compile time.
DEBUG_INFO ?= -g
configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $(DEBUG_INFO) -DNDEBUG" \
	  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 $(DEBUG_INFO) -DNDEBUG" >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo builds what it runs, not the test binaries: the host program, which links both module
# libraries, and the stand-in gateway it sends to.
demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target hyk hyk-gateway
	@$(BUILD)/hyk demo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Timings come from an optimised build of their own, whatever BUILD is configured as; the
# benchmark program brings the stand-in gateway its e-sending benchmarks send to. The databases
# and files the benchmarks generate (temporary ones and those beside the program, a gigabyte and
# more) are removed when the run ends, whatever its outcome. A run of every row goes as a few
# processes side by side (bench/caly_przebieg.sh); one with a --benchmark_filter as one process.
BENCH_BUILD ?= build-release
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
BENCH_TMP = $(BENCH_BUILD)/bench-tmp
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target hyk_bench
	@rm -rf $(BENCH_TMP) && mkdir -p $(BENCH_TMP); \
	case "$(BENCH_ARGS)" in \
	  *--benchmark_filter*) TMPDIR=$$(cd $(BENCH_TMP) && pwd) $(BENCH_BUILD)/hyk_bench $(BENCH_ARGS) ;; \
	  *) bench/caly_przebieg.sh $(BENCH_BUILD)/hyk_bench $(BENCH_TMP) $(BENCH_ARGS) ;; \
	esac; rc=$$?; \
	rm -rf $(BENCH_TMP) $(BENCH_BUILD)/jpk_bench_*; exit $$rc

# The whole suite under the address and undefined-behaviour sanitizers, in a tree of its own, with
# the strict initialization order: run it before an issue is closed and after a change of a shared
# header or of start-up code (see the README). Any report stops the test it came from.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV = ASAN_OPTIONS=check_initialization_order=1:strict_init_order=1:detect_leaks=1 \
               LSAN_OPTIONS=suppressions=$(CURDIR)/sanitize-leaks.supp:print_suppressions=0 \
               UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-O1 $(SANITIZE_FLAGS)" -DCMAKE_C_FLAGS="-O1 $(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Fuzzers of every parser of outside input (fuzz/), built by clang with libFuzzer and the address
# sanitizer in a tree of their own, run side by side for FUZZ_S seconds each (fuzz/run.sh says how
# a finding is reported and where its input is kept; python3 makes their seeds, fuzz/seeds.py).
# Their debug information is the line tables the sanitizer's reports name: a quarter less compile
# time than full debug information.
FUZZ_BUILD ?= build-fuzz
FUZZ_S ?= 60
FUZZ_PACKAGES = clang libclang-rt-dev python3
FUZZ_FLAGS = -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DHYK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
	  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address" >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_S) $(JOBS)

clean:
	rm -rf $(BUILD)
