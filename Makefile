# Thin wrapper around CMake: `make run` and `make test` are the two commands of the README.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build run test bench sanitize clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/oberstufe < examples/schueler.txt

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/oberstufe_bench

sanitize:
	$(MAKE) test BUILD=build-san CMAKE_FLAGS="-DOBERSTUFE_SANITIZE=ON -DOBERSTUFE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(EXTRA_FLAGS)"

clean:
	rm -rf build build-san
