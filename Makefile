# Set-up, build and test in two commands: `make run` and `make test`.
# Each target installs the Debian packages it needs (nothing when they are present).

BUILD_DIR      ?= build
JOBS           ?= $(shell nproc 2>/dev/null || echo 4)
BASE_PACKAGES  := cmake make g++ qt6-base-dev fonts-liberation
TEST_PACKAGES  := $(BASE_PACKAGES) binutils-mingw-w64-x86-64
BENCH_PACKAGES := $(BASE_PACKAGES) libbenchmark-dev
FUZZ_PACKAGES  := $(BASE_PACKAGES) clang libclang-rt-14-dev
SUDO           := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

.PHONY: run test build bench fuzz sanitize clean

build:
	$(call install_missing,$(BASE_PACKAGES))
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/z4r-screen-designer

test:
	$(call install_missing,$(TEST_PACKAGES))
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench:
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDESIGNER_BUILD_TESTS=OFF -DDESIGNER_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

FUZZ_SECONDS ?= 60
fuzz:
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DDESIGNER_BUILD_TESTS=OFF -DDESIGNER_BUILD_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
		[ -f "$$f" ] && [ -x "$$f" ] || continue; name=$$(basename $$f); mkdir -p fuzz-out/$$name; \
		QT_QPA_PLATFORM=offscreen $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 \
			-artifact_prefix=fuzz-out/$$name/ \
			fuzz-out/$$name fuzz/corpus/$$name || exit 1; \
	done

sanitize:
	$(call install_missing,$(TEST_PACKAGES))
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDESIGNER_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-bench build-fuzz build-sanitize
