#!/usr/bin/env bash
# Installs the Debian 12 packages the application, its tests and its
# benchmarks need, and only those that are missing. Quiet and quick when
# everything is already there.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
    libqt5serialport5-dev libqt5sql5-sqlite qttools5-dev qttools5-dev-tools
    # QML modules the main window imports at run time
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtquick-controls2 qml-module-qtquick-templates2 qml-module-qt-labs-platform
    qml-module-qtgraphicaleffects qml-module-qtquick-controls qml-module-qttest
    # fonts: the embedded Latin faces and a CJK face for Chinese and Japanese
    fonts-open-sans fonts-liberation fonts-wqy-microhei
    # the pictures are drawn as SVG and rendered to PNG at build time
    librsvg2-bin
    # tests: headless X server, database shell, emulator, fuzzing, benchmarks
    xvfb xauth sqlite3 python3 clang-14 libclang-rt-14-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please run as root or install sudo." >&2; exit 1; }
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
