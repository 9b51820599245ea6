"""The font styles: which font each is drawn from, how, and its names."""

TERMINUS = ('Terminus Font, Copyright (c) 2010-2019 Dimitar Toshkov Zhekov, with Reserved Font Name '
            '"Terminus Font"; SIL Open Font License 1.1')
FIXED = 'X11 misc-fixed fonts; public domain'
UNIFONT = ('GNU Unifont, Copyright (C) 1998-2022 Roman Czyborra, Paul Hardy, Qianqian Fang, '
           'Andrew Miller, Johnnie Weaver, David Corbett, Nils Moskopp, Rebecca Bettencourt, et al.; '
           'SIL Open Font License 1.1 and GNU GPL 2 or later with the GNU Font Embedding Exception')

FONTS = {
    'fixed-5x7': ('5x7.pcf.gz', FIXED),
    'fixed-6x10': ('6x10.pcf.gz', FIXED),
    'fixed-6x13b': ('6x13B.pcf.gz', FIXED),
    'fixed-7x13b': ('7x13B.pcf.gz', FIXED),
    'terminus-12': ('ter-u12n_unicode.pcf.gz', TERMINUS),
    'terminus-14b': ('ter-u14b_unicode.pcf.gz', TERMINUS),
    'terminus-16': ('ter-u16n_unicode.pcf.gz', TERMINUS),
    'terminus-24b': ('ter-u24b_unicode.pcf.gz', TERMINUS),
    'unifont': ('unifont.pcf.gz', UNIFONT),
}

STYLES = [
    {'id': 'tiny', 'name': 'Крошечный', 'font': 'fixed-5x7', 'draw': 'cells',
     'description': 'small letters of "lll" and grave accents, five rows and more'},
    {'id': 'neat', 'name': 'Аккуратный', 'font': 'terminus-12', 'draw': 'cells',
     'description': 'thin letters of "lll" and grave accents, twelve pixels high'},
    {'id': 'bold', 'name': 'Жирный', 'font': 'terminus-14b', 'draw': 'cells',
     'description': 'bold letters of "lll" and grave accents, fourteen pixels high'},
    {'id': 'terminal', 'name': 'Терминал', 'font': 'terminus-16', 'draw': 'cells',
     'description': 'tall letters of "lll" and grave accents, sixteen pixels high'},
    {'id': 'poster', 'name': 'Плакат', 'font': 'terminus-24b', 'draw': 'cells',
     'description': 'large bold letters of "lll" and grave accents, twenty-four pixels high'},
    {'id': 'typewriter', 'name': 'Машинка', 'font': 'fixed-7x13b', 'draw': 'cells',
     'description': 'typewriter letters of "lll" and grave accents'},
    {'id': 'unicode', 'name': 'Юникод', 'font': 'unifont', 'draw': 'cells',
     'description': 'plain letters of "lll" and grave accents, sixteen pixels high'},
    {'id': 'mosaic', 'name': 'Мозаика', 'font': 'fixed-5x7', 'draw': 'cells',
     'ink': '🟥', 'blank': '⬜',
     'description': 'red and white squares that keep their grid on phones'},
    {'id': 'blue-mosaic', 'name': 'Синяя мозаика', 'font': 'fixed-5x7', 'draw': 'cells',
     'ink': '🟦', 'blank': '⬜',
     'description': 'blue and white squares that keep their grid on phones'},
    {'id': 'black-mosaic', 'name': 'Чёрно-белая мозаика', 'font': 'fixed-5x7', 'draw': 'cells',
     'ink': '⬛', 'blank': '⬜',
     'description': 'black and white squares that keep their grid on phones'},
    {'id': 'polka-dots', 'name': 'Горошек', 'font': 'fixed-5x7', 'draw': 'cells',
     'ink': '⚫', 'blank': '⚪',
     'description': 'black circles on white ones that keep their grid on phones'},
    {'id': 'shade', 'name': 'Тень', 'font': 'fixed-6x10', 'draw': 'cells',
     'ink': '█', 'blank': '░',
     'description': 'full blocks on light shade'},
    {'id': 'outline', 'name': 'Контур', 'font': 'fixed-6x13b', 'draw': 'outline',
     'line': 'double', 'stretch': 2,
     'description': 'hollow letters outlined in double lines'},
    {'id': 'thin-outline', 'name': 'Тонкий контур', 'font': 'terminus-14b', 'draw': 'outline',
     'line': 'single', 'stretch': 2,
     'description': 'hollow letters outlined in thin lines'},
    {'id': 'rounded', 'name': 'Округлый', 'font': 'fixed-7x13b', 'draw': 'outline',
     'line': 'rounded', 'stretch': 2,
     'description': 'hollow letters outlined in thin lines with round corners'},
    {'id': 'heavy-outline', 'name': 'Жирный контур', 'font': 'terminus-14b', 'draw': 'outline',
     'line': 'heavy', 'stretch': 2,
     'description': 'bold letters outlined in heavy lines'},
    {'id': 'braille', 'name': 'Брайль', 'font': 'terminus-14b', 'draw': 'braille',
     'description': 'bold letters of braille dots that keep their columns in every font'},
    {'id': 'thin-braille', 'name': 'Тонкий Брайль', 'font': 'terminus-16', 'draw': 'braille',
     'description': 'thin letters of braille dots that keep their columns in every font'},
    {'id': 'large-braille', 'name': 'Крупный Брайль', 'font': 'terminus-24b', 'draw': 'braille',
     'description': 'large bold letters of braille dots that keep their columns in every font'},
]
