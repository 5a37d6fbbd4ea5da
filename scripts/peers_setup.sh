#!/usr/bin/env bash
# Installs what the peer comparisons need, only what is missing: Debian's
# python3-ephem, node and npm, and the npm packages pinned in
# bench/peers/package.json (astronomy-engine, swisseph) into
# bench/peers/node_modules. The swisseph addon is compiled against the
# system's node headers. These are bench tools only, never part of tolmera.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
[ -d /usr/include/node ] || extra+=(libnode-dev)
bash scripts/setup.sh "${extra[@]}"

cd bench/peers
export npm_config_nodedir=/usr
if [ ! -d node_modules/astronomy-engine ] || [ ! -d node_modules/swisseph ]; then
  npm ci --no-audit --no-fund >/dev/null
fi
if [ ! -f node_modules/swisseph/build/Release/swisseph.node ]; then
  (cd node_modules/swisseph && ../.bin/node-gyp rebuild --nodedir=/usr >/dev/null)
fi
