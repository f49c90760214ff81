# Writes the site's service worker: the build's list of files, each with
# its size and SHA-256, and a version derived from all of them, put before
# the worker's own code. Run at build time:
#   cmake -DSITE=dir -DFILES=a,b,... -DWORKER=web/service_worker.js
#         -DOUTPUT=dir/service_worker.js -P service_worker.cmake
# FILES are paths relative to SITE, separated by commas (a list with
# semicolons would be split into arguments on its way to the command).

string(REPLACE "," ";" FILES "${FILES}")
set(entries "")
set(summary "")
foreach(name IN LISTS FILES)
  file(SIZE ${SITE}/${name} size)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND entries "    { path: '${name}', size: ${size}, sha256: '${hash}' },\n")
  string(APPEND summary "${name} ${size} ${hash}\n")
endforeach()
file(READ ${WORKER} worker)
# The worker's code is part of the build too: a change to it is a new
# version with caches of its own.
string(SHA256 version "${summary}${worker}")
string(SUBSTRING ${version} 0 16 version)

file(WRITE ${OUTPUT}.new
  "// Written by the build: this build's files, and its version.\n"
  "const build = {\n"
  "  version: '${version}',\n"
  "  files: [\n"
  "${entries}"
  "  ],\n"
  "};\n\n"
  "${worker}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
