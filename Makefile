# One entry for everything: `make demo` and `make test` install what the build needs (Debian),
# configure, build, then run the main job or every test.
BUILD ?= build
PACKAGES = g++ cmake ninja-build pkg-config libsqlite3-dev libicu-dev libxml2-dev libxml2-utils \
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

demo: build
	@$(BUILD)/hyk demo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Timings come from an optimised build of their own, whatever BUILD is configured as.
BENCH_BUILD ?= build-release
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target hyk_bench
	@$(BENCH_BUILD)/hyk_bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD)
