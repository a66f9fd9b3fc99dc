# The everyday commands. Everything that they make stays under build/.

JOB ?= examples/tune.tov
CORES ?= $(shell getconf _NPROCESSORS_ONLN)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all configure run test format clean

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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
