# One entry for everything: `make demo` and `make test` install what the build needs (Debian),
# configure, build, then run the main job or every test.
BUILD ?= build
PACKAGES = g++ cmake ninja-build lld pkg-config libsqlite3-dev sqlite3 libicu-dev libxml2-dev libxml2-utils \
           libxlsxwriter-dev libssl-dev libfmt-dev googletest libgtest-dev libgmock-dev libbenchmark-dev \
           postgresql libcurl4-openssl-dev libxmlsec1-dev libcpp-httplib-dev libzip-dev nlohmann-json3-dev xmlsec1 openssl curl
JOBS ?= $(shell nproc)

.PHONY: all deps configure build demo test bench clean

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

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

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
# more) are removed when the run ends, whatever its outcome.
BENCH_BUILD ?= build-release
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
BENCH_TMP = $(BENCH_BUILD)/bench-tmp
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target hyk_bench
	@rm -rf $(BENCH_TMP) && mkdir -p $(BENCH_TMP); \
	TMPDIR=$$(cd $(BENCH_TMP) && pwd) $(BENCH_BUILD)/hyk_bench $(BENCH_ARGS); rc=$$?; \
	rm -rf $(BENCH_TMP) $(BENCH_BUILD)/jpk_bench_*; exit $$rc

clean:
	rm -rf $(BUILD)
