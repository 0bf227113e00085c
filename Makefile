# Front door: `make run` starts the program, `make test` builds and runs the tests.
# Both install what is missing first (Debian packages, through scripts/install-deps.sh).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# WERROR=ON turns compiler warnings into errors (CI does); it takes effect when a build
# folder is configured.
WERROR ?= OFF
CONFIGURE = cmake -S . -DQUIL_WERROR=$(WERROR)

.PHONY: all deps configure build run test sanitize fuzz bench demo format format-check clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	$(CONFIGURE) -B $(BUILD) $(CMAKE_FLAGS)

configure: deps
	$(CONFIGURE) -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quillarium

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The suite built with the address and undefined-behaviour sanitizers; the first undefined
# behaviour or leak fails its test.
sanitize: deps
	$(CONFIGURE) -B $(BUILD)-sanitize $(CMAKE_FLAGS) -DQUIL_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The fuzz targets (fuzz/), built with clang, each run for FUZZ_SECONDS. Assertions stay on.
# A crash leaves its input in fuzz/crashes/ and fails the command.
FUZZ_SECONDS ?= 60
fuzz: deps
	$(CONFIGURE) -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQUIL_FUZZ=ON -DBUILD_TESTING=OFF \
	    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	./scripts/run-fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench: deps
	$(CONFIGURE) -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DQUIL_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

# The whole road: the test catalog server with the sample catalogs on a free port, and the
# client (a copy in $(BUILD)/demo, with a settings file naming that server). The server
# stops when the client exits. PEER_ARGS go to the server (its --fault options, say).
demo: build
	@mkdir -p $(BUILD)/demo && cp $(BUILD)/quillarium $(BUILD)/demo/quillarium && rm -f $(BUILD)/demo/peer.port
	@rm -rf $(BUILD)/demo/translations && cp -r $(BUILD)/translations $(BUILD)/demo/translations
	@./$(BUILD)/quilpeer --catalogs $(BUILD)/demo/catalogs --generate --spotlight \
	    --port-file $(BUILD)/demo/peer.port --client-prefs $(BUILD)/demo/preferences-client.xml $(PEER_ARGS) & \
	peer=$$!; trap 'kill $$peer 2>/dev/null' EXIT INT TERM; \
	for i in $$(seq 100); do [ -s $(BUILD)/demo/peer.port ] && break; sleep 0.1; done; \
	[ -s $(BUILD)/demo/peer.port ] || { echo "quilpeer did not start"; exit 1; }; \
	./$(BUILD)/demo/quillarium

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails, naming each place, when a tracked source file is not as `make format` leaves it.
format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz
