# The browser build: the game's module, made able to sleep, and the static
# site around it in build-web/site/. The site needs two things only the
# desktop's code can make, the glyph atlas and the icon, so a native build
# of the tools comes first, in build-web/host/.

find_program(POMPEL_WASM_OPT wasm-opt REQUIRED)

# The compile flags reach the link line too, and when they optimise,
# clang's driver runs whatever wasm-opt it finds on the PATH over the linked
# module on its own, which also drops the function names the Asyncify list
# needs. The build runs wasm-opt once, itself, at the level it asks for
# below: an -O0 last on every link line keeps the driver from a run of its
# own.
add_link_options(-O0)
# A build tree configured before Release had its own level kept Clang's
# defaults after it; that one value can only have come from there.
if(CMAKE_CXX_FLAGS_RELEASE STREQUAL "-O2 -DNDEBUG -O3 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags used by the CXX compiler during RELEASE builds." FORCE)
endif()

add_subdirectory(src)

# --- the native tools, built for the build machine ---
include(ExternalProject)
set(host_dir ${CMAKE_BINARY_DIR}/host)
cmake_host_system_information(RESULT host_cores QUERY NUMBER_OF_LOGICAL_CORES)
ExternalProject_Add(host-tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF -DPOMPEL_ATLAS=ON
  # A build of its own, in parallel, outside the outer build's job slots.
  BUILD_COMMAND ${CMAKE_COMMAND} -E env MAKEFLAGS= ${CMAKE_COMMAND} --build ${host_dir} --parallel ${host_cores}
                --target pompel-glyph-atlas pompel-icons pompel-asyncify-list
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_dir}/glyphs.atlas ${host_dir}/tools/pompel-icons ${host_dir}/tools/pompel-asyncify-list)
# A tool added there is a target the host build knows only once it is
# configured again; make would refuse to build it before.
ExternalProject_Add_StepDependencies(host-tools configure ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt)

# --- the site ---
set(POMPEL_SITE ${CMAKE_BINARY_DIR}/site)
set(site_files)

# The module: the one import through which the game sleeps may unwind and
# rewind the stack. Asyncify instruments only the functions that can be on
# the stack then, listed from the linked module's own calls; the others
# stay as the compiler made them, smaller and faster.
set(POMPEL_ASYNCIFY_LIST ${CMAKE_BINARY_DIR}/asyncify-onlylist.txt)
add_custom_command(OUTPUT ${POMPEL_ASYNCIFY_LIST}
  COMMAND ${host_dir}/tools/pompel-asyncify-list $<TARGET_FILE:pompel-web> env pompel_sleep ${POMPEL_ASYNCIFY_LIST}
  DEPENDS pompel-web host-tools ${host_dir}/tools/pompel-asyncify-list
  COMMENT "Listing the functions that can be on the stack when the game sleeps")

# pompel_asyncify(OUTPUT [wasm-opt arguments...]): the module made able to
# sleep, optimised once, at -O2.
function(pompel_asyncify output)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${POMPEL_WASM_OPT} --asyncify --pass-arg=asyncify-imports@env.pompel_sleep
            --pass-arg=asyncify-onlylist@@${POMPEL_ASYNCIFY_LIST} ${ARGN} -O2 --strip-debug
            $<TARGET_FILE:pompel-web> -o ${output}
    DEPENDS pompel-web ${POMPEL_ASYNCIFY_LIST}
    COMMENT "Making the game's module able to sleep: ${output}")
endfunction()
pompel_asyncify(${POMPEL_SITE}/pompel.wasm)
list(APPEND site_files ${POMPEL_SITE}/pompel.wasm)

add_custom_command(OUTPUT ${POMPEL_SITE}/glyphs.atlas
  COMMAND ${CMAKE_COMMAND} -E copy ${host_dir}/glyphs.atlas ${POMPEL_SITE}/glyphs.atlas
  DEPENDS host-tools ${host_dir}/glyphs.atlas
  COMMENT "Copying the glyph atlas")
