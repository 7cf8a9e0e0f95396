#!/usr/bin/env bash
# Installs everything the client and its tests need on a Debian 12 machine:
# the Debian packages, then SDL3, SDL3_ttf, SDL3_image and miniaudio built from
# Debian 13 source packages into a prefix that outlives the checkout.
# A second run that finds everything in place returns at once.
set -euo pipefail

PREFIX="${VAAR_DEPS_PREFIX:-/opt/vaar-deps}"
RECIPE_VERSION=1
STAMP="$PREFIX/.vaar-deps-stamp"

PACKAGES=(
  build-essential cmake ninja-build pkg-config dpkg-dev xz-utils ccache clang libclang-rt-14-dev
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxfixes-dev libxss-dev
  libwayland-dev wayland-protocols libxkbcommon-dev libdecor-0-dev libegl-dev
  libpulse-dev libasound2-dev libpipewire-0.3-dev libdbus-1-dev libudev-dev libibus-1.0-dev
  libfreetype-dev libharfbuzz-dev libwebp-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcurl4-openssl-dev libssl-dev libcrypto++-dev
  libturbojpeg0-dev zlib1g-dev libglm-dev libstb-dev libqrcodegen-dev libqrcodegencpp-dev
  libtinygltf-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev glslang-tools xvfb xauth mesa-vulkan-drivers
  libvulkan1 libvulkan-dev fonts-dejavu-core fonts-dejavu-extra
)

# One run at a time: parallel checkouts on one machine share the prefix.
exec 9>"/tmp/vaar-setup.lock"
flock 9

