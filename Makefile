# The front door. The build itself is CMake's: see CMakePresets.json.
.PHONY: all run test bench sanitize threads fuzz lint clean

all:
	@scripts/install-packages build
	cmake --preset release
	cmake --build --preset release

# The faulty example must give findings, which is exit status 1.
run: all
	build/bin/tarvik-host process examples/faulty.xml >/dev/null; test $$? -eq 1
	build/bin/tarvik-host process examples/typical.xml --success-details
	build/bin/tarvik-host print examples/typical.xml --output-dir build

test: all
	ctest --preset release

# Options go to Google Benchmark: make bench BENCH_FLAGS=--benchmark_filter=typical
bench: all
	build/bin/tarvik-bench $(BENCH_FLAGS)

sanitize:
	@scripts/install-packages build checks
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The tests of hosts on several threads, under the thread sanitizer. They need only the host's tests and
# what those run, so that is all that is built.
threads:
	@scripts/install-packages build checks
	cmake --preset tsan
	cmake --build --preset tsan --target host_test
	build-tsan/tests/host_test --gtest_filter='Threads.*'

# All fuzzers side by side. An input that fails is saved in build-sanitize/fuzz.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/install-packages build checks
	cmake --preset sanitize -DTARVIK_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset sanitize --target run-fuzzers

lint:
	@scripts/install-packages build checks
	cmake --preset sanitize
	scripts/lint

clean:
	rm -rf build build-sanitize build-tsan
