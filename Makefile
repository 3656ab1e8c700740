# Front door: `make run`, `make test`, `make bench`, `make fuzz`.
BUILD      ?= build
TEST_BUILD ?= $(BUILD)-test
ASAN_BUILD ?= $(BUILD)-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30
PREFIX     ?= /usr/local
# What `make install` installs, and so builds.
INSTALLED_TARGETS = casement casement_shared scrivo_form radizo full_edition

.PHONY: all run run-scrivo build install examples test test-plain test-asan deps docs bench fuzz clean

all: build

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Only the designer and the files beside it: a compiler, CMake and make
# are all it needs.
run:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target radizo
	./$(BUILD)/radizo $(ARGS)

# The full edition, which saves forms, window files and printouts.
run-scrivo:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target full_edition
	./$(BUILD)/scrivo $(ARGS)

# Casement for applications under PREFIX: the headers, the static and
# shared libraries, the pkg-config file, the CMake package
# (find_package(Casement), Casement::casement) and the manual pages; the
# programs radizo, scrivo and scrivo-form, and the help file and demo form
# in share/scrivo. It builds only what it installs.
install:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED_TARGETS)
	cmake --install $(BUILD) --prefix $(PREFIX)

# The example programs (keytest, customer, menus, sample_app, and the
# guide's examples as guide_*), in $(BUILD).
examples:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target examples

# Installs what the tests need and is missing, then runs every test twice:
# once plain and once under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps test-plain test-asan

deps:
	@./scripts/install-deps.sh test

# The tests build without optimisation: they compile twice as fast, and
# the product's speed is what `make bench` measures.
test-plain:
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSCRIVO_TESTS=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# The documentation's pictures of the screen, drawn again by the programs
# they show; the test docs_pictures fails when one is stale.
docs:
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSCRIVO_TESTS=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS) --target screen_pictures
	./$(TEST_BUILD)/screen_pictures --write docs/pictures

test-asan:
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSCRIVO_SANITIZE=ON -DSCRIVO_TESTS=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench:
	@./scripts/install-deps.sh bench
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DSCRIVO_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	./scripts/run-bench.sh $(BUILD)-bench

fuzz:
	@./scripts/install-deps.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRIVO_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	./scripts/run-fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(ASAN_BUILD) $(BUILD)-bench $(BUILD)-fuzz
