# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

QUORBEL_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Read Aloud speaks through Qt TextToSpeech and speech-dispatcher; Debian's qt6-speech-dev needs
# the QmlIntegration CMake files of qt6-declarative-dev without depending on it. A question's
# drawing (SVG) is read by Qt's SVG image plugin in libqt6svg6, after the program's own checks.
QUORBEL_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-charts-dev libquazip1-qt6-dev libqt6sql6-sqlite libqt6opengl6-dev qt6-qpa-plugins fonts-comic-neue qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev qt6-multimedia-dev libqt6sql6-psql libqt6svg6)
# The fuzz targets need clang and its libFuzzer and sanitizer runtimes.
QUORBEL_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The test command checks the formatting, runs the sanitizer build and the fuzzers,
# and builds the benchmarks; the fault injection uses prlimit, setpriv and mount; the GIFT
# export is read back by gift-pegjs under Node. The tests in Chinese and Japanese need a font
# with their glyphs, which Comic Neue lacks. The printed tests are read back with poppler's
# pdftotext and pdfinfo. The results server's tests start a PostgreSQL cluster of their own.
# The accessibility walk reads the windows on the AT-SPI bus, as a screen reader does, under
# an X server of its own and a session bus of its own. The real playback plays into a null
# sink of a PulseAudio server of the test's own, and Read Aloud's real speech goes through a
# speech-dispatcher of its own to espeak-ng.
QUORBEL_SOUND_TEST_PACKAGES=(pulseaudio pulseaudio-utils speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
QUORBEL_ACCESSIBILITY_PACKAGES=(xvfb xauth dbus at-spi2-core python3-pyatspi)
# The screen-reader run takes a test by keys under a real screen reader: Orca, with
# speech-dispatcher and espeak-ng speaking into ALSA's null device, a window manager for the
# focus, and xdotool for the keys.
QUORBEL_SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xdotool
    at-spi2-core xvfb dbus python3-pyatspi)
QUORBEL_TEST_PACKAGES=(clang-format util-linux mount python3 fonts-noto-cjk poppler-utils postgresql
    qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev "${QUORBEL_FUZZ_PACKAGES[@]}"
    "${QUORBEL_ACCESSIBILITY_PACKAGES[@]}" "${QUORBEL_SOUND_TEST_PACKAGES[@]}")

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing packages needs root; run this as root or install sudo." >&2
        exit 1
    fi
}

install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The npm packages the tests read Quorbel's exports with (tests/tools/package.json),
# installed at the versions package-lock.json pins.
install_test_tools() {
    # Debian's node and npm, unless a node with its own npm is there already (a
    # node from elsewhere conflicts with Debian's npm package).
    if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
        install_missing nodejs npm
    fi
    if [ ! -f "$QUORBEL_SOURCE/tests/tools/node_modules/gift-pegjs/package.json" ] ||
        [ ! -f "$QUORBEL_SOURCE/tests/tools/node_modules/xapi-validation/package.json" ]; then
        (cd "$QUORBEL_SOURCE/tests/tools" && npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# build_quorbel DIR WERROR [TARGET [CMAKE ARGUMENTS...]]: configures DIR and builds
# everything (TARGET empty or missing), or only TARGET.
# The program and the tests build in folders of their own, so neither rebuilds the other's objects.
build_quorbel() {
    local dir="$1"
    local werror="$2"
    local target=()
    [ -n "${3:-}" ] && target=(--target "$3")
    shift $(($# < 3 ? $# : 3))
    cmake -S "$QUORBEL_SOURCE" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_WERROR="$werror" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)" "${target[@]}"
}
