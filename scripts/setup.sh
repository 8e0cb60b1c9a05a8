# Installs the Debian packages Brelko needs to build, run and test, when any is missing.
# Sourced by run.sh and test.sh; silent when everything is present.

brelko_packages=(
    build-essential cmake ninja-build pkg-config clang clang-format clang-tidy libclang-rt-14-dev
    qt6-base-dev qt6-wayland qt6-l10n-tools qt6-translations-l10n libsdl2-dev libsdl2-mixer-dev zlib1g-dev libx11-dev libxext-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick sox python3 openbox pulseaudio pulseaudio-utils
    desktop-file-utils appstream dpkg-dev file man-db
    emscripten node-acorn chromium
    retroarch dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)
# npm comes with a Node.js installed from elsewhere; Debian's own is added only where none is found.
if ! command -v npm >/dev/null 2>&1; then
    brelko_packages+=(nodejs npm)
fi

brelko_missing=()
for brelko_package in "${brelko_packages[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$brelko_package" 2>/dev/null)" != "install ok installed" ]]; then
        brelko_missing+=("$brelko_package")
    fi
done

if ((${#brelko_missing[@]} > 0)); then
    if [[ "$(id -u)" -eq 0 ]]; then
        brelko_as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        brelko_as_root=(sudo)
    else
        echo "brelko: missing packages (${brelko_missing[*]}); run this as root or install sudo" >&2
        exit 1
    fi
    echo "brelko: installing ${brelko_missing[*]}"
    "${brelko_as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${brelko_as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${brelko_missing[@]}"
fi

# The page's tests drive chromium with puppeteer-core, from npm, kept in the test folder.
brelko_page_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/web/tests"
if [[ ! -f "$brelko_page_tests/node_modules/.package-lock.json" ||
      "$brelko_page_tests/package-lock.json" -nt "$brelko_page_tests/node_modules/.package-lock.json" ]]; then
    echo "brelko: installing the page's test tools (npm ci in web/tests)"
    (cd "$brelko_page_tests" && npm ci --no-audit --no-fund --loglevel=error)
fi

unset brelko_package brelko_packages brelko_missing brelko_as_root brelko_page_tests
