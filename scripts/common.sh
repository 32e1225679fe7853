# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

QUORBEL_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUORBEL_BUILD="${QUORBEL_BUILD:-$QUORBEL_SOURCE/build}"
QUORBEL_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-comic-neue)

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

# build_quorbel WERROR [TARGET]: configures and builds everything, or only TARGET.
build_quorbel() {
    local werror="${1:-OFF}"
    local target=()
    [ -n "${2:-}" ] && target=(--target "$2")
    cmake -S "$QUORBEL_SOURCE" -B "$QUORBEL_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_WERROR="$werror" >/dev/null
    cmake --build "$QUORBEL_BUILD" -j"$(nproc)" "${target[@]}"
}
