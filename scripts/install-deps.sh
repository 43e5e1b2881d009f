#!/usr/bin/env bash
# Installs the Debian 12 packages Hortelbrink needs, only when some are missing.
set -euo pipefail
PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core fontconfig xvfb xauth python3 poppler-utils python3-aiosmtpd file
          qt6-translations-l10n desktop-file-utils shared-mime-info libxml2-utils xdg-utils
          libfile-mimeinfo-perl
          qt6-declarative-dev qt6-quick3d-dev qml6-module-qtquick qml6-module-qtquick-window
          qml6-module-qtqml-workerscript qml6-module-quick3d qt6-shadertools-dev libxkbcommon-dev libtinygltf-dev libgl1-mesa-dri libegl-mesa0
          libegl1 libgles2)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