list(APPEND site_files ${POMPEL_SITE}/glyphs.atlas)

# The window icon as the page's icons: PNGs (32 and 128 for the page, 192
# and 512 for the manifest's home screens, and a maskable 512 for those
# that cut icons to a shape), and the favicon.ico that browsers and hosts
# ask for by name.
set(icon_files ${POMPEL_SITE}/pompel-maskable-512.png)
foreach(size 32 128 192 512)
  list(APPEND icon_files ${POMPEL_SITE}/pompel-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files} ${POMPEL_SITE}/favicon.ico
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POMPEL_SITE}
  COMMAND ${host_dir}/tools/pompel-icons ${POMPEL_SITE}
  COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/ico_from_png.sh ${POMPEL_SITE}/pompel-32.png 32 ${POMPEL_SITE}/favicon.ico
  DEPENDS host-tools ${host_dir}/tools/pompel-icons ${PROJECT_SOURCE_DIR}/cmake/ico_from_png.sh
  COMMENT "Drawing the page's icons")
list(APPEND site_files ${icon_files} ${POMPEL_SITE}/favicon.ico)

# The page's script: its modules, from main.js along its imports, bundled
# into one by Debian's esbuild, so that the browser fetches, compiles and
# starts one script rather than each module as its importer is found.
find_program(POMPEL_ESBUILD esbuild REQUIRED)
file(GLOB page_modules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.js)
list(REMOVE_ITEM page_modules ${PROJECT_SOURCE_DIR}/web/service_worker.js)
add_custom_command(OUTPUT ${POMPEL_SITE}/pompel.js
  COMMAND ${POMPEL_ESBUILD} ${PROJECT_SOURCE_DIR}/web/main.js --bundle --format=esm --minify --log-level=warning
          --outfile=${POMPEL_SITE}/pompel.js
  DEPENDS ${page_modules}
  COMMENT "Bundling the page's modules into one script")
list(APPEND site_files ${POMPEL_SITE}/pompel.js)

# The page, with its stylesheet inside and the build's own files named by
# its version (cmake/site_page.cmake), and the manifest as it is.
# pompel_site_page(SITE_DIR): SITE_DIR/index.html, made once the files it
# names are there.
function(pompel_site_page site_dir)
  set(script ${PROJECT_SOURCE_DIR}/cmake/site_page.cmake)
  set(page ${PROJECT_SOURCE_DIR}/web/index.html)
  set(style ${PROJECT_SOURCE_DIR}/web/page.css)
  add_custom_command(OUTPUT ${site_dir}/index.html
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DSTYLE=${style} -DSITE=${site_dir} -DSCRIPT=pompel.js
            -DNAMED=pompel.wasm,glyphs.atlas -DOUTPUT=${site_dir}/index.html -P ${script}
    DEPENDS ${page} ${style} ${script} ${site_dir}/pompel.js ${site_dir}/pompel.wasm ${site_dir}/glyphs.atlas
    COMMENT "Writing the page of ${site_dir}")
endfunction()
pompel_site_page(${POMPEL_SITE})
list(APPEND site_files ${POMPEL_SITE}/index.html)
add_custom_command(OUTPUT ${POMPEL_SITE}/pompel.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/pompel.webmanifest ${POMPEL_SITE}/pompel.webmanifest
  DEPENDS ${PROJECT_SOURCE_DIR}/web/pompel.webmanifest)
list(APPEND site_files ${POMPEL_SITE}/pompel.webmanifest)

# The service worker that keeps the site for play offline: every file
# above, listed with its size and hash.
set(site_names)
foreach(file IN LISTS site_files)
  file(RELATIVE_PATH name ${POMPEL_SITE} ${file})
  list(APPEND site_names ${name})
