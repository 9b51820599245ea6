# The font styles in list order; made by tools/style_generator/make_styles.py.
set(INSCRIBER_FONT_STYLE_FILES
  tiny.style
  neat.style
  bold.style
  terminal.style
  poster.style
  typewriter.style
  unicode.style
  mosaic.style
  shade.style
  outline.style
  thin-outline.style
  rounded.style
  heavy-outline.style
)
