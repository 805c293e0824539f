# orvu_write_metainfo(<template> <output>): the AppStream metainfo from its
# template. The homepage is ORVU_WEBSITE_URL and the screenshot is served
# from ORVU_SCREENSHOTS_URL; an empty address leaves its element out, so a
# build without a website still gives a valid metainfo. Also run from the
# install test (cmake -P), hence no target commands here.
function(orvu_write_metainfo template output)
    if(ORVU_WEBSITE_URL)
        set(ORVU_METAINFO_HOMEPAGE "\n  <url type=\"homepage\">${ORVU_WEBSITE_URL}</url>")
    else()
        set(ORVU_METAINFO_HOMEPAGE "")
    endif()
    if(ORVU_SCREENSHOTS_URL)
        string(CONCAT ORVU_METAINFO_SCREENSHOTS
            "\n  <screenshots>"
            "\n    <screenshot type=\"default\">"
            "\n      <caption>The week of the demo calendar</caption>"
            "\n      <image>${ORVU_SCREENSHOTS_URL}/mainwindow-week-light@1x.png</image>"
            "\n    </screenshot>"
            "\n  </screenshots>")
    else()
        set(ORVU_METAINFO_SCREENSHOTS "")
    endif()
    configure_file("${template}" "${output}" @ONLY)
endfunction()