log() { printf 'setup -- %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_debian_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  log "installing Debian packages: ${missing[*]}"
  as_root apt-get -o Acquire::Retries=3 update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

stamp_text() {
  printf 'recipe=%s\nsdl3=%s\nsdl3-ttf=%s\nsdl3-image=%s\nminiaudio=%s\n' \
    "$RECIPE_VERSION" "${SDL_VER:-?}" "${TTF_VER:-?}" "${IMG_VER:-?}" "${MA_VER:-?}"
}

build_from_trixie() {
  work="$(mktemp -d /tmp/vaar-deps.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/etc/sources.list.d" "$work/etc/preferences.d" "$work/lists/partial" \
           "$work/cache/archives/partial" "$work/src"
  cat >"$work/etc/sources.list" <<SRC
deb http://deb.debian.org/debian trixie main
deb-src http://deb.debian.org/debian trixie main
SRC
  local apto=(-o Acquire::Retries=3
              -o "Dir::Etc::sourcelist=$work/etc/sources.list"
              -o "Dir::Etc::sourceparts=$work/etc/sources.list.d"
              -o "Dir::Etc::preferencesparts=$work/etc/preferences.d"
              -o "Dir::State::Lists=$work/lists"
              -o "Dir::Cache=$work/cache")
  log "reading Debian 13 source lists"
  apt-get "${apto[@]}" update -qq
  chown -R _apt "$work/src" 2>/dev/null || true
  chmod 777 "$work/src"
  (cd "$work/src" && apt-get "${apto[@]}" source --download-only libsdl3 libsdl3-ttf libsdl3-image)
  (cd "$work/src" && apt-get "${apto[@]}" download libminiaudio-dev)

  local dsc
  dsc=$(ls "$work"/src/libsdl3_*.dsc); SDL_VER=$(basename "$dsc" .dsc | cut -d_ -f2)
  dpkg-source -x "$dsc" "$work/sdl3" >/dev/null
  dsc=$(ls "$work"/src/libsdl3-ttf_*.dsc); TTF_VER=$(basename "$dsc" .dsc | cut -d_ -f2)
  dpkg-source -x "$dsc" "$work/sdl3-ttf" >/dev/null
  dsc=$(ls "$work"/src/libsdl3-image_*.dsc); IMG_VER=$(basename "$dsc" .dsc | cut -d_ -f2)
  dpkg-source -x "$dsc" "$work/sdl3-image" >/dev/null
  local deb
  deb=$(ls "$work"/src/libminiaudio-dev_*.deb); MA_VER=$(basename "$deb" .deb | cut -d_ -f2)
  dpkg-deb -x "$deb" "$work/miniaudio"

  mkdir -p "$PREFIX"
  log "building SDL3 $SDL_VER"
  cmake -S "$work/sdl3" -B "$work/sdl3/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST_LIBRARY=OFF \
    -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF -DSDL_INSTALL_DOCS=OFF -DSDL_X11=ON -DSDL_WAYLAND=ON \
    -DSDL_VULKAN=ON -DSDL_GPU=ON -DSDL_RENDER_GPU=ON -DSDL_OFFSCREEN=ON -DSDL_DUMMYVIDEO=ON \
    -DSDL_DUMMYAUDIO=ON -DSDL_KMSDRM=OFF -DSDL_PULSEAUDIO=ON -DSDL_ALSA=ON -DSDL_PIPEWIRE=ON \
    -DSDL_JACK=OFF -DSDL_SNDIO=OFF -DSDL_OSS=OFF -DSDL_DEPS_SHARED=ON >"$work/sdl3.log" 2>&1 \
    || { tail -50 "$work/sdl3.log"; return 1; }
  cmake --build "$work/sdl3/build" >>"$work/sdl3.log" 2>&1 || { tail -50 "$work/sdl3.log"; return 1; }
  cmake --install "$work/sdl3/build" >>"$work/sdl3.log" 2>&1

  log "building SDL3_ttf $TTF_VER"
  cmake -S "$work/sdl3-ttf" -B "$work/sdl3-ttf/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_INSTALL_RPATH='$ORIGIN' \
    -DBUILD_SHARED_LIBS=ON -DSDLTTF_VENDORED=OFF -DSDLTTF_STRICT=ON -DSDLTTF_HARFBUZZ=ON \
    -DSDLTTF_PLUTOSVG=OFF -DSDLTTF_SAMPLES=OFF >"$work/ttf.log" 2>&1 \
    || { tail -50 "$work/ttf.log"; return 1; }
  cmake --build "$work/sdl3-ttf/build" >>"$work/ttf.log" 2>&1 || { tail -50 "$work/ttf.log"; return 1; }
  cmake --install "$work/sdl3-ttf/build" >>"$work/ttf.log" 2>&1

  log "building SDL3_image $IMG_VER"
  cmake -S "$work/sdl3-image" -B "$work/sdl3-image/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_INSTALL_RPATH='$ORIGIN' \
    -DBUILD_SHARED_LIBS=ON -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_STRICT=ON -DSDLIMAGE_DEPS_SHARED=OFF \
    -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF -DSDLIMAGE_BACKEND_STB=ON \
    -DSDLIMAGE_PNG=ON -DSDLIMAGE_JPG=ON -DSDLIMAGE_BMP=ON -DSDLIMAGE_TGA=ON -DSDLIMAGE_QOI=ON \
    -DSDLIMAGE_GIF=ON -DSDLIMAGE_SVG=ON -DSDLIMAGE_WEBP=ON -DSDLIMAGE_AVIF=OFF -DSDLIMAGE_JXL=OFF \
    -DSDLIMAGE_TIF=OFF -DSDLIMAGE_XCF=OFF -DSDLIMAGE_XPM=OFF -DSDLIMAGE_XV=OFF -DSDLIMAGE_LBM=OFF \
    -DSDLIMAGE_PCX=OFF -DSDLIMAGE_PNM=OFF >"$work/img.log" 2>&1 \
    || { tail -50 "$work/img.log"; return 1; }
  cmake --build "$work/sdl3-image/build" >>"$work/img.log" 2>&1 || { tail -50 "$work/img.log"; return 1; }
  cmake --install "$work/sdl3-image/build" >>"$work/img.log" 2>&1

  log "installing miniaudio $MA_VER headers"
  mkdir -p "$PREFIX/include"
  find "$work/miniaudio" -name 'miniaudio*.h' -exec cp {} "$PREFIX/include/" \;

  stamp_text >"$STAMP"
  log "dependencies ready in $PREFIX"
}

install_debian_packages
if [ -f "$STAMP" ] && grep -q "^recipe=$RECIPE_VERSION\$" "$STAMP"; then
  exit 0
fi
build_from_trixie
