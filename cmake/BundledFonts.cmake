# The fonts both windows carry inside the program, copied from Debian's fonts-wine at build time
# (the font files are not kept in the repository): Tahoma for the page, Tahoma Bold, and
# MS Sans Serif for the window.
set(INSCRIBER_WINE_FONT_DIR "/usr/share/wine/fonts" CACHE PATH
    "Folder of tahoma.ttf, tahomabd.ttf and ms_sans_serif.ttf (Debian's fonts-wine)")
set(INSCRIBER_BUNDLED_FONT_FILES tahoma.ttf tahomabd.ttf ms_sans_serif.ttf)
foreach(fontFile IN LISTS INSCRIBER_BUNDLED_FONT_FILES)
  if(NOT EXISTS ${INSCRIBER_WINE_FONT_DIR}/${fontFile})
    message(FATAL_ERROR "${INSCRIBER_WINE_FONT_DIR}/${fontFile} is missing: install fonts-wine")
  endif()
endforeach()
