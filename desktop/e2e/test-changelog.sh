# test-changelog.sh VERSION : debian-changelog.sh turns CHANGELOG.md into a Debian changelog whose newest
# entry is VERSION, and a hand-made changelog into the expected entries; a release heading it cannot read
# fails with the line, and leaves no changelog behind.
set -euo pipefail
here=$(dirname "$0")
version=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
convert() {
    bash "$here/../debian-changelog.sh" "$1" voxmere "Voxmere maintainers <maintainers@example.org>" "$work/changelog"
}

convert "$here/../../CHANGELOG.md" || fail "CHANGELOG.md was not converted"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the newest entry is not version $version: $(head -1 "$work/changelog")"
! grep -n '.\{81\}' "$work/changelog" | grep -v '^[0-9]*: -- ' || fail "lines over 80 characters"

cat >"$work/two.md" <<'MARKDOWN'
# Changelog

Text before the first section.

## [Unreleased]

- Not released yet.

## [0.2] - 2027-01-05

### Fixed

- A fault, told on
  two lines.

- And another one.

### Added
- A thing.

## [0.1] - 2026-12-25

### Added

- Everything.
MARKDOWN
convert "$work/two.md" || fail "the two releases were not converted"
cat >"$work/expected" <<'DEBIAN'
voxmere (0.2) unstable; urgency=medium

  Fixed:
  * A fault, told on
    two lines.

  * And another one.

  Added:
  * A thing.

 -- Voxmere maintainers <maintainers@example.org>  Tue, 05 Jan 2027 00:00:00 +0000

voxmere (0.1) unstable; urgency=medium

  Added:
  * Everything.

 -- Voxmere maintainers <maintainers@example.org>  Fri, 25 Dec 2026 00:00:00 +0000
DEBIAN
diff "$work/expected" "$work/changelog" || fail "the two releases"
versions=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 | sed -n 's/^Version: //p' | xargs)
[ "$versions" = "0.2 0.1" ] || fail "dpkg reads the versions $versions"

# Headings that name no release the changelog could take, and a file without any.
rm "$work/changelog"
while IFS='|' read -r heading message; do
    printf '# Changelog\n\n%s\n\n- A change.\n' "$heading" >"$work/bad.md"
    ! convert "$work/bad.md" 2>"$work/errors" || fail "\"$heading\" was taken"
    grep -qF -- "$message" "$work/errors" || fail "\"$heading\": $(cat "$work/errors")"
    [ ! -e "$work/changelog" ] && [ ! -e "$work/changelog.tmp" ] || fail "\"$heading\" left a changelog"
done <<'CASES'
## [0.2] 2027-01-05|bad.md:3: a release section starts with "## [VERSION] - YYYY-MM-DD"
## 0.2 - 2027-01-05|bad.md:3: a release section starts with
## [0.2] - 2027-13-45|invalid date
## [Unreleased]|bad.md: no release section
CASES
echo "PASS"
