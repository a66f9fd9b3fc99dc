# The everyday commands. Everything that they make stays under build/.

JOB ?= examples/tune.tov
CORES ?= $(shell getconf _NPROCESSORS_ONLN)
BUILD ?= build
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 1200

.PHONY: all configure run test bench fuzz tidy format clean

all: configure
	cmake --build $(BUILD) --parallel $(CORES) --target tov

configure:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# Runs a copy of the piece in build/run; its include files are looked for beside the original.
run: all
	mkdir -p $(BUILD)/run
	piece="$(JOB)"; [ -f "$$piece" ] || piece="$$piece.tov"; \
	export TOVMODDIR="$${TOVMODDIR:-$$(cd "$$(dirname "$$piece")" && pwd)/}"; \
	cp -f "$$piece" $(BUILD)/run/ && cd $(BUILD)/run && ../tov "$$(basename "$$piece")"

test: configure
	cmake --build $(BUILD) --parallel $(CORES)
	ctest --test-dir $(BUILD) --parallel $(CORES) --output-on-failure --no-tests=error

bench: configure
	cmake --build $(BUILD) --parallel $(CORES) --target tov_bench
	$(BUILD)/bench/tov_bench

# Needs Clang with its runtime libraries (on Debian, clang and libclang-rt-dev). A faulty input is left in build/fuzz.
fuzz:
	cmake -S . -B $(BUILD)/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DTOV_FUZZ=ON -DTOV_SANITIZE=ON -DTOV_TESTS=OFF
	cmake --build $(BUILD)/fuzz --parallel $(CORES) --target tov_fuzz
	mkdir -p $(BUILD)/fuzz/corpus
	cd $(BUILD)/fuzz && fuzz/tov_fuzz -fork=$(CORES) -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
		-ignore_timeouts=0 -ignore_ooms=0 -print_funcs=0 -dict="$(CURDIR)/fuzz/symbols.dict" corpus "$(CURDIR)/examples"

tidy: configure
	git ls-files 'src/*.cpp' | xargs -P $(CORES) -n 1 clang-tidy -p $(BUILD) --quiet --extra-arg=-Wno-unknown-warning-option \
		--extra-arg=-Wno-ignored-optimization-argument

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
