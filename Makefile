# The front door. The build itself is CMake's: see CMakePresets.json.
.PHONY: all test sanitize lint clean

all:
	@scripts/install-packages build
	cmake --preset release
	cmake --build --preset release

test: all
	ctest --preset release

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
