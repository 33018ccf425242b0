# Thin wrapper around CMake: `make run` and `make test` are the two commands of the README.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
MAKEFLAGS += --no-print-directory

.PHONY: all build run test bench sanitize clean FORCE

all: build

# The flags of the last configuration, rewritten only when they change, so that new flags configure anew.
$(BUILD)/cmake_flags: FORCE
	@mkdir -p $(BUILD)
	@printf '%s\n' '$(CMAKE_FLAGS)' | cmp -s - $@ || printf '%s\n' '$(CMAKE_FLAGS)' > $@

# Configuring starts from an empty cache, so flags left out are gone too; it speaks only when it
# fails, its output stays in the build folder.
$(BUILD)/CMakeCache.txt: $(BUILD)/cmake_flags
	@rm -f $@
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
