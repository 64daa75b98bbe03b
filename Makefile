# The front door. The build itself is CMake's: see CMakePresets.json.
.PHONY: all run test bench sanitize lint clean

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

lint:
	@scripts/install-packages build checks
	cmake --preset sanitize
	scripts/lint

clean:
	rm -rf build build-sanitize
