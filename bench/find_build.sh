# Sourced by the benchmark scripts: sets repo (the repository) and build (the build folder given as
# the first argument, else build-bench, else build, holding bin/inscribe), and checks that
# hyperfine and jq are installed.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-}
if [[ -z $build ]]; then
  for dir in build-bench build; do [[ -x $repo/$dir/bin/inscribe ]] && { build=$repo/$dir; break; }; done
fi
[[ -x $build/bin/inscribe ]] || { echo "no inscribe in ${build:-build-bench or build}" >&2; exit 1; }
for tool in hyperfine jq; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian package $tool)" >&2; exit 1; }
done
