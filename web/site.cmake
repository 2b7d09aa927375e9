# Assembles the web edition into a folder any static web server can serve:
# the page, the reading module, and the atlas module with its WebAssembly
# gzip-compressed (the page unpacks it itself, so that it travels
# compressed whatever the server does). The service worker's cache is named
# after the contents, so that a new build replaces the stored one.
#
#   cmake -DPAGE=web/page -DMODULES=build/wasm/bin -DSITE=<folder> -P site.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var PAGE MODULES SITE)
  if(NOT ${var})
    message(FATAL_ERROR "site.cmake: give -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
file(COPY "${PAGE}/index.html" "${PAGE}/style.css" "${PAGE}/app.js" "${PAGE}/manifest.webmanifest" "${PAGE}/icon.svg"
          "${MODULES}/rizu_web_reading.js" "${MODULES}/rizu_web_reading.wasm" "${MODULES}/rizu_web_atlas.js"
     DESTINATION "${SITE}")
execute_process(COMMAND gzip -9 -n -c "${MODULES}/rizu_web_atlas.wasm"
                OUTPUT_FILE "${SITE}/rizu_web_atlas.wasm.gz" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "site.cmake: gzip failed")
endif()
set(stamp "")
foreach(file index.html style.css app.js rizu_web_reading.js rizu_web_reading.wasm rizu_web_atlas.js rizu_web_atlas.wasm.gz)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND stamp "${hash}")
endforeach()
file(READ "${PAGE}/sw.js" worker)
string(SHA256 version "${stamp}")
string(SUBSTRING "${version}" 0 16 version)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
