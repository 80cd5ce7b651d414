# The short way in. Everything here sits on the presets of CMakePresets.json.
PRESET ?= release
SEEDS ?= 1 2 3
JOBS ?= $(shell nproc)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: play build test balance bench sheets screenshots tour sanitize soak format check-format packages

play: build
	build/$(PRESET)/bin/vigil

build: packages
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS)

test: build
	ctest --preset $(PRESET) --parallel $(JOBS)

balance: build
	@missed=0; for seed in $(SEEDS); do build/$(PRESET)/bin/vigil-player --seed $$seed || missed=1; done; exit $$missed

# The pictures of the README.
screenshots: build
	tools/screenshots.sh build/$(PRESET)/bin

sheets: build
	build/$(PRESET)/bin/vigil-sheets build/sheets

# Both halves run, whatever the first has missed.
bench: build
	@build/$(PRESET)/bin/vigil-bench; status=$$?; \
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" tools/bench/window.sh build/$(PRESET)/bin && exit $$status

tour: build
	for language in en ko ja; do \
	  build/$(PRESET)/bin/vigil-tour --language $$language --shots build/tour/$$language tests/tour/*.tour || exit; \
	done

sanitize:
	$(MAKE) test PRESET=sanitize

# Ten simulated hours of random play, 200 kills, every saved key spoiled and two runs of the fuzzer, under the sanitizers.
soak:
	$(MAKE) build PRESET=sanitize
	cd build/sanitize && bin/vigil-soak monkey --rounds 30 --minutes 20 --all-modes --jobs $(JOBS)
	cd build/sanitize && bin/vigil-soak kills --count 200 --jobs $(JOBS)
	cd build/sanitize && bin/vigil-soak keys --play 20 --jobs $(JOBS)
	cd build/sanitize && bin/vigil-fuzz save --seconds 600
	cd build/sanitize && bin/vigil-fuzz server --seconds 600

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Installs what packages.txt lists and this machine lacks.
packages:
	@missing=$$(for package in $$(cat packages.txt); do \
	  dpkg-query -W -f '$${db:Status-Status}\n' $$package 2>/dev/null | grep -qx installed || echo $$package; \
	done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing" $$missing; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
