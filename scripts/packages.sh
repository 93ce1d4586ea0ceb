# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the other scripts; runs apt-get as root, or through sudo.
install_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# qt6-tools-dev and qt6-l10n-tools: lupdate, lrelease and CMake's Qt6LinguistTools;
# qt6-translations-l10n: Qt's own texts in the user's language.
build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libgl-dev libgtest-dev libbenchmark-dev)
