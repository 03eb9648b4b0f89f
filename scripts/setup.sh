# Sourced by run.sh, test.sh and the scripts: installs the Debian packages
# the build and the tests need when they are missing (run as root or with
# sudo), without the packages they merely recommend.
TQR_PACKAGES=(
  build-essential cmake ninja-build lld libgtest-dev
  qt6-base-dev libgl-dev libqpdf-dev
  # Qt's own texts in Japanese (qtbase_ja): dialogs and message-box buttons.
  qt6-translations-l10n
  fonts-noto-cjk fonts-ipafont-gothic
  poppler-utils python3-ezdxf
)

# tqr_setup [PACKAGE...]: the packages above and the further ones a script
# needs. With TQR_LOG set, apt's output goes to that file and nothing is
# printed; TQR_INSTALLED then names what was installed.
tqr_setup() {
  local missing=()
  for p in "${TQR_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  TQR_INSTALLED=("${missing[@]}")
  [ ${#missing[@]} -eq 0 ] && return 0
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [ -n "${TQR_LOG:-}" ]; then
    {
      echo "installing: ${missing[*]}"
      $SUDO apt-get update -q &&
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
    } >> "$TQR_LOG" 2>&1
  else
    echo "installing: ${missing[*]}"
    $SUDO apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
