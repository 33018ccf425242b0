# Thin wrapper around CMake: `make run` and `make test` are the two commands of the README.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
MAKEFLAGS += --no-print-directory

.PHONY: all build run test bench sanitize clean

all: build

# Configuring speaks only when it fails; its output stays in the build folder.
$(BUILD)/CMakeCache.txt:
	@mkdir -p $(BUILD)
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD)/konfiguration.log 2>&1 || \
	  { cat $(BUILD)/konfiguration.log; rm -f $@; exit 1; }

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Builds the filter alone, quietly, and shows nothing but the filter's answer to the example stream.
run: $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) --target oberstufe -j $(JOBS) > $(BUILD)/filter.log 2>&1 || \
	  { cat $(BUILD)/filter.log; exit 1; }
	@$(BUILD)/oberstufe < examples/schueler.txt

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target oberstufe_bench -j $(JOBS)
	$(BUILD)/oberstufe_bench

sanitize:
	$(MAKE) test BUILD=build-san CMAKE_FLAGS="-DOBERSTUFE_SANITIZE=ON -DOBERSTUFE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(EXTRA_FLAGS)"

clean:
	rm -rf build build-san build-filter
