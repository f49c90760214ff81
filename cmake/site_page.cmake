# Writes the site's index.html from the page's: its stylesheet put inside
# it, and its script, the module and the atlas named with the build's
# version in a query, derived from their contents. A browser keeps what it
# fetched by the address, in its HTTP cache and in caches of its own that
# even a service worker does not get to answer (a stylesheet, a script's
# module map); a new build's addresses are new, so none of them can hand
# the page an older build's copy. Run at build time:
#   cmake -DPAGE=web/index.html -DSTYLE=web/page.css -DSITE=dir
#         -DSCRIPT=pompel.js -DNAMED=pompel.wasm,glyphs.atlas
#         -DOUTPUT=dir/index.html -P site_page.cmake
# SCRIPT and NAMED are paths relative to SITE; the page names its script
# main.js, as the sources are.

string(REPLACE "," ";" NAMED "${NAMED}")
set(summary "")
foreach(name IN ITEMS ${SCRIPT} ${NAMED})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND summary "${name} ${hash}\n")
endforeach()
string(SHA256 version "${summary}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${PAGE} page)
file(READ ${STYLE} style)

# replace_once(FROM TO): the one FROM in the page made TO; a page without
# it is a page this script no longer understands.
function(replace_once from to)
  string(FIND "${page}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${from}")
  endif()
  string(REPLACE "${from}" "${to}" replaced "${page}")
  set(page "${replaced}" PARENT_SCOPE)
endfunction()

replace_once("<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${style}</style>")
replace_once("src=\"main.js\"" "src=\"${SCRIPT}?v=${version}\"")
foreach(name IN LISTS NAMED)
  replace_once("href=\"${name}\"" "href=\"${name}?v=${version}\"")
endforeach()

file(WRITE ${OUTPUT}.new "${page}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