endforeach()
list(JOIN site_names "," site_names_arg)
# pompel_service_worker(SITE_DIR FILES...): SITE_DIR/service_worker.js,
# made once all of FILES are there.
function(pompel_service_worker site_dir)
  set(source ${PROJECT_SOURCE_DIR}/web/service_worker.js)
  set(script ${PROJECT_SOURCE_DIR}/cmake/service_worker.cmake)
  add_custom_command(OUTPUT ${site_dir}/service_worker.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site_dir} -DFILES=${site_names_arg} -DWORKER=${source}
            -DOUTPUT=${site_dir}/service_worker.js -P ${script}
    DEPENDS ${ARGN} ${source} ${script}
    COMMENT "Listing the files of ${site_dir} for its service worker")
endfunction()
pompel_service_worker(${POMPEL_SITE} ${site_files})

add_custom_target(site ALL DEPENDS ${site_files} ${POMPEL_SITE}/service_worker.js)

# The page's tests and benchmark run under node and drive Debian's
# browsers: Chromium, Firefox ESR, and WebKitGTK's MiniBrowser through
# WebKitWebDriver on an Xvfb display. The MiniBrowser lies in WebKitGTK's
# library folder, under the machine's multiarch name.
set(missing_for_page)
pompel_missing_programs(missing_for_page node npm chromium firefox-esr WebKitWebDriver Xvfb xdotool)
file(GLOB minibrowsers /usr/lib/*/webkit2gtk-4.*/MiniBrowser /usr/lib/webkit2gtk-4.*/MiniBrowser)
# The newest API version where there are several (4.1 after 4.0).
list(SORT minibrowsers)
list(POP_BACK minibrowsers POMPEL_MINIBROWSER)
if(NOT POMPEL_MINIBROWSER)
  list(APPEND missing_for_page "WebKitGTK's MiniBrowser (webkit2gtk-driver)")
endif()
pompel_decide_part(POMPEL_TESTS "the browser build's tests" "${missing_for_page}")
pompel_decide_part(POMPEL_BENCH "the page's benchmark" "${missing_for_page}")
if(POMPEL_TESTS_ENABLED OR POMPEL_BENCH_ENABLED)
  enable_testing()
endif()
if(POMPEL_TESTS_ENABLED)
  # The page's tests also run on a copy of the site whose module traps
  # when its stack is unwound through a function Asyncify left alone, as it
  # would be through one missing from the list: a gap there then fails a
  # test instead of corrupting a sleeping game's stack.
  set(POMPEL_ASSERTING_SITE ${CMAKE_BINARY_DIR}/site-asserting)
  pompel_asyncify(${POMPEL_ASSERTING_SITE}/pompel.wasm --pass-arg=asyncify-asserts)
  set(asserting_files ${POMPEL_ASSERTING_SITE}/pompel.wasm)
  foreach(file IN LISTS site_files)
    get_filename_component(name ${file} NAME)
    if(name STREQUAL "pompel.wasm" OR name STREQUAL "index.html")
      continue()
    endif()
    add_custom_command(OUTPUT ${POMPEL_ASSERTING_SITE}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${POMPEL_ASSERTING_SITE}/${name}
      DEPENDS ${file})
    list(APPEND asserting_files ${POMPEL_ASSERTING_SITE}/${name})
  endforeach()
  # Its page names its own module's version.
  pompel_site_page(${POMPEL_ASSERTING_SITE})
  list(APPEND asserting_files ${POMPEL_ASSERTING_SITE}/index.html)
  pompel_service_worker(${POMPEL_ASSERTING_SITE} ${asserting_files})
  add_custom_target(site-asserting ALL DEPENDS ${asserting_files} ${POMPEL_ASSERTING_SITE}/service_worker.js)
  # The site's own files are made once, by the site, before they are copied.
  add_dependencies(site-asserting site)
  add_subdirectory(tests/web)
endif()
# The benchmark drives the browser through the tests' npm install.
if(POMPEL_BENCH_ENABLED AND POMPEL_TESTS_ENABLED)
  add_subdirectory(bench/web)
endif()
