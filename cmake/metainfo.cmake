# The listing's id is reverse-DNS, as AppStream wants, on the same reserved
# .invalid domain as the contact address: the project has no domain of its
# own, and an id on someone else's would be a claim it cannot make.
set(POMPEL_APPSTREAM_ID invalid.pompel.pompel)

# pompel_metainfo(OUTPUT SCREENSHOT_URL): writes the AppStream listing from
# assets/pompel.metainfo.xml.in. Software centres fetch screenshots from the
# web, so they are listed only when SCREENSHOT_URL says where the pictures in
# docs/ are published; an empty one leaves them out rather than point
# anywhere made up.
function(pompel_metainfo output screenshot_url)
  set(POMPEL_SCREENSHOTS "")
  if(screenshot_url)
    string(REGEX REPLACE "/+$" "" base "${screenshot_url}")
    set(POMPEL_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The title screen</caption>
      <caption xml:lang=\"ja\">タイトル画面</caption>
      <image type=\"source\" width=\"256\" height=\"424\">${base}/title.png</image>
    </screenshot>
    <screenshot>
      <caption>Pumping air in for a customer who wants soft tyres</caption>
      <caption xml:lang=\"ja\">ふんわりの注文に空気を入れているところ</caption>
      <image type=\"source\" width=\"256\" height=\"424\">${base}/shift.png</image>
    </screenshot>
  </screenshots>
")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/assets/pompel.metainfo.xml.in ${output} @ONLY)
endfunction()
