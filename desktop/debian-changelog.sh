#!/usr/bin/env bash
# Writes CHANGELOG.md as a Debian changelog, the form dpkg and lintian read in a native package's
# /usr/share/doc/PACKAGE/changelog.gz:
#   bash debian-changelog.sh CHANGELOG.md PACKAGE "NAME <ADDRESS>" OUTPUT
# Each release section "## [VERSION] - YYYY-MM-DD" becomes an entry of that day; its "### Kind" headings and
# "- " items become the entry's lines, indented as dch indents them. Text before the first section and an
# "Unreleased" section belong to no release and are left out; any other "## " heading is an error, so that
# a release is never left out by a typing slip.
set -euo pipefail
markdown=$1
package=$2
maintainer=$3
output=$4
# A failed run leaves no half-written changelog for the build to take as made.
exec >"$output.tmp"
trap '[ $? -eq 0 ] || rm -f "$output.tmp"' EXIT

release=false
entries=0
blank=false
# The trailer of the entry that is open, if any.
close_entry() {
    if $release; then
        printf '\n -- %s  %s\n' "$maintainer" "$date"
    fi
}
number=0
while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    if [[ $line =~ ^'## ['([^]]+)'] - '([0-9]{4}-[0-9]{2}-[0-9]{2})$ ]]; then
        close_entry
        [ $entries -eq 0 ] || echo
        date=$(date -u -R -d "${BASH_REMATCH[2]}") || exit 1
        printf '%s (%s) unstable; urgency=medium\n\n' "$package" "${BASH_REMATCH[1]}"
        release=true
        entries=$((entries + 1))
        blank=false
        started=false
    elif [[ $line =~ ^'## ' ]]; then
        if [[ ! $line =~ ^'## [Unreleased]'$ ]]; then
            echo "$markdown:$number: a release section starts with \"## [VERSION] - YYYY-MM-DD\": $line" >&2
            exit 1
        fi
        close_entry
        release=false
    elif $release; then
        if [ -z "$line" ]; then
            $started && blank=true
            continue
        fi
        $blank && echo
        blank=false
        started=true
        if [[ $line =~ ^'### '(.*)$ ]]; then
            # Its items follow it at once.
            echo "  ${BASH_REMATCH[1]}:"
            started=false
        elif [[ $line =~ ^'- '(.*)$ ]]; then
            echo "  * ${BASH_REMATCH[1]}"
        else
            echo "    ${line#"${line%%[! ]*}"}"
        fi
    fi
done <"$markdown"
close_entry
[ $entries -gt 0 ] || { echo "$markdown: no release section" >&2 && exit 1; }
mv "$output.tmp" "$output"
