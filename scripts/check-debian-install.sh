#!/usr/bin/env bash
# Checks the Debian package as a newcomer on a clean system meets it: makes a
# minimal Debian 12 root with debootstrap, installs the package there with
# apt (so its dependencies alone must bring in everything the editor needs),
# validates the installed launcher and AppStream data, adds a new user and has
# debian-first-start.sh go through that user's first start from the installed
# launcher to a team of the demo data, and finally removes the package again.
# A maintainers' check, run by hand as root; it needs debootstrap and a Debian
# mirror, and takes a few minutes.
# Usage: sudo scripts/check-debian-install.sh WORK_FOLDER [PACKAGE.deb]
# WORK_FOLDER holds the root (made afresh each run), the downloaded packages
# (kept for the next run), the logs and the screenshots. The mirror is the one
# this machine's apt uses; set DEBIAN_MIRROR to choose another.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
if [ $# -lt 1 ] || [ $# -gt 2 ]; then fail "usage: $0 WORK_FOLDER [PACKAGE.deb]"; fi
work=$(realpath -m "$1")
[ "$work" != / ] || fail "the work folder cannot be /"
built=("$here"/../build/dribbledesk_*.deb)
package=$(realpath "${2:-${built[-1]}}")
root=$work/root
user=newcomer
app=org.dribbledesk.Dribbledesk

[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap and chroot need it)"
command -v debootstrap >/dev/null || fail "debootstrap is not installed (apt-get install debootstrap)"
[ -f "$package" ] || fail "no package $package"

# The first Debian mirror of this machine's apt sources (either format).
host_mirror() {
  {
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' | tr ' ' '\n'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\).*/\2/p'
  } | grep -v security | head -n 1
}
mirror=${DEBIAN_MIRROR:-$(host_mirror || true)}
[ -n "$mirror" ] || fail "no Debian mirror found in /etc/apt; set DEBIAN_MIRROR"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# Installs packages into the root without their recommendations, the output
# in WORK_FOLDER/LOG.log.
install_in_root() {
  local log=$work/$1.log
  shift
  in_root apt-get install -y -qq --no-install-recommends "$@" >"$log" 2>&1 || fail "apt-get install failed, see $log"
  echo "$(grep -c '^Setting up' "$log") packages set up"
}

# The editor reads /proc, as on any running system (Qt finds the program's
# folder through it); nothing else is mounted.
unmount() { if mountpoint -q "$root/proc"; then umount "$root/proc"; fi; }
trap unmount EXIT

started=$SECONDS
unmount
! grep -q " $root/" /proc/mounts || fail "something is still mounted under $root"
rm -rf "$root" "$work"/*.png
mkdir -p "$work/cache" "$root"
echo "== debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase --cache-dir="$work/cache" bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  fail "debootstrap failed, see $work/debootstrap.log"
mount -t proc proc "$root/proc"
echo "root ready after $((SECONDS - started)) s"

echo "== apt-get install ./$(basename "$package") (its dependencies, no recommendations)"
cp "$package" "$root/tmp/"
in_root apt-get update -qq
install_in_root install "/tmp/$(basename "$package")"
in_root dribbledesk --version
in_root dribble --version
missing=$(in_root sh -c 'ldd /usr/lib/dribbledesk/dribbledesk /usr/lib/dribbledesk/pp /usr/bin/dribble | grep "not found" || true')
[ -z "$missing" ] || fail "libraries the package does not bring in: $missing"

echo "== the tools of the checks below"
# Installed only now, so that none of them can have stood in for a missing
# dependency above: validators, a virtual screen and what drives and
# photographs it.
install_in_root tools appstream desktop-file-utils xvfb xauth x11-utils xdotool x11-apps netpbm

echo "== desktop-file-validate and appstreamcli validate (installed files)"
in_root desktop-file-validate "/usr/share/applications/$app.desktop" || fail "desktop-file-validate"
# Without the network: the web addresses are only reachable once a packager
# has set them to the project's own.
report=$(in_root appstreamcli validate --no-net --explain "/usr/share/metainfo/$app.metainfo.xml") ||
  fail "appstreamcli validate: $report"
echo "$report"
! echo "$report" | grep -q '^[WIE]:' || fail "appstreamcli validate has more to say than a pass"
in_root appstreamcli validate --no-net --pedantic "/usr/share/metainfo/$app.metainfo.xml" | grep '^P:' || true

echo "== first start of a new user"
in_root useradd --create-home --shell /bin/bash "$user"
cp "$here/debian-first-start.sh" "$root/tmp/"
results=/tmp/first-start
install -d -o "$(in_root id -u "$user")" "$root$results"
status=0
in_root runuser --login "$user" --command "bash /tmp/debian-first-start.sh $results" || status=$?
cp "$root$results"/*.png "$work/" 2>/dev/null || true
echo "editor output:" && cat "$root$results/editor.log"
[ "$status" -eq 0 ] || fail "the first start did not reach a team (screenshots in $work)"
echo "screenshots:" "$work"/*.png

echo "== apt-get purge dribbledesk"
files=$(in_root dpkg-query -L dribbledesk)
in_root apt-get purge -y -qq dribbledesk >"$work/purge.log" 2>&1 || fail "apt-get purge failed, see $work/purge.log"
for file in $files; do
  if [ -L "$root$file" ] || [ -f "$root$file" ]; then fail "$file stayed behind"; fi
done
for folder in /usr/lib/dribbledesk /usr/share/dribbledesk; do
  [ ! -e "$root$folder" ] || fail "$folder stayed behind"
done

echo "debian install: every check passed in $((SECONDS - started)) s"
